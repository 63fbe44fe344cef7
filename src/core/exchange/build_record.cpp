/*
 * Maps the build record's keys to state fields, writes a state out as ordered pairs and compact
 * JSON, and applies such JSON back to a state. makeKeys lists the 180 key names in record order,
 * and makeTable pairs each name with its registry field and JSON kind. buildRecordTable builds
 * that table once, and every other function walks it by index. exportdata reads each field through
 * the table's member pointers and recordText serializes the pairs. setbuild parses the text and
 * lets checkRecord vet the whole record before anything is stored. It then stores the keys in
 * table order, re-running the weapon load, set effects, sub-stat counts and controller texts as
 * their keys go by.
 */
#include "exchange/build_record.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "common/number_format.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "exchange/compact_json.h"
#include "state/game_tables.h"

namespace drovank::exchange {
namespace {

using Json = nlohmann::json;

// The sub-stat kinds in record order (not the state's field order).
constexpr std::string_view kSubStatKinds[] = {"atkpercent", "hppercent", "defpercent", "CDpercent",
                                              "CRpercent",  "EM",        "ERpercent",  "atk",
                                              "hp",         "def"};

// setbuild writes each of these keys' integer value, formatted as a whole number, into the
// matching "<key>controller" text field.
constexpr std::string_view kTextInputKeys[] = {
    "bennetbasicatk", "kujobasicatk",     "kazuhaem",         "shenheatk",       "yunjindef",
    "manualatk",      "manualbasicatk",   "manualatkpercent", "manualCRpercent", "manualCDpercent",
    "manualEM",       "manualDMGpercent", "manualresdebuff"};

// The count is 11 leading keys, then 22 for each of slots 1 and 2, then 23 for each of slots 3 to
// 5, which makes 124. That equals kRequiredKeys. The 40 keys of `rest` and the 16 manual keys
// bring the total to 180, which is kRecordKeys.
std::vector<std::string> makeKeys() {
  std::vector<std::string> keys = {
      "character", "level",    "normalatklv", "eskilllv",        "eburstlv",        "Constellation",
      "weapon",    "weaponlv", "weaponref",   "artifactAselect", "artifactBselect",
  };
  // Slot k takes kLetters[k - 1] as its prefix, so slot 1 gives "fstar" and "flv". Only slots 3 to
  // 5 start with an "artifactNmainstatcat" key.
  constexpr char kLetters[] = {'f', 'p', 's', 'g', 'c'};
  for (int k = 1; k <= 5; ++k) {
    const std::string slot = std::to_string(k);
    if (k >= 3) keys.push_back("artifact" + slot + "mainstatcat");
    keys.push_back(std::string(1, kLetters[k - 1]) + "star");
    keys.push_back(std::string(1, kLetters[k - 1]) + "lv");
    // Each kind adds its switch key, then its value key, for example "stat1atkpercentOn" then
    // "stat1atkpercent", giving 20 keys per slot.
    for (std::string_view kind : kSubStatKinds) {
      keys.push_back("stat" + slot + std::string(kind) + "On");
      keys.push_back("stat" + slot + std::string(kind));
    }
  }
  const char* rest[] = {
      "enemylv",        "enemydefinput",  "enemytype",      "vsetOn",        "pyro2On",
      "tena4pOn",       "nob4pOn",        "cryo2On",        "geo2On",        "zhonglieOn",
      "dragonslayerOn", "bennetbasicatk", "kujobasicatk",   "bennetqlv",     "kujoelv",
      "bennetqOn",      "bennetc1On",     "kujoeOn",        "kazuhatOn",     "kazuhaem",
      "superconductOn", "raideneOn",      "raidenelv",      "goroue1On",     "goroue3On",
      "goroutalentOn",  "gorouelv",       "shenheepressOn", "shenheeholdOn", "shenheqOn",
      "shenheatk",      "shenheelv",      "shenheqlv",      "yunjinqOn",     "yunjinqlv",
      "yunjindef",      "yunjinpartynum", "yunjinc2On",     "monaqlv",       "monaqOn",
  };
  keys.insert(keys.end(), std::begin(rest), std::end(rest));
  // Each bonus adds "manual<bonus>On" and then "manual<bonus>", 16 keys in all.
  for (const char* bonus : {"atk", "basicatk", "atkpercent", "CRpercent", "CDpercent", "EM",
                            "DMGpercent", "resdebuff"}) {
    keys.push_back("manual" + std::string(bonus) + "On");
    keys.push_back("manual" + std::string(bonus));
  }
  return keys;
}

// Any FieldKind other than Bool, Int and Double is written and read as a JSON string.
RecordKind kindOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return RecordKind::Bool;
    case FieldKind::Int:
      return RecordKind::Int;
    case FieldKind::Double:
      return RecordKind::Double;
    default:
      return RecordKind::Text;
  }
}

std::vector<RecordKey> makeTable() {
  // The names live as long as the program; the table's views point into them.
  static const std::vector<std::string> keys = makeKeys();
  std::vector<RecordKey> table;
  table.reserve(keys.size());
  for (const std::string& key : keys) {
    // The record's "character" key is backed by currentcharacter, and every other key is looked up
    // under its own name. The result is dereferenced directly, so each key has to be a registered
    // field.
    const FieldInfo* field = findField(key == "character" ? "currentcharacter" : key);
    table.push_back({key, kindOf(field->kind), field});
  }
  return table;
}

// The slot number of a sub-stat switch key ("stat3EMOn" -> 3), or 0.
int subStatSlotOf(std::string_view key) {
  // The shortest key this accepts is "stat" plus a slot digit plus "On", which is 7 characters.
  // Digits outside 1 to 5 yield 0.
  if (key.size() < 7 || !key.starts_with("stat") || !key.ends_with("On")) return 0;
  const char slot = key[4];
  return slot >= '1' && slot <= '5' ? slot - '0' : 0;
}

// Recounts all ten switches of the slot from the state, not only the one just stored, and writes
// the total to "stat<slot>oncount". Switch or count fields that do not exist are skipped.
void countSubStats(MyHomePageState& s, int slot) {
  const std::string prefix = "stat" + std::to_string(slot);
  std::int64_t on = 0;
  for (std::string_view kind : kSubStatKinds) {
    const bool* sw = fieldPtr<bool>(s, prefix + std::string(kind) + "On");
    if (sw != nullptr && *sw) ++on;
  }
  if (std::int64_t* count = fieldPtr<std::int64_t>(s, prefix + "oncount")) *count = on;
}

// Wraps the key in quotation marks without escaping anything; only error messages use it.
std::string quoted(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 2);
  out += '"';
  out += key;
  out += '"';
  return out;
}

// Why `value` cannot fill the key's field, or empty when it can.
std::string typeError(const RecordKey& k, const Json& value) {
  // A Double key also accepts a JSON integer, but an Int key accepts no fraction form. Unsigned
  // integers above the int64 maximum, such as 9223372036854775808, are refused so that store's
  // conversion cannot wrap.
  switch (k.kind) {
    case RecordKind::Text:
      return value.is_string() ? "" : quoted(k.key) + " must be a string";
    case RecordKind::Bool:
      return value.is_boolean() ? "" : quoted(k.key) + " must be true or false";
    case RecordKind::Int:
      // 80.0 and 8e1 are floats to the parser, so they are refused here.
      if (!value.is_number_integer()) return quoted(k.key) + " must be an integer";
      if (value.is_number_unsigned() &&
          value.get<std::uint64_t>() >
              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return quoted(k.key) + " is too large";
      }
      return "";
    case RecordKind::Double:
      if (!value.is_number()) return quoted(k.key) + " must be a number";
      // The parser reads 1e400 as infinity.
      if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        return quoted(k.key) + " must be a finite number";
      }
      return "";
  }
  // This is reached only for a kind value outside the four enumerators.
  return quoted(k.key) + " has an unknown type";
}

// This runs only after typeError has accepted the value, so each get matches the JSON type. A JSON
// integer for a Double key is converted to double.
void store(MyHomePageState& s, const RecordKey& k, const Json& value) {
  switch (k.kind) {
    case RecordKind::Text:
      s.*k.field->textMember = value.get<std::string>();
      break;
    case RecordKind::Bool:
      s.*k.field->boolMember = value.get<bool>();
      break;
    case RecordKind::Int:
      s.*k.field->intMember = value.get<std::int64_t>();
      break;
    case RecordKind::Double:
      s.*k.field->doubleMember = value.get<double>();
      break;
  }
}

// Strings are returned without quotation marks, and anything else is returned as its JSON text, so
// 90 gives "90".
std::string valueText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Present means present and not null.
const Json* member(const Json& record, std::string_view key) {
  // Because null counts as absent, a null optional key is skipped and a null required key is
  // reported as lacking.
  const auto it = record.find(key);
  return it == record.end() || it->is_null() ? nullptr : &*it;
}

// Checks the whole record; returns the theme id of its character, or sets `error`.
std::optional<int> checkRecord(const Json& record, std::string& error) {
  // Stops at the first failure, and only `error` is written, never the state. On success the
  // character's color is returned as the theme id.
  if (!record.is_object()) {
    error = "the build record is not a JSON object";
    return std::nullopt;
  }
  const Json* character = member(record, "character");
  const game::CharacterInfo* info = nullptr;
  if (character != nullptr && character->is_string()) {
    // A "character" value that is not a string leaves info null, so it gets the "not one of the
    // characters" message.
    info = game::characterinfo().find(character->get<std::string>());
  }
  if (info == nullptr) {
    error = character == nullptr ? "the build record lacks \"character\""
                                 : "\"character\" is not one of the characters";
    return std::nullopt;
  }
  const std::vector<RecordKey>& table = buildRecordTable();
  // Index 0 is "character", which was already checked above. Indices below kRequiredKeys must be
  // present; the rest are only type-checked when present.
  for (std::size_t i = 1; i < table.size(); ++i) {
    const Json* value = member(record, table[i].key);
    if (value == nullptr) {
      if (i < kRequiredKeys) {
        error = "the build record lacks " + quoted(table[i].key);
        return std::nullopt;
      }
      continue;
    }
    error = typeError(table[i], *value);
    if (!error.empty()) return std::nullopt;
  }
  return static_cast<int>(info->color);
}

}  // namespace

// The table is built on the first call and shared afterwards, with its key views pointing into
// makeTable's static names.
const std::vector<RecordKey>& buildRecordTable() {
  static const std::vector<RecordKey> table = makeTable();
  return table;
}

bool isTextInputKey(std::string_view key) {
  for (std::string_view k : kTextInputKeys) {
    if (k == key) return true;
  }
  return false;
}

// Emits one pair per table entry, so there are exactly kRecordKeys pairs in table order.
BuildRecord exportdata(const MyHomePageState& s) {
  BuildRecord record;
  record.reserve(kRecordKeys);
  for (const RecordKey& k : buildRecordTable()) {
    switch (k.kind) {
      case RecordKind::Text:
        record.emplace_back(k.key, s.*k.field->textMember);
        break;
      case RecordKind::Bool:
        record.emplace_back(k.key, s.*k.field->boolMember);
        break;
      case RecordKind::Int:
        record.emplace_back(k.key, s.*k.field->intMember);
        break;
      case RecordKind::Double:
        record.emplace_back(k.key, s.*k.field->doubleMember);
        break;
    }
  }
  return record;
}

// A size above 1 means at least one pair follows the '{', so a comma goes before every pair except
// the first. If a double has no finite form, the partly written text is emptied and only the error
// is returned.
WrittenText recordText(const BuildRecord& record) {
  WrittenText out;
  std::string& text = out.text;
  text.reserve(4096);
  text += '{';
  for (const auto& [key, value] : record) {
    if (text.size() > 1) text += ',';
    appendJsonString(text, key);
    text += ':';
    if (const auto* b = std::get_if<bool>(&value)) {
      text += *b ? "true" : "false";
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
      text += formatWhole(*i);
    } else if (const auto* d = std::get_if<double>(&value)) {
      const std::optional<std::string> number = jsonDouble(*d);
      if (!number) {
        out.text.clear();
        out.error = quoted(key) + " is not a finite number and cannot be written";
        return out;
      }
      text += *number;
    } else {
      appendJsonString(text, std::get<std::string>(value));
    }
  }
  text += '}';
  return out;
}

WrittenText exportText(const MyHomePageState& state) {
  return recordText(exportdata(state));
}

ImportResult setbuild(MyHomePageState& s, std::string_view text) {
  ImportResult result;
  // The size is checked before parsing; every early return here leaves the state untouched.
  if (text.size() > kMaxRecordBytes) {
    result.error = "the build record is larger than 1 MiB";
    return result;
  }
  ReadJson<Json> read = readJsonText<Json>(text);
  if (!read.ok()) {
    result.error = std::move(read.error);
    return result;
  }
  Json& record = read.value;
  const std::optional<int> themeId = checkRecord(record, result.error);
  if (!themeId) return result;

  // Nothing below can fail: the record was checked whole.
  const std::vector<RecordKey>& table = buildRecordTable();
  // The character is stored before the loop, which starts at index 1, and manualset is set even if
  // no optional key is present.
  s.currentcharacter = record["character"].get<std::string>();
  s.manualset = true;
  for (std::size_t i = 1; i < table.size(); ++i) {
    const RecordKey& k = table[i];
    const Json* value = member(record, k.key);
    if (value == nullptr) continue;  // an optional key: field and text stay as they were
    store(s, k, *value);
    // Only these three keys produce console lines, in record order; for example a level of 90 adds
    // "90".
    if (k.key == "level" || k.key == "artifactAselect" || k.key == "bennetbasicatk") {
      result.console.push_back(valueText(*value));
    }
    // The weapon id is stored first and weaponstatcontrol then refills the curves. "weaponlv" and
    // "weaponref" come later in record order, so they are stored afterwards.
    if (k.key == "weapon") {
      equipment::weaponstatcontrol(s, s.weapon);
    } else if (k.key == "artifactBselect") {
      // A slot that is neither A nor B stores no choice: it only re-derives the set effects.
      equipment::artifactstatcontrol(s, "", "");
    } else if (const int slot = subStatSlotOf(k.key)) {
      // Each switch key triggers a recount of its slot, so the count is current after the slot's
      // last switch key has been stored.
      countSubStats(s, slot);
    } else if (isTextInputKey(k.key)) {
      *fieldPtr<std::string>(s, std::string(k.key) + "controller") =
          formatWhole(s.*k.field->intMember);
    }
  }
  result.ok = true;
  result.themeId = themeId;
  return result;
}

}  // namespace drovank::exchange
