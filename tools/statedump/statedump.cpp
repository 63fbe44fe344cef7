// statedump: applies settings (and optionally a build record) to a fresh state, rebuilds, and
// prints the state after the last rebuild as one JSON object, or with --panels what every panel
// shows. A way to check any number or any row without the screen. Its options, the settings
// keys it reads and its exit statuses are in kUsage (statedump --help).
//
// Each settings object is applied in this order: its themeId, and a rebuild that switches the
// character (the first object always rebuilds here, as the page's first build does), so a
// character's default weapon is loaded before the object's own weapon and weapon switches;
// then its fields and choices, a rebuild, then its actions. --import applies a build record
// before everything else, as "Import Data" does.

#include "statedump.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/json_text.h"
#include "common/languages.h"
#include "common/translator.h"
#include "dialogs/analysis.h"
#include "engine/rebuild.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "exchange/build_record.h"
#include "exchange/compact_json.h"
#include "exchange/record_file.h"
#include "screen/action_json.h"
#include "screen/actions.h"
#include "screen/view_model_json.h"
#include "state/field_registry.h"
#include "state/state.h"
#include "state/state_json.h"
#include "view/panel_context.h"

#ifndef DROVANK_RESOURCES_DIR
#define DROVANK_RESOURCES_DIR "resources"
#endif

namespace {

using drovank::FieldKind;
using drovank::MyHomePageState;
using Json = nlohmann::ordered_json;

constexpr int kOk = 0;
constexpr int kBadInput = 2;
constexpr int kRefusedRecord = 3;

constexpr std::string_view kUsage =
    "usage: statedump [--panels | --analysis | --record] [--import FILE] [--lang LOCALE] "
    "[SETTINGS]\n"
    "  --panels       print every panel's rows instead of the state\n"
    "  --analysis     print the panel analysis of the current character\n"
    "  --record       print the build record text, exactly as exported\n"
    "  --import FILE  apply a build record before the settings\n"
    "  --lang LOCALE  en, zh-Hans or ja-JP (also zh_Hans, ja_JP); default en\n"
    "  -h, --help     print this help\n"
    "  SETTINGS       a JSON settings file; - or none reads standard input\n"
    "settings: a JSON object of state fields (named as the state prints them) and their values,\n"
    "and these keys:\n"
    "  \"themeId\": 0..9                           the selected character (default 0)\n"
    "  \"weaponstatcontrol\": \"<weapon id>\"        choose a weapon as the picker does\n"
    "  \"artifactstatcontrol\": [\"A\", \"<set id>\"]  choose a set as the pickers do\n"
    "  \"act\": [[\"<action id>\", value], ...]      report actions as the controls do, each\n"
    "                                            followed by a rebuild when its handler asks\n"
    "  \"steps\": [{...}, ...]                     further settings objects, applied in turn\n"
    "exit status:\n"
    "  0  done\n"
    "  2  bad option, unreadable file or bad settings\n"
    "  3  refused build record (also a record file over 1 MiB or not UTF-8)\n";

// A failure with its exit status; the message goes to standard error.
struct Failure {
  int status;
  std::string message;
};

// Text from the user shown in a message, escaped.
std::string escaped(std::string_view text) {
  return drovank::screen::quotedForMessage(text);
}

// A path as given, safe to print to a terminal: control characters (C0, DEL and C1) and bytes
// that are not UTF-8 are written as \xHH, so a name cannot move the cursor or clear the screen;
// every other character, non-ASCII letters too, is printed as it is.
std::string printablePath(std::string_view path) {
  std::string out;
  const auto hex = [&out](unsigned char byte) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xf];
  };
  for (std::size_t i = 0; i < path.size();) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte < 0x80) {
      if (byte < 0x20 || byte == 0x7f) {
        hex(byte);
      } else {
        out += path[i];
      }
      ++i;
      continue;
    }
    const std::size_t length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
    const std::string_view sequence = path.substr(i, length);
    // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
    const bool c1 =
        byte == 0xc2 && sequence.size() == 2 && static_cast<unsigned char>(sequence[1]) < 0xa0;
    if (sequence.size() == length && !c1 && drovank::exchange::isValidUtf8(sequence)) {
      out += sequence;
      i += length;
    } else {
      for (const char c : sequence.substr(0, c1 ? 2 : 1)) hex(static_cast<unsigned char>(c));
      i += c1 ? 2 : 1;
    }
  }
  return out;
}

struct Options {
  enum class Output { State, Panels, Analysis, Record };
  Output output = Output::State;
  std::optional<std::string> importFile;
  std::string locale = "en";
  std::optional<std::string> settingsFile;
  bool help = false;
};

// "zh_Hans" and "zh-Hans" name the same locale; the tables are named by the hyphen form.
std::optional<std::string> localeTag(std::string_view text) {
  for (const drovank::Language& language : drovank::kLanguages) {
    const std::string_view tag = language.tag;
    std::string underscored(tag);
    for (char& c : underscored) c = c == '-' ? '_' : c;
    if (text == tag || text == underscored) return std::string(tag);
  }
  return std::nullopt;
}

std::optional<Failure> parseOptions(int argc, char** argv, Options& options) {
  bool outputChosen = false;
  auto bad = [](const std::string& message) {
    return Failure{kBadInput, message + "\n" + std::string(kUsage)};
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::optional<std::string> inlineValue;
    if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
      inlineValue = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    auto takeValue = [&](std::string& out) -> std::optional<Failure> {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < argc) {
        out = argv[++i];
      } else {
        return bad(arg + " needs a value");
      }
      return std::nullopt;
    };
    auto chooseOutput = [&](Options::Output o) -> std::optional<Failure> {
      if (inlineValue) return bad(arg + " takes no value");
      if (outputChosen) return bad("--panels, --analysis and --record exclude each other");
      outputChosen = true;
      options.output = o;
      return std::nullopt;
    };
    std::optional<Failure> failure;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--panels") {
      failure = chooseOutput(Options::Output::Panels);
    } else if (arg == "--analysis") {
      failure = chooseOutput(Options::Output::Analysis);
    } else if (arg == "--record") {
      failure = chooseOutput(Options::Output::Record);
    } else if (arg == "--import") {
      std::string file;
      failure = takeValue(file);
      options.importFile = file;
    } else if (arg == "--lang") {
      std::string text;
      failure = takeValue(text);
      if (!failure) {
        const std::optional<std::string> tag = localeTag(text);
        if (!tag) return bad("unknown locale " + escaped(text));
        options.locale = *tag;
      }
    } else if (arg.starts_with("-") && arg != "-") {
      return bad("unknown option " + escaped(arg));
    } else if (options.settingsFile) {
      return bad("only one settings file");
    } else {
      options.settingsFile = arg;
    }
    if (failure) return failure;
  }
  return std::nullopt;
}

// The file, or standard input for "-", up to `limit` bytes: a stream without end (/dev/zero)
// stops there.
std::optional<Failure> readText(const std::string& path, std::string& text,
                                std::size_t limit = std::numeric_limits<std::size_t>::max()) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (path != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
      return Failure{kBadInput, "cannot read " + printablePath(path) + ": it is a directory"};
    }
    file.open(path, std::ios::binary);
    if (!file) return Failure{kBadInput, "cannot read " + printablePath(path)};
    in = &file;
  }
  text.clear();
  char chunk[64 * 1024];
  while (text.size() < limit && *in) {
    in->read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, limit - text.size())));
    text.append(chunk, static_cast<std::size_t>(in->gcount()));
  }
  if (in->bad())
    return Failure{kBadInput,
                   "cannot read " + (path == "-" ? "standard input" : printablePath(path))};
  return std::nullopt;
}

bool loadTable(const std::string& locale, drovank::Translator& translator) {
  const std::string path = std::string(DROVANK_RESOURCES_DIR) + "/langs/" + locale + ".json";
  std::string text;
  return !readText(path, text) && translator.loadFromText(text);
}

// Everything the settings change besides the state: the theme (the selected character) and
// the locale of the translation table.
struct Session {
  MyHomePageState state;
  int themeId = 0;
  std::string locale = "en";
  drovank::Translator translator;
};

std::optional<std::string> applyField(MyHomePageState& state, const std::string& name,
                                      const Json& value) {
  const drovank::FieldInfo* field = drovank::findField(name);
  if (field == nullptr) return "unknown field " + escaped(name);
  drovank::FieldValue v;
  switch (field->kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) break;
      v = value.get<bool>();
      drovank::setField(state, name, v);
      return std::nullopt;
    case FieldKind::Int:
      if (value.is_number_unsigned() &&
          value.get<std::uint64_t>() >
              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return escaped(name) + " does not fit a 64-bit integer";
      }
      if (!value.is_number_integer()) break;
      v = value.get<std::int64_t>();
      drovank::setField(state, name, v);
      return std::nullopt;
    case FieldKind::Double:
      if (!value.is_number()) break;
      v = value.get<double>();
      drovank::setField(state, name, v);
      return std::nullopt;
    case FieldKind::Text:
      if (!value.is_string()) break;
      v = value.get<std::string>();
      drovank::setField(state, name, v);
      return std::nullopt;
    default:
      return escaped(name) + " is read-only";
  }
  return escaped(name) + " has the wrong type";
}

std::optional<std::string> themeIdOf(const Json& value, int& themeId) {
  // Checked before any narrowing: 4294967297 must not wrap into a valid id.
  bool valid = false;
  if (value.is_number_unsigned()) {
    valid = value.get<std::uint64_t>() <= 9;
  } else if (value.is_number_integer()) {
    valid = value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= 9;
  }
  if (!valid) return "\"themeId\" must be an integer from 0 to 9";
  themeId = static_cast<int>(value.get<std::int64_t>());
  return std::nullopt;
}

// Reports one action as a control would, then does what the page does with its effect.
std::optional<std::string> applyAction(Session& session,
                                       const drovank::screen::JsonAction& action) {
  const std::string& id = action.id;
  const drovank::screen::ActionEffect effect =
      drovank::screen::act(session.state, id, action.value);
  if (!effect.known) return "unknown action " + escaped(id);
  if (!effect.accepted) return "action " + escaped(id) + " refused its value";
  if (effect.console) std::cerr << *effect.console << "\n";
  if (effect.openUrl) std::cerr << "open " << session.translator.tr(*effect.openUrl) << "\n";
  if (effect.errorMessage) {
    std::cerr << "message bar: " << session.translator.tr(*effect.errorMessage) << "\n";
  }
  if (effect.subStatEditor)
    std::cerr << "open the sub-stat editor of slot " << *effect.subStatEditor << "\n";
  if (effect.picker) {
    static constexpr const char* kPickers[] = {"weapon", "setA", "setB"};
    std::cerr << "open the " << kPickers[static_cast<int>(*effect.picker)] << " picker\n";
  }
  if (effect.analysis) std::cerr << "open the panel analysis\n";
  if (effect.themeId) session.themeId = *effect.themeId;
  if (effect.locale) {
    if (!loadTable(*effect.locale, session.translator)) {
      return "cannot load the translation table of " + *effect.locale;
    }
    session.locale = *effect.locale;
  }
  if (effect.rebuild) drovank::rebuild(session.state, session.themeId);
  return std::nullopt;
}

std::optional<std::string> applySettings(Session& session, const Json& settings, bool first) {
  if (!settings.is_object()) return "settings must be a JSON object";
  MyHomePageState& state = session.state;

  const bool switchesCharacter = settings.contains("themeId");
  if (switchesCharacter) {
    if (auto error = themeIdOf(settings["themeId"], session.themeId)) return error;
  }
  if (first || switchesCharacter) drovank::rebuild(state, session.themeId);

  for (const auto& [key, value] : settings.items()) {
    if (key == "steps" || key == "act" || key == "themeId") continue;
    if (key == "weaponstatcontrol") {
      if (!value.is_string()) return "\"weaponstatcontrol\" takes a weapon id";
      drovank::equipment::weaponstatcontrol(state, value.get<std::string>());
    } else if (key == "artifactstatcontrol") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_string() ||
          !value[1].is_string()) {
        return "\"artifactstatcontrol\" takes [slot, set id]";
      }
      drovank::equipment::artifactstatcontrol(state, value[0].get<std::string>(),
                                              value[1].get<std::string>());
    } else if (auto error = applyField(state, key, value)) {
      return error;
    }
  }
  drovank::rebuild(state, session.themeId);

  if (settings.contains("act")) {
    auto actions = drovank::screen::actionsFromJson(settings["act"]);
    if (auto* error = std::get_if<std::string>(&actions)) return *error;
    for (const drovank::screen::JsonAction& action :
         std::get<std::vector<drovank::screen::JsonAction>>(actions)) {
      if (auto error = applyAction(session, action)) return error;
    }
  }
  return std::nullopt;
}

// The analysis dialog's content as shown: texts translated, gains as printed.
Json analysisToJson(const MyHomePageState& state, const drovank::Translator& translator) {
  const drovank::dialogs::Analysis a = drovank::dialogs::analyse(state, translator);
  Json out = Json::object();
  out["character"] = state.currentcharacter;
  out["title"] = a.title;
  out["hasOption"] = a.hasOption;
  out["icon"] = a.iconImage;
  out["box"] = Json::array({a.boxWidth, a.boxHeight});
  out["targetKeys"] = a.targetKeys;
  out["target"] = a.targetLine;
  out["subtitle"] = a.subtitle;
  out["notice"] = a.notice;
  Json rows = Json::array();
  for (const drovank::dialogs::AnalysisRow& row : a.rows) {
    Json increments = Json::array();
    for (const drovank::dialogs::AnalysisIncrement& inc : row.increments) {
      increments.push_back(Json{{"increment", inc.increment},
                                {"label", inc.label},
                                {"gain", inc.gainText},
                                {"dark", inc.dark}});
    }
    rows.push_back(Json{{"id", row.id}, {"label", row.label}, {"increments", increments}});
  }
  out["rows"] = rows;
  return out;
}

std::optional<Failure> run(const Options& options, std::string& output) {
  Session session;
  session.locale = options.locale;
  if (!loadTable(session.locale, session.translator)) {
    return Failure{kBadInput, "cannot load the translation table of " + session.locale};
  }

  std::string settingsText;
  const std::string settingsPath = options.settingsFile.value_or("-");
  if (settingsPath != "-" || !isatty(STDIN_FILENO)) {
    if (auto failure = readText(settingsPath, settingsText)) return failure;
  }
  if (settingsText.find_first_not_of(" \t\r\n") == std::string::npos) settingsText = "{}";
  const drovank::ReadJson<Json> read = drovank::readJsonText<Json>(settingsText);
  if (!read.ok()) return Failure{kBadInput, "the settings are not valid JSON: " + read.error};
  const Json& settings = read.value;

  if (options.importFile) {
    // Read as the app reads a picked file: a regular file only, up to the record's limit, a
    // byte-order mark and one byte more, so that a larger file is refused as the app refuses it.
    // "-" is standard input, read up to the same limit.
    constexpr std::size_t kReadLimit = drovank::exchange::kMaxRecordBytes + 4;
    std::string bytes;
    if (*options.importFile == "-") {
      if (auto failure = readText("-", bytes, kReadLimit)) return failure;
    } else {
      drovank::exchange::ImportFileBytes file =
          drovank::exchange::readImportFile(*options.importFile, kReadLimit);
      if (!file.ok()) {
        return Failure{kBadInput,
                       "cannot read " + printablePath(*options.importFile) + ": " + file.reason};
      }
      bytes = std::move(file.bytes);
    }
    const drovank::exchange::DecodedText record = drovank::exchange::recordTextFromFile(bytes);
    if (!record.ok()) return Failure{kRefusedRecord, "Error: " + record.error};
    const drovank::exchange::ImportResult imported =
        drovank::exchange::setbuild(session.state, record.text);
    for (const std::string& line : imported.console) std::cerr << line << "\n";
    if (!imported.ok) return Failure{kRefusedRecord, "Error: " + imported.error};
    session.themeId = *imported.themeId;
  }

  if (auto error = applySettings(session, settings, true)) return Failure{kBadInput, *error};
  if (settings.is_object() && settings.contains("steps")) {
    const Json& steps = settings["steps"];
    if (!steps.is_array()) return Failure{kBadInput, "\"steps\" must be a list of objects"};
    for (const Json& step : steps) {
      if (step.is_object() && step.contains("steps")) {
        return Failure{kBadInput, "a step cannot hold further \"steps\""};
      }
      if (auto error = applySettings(session, step, false)) return Failure{kBadInput, *error};
    }
  }

  if (options.output == Options::Output::Panels) {
    const drovank::screen::PanelContext context{session.state, session.translator, session.locale};
    output = drovank::toJsonText(drovank::screen::allPanelsToJson(context), 2);
  } else if (options.output == Options::Output::Analysis) {
    output = drovank::toJsonText(analysisToJson(session.state, session.translator), 2);
  } else if (options.output == Options::Output::Record) {
    drovank::exchange::WrittenText record = drovank::exchange::exportText(session.state);
    if (!record.ok()) return Failure{kBadInput, "cannot write the build record: " + record.error};
    output = std::move(record.text);
  } else {
    output = drovank::toJsonText(drovank::stateToJson(session.state), 2);
  }
  return std::nullopt;
}

}  // namespace

int statedumpMain(int argc, char** argv) {
  Options options;
  if (auto failure = parseOptions(argc, argv, options)) {
    std::cerr << "statedump: " << failure->message;
    return failure->status;
  }
  if (options.help) {
    std::cout << kUsage;
    return kOk;
  }
  std::string output;
  if (auto failure = run(options, output)) {
    std::cerr << "statedump: " << failure->message << "\n";
    return failure->status;
  }
  // The record is printed as the file export writes it: no line end after it.
  std::cout << output;
  if (options.output != Options::Output::Record) std::cout << "\n";
  return kOk;
}
