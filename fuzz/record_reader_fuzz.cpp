// Fuzz target of the build record's import. The bytes take the way an imported file takes in the
// app: the file check, the import, a rebuild, every panel and the export. Each input goes into
// two states: a fresh one that was never rebuilt (as statedump --import has it) and a rebuilt
// one far from the defaults (as the page has it after some editing). What must hold:
//   - a refused file or record leaves the state exactly as it was;
//   - a text with a NUL byte anywhere is refused (the JSON reader would stop at it);
//   - an accepted record can be shown and exported, and the exported file imports again, into
//     the other state, and exports the same bytes;
//   - nothing throws out of any of it.
// A broken promise stops the process, so libFuzzer keeps the input and the replay test fails.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/translator.h"
#include "engine/rebuild.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "exchange/build_record.h"
#include "exchange/compact_json.h"
#include "exchange/record_file.h"
#include "promise.h"
#include "screen/panels.h"
#include "state/field_registry.h"
#include "state/state.h"

namespace {

using namespace drovank;

using fuzz::broken;
using fuzz::require;

// The first field in which two states differ, or nullptr. Doubles compare by their bits, so a
// NaN equals itself and -0.0 differs from 0.0; curves and the banner compare by identity. The
// game tables are shared and not part of a state.
const char* firstDifference(const MyHomePageState& a, const MyHomePageState& b) {
  for (const FieldInfo& f : fieldRegistry()) {
    bool same = true;
    switch (f.kind) {
      case FieldKind::Bool:
        same = a.*f.boolMember == b.*f.boolMember;
        break;
      case FieldKind::Int:
        same = a.*f.intMember == b.*f.intMember;
        break;
      case FieldKind::Double:
        same = std::memcmp(&(a.*f.doubleMember), &(b.*f.doubleMember), sizeof(double)) == 0;
        break;
      case FieldKind::Text:
        same = a.*f.textMember == b.*f.textMember;
        break;
      case FieldKind::Curve:
        same = a.*f.curveMember == b.*f.curveMember;
        break;
      case FieldKind::Banner:
        same = a.*f.bannerMember == b.*f.bannerMember;
        break;
      case FieldKind::Table:
        break;
    }
    if (!same) return f.name.data();
  }
  return nullptr;
}

const Translator& englishTable() {
  static const Translator translator = [] {
    const std::string path = std::string(DROVANK_RESOURCES_DIR) + "/langs/en.json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Translator t;
    if (!in || !t.loadFromText(text.str())) {
      std::fprintf(stderr, "record reader: cannot load %s\n", path.c_str());
      std::abort();
    }
    return t;
  }();
  return translator;
}

// Another character, weapon and sets, sub-stats, buffs, text inputs and page fields than the
// defaults, rebuilt as the page keeps it.
MyHomePageState editedState() {
  MyHomePageState s;
  rebuild(s, 0);
  rebuild(s, 6);
  s.level = 50;
  s.Constellation = 3;
  equipment::weaponstatcontrol(s, "redhorn");
  s.weaponlv = 70;
  equipment::artifactstatcontrol(s, "A", "troupe");
  equipment::artifactstatcontrol(s, "B", "husk");
  s.stat2CRpercentOn = true;
  s.stat2CRpercent = 12.4;
  s.stat2oncount = 1;
  s.manualEMOn = true;
  s.manualEM = 33;
  s.manualEMcontroller = "33";
  s.bennetqOn = true;
  s.enemylv = 93;
  s.lowhpOn = true;
  s.dialoglabel = "user1";
  s.dmgscale = 7;
  rebuild(s, 6);
  return s;
}

const MyHomePageState& freshState() {
  static const MyHomePageState s;
  return s;
}

const MyHomePageState& busyState() {
  static const MyHomePageState s = editedState();
  return s;
}

// Every row has an id, unique among its siblings (the Qt layer's keyed models follow rows by
// id), and every text is UTF-8 (the Qt layer decodes it).
void checkRows(const std::vector<screen::Row>& rows, std::string_view where) {
  std::vector<std::string_view> ids;
  ids.reserve(rows.size());
  for (const screen::Row& row : rows) {
    require(!row.id.empty(), "every row has an id", where);
    ids.push_back(row.id);
    require(exchange::isValidUtf8(row.id), "a row's texts are UTF-8", row.id);
    const auto utf8 = [&row](const std::string& text) {
      require(exchange::isValidUtf8(text), "a row's texts are UTF-8", row.id);
    };
    std::visit(
        [&](const auto& body) {
          using K = std::decay_t<decltype(body)>;
          screen::forEachField<K>([&](const auto& f) {
            using T = std::decay_t<decltype(body.*f.member)>;
            if constexpr (std::is_same_v<T, std::string>) {
              utf8(body.*f.member);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
              for (const std::string& text : body.*f.member) utf8(text);
            } else if constexpr (std::is_same_v<T, std::vector<screen::Option>>) {
              for (const screen::Option& option : body.*f.member) utf8(option.text);
            } else if constexpr (std::is_same_v<T, screen::Rows>) {
              checkRows(body.*f.member, row.id);
            }
          });
        },
        row.body);
  }
  std::sort(ids.begin(), ids.end());
  const auto twice = std::adjacent_find(ids.begin(), ids.end());
  if (twice != ids.end()) broken("row ids are unique among their siblings", *twice);
}

// Imports `text` into a copy of `base` as the app does and checks the outcome. Returns the
// exported record of an accepted import, or nothing.
std::optional<std::string> importInto(const MyHomePageState& base, const std::string& text) {
  MyHomePageState s = base;
  const exchange::ImportResult result = exchange::setbuild(s, text);
  if (!result.ok) {
    require(!result.error.empty(), "a refused record says why");
    // The screen shows the reason after "Error: ".
    require(exchange::isValidUtf8(result.error), "the reason is UTF-8 text", result.error);
    require(!result.themeId.has_value(), "a refused record switches no theme");
    if (const char* field = firstDifference(s, base)) {
      broken("a refused record changes nothing", field);
    }
    return std::nullopt;
  }
  require(result.error.empty(), "an accepted record has no error");
  require(text.find('\0') == std::string::npos, "a text with a NUL byte is refused");
  require(result.themeId.has_value() && *result.themeId >= 0 && *result.themeId <= 9,
          "an accepted record names one of the ten themes");

  rebuild(s, *result.themeId);
  const screen::PanelContext context{s, englishTable(), "en"};
  for (const screen::PanelDef& def : screen::panels()) {
    const screen::Panel panel = def.build(context);
    require(panel.id == def.id, "a panel has its own id", def.id);
    checkRows(panel.rows, def.id);
  }

  exchange::WrittenText written = exchange::exportText(s);
  require(written.ok(), "an accepted record exports", written.error);
  return std::move(written.text);
}

// The exported file, read back into `base`, exports byte for byte the same record.
void reimport(const MyHomePageState& base, const std::string& exported) {
  const exchange::DecodedText file = exchange::recordTextFromFile(exported);
  require(file.ok(), "an exported record passes the file check", file.error);
  MyHomePageState s = base;
  const exchange::ImportResult result = exchange::setbuild(s, file.text);
  require(result.ok, "an exported record imports", result.error);
  rebuild(s, *result.themeId);
  const exchange::WrittenText again = exchange::exportText(s);
  require(again.ok() && again.text == exported, "an exported record imports to the same text",
          again.ok() ? again.text : again.error);
}

void run(std::string_view bytes) {
  const exchange::DecodedText file = exchange::recordTextFromFile(bytes);
  if (!file.ok()) {
    // The app shows the error and imports nothing.
    require(file.text.empty(), "a refused file gives no text");
    return;
  }
  const MyHomePageState* bases[] = {&freshState(), &busyState()};
  for (int i = 0; i < 2; ++i) {
    if (std::optional<std::string> exported = importInto(*bases[i], file.text)) {
      reimport(*bases[1 - i], *exported);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::nothingThrows([&] { run(std::string_view(reinterpret_cast<const char*>(data), size)); });
  return 0;
}
