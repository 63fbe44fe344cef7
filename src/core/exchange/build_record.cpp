#include "exchange/build_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "state/field_registry.h"
#include "state/game_tables.h"

namespace drovank::exchange {
namespace {

using Json = nlohmann::json;

// The sub-stat kinds in record order (not the state's field order).
constexpr std::string_view kSubStatKinds[] = {"atkpercent", "hppercent", "defpercent", "CDpercent",
                                              "CRpercent",  "EM",        "ERpercent",  "atk",
                                              "hp",         "def"};

std::vector<std::string> makeKeys() {
  std::vector<std::string> keys = {
      "character", "level",    "normalatklv", "eskilllv",        "eburstlv",        "Constellation",
      "weapon",    "weaponlv", "weaponref",   "artifactAselect", "artifactBselect",
  };
  constexpr char kLetters[] = {'f', 'p', 's', 'g', 'c'};
  for (int k = 1; k <= 5; ++k) {
    const std::string slot = std::to_string(k);
    if (k >= 3) keys.push_back("artifact" + slot + "mainstatcat");
    keys.push_back(std::string(1, kLetters[k - 1]) + "star");
    keys.push_back(std::string(1, kLetters[k - 1]) + "lv");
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
  for (const char* bonus : {"atk", "basicatk", "atkpercent", "CRpercent", "CDpercent", "EM",
                            "DMGpercent", "resdebuff"}) {
    keys.push_back("manual" + std::string(bonus) + "On");
    keys.push_back("manual" + std::string(bonus));
  }
  return keys;
}

// The slot number of a sub-stat switch key ("stat3EMOn" -> 3), or 0.
int subStatSlotOf(std::string_view key) {
  if (key.size() < 7 || !key.starts_with("stat") || !key.ends_with("On")) return 0;
  const char slot = key[4];
  return slot >= '1' && slot <= '5' ? slot - '0' : 0;
}

void countSubStats(MyHomePageState& s, int slot) {
  const std::string prefix = "stat" + std::to_string(slot);
  std::int64_t on = 0;
  for (std::string_view kind : kSubStatKinds) {
    const bool* sw = fieldPtr<bool>(s, prefix + std::string(kind) + "On");
    if (sw != nullptr && *sw) ++on;
  }
  if (std::int64_t* count = fieldPtr<std::int64_t>(s, prefix + "oncount")) *count = on;
}

// Stores one value into the key's field when it has the field's JSON type.
bool store(MyHomePageState& s, const FieldInfo& field, const Json& value) {
  switch (field.kind) {
    case FieldKind::Bool:
      if (!value.is_boolean()) return false;
      s.*field.boolMember = value.get<bool>();
      return true;
    case FieldKind::Int:
      if (value.is_number_unsigned() &&
          value.get<std::uint64_t>() >
              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return false;
      }
      if (!value.is_number_integer()) return false;
      s.*field.intMember = value.get<std::int64_t>();
      return true;
    case FieldKind::Double:
      // Any number: a percent written 5 is stored as 5.0.
      if (!value.is_number()) return false;
      s.*field.doubleMember = value.get<double>();
      return true;
    case FieldKind::Text:
      if (!value.is_string()) return false;
      s.*field.textMember = value.get<std::string>();
      return true;
    default:
      return false;
  }
}

std::string valueText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// nlohmann's messages start with "[json.exception.parse_error.101] ": keep what follows.
std::string decoderMessage(const std::exception& e) {
  std::string_view what = e.what();
  const std::size_t end = what.find("] ");
  if (what.starts_with("[json.exception") && end != std::string_view::npos) {
    what.remove_prefix(end + 2);
  }
  return std::string(what);
}

}  // namespace

const std::vector<std::string>& buildRecordKeys() {
  static const std::vector<std::string> keys = makeKeys();
  return keys;
}

ImportResult setbuild(MyHomePageState& s, std::string_view text) {
  ImportResult result;
  Json record;
  try {
    record = Json::parse(text);
  } catch (const Json::parse_error& e) {
    result.error = decoderMessage(e);
    return result;
  }
  if (!record.is_object()) {
    result.error = "the build record is not a JSON object";
    return result;
  }

  const auto character = record.find("character");
  const game::CharacterInfo* info = nullptr;
  if (character != record.end() && character->is_string()) {
    info = game::characterinfo().find(character->get<std::string>());
  }
  if (info == nullptr) {
    result.error = "\"character\" is not one of the characters";
    return result;
  }
  s.currentcharacter = character->get<std::string>();
  result.themeId = static_cast<int>(info->color);
  s.manualset = true;

  const std::vector<std::string>& keys = buildRecordKeys();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) {
      if (i < kRequiredKeys) {
        result.error = "the build record lacks \"" + key + "\"";
        return result;
      }
      continue;  // an optional key: field and text stay as they were
    }
    const FieldInfo* field = findField(key);
    if (field == nullptr || !store(s, *field, *it)) {
      result.error = "\"" + key + "\" has the wrong type";
      return result;
    }
    if (key == "level" || key == "artifactAselect" || key == "bennetbasicatk") {
      result.console.push_back(valueText(*it));
    }
    if (key == "weapon") {
      equipment::weaponstatcontrol(s, s.weapon);
    } else if (key == "artifactBselect") {
      // A slot that is neither A nor B stores no choice: it only re-derives the set effects.
      equipment::artifactstatcontrol(s, "", "");
    } else if (const int slot = subStatSlotOf(key)) {
      countSubStats(s, slot);
    } else if (std::string* controller = fieldPtr<std::string>(s, key + "controller")) {
      *controller = std::to_string(s.*field->intMember);
    }
  }
  result.ok = true;
  return result;
}

}  // namespace drovank::exchange
