/*
 * Maps the two artifact set choices onto the record's set-effect switches and builds the lists the
 * set pickers show. artifactstatcontrol stores one slot's choice, then walks setRules and rewrites
 * every listed switch from both stored slots, so the switches follow the two choices whatever
 * order the slots were picked in. setOptions and artifactSetIds both follow kPickerOrder and are
 * each built once, on first call.
 */
#include "equipment/set_effects.h"

#include "state/game_tables.h"

namespace drovank::equipment {

namespace {

using S = MyHomePageState;

// Which count of pieces a set-effect switch follows. Some effects change no
// computed value and stay off whatever is worn.
enum class Pieces { Two, Four, Never };

// Pairs a switch in the record with the piece count that turns it on.
struct SetSwitch {
  bool S::*field;
  Pieces pieces;
};

struct SetRule {
  std::string_view id;
  std::vector<SetSwitch> switches;
};

// Built once on first call. Ids are compared exactly, so a stored choice with no rule here turns
// no switch on.
const std::vector<SetRule>& setRules() {
  using enum Pieces;
  static const std::vector<SetRule> rules{
      {"blizzard",
       {{&S::blizzard2pOn, Two}, {&S::blizzard4pOn, Four}, {&S::blizzard4pfrozenOn, Four}}},
      {"troupe", {{&S::troupe2pOn, Two}, {&S::troupe4pOn, Four}}},
      {"royal", {{&S::royal2pOn, Two}, {&S::royal4pOn, Four}}},
      {"gladiator", {{&S::gladiator2pOn, Two}, {&S::gladiator4pOn, Four}}},
      {"maiden", {{&S::maiden2pOn, Never}, {&S::maiden4pOn, Never}}},
      {"thunderbird", {{&S::thunderbird2pOn, Two}, {&S::thunderbird4pOn, Four}}},
      {"thundersoother", {{&S::thundersoother2pOn, Never}, {&S::thundersoother4pOn, Four}}},
      {"reminiscenceofshime",
       {{&S::reminiscenceofshime2pOn, Two}, {&S::reminiscenceofshime4pOn, Four}}},
      {"witch", {{&S::witch2pOn, Two}, {&S::witch4pOn, Four}}},
      {"tsuba", {{&S::tsuba2pOn, Two}, {&S::tsuba4pOn, Four}}},
      {"pale", {{&S::pale2pOn, Two}, {&S::pale4pOn, Four}}},
      {"husk", {{&S::husk2pOn, Two}, {&S::husk4pOn, Four}}},
      {"blood", {{&S::blood2pOn, Two}}},
      {"viridescent", {{&S::viridescent2pOn, Two}}},
      {"archaic", {{&S::archaic2pOn, Two}}},
      {"tenacity", {{&S::tenacity2pOn, Two}, {&S::tenacity4pOn, Four}}},
      {"bolide", {{&S::bolide2pOn, Two}, {&S::bolide4pOn, Four}}},
  };
  return rules;
}

struct SetName {
  std::string_view displayKey;
  std::string_view id;
};

// Only the display order of the pickers. It differs from setRules, where witch comes before tsuba,
// and that order changes nothing.
constexpr SetName kPickerOrder[] = {
    {"Blizzard Strayer", "blizzard"},
    {"Troupe's Dawnlight", "troupe"},
    {"Noblesse Oblige", "royal"},
    {"Gladiator's Finale", "gladiator"},
    {"Maiden Beloved", "maiden"},
    {"Thundering Fury", "thunderbird"},
    {"Thundersoother", "thundersoother"},
    {"Reminiscence of Shime", "reminiscenceofshime"},
    {"Emblem of Severed Fate", "tsuba"},
    {"Crimson Witch of Flames", "witch"},
    {"Pale Flame", "pale"},
    {"Husk of Opulent Dreams", "husk"},
    {"Bloodstained Chivalry", "blood"},
    {"Viridescent Venerer", "viridescent"},
    {"Archaic Petra", "archaic"},
    {"Tenacity of the Millelith", "tenacity"},
    {"Retracing Bolide", "bolide"},
};

}  // namespace

// Any slot other than "A" or "B" stores nothing, but the switches are still derived again from the
// choices already stored.
void artifactstatcontrol(MyHomePageState& s, std::string_view slot, std::string_view setId) {
  if (slot == "A") {
    s.artifactAselect = std::string(setId);
  } else if (slot == "B") {
    s.artifactBselect = std::string(setId);
  }

  for (const auto& rule : setRules()) {
    const bool inA = s.artifactAselect == rule.id;
    const bool inB = s.artifactBselect == rule.id;
    // Example: A = B = "husk" makes two and four true, so husk2pOn and husk4pOn turn on. A =
    // "husk" with B = "pale" gives husk2pOn and pale2pOn only.
    const bool two = inA || inB;
    const bool four = inA && inB;
    for (const auto& sw : rule.switches) {
      switch (sw.pieces) {
        case Pieces::Two:
          s.*sw.field = two;
          break;
        case Pieces::Four:
          s.*sw.field = four;
          break;
        // A Never switch is forced off even when the set is chosen in both slots.
        case Pieces::Never:
          s.*sw.field = false;
          break;
      }
    }
  }
}

// Each option's image path is looked up by set id in the artifact image table once, when the list
// is first built.
const std::vector<SetOption>& setOptions() {
  static const std::vector<SetOption> options = [] {
    std::vector<SetOption> list;
    const TextMap& images = game::artifactsetimages();
    for (const auto& name : kPickerOrder) {
      list.push_back({name.displayKey, name.id, images.get(name.id)});
    }
    return list;
  }();
  return options;
}

const std::vector<std::string>& artifactSetIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> list;
    for (const auto& name : kPickerOrder) list.emplace_back(name.id);
    return list;
  }();
  return ids;
}

}  // namespace drovank::equipment
