// Character catalogue and per-level tables. Level rows hold the game's values as
// shipped, irregular entries included (zhongli's DEF 557 at level 10, yae's DEF
// 220 at level 60, ayaka's ATK 238 at level 70, ...): do not "fix" them.
// Whole numbers in the ascension rows stay integers; readers convert on lookup.

#include "state/game_tables.h"
#include "state/roster.h"

namespace drovank::game {

namespace {

// The ten character levels every level table is keyed by.
constexpr std::int64_t kCharacterLevels[] = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90};

// One character's row: the values at levels 1, 10, 20, ..., 90, in that order.
LevelMap byCharacterLevel(std::initializer_list<Num> values) {
  // Pairs are collected in level order 1, 10, ..., 90 before the LevelMap is built.
  std::vector<LevelMap::Entry> entries;
  const Num* v = values.begin();
  for (std::int64_t level : kCharacterLevels) {
    // A short row ends early, so a row of six values stops at level 50. Values past the tenth are
    // dropped, because the loop runs over the ten levels.
    if (v == values.end()) break;
    entries.emplace_back(level, *v++);
  }
  // Entries reach LevelMap in ascending level order.
  return LevelMap(std::move(entries));
}

}  // namespace

// Each value fills CharacterInfo in member order: iconimage, splashimage, element, wtype, color,
// en, energy. color equals the character's themeId in kRoster, so eula keeps 5 and hutao keeps 4
// even though their rows are swapped here.
const CharacterTable& characterinfo() {
  // Insertion order is part of the data: "eula" comes before "hutao".
  static const CharacterTable table{
      {"ganyu",
       {"images/ganyu.png", "images/2021010519290354247.png", "cryo", "bow", 0, "Ganyu", 40}},
      {"yoimiya",
       {"images/yoimiya.png", "images/yoimiyalarge.png", "pyro", "bow", 1, "Yoimiya", 60}},
      {"ayaka",
       {"images/ayaka.png", "images/ayakalarge.png", "cryo", "sword", 2, "Kamisato Ayaka", 80}},
      {"raiden",
       {"images/raiden.png", "images/Character_Raiden_Shogun_Portrait.png", "electro", "polearm", 3,
        "Raiden Shogun", 90}},
      {"eula",
       {"images/eula.png", "images/2021051011361876265.png", "cryo", "claymore", 5, "Eula", 80}},
      {"hutao",
       {"images/hutao.png", "images/2021022415001674243.png", "pyro", "polearm", 4, "Hu Tao", 60}},
      {"itto",
       {"images/itto.png", "images/Arataki-Itto-Splash-Art.png", "geo", "claymore", 6,
        "Arataki Itto", 70}},
      {"xiao",
       {"images/xiao.png", "images/2021012215472837805.png", "anemo", "polearm", 7, "Xiao", 70}},
      {"zhongli",
       {"images/zhongli.png", "images/2020112310525611957.png", "geo", "polearm", 8, "Zhongli",
        40}},
      {"yae",
       {"images/yaemiko.png", "images/yaemiko_splash.png", "electro", "catalyst", 9, "Yae Miko",
        90}},
  };
  // Shared for the program's lifetime, like every accessor in this file.
  return table;
}

// Maps theme id to character id in roster order, e.g. 3 to "raiden". Because kRoster is asserted
// to be in theme order, each key equals its position.
const OrderedMap<std::int64_t, std::string>& characterindex() {
  // The lambda runs once, inside the static's first initialisation, so the map is built from
  // kRoster only on the first call.
  static const OrderedMap<std::int64_t, std::string> table = [] {
    std::vector<OrderedMap<std::int64_t, std::string>::Entry> entries;
    for (const RosterEntry& entry : kRoster) {
      // std::string copies the view's characters, so the table owns its text.
      entries.emplace_back(entry.themeId, std::string(entry.character));
    }
    return OrderedMap<std::int64_t, std::string>(std::move(entries));
  }();
  return table;
}

// Keyed by the element values in characterinfo; the five keys cover all ten characters, and there
// is no hydro key.
const TextMap& elementimages() {
  static const TextMap table{
      {"cryo", "images/2020060220525531988.png"},    {"pyro", "images/2020031618522830538.png"},
      {"electro", "images/2020082817414588799.png"}, {"geo", "images/2020030519415152701.png"},
      {"anemo", "images/2020022017252827007.png"},
  };
  return table;
}

// Base ATK per level. Most rows repeat a value across the level pairs 1/10 and 20/30, while
// yoimiya holds 65 from level 10 to 30. Example: ganyu at level 90 gives 335.
const NamedLevelMap& levelatkmap() {
  static const NamedLevelMap table{
      {"ganyu", byCharacterLevel({26, 26, 68, 68, 135, 173, 217, 256, 295, 335})},
      {"yoimiya", byCharacterLevel({25, 65, 65, 65, 130, 167, 209, 247, 285, 323})},
      {"ayaka", byCharacterLevel({27, 27, 69, 69, 138, 177, 222, 238, 302, 342})},
      {"raiden", byCharacterLevel({26, 26, 68, 68, 136, 174, 219, 258, 298, 337})},
      {"hutao", byCharacterLevel({8, 8, 21, 21, 43, 55, 69, 81, 94, 106})},
      {"eula", byCharacterLevel({27, 27, 69, 69, 138, 177, 222, 262, 302, 342})},
      {"itto", byCharacterLevel({18, 18, 46, 46, 91, 117, 147, 174, 200, 227})},
      {"xiao", byCharacterLevel({27, 27, 71, 71, 140, 181, 227, 267, 308, 349})},
      {"zhongli", byCharacterLevel({20, 20, 51, 51, 101, 130, 163, 192, 222, 251})},
      {"yae", byCharacterLevel({26, 26, 69, 69, 137, 176, 220, 260, 300, 340})},
  };
  return table;
}

// Base DEF per level; ayaka at level 80 gives 692. Unlike most rows, ganyu's 169 at level 30
// differs from its 127 at level 20.
const NamedLevelMap& lvldefmap() {
  static const NamedLevelMap table{
      {"ganyu", byCharacterLevel({49, 49, 127, 169, 253, 326, 409, 482, 556, 630})},
      {"yoimiya", byCharacterLevel({48, 48, 124, 124, 247, 318, 399, 470, 542, 615})},
      {"ayaka", byCharacterLevel({61, 61, 158, 158, 315, 405, 509, 600, 692, 784})},
      {"raiden", byCharacterLevel({61, 61, 159, 159, 317, 408, 512, 604, 696, 789})},
      {"hutao", byCharacterLevel({68, 68, 177, 177, 352, 453, 568, 670, 773, 876})},
      {"eula", byCharacterLevel({58, 58, 152, 152, 302, 388, 487, 574, 662, 751})},
      {"itto", byCharacterLevel({75, 75, 194, 194, 386, 496, 622, 734, 846, 959})},
      {"xiao", byCharacterLevel({62, 62, 161, 161, 321, 413, 519, 612, 705, 799})},
      {"zhongli", byCharacterLevel({57, 557, 149, 149, 297, 382, 479, 564, 651, 738})},
      {"yae", byCharacterLevel({44, 44, 115, 115, 229, 294, 220, 435, 502, 569})},
  };
  return table;
}

// Base HP per level. ayaka and itto have identical rows, and hutao's row is the largest, ending at
// 15552.
const NamedLevelMap& lvlhpmap() {
  static const NamedLevelMap table{
      {"ganyu", byCharacterLevel({763, 763, 1978, 2632, 3939, 5066, 6355, 7495, 8643, 9797})},
      {"yoimiya", byCharacterLevel({791, 791, 2053, 2053, 4086, 5256, 6593, 7777, 8968, 10164})},
      {"ayaka", byCharacterLevel({1001, 1001, 2597, 2597, 5170, 6649, 8341, 9838, 11345, 12858})},
      {"raiden", byCharacterLevel({1005, 1005, 2606, 2606, 5189, 6675, 8373, 9875, 11388, 12907})},
      {"hutao", byCharacterLevel({1211, 1211, 3141, 3141, 6253, 8042, 10089, 11899, 13721, 15552})},
      {"eula", byCharacterLevel({1030, 1030, 2671, 2671, 5317, 6839, 8579, 10119, 11669, 13226})},
      {"itto", byCharacterLevel({1001, 1001, 2597, 2597, 5170, 6649, 8341, 9838, 11345, 12858})},
      {"xiao", byCharacterLevel({991, 991, 2572, 2572, 5120, 6586, 8262, 9744, 11236, 12736})},
      {"zhongli",
       byCharacterLevel({1144, 1144, 2967, 2967, 5908, 7599, 9533, 11243, 12965, 14695})},
      {"yae", byCharacterLevel({807, 807, 2095, 2095, 4170, 5364, 6729, 7936, 9151, 10372})},
  };
  return table;
}

// Only four characters have a row; the other six are absent from this table. Each row is 5 through
// level 40, then 9.8 at 50, 14.6 at both 60 and 70, 19.4 at 80 and 24.2 at 90.
const NamedLevelMap& baseCRmap() {
  static const NamedLevelMap table{
      {"yoimiya", byCharacterLevel({5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2})},
      {"itto", byCharacterLevel({5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2})},
      {"xiao", byCharacterLevel({5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2})},
      {"yae", byCharacterLevel({5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2})},
  };
  return table;
}

// Four rows, none of them shared with baseCRmap: 50 through level 40, then 59.6 at 50, 69.2 at
// both 60 and 70, 78.8 at 80 and 88.4 at 90.
const NamedLevelMap& baseCDmap() {
  static const NamedLevelMap table{
      {"ganyu", byCharacterLevel({50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4})},
      {"ayaka", byCharacterLevel({50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4})},
      {"hutao", byCharacterLevel({50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4})},
      {"eula", byCharacterLevel({50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4})},
  };
  return table;
}

// raiden only: 100 through level 40, then 108 at 50, 116 at both 60 and 70, 124 at 80 and 132 at
// 90.
const NamedLevelMap& baseERmap() {
  static const NamedLevelMap table{
      {"raiden", byCharacterLevel({100, 100, 100, 100, 100, 108, 116, 116, 124, 132})},
  };
  return table;
}

// No character gains these elements from its level: the six tables stay empty.
const LevelMap& levelPhysicalDMGpercentmap() {
  // Default-constructed with no entries; each call returns the same empty object.
  static const LevelMap table;
  return table;
}

const LevelMap& levelPyroDMGpercentmap() {
  static const LevelMap table;
  return table;
}

const LevelMap& levelHydroDMGpercentmap() {
  static const LevelMap table;
  return table;
}

const LevelMap& levelCryoDMGpercentmap() {
  static const LevelMap table;
  return table;
}

const LevelMap& levelElectroDMGpercentmap() {
  static const LevelMap table;
  return table;
}

const LevelMap& levelAnemoDMGpercentmap() {
  static const LevelMap table;
  return table;
}

// Unlike its six empty siblings, a NamedLevelMap keyed by character, holding zhongli only: 0
// through level 40, then 7.2 at 50, 14.4 at both 60 and 70, 21.6 at 80 and 28.8 at 90.
const NamedLevelMap& levelGeoDMGpercentmap() {
  static const NamedLevelMap table{
      {"zhongli", byCharacterLevel({0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8})},
  };
  return table;
}

// Unlike the other level tables, this one has an entry for every level from 1 to 90, one value
// each.
const LevelMap& reactionbasemap() {
  static const LevelMap table = [] {
    // Every entry is written as a double, so the table holds no integers.
    static constexpr double kBase[] = {
        // levels 1-10
        8.0,
        9.0,
        9.0,
        10.0,
        11.0,
        12.0,
        12.0,
        13.0,
        16.0,
        17.0,
        // levels 11-20
        18.0,
        20.0,
        22.0,
        23.0,
        27.0,
        29.0,
        31.0,
        34.0,
        37.0,
        40.0,
        // levels 21-30
        42.0,
        46.0,
        48.0,
        51.0,
        53.0,
        56.0,
        59.0,
        61.0,
        64.0,
        68.0,
        // levels 31-40
        71.0,
        75.0,
        78.0,
        81.0,
        85.0,
        88.0,
        92.0,
        96.0,
        100.0,
        104.0,
        // levels 41-50
        108.0,
        112.0,
        117.0,
        122.0,
        128.0,
        134.0,
        141.0,
        148.0,
        155.0,
        162.0,
        // levels 51-60
        168.0,
        175.0,
        182.0,
        189.0,
        199.0,
        208.0,
        217.0,
        226.0,
        236.0,
        246.0,
        // levels 61-70
        257.0,
        270.0,
        283.0,
        296.0,
        312.0,
        326.0,
        340.0,
        354.0,
        368.0,
        383.0,
        // levels 71-80
        397.0,
        412.0,
        426.0,
        439.0,
        457.0,
        473.0,
        490.0,
        506.0,
        522.0,
        538.0,
        // levels 81-90
        555.0,
        571.0,
        588.0,
        605.0,
        627.0,
        644.0,
        663.0,
        682.0,
        703.0,
        723.0,
    };
    std::vector<LevelMap::Entry> entries;
    // Levels are assigned by position: kBase[0] becomes level 1, and kBase[89], 723.0, becomes
    // level 90. Inserting or removing a value shifts every later level.
    std::int64_t level = 1;
    for (double base : kBase) entries.emplace_back(level++, base);
    return LevelMap(std::move(entries));
  }();
  return table;
}

}  // namespace drovank::game
