// statedump: applies field settings to a fresh state, rebuilds, and prints
// every field as one JSON object. A way to check any number without the screen.
//
//   statedump [settings.json]      (reads stdin without a file)
//
// Settings: a JSON object of field names and values, plus
//   "themeId": 0..9                      the selected character (default 0)
//   "weaponstatcontrol": "<weapon id>"   choose a weapon as the picker does
//   "artifactstatcontrol": ["A", "<set id>"]  choose a set as the pickers do
//   "steps": [ {...}, ... ]              further settings, each followed by a rebuild
// The top-level settings are applied, the state is rebuilt, then each step is
// applied and rebuilt in turn. Output: the state after the last rebuild.

#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "common/json_text.h"
#include "engine/rebuild.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "state/field_registry.h"
#include "state/state.h"
#include "state/state_json.h"

namespace {

using drovank::FieldKind;
using drovank::MyHomePageState;
using Json = nlohmann::ordered_json;

bool applyField(MyHomePageState& state, const std::string& name, const Json& value,
                std::string& error) {
  const drovank::FieldInfo* field = drovank::findField(name);
  if (field == nullptr) {
    error = "unknown field \"" + name + "\"";
    return false;
  }
  drovank::FieldValue v;
  switch (field->kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) break;
      v = value.get<bool>();
      return drovank::setField(state, name, v);
    case FieldKind::Int:
      if (value.is_number_unsigned() &&
          value.get<std::uint64_t>() >
              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        error = "\"" + name + "\" does not fit a 64-bit integer";
        return false;
      }
      if (!value.is_number_integer()) break;
      v = value.get<std::int64_t>();
      return drovank::setField(state, name, v);
    case FieldKind::Double:
      if (!value.is_number()) break;
      v = value.get<double>();
      return drovank::setField(state, name, v);
    case FieldKind::Text:
      if (!value.is_string()) break;
      v = value.get<std::string>();
      return drovank::setField(state, name, v);
    default:
      error = "\"" + name + "\" is read-only";
      return false;
  }
  error = "\"" + name + "\" has the wrong type";
  return false;
}

bool applySettings(MyHomePageState& state, int& themeId, const Json& settings, std::string& error) {
  if (!settings.is_object()) {
    error = "settings must be a JSON object";
    return false;
  }
  for (const auto& [key, value] : settings.items()) {
    if (key == "steps") continue;
    if (key == "themeId") {
      if (!value.is_number_integer()) {
        error = "\"themeId\" must be an integer";
        return false;
      }
      themeId = static_cast<int>(value.get<std::int64_t>());
    } else if (key == "weaponstatcontrol") {
      if (!value.is_string()) {
        error = "\"weaponstatcontrol\" takes a weapon id";
        return false;
      }
      drovank::equipment::weaponstatcontrol(state, value.get<std::string>());
    } else if (key == "artifactstatcontrol") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_string() ||
          !value[1].is_string()) {
        error = "\"artifactstatcontrol\" takes [slot, set id]";
        return false;
      }
      drovank::equipment::artifactstatcontrol(state, value[0].get<std::string>(),
                                              value[1].get<std::string>());
    } else if (!applyField(state, key, value, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string text;
  if (argc > 1) {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      std::cerr << "statedump: cannot read " << argv[1] << "\n";
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) text = "{}";

  const Json settings = Json::parse(text, nullptr, false);
  if (settings.is_discarded()) {
    std::cerr << "statedump: the settings are not valid JSON\n";
    return 2;
  }

  MyHomePageState state;
  int themeId = 0;
  std::string error;
  if (!applySettings(state, themeId, settings, error)) {
    std::cerr << "statedump: " << error << "\n";
    return 2;
  }
  drovank::rebuild(state, themeId);

  if (settings.is_object() && settings.contains("steps")) {
    const Json& steps = settings["steps"];
    if (!steps.is_array()) {
      std::cerr << "statedump: \"steps\" must be a list of objects\n";
      return 2;
    }
    for (const Json& step : steps) {
      if (!applySettings(state, themeId, step, error)) {
        std::cerr << "statedump: " << error << "\n";
        return 2;
      }
      drovank::rebuild(state, themeId);
    }
  }

  std::cout << drovank::toJsonText(drovank::stateToJson(state), 2) << "\n";
  return 0;
}
