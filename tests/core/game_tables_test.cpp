// Spot checks of the static game tables against the published numbers, their
// shapes (keys, order, integer vs double), safe lookups of missing keys and the
// artwork every table names.

#include "state/game_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/palette.h"
#include "equipment/weapon_table.h"
#include "state/roster.h"

#ifndef DROVANK_RESOURCES_DIR
#error "core_tests needs DROVANK_RESOURCES_DIR pointing at the resources folder"
#endif

namespace drovank::game {
namespace {

// An expected table number, together with whether the table must store it as an integer.
struct Value {
  double v;
  bool isInt;
};
Value I(double v) {
  return {v, true};
}
Value D(double v) {
  return {v, false};
}

// Compares the value exactly and also its integer flag, so I(5) and D(5) are different
// expectations; the ASSERT returns only from this helper.
void expectValue(const Num* actual, Value expected) {
  ASSERT_NE(actual, nullptr);
  EXPECT_EQ(actual->v, expected.v);
  EXPECT_EQ(actual->isInt, expected.isInt) << (expected.isInt ? "want int" : "want double");
}

// Collects keys in iteration order, so comparing the result with a vector checks order as well as
// membership.
template <class Map>
std::vector<std::int64_t> keysOf(const Map& m) {
  std::vector<std::int64_t> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  return keys;
}

template <class Map>
std::vector<std::string> namesOf(const Map& m) {
  std::vector<std::string> names;
  for (const auto& [k, v] : m) names.push_back(k);
  return names;
}

// The ten character levels every per-level character row is expected to hold.
const std::vector<std::int64_t> kCharacterLevels{1, 10, 20, 30, 40, 50, 60, 70, 80, 90};
// The insertion order characterinfo() is expected to iterate in.
const std::vector<std::string> kCharacterOrder{"ganyu", "yoimiya", "ayaka", "raiden",  "eula",
                                               "hutao", "itto",    "xiao",  "zhongli", "yae"};

// ---------------------------------------------------------------- characters

TEST(CharacterTables, CatalogueKeepsInsertionOrderAndIsTheInverseOfTheIndex) {
  EXPECT_EQ(namesOf(characterinfo()), kCharacterOrder);
  ASSERT_EQ(characterindex().size(), 10u);
  // characterindex() maps each catalogue colour id back to the character's name, so it must be the
  // exact inverse of the catalogue.
  for (const auto& [id, info] : characterinfo()) {
    EXPECT_EQ(characterindex().get(info.color), id) << id;
  }
  // Ids do not follow catalogue order: eula comes before hutao in the catalogue but has id 5 to
  // hutao's 4.
  EXPECT_EQ(characterindex().get(5), "eula");
  EXPECT_EQ(characterindex().get(4), "hutao");
  EXPECT_EQ(keysOf(characterindex()), (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Each roster entry must agree with the catalogue colour, have a shade-500 palette swatch and name
// a known default weapon of the character's weapon type.
TEST(CharacterTables, RosterAgreesWithTheCatalogueThePaletteAndTheWeapons) {
  for (const RosterEntry& entry : kRoster) {
    SCOPED_TRACE(std::string(entry.character));
    const CharacterInfo* info = characterinfo().find(std::string(entry.character));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->color, entry.themeId);
    EXPECT_TRUE(materialColor(entry.swatch, 500).has_value());
    const equipment::WeaponEntry* weapon = equipment::findWeapon(entry.defaultWeapon);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->wtype, info->wtype);
  }
  // Theme ids outside 0..9 and unknown names find no roster entry.
  EXPECT_EQ(rosterByTheme(10), nullptr);
  EXPECT_EQ(rosterByTheme(-1), nullptr);
  EXPECT_EQ(rosterByCharacter("nobody"), nullptr);
}

// The braced CharacterInfo values follow the struct's field order: icon, splash, element, weapon
// type, colour, English name, energy.
TEST(CharacterTables, CatalogueRecords) {
  struct Case {
    const char* id;
    CharacterInfo info;
  };
  const Case cases[] = {
      {"ganyu",
       {"images/ganyu.png", "images/2021010519290354247.png", "cryo", "bow", 0, "Ganyu", 40}},
      {"raiden",
       {"images/raiden.png", "images/Character_Raiden_Shogun_Portrait.png", "electro", "polearm", 3,
        "Raiden Shogun", 90}},
      {"eula",
       {"images/eula.png", "images/2021051011361876265.png", "cryo", "claymore", 5, "Eula", 80}},
      {"itto",
       {"images/itto.png", "images/Arataki-Itto-Splash-Art.png", "geo", "claymore", 6,
        "Arataki Itto", 70}},
      {"yae",
       {"images/yaemiko.png", "images/yaemiko_splash.png", "electro", "catalyst", 9, "Yae Miko",
        90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const CharacterInfo* info = characterinfo().find(std::string(c.id));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->iconimage, c.info.iconimage);
    EXPECT_EQ(info->splashimage, c.info.splashimage);
    EXPECT_EQ(info->element, c.info.element);
    EXPECT_EQ(info->wtype, c.info.wtype);
    EXPECT_EQ(info->color, c.info.color);
    EXPECT_EQ(info->en, c.info.en);
    EXPECT_EQ(info->energy, c.info.energy);
  }
}

// Hydro has no icon because no character in the catalogue needs it; every character's element must
// have one.
TEST(CharacterTables, ElementIconsCoverTheFiveCharacterElementsOnly) {
  EXPECT_EQ(namesOf(elementimages()),
            (std::vector<std::string>{"cryo", "pyro", "electro", "geo", "anemo"}));
  EXPECT_EQ(elementimages().get(std::string("geo")), "images/2020030519415152701.png");
  EXPECT_FALSE(elementimages().contains(std::string("hydro")));
  for (const auto& [id, info] : characterinfo()) {
    EXPECT_TRUE(elementimages().contains(info.element)) << id;
  }
}

using NamedTable = const NamedLevelMap& (*)();

// Each case names its table only for the trace message and reads the row by character, then the
// value by level.
TEST(CharacterTables, LevelValuesIncludingTheIrregularOnes) {
  struct Case {
    const char* table;
    NamedTable get;
    const char* id;
    std::int64_t level;
    Value want;
  };
  const Case cases[] = {
      {"atk", levelatkmap, "ganyu", 1, I(26)},
      {"atk", levelatkmap, "yae", 90, I(340)},
      {"atk", levelatkmap, "yoimiya", 10, I(65)},
      {"atk", levelatkmap, "ayaka", 70, I(238)},
      {"atk", levelatkmap, "eula", 70, I(262)},
      {"atk", levelatkmap, "hutao", 80, I(94)},
      {"def", lvldefmap, "zhongli", 1, I(57)},
      {"def", lvldefmap, "zhongli", 10, I(557)},
      {"def", lvldefmap, "ganyu", 30, I(169)},
      {"def", lvldefmap, "yae", 60, I(220)},
      {"def", lvldefmap, "itto", 90, I(959)},
      {"hp", lvlhpmap, "ganyu", 20, I(1978)},
      {"hp", lvlhpmap, "ganyu", 30, I(2632)},
      {"hp", lvlhpmap, "hutao", 90, I(15552)},
      {"hp", lvlhpmap, "yae", 1, I(807)},
      {"CR", baseCRmap, "yoimiya", 1, I(5)},
      {"CR", baseCRmap, "itto", 90, D(24.2)},
      {"CR", baseCRmap, "yae", 60, D(14.6)},
      {"CD", baseCDmap, "hutao", 90, D(88.4)},
      {"CD", baseCDmap, "ganyu", 50, D(59.6)},
      {"CD", baseCDmap, "eula", 40, I(50)},
      {"ER", baseERmap, "raiden", 60, I(116)},
      {"ER", baseERmap, "raiden", 90, I(132)},
      {"Geo", levelGeoDMGpercentmap, "zhongli", 1, I(0)},
      {"Geo", levelGeoDMGpercentmap, "zhongli", 50, D(7.2)},
      {"Geo", levelGeoDMGpercentmap, "zhongli", 90, D(28.8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.id + " " + std::to_string(c.level));
    const LevelMap* row = c.get().find(std::string(c.id));
    ASSERT_NE(row, nullptr);
    expectValue(row->find(c.level), c.want);
  }
}

// The atk, def and hp tables cover all ten characters with integer values at the ten levels. The
// CR, CD, ER and Geo bonus tables list only the characters shown, and the remaining elemental
// bonus tables are empty.
TEST(CharacterTables, RowsHaveTheTenLevelsAndOnlyTheListedCharacters) {
  for (NamedTable get : {levelatkmap, lvldefmap, lvlhpmap}) {
    ASSERT_EQ(get().size(), 10u);
    for (const auto& [id, row] : get()) {
      EXPECT_TRUE(characterinfo().contains(id)) << id;
      EXPECT_EQ(keysOf(row), kCharacterLevels) << id;
      for (const auto& [level, n] : row) EXPECT_TRUE(n.isInt) << id << " " << level;
    }
  }
  EXPECT_EQ(namesOf(baseCRmap()), (std::vector<std::string>{"yoimiya", "itto", "xiao", "yae"}));
  EXPECT_EQ(namesOf(baseCDmap()), (std::vector<std::string>{"ganyu", "ayaka", "hutao", "eula"}));
  EXPECT_EQ(namesOf(baseERmap()), (std::vector<std::string>{"raiden"}));
  EXPECT_EQ(namesOf(levelGeoDMGpercentmap()), (std::vector<std::string>{"zhongli"}));
  for (NamedTable get : {baseCRmap, baseCDmap, baseERmap, levelGeoDMGpercentmap}) {
    for (const auto& [id, row] : get()) EXPECT_EQ(keysOf(row), kCharacterLevels) << id;
  }
  for (auto get : {levelPhysicalDMGpercentmap, levelPyroDMGpercentmap, levelHydroDMGpercentmap,
                   levelCryoDMGpercentmap, levelElectroDMGpercentmap, levelAnemoDMGpercentmap}) {
    EXPECT_TRUE(get().empty());
  }
}

// A missing character or level returns the supplied default, or 0 when none is given. The size
// checks show that a lookup never inserts the missing key.
TEST(CharacterTables, MissingCharacterOrLevelGivesTheDefaultAndChangesNothing) {
  const std::size_t before = baseCRmap().size();
  EXPECT_EQ(lookupNum(baseCRmap(), "hutao", 90, 5.0), 5.0);
  EXPECT_EQ(lookupNum(baseERmap(), "ganyu", 60, 100.0), 100.0);
  EXPECT_EQ(lookupNum(levelGeoDMGpercentmap(), "itto", 50), 0.0);
  EXPECT_EQ(baseCRmap().size(), before);

  for (NamedTable get : {levelatkmap, lvldefmap, lvlhpmap}) {
    const LevelMap* row = get().find(std::string("ganyu"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(lookupNum(get(), "ganyu", 85), 0.0);
    EXPECT_EQ(lookupInt(get(), "ganyu", 85), 0);
    EXPECT_EQ(lookupInt(get(), "nobody", 90, -1), -1);
    EXPECT_EQ(row->size(), 10u);
    EXPECT_EQ(get().size(), 10u);
  }
  // An empty table still answers a level lookup with 0.
  EXPECT_EQ(lookupNum(levelCryoDMGpercentmap(), 90), 0.0);
  EXPECT_TRUE(levelCryoDMGpercentmap().empty());
}

// The reaction base covers every level from 1 to 90 and stores even whole values such as 8.0 as
// doubles.
TEST(CharacterTables, ReactionBaseHasEveryLevelAsADouble) {
  const LevelMap& m = reactionbasemap();
  std::vector<std::int64_t> levels;
  for (std::int64_t l = 1; l <= 90; ++l) levels.push_back(l);
  EXPECT_EQ(keysOf(m), levels);
  for (const auto& [level, n] : m) EXPECT_FALSE(n.isInt) << level;

  const std::pair<std::int64_t, double> cases[] = {
      {1, 8.0}, {2, 9.0}, {3, 9.0}, {9, 16.0}, {44, 122.0}, {55, 199.0}, {80, 538.0}, {90, 723.0}};
  for (const auto& [level, base] : cases) expectValue(m.find(level), D(base));

  // Levels just outside 1..90 read as 0.
  EXPECT_EQ(lookupNum(m, 0), 0.0);
  EXPECT_EQ(lookupNum(m, 91), 0.0);
  EXPECT_EQ(m.size(), 90u);
}

// ----------------------------------------------------------------- artifacts

using StarTable = const StarLevelMap& (*)();

// The name is used only for tracing; integral says whether every value in that table must be
// stored as an integer.
struct MainStatTable {
  const char* name;
  StarTable get;
  bool integral;
};
// The 19 main-stat tables, grouped by the artifact slot number in their names.
const MainStatTable kMainStatTables[] = {
    {"a1hpmap", a1hpmap, true},
    {"a2atkmap", a2atkmap, true},
    {"a3HPpercentmap", a3HPpercentmap, false},
    {"a3atkpercentmap", a3atkpercentmap, false},
    {"a3defpercentmap", a3defpercentmap, false},
    {"a3ERpercentmap", a3ERpercentmap, false},
    {"a3EMmap", a3EMmap, true},
    {"a4HPpercentmap", a4HPpercentmap, false},
    {"a4atkpercentmap", a4atkpercentmap, false},
    {"a4defpercentmap", a4defpercentmap, false},
    {"a4EMmap", a4EMmap, true},
    {"a4PhysicalDMGpercentmap", a4PhysicalDMGpercentmap, false},
    {"a4ElementalDMGpercentmap", a4ElementalDMGpercentmap, false},
    {"a5HPpercentmap", a5HPpercentmap, false},
    {"a5atkpercentmap", a5atkpercentmap, false},
    {"a5defpercentmap", a5defpercentmap, false},
    {"a5EMmap", a5EMmap, true},
    {"a5CRmap", a5CRmap, false},
    {"a5CDmap", a5CDmap, false},
};

// Each main-stat table is read by star rating, then by artifact level.
TEST(ArtifactTables, MainStatValues) {
  struct Case {
    StarTable get;
    std::int64_t star, level;
    Value want;
  };
  const Case cases[] = {
      {a1hpmap, 4, 1, I(828)},
      {a1hpmap, 5, 20, I(4780)},
      {a2atkmap, 4, 20, I(232)},
      {a2atkmap, 5, 20, I(311)},
      {a3atkpercentmap, 5, 20, D(46.6)},
      {a3atkpercentmap, 5, 1, D(9.0)},
      {a3HPpercentmap, 4, 1, D(8.1)},
      {a3defpercentmap, 5, 20, D(58.3)},
      {a3ERpercentmap, 5, 16, D(43.0)},
      {a3ERpercentmap, 5, 1, D(10.0)},
      {a3ERpercentmap, 4, 1, D(9.0)},
      {a3EMmap, 5, 20, I(187)},
      {a4EMmap, 4, 12, I(111)},
      {a4ElementalDMGpercentmap, 4, 20, D(34.8)},
      {a4ElementalDMGpercentmap, 4, 16, D(34.8)},
      {a4PhysicalDMGpercentmap, 5, 20, D(58.3)},
      {a4PhysicalDMGpercentmap, 4, 1, D(10.1)},
      {a5CRmap, 4, 4, D(9.0)},
      {a5CRmap, 5, 20, D(31.1)},
      {a5CDmap, 5, 16, D(51.6)},
      {a5CDmap, 5, 12, D(41.0)},
      {a5CDmap, 4, 1, D(10.8)},
      {a5defpercentmap, 4, 8, D(25.7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.star) + "* lv" + std::to_string(c.level));
    const LevelMap* row = c.get().find(c.star);
    ASSERT_NE(row, nullptr);
    expectValue(row->find(c.level), c.want);
  }
}

// Every table holds stars 4 and 5, each with levels 1, 4, 8, 12, 16 and 20, and values of the
// table's kind. For example, a4ElementalDMGpercentmap gives 34.8 at 4 stars for both level 16 and
// level 20.
TEST(ArtifactTables, EveryTableHasBothStarsAllLevelsAndItsKind) {
  std::set<const StarLevelMap*> distinct;
  for (const MainStatTable& t : kMainStatTables) {
    SCOPED_TRACE(t.name);
    const StarLevelMap& m = t.get();
    distinct.insert(&m);
    EXPECT_EQ(keysOf(m), (std::vector<std::int64_t>{4, 5}));
    for (const auto& [star, row] : m) {
      EXPECT_EQ(keysOf(row), (std::vector<std::int64_t>{1, 4, 8, 12, 16, 20}));
      for (const auto& [level, n] : row) EXPECT_EQ(n.isInt, t.integral) << star << " " << level;
    }
    // A 4-star artifact gains nothing from level 16 to 20.
    EXPECT_EQ(lookupNum(m, 4, 20), lookupNum(m, 4, 16));
    EXPECT_GT(lookupNum(m, 5, 20), lookupNum(m, 5, 16));
  }
  // Equal counts mean no two accessors return the same table object.
  EXPECT_EQ(distinct.size(), std::size(kMainStatTables));
}

// Star 3 and level 85 are both absent; looking them up returns 0 or the given default and leaves
// the sizes at 2 stars and 6 levels.
TEST(ArtifactTables, MissingStarOrLevelGivesZeroAndChangesNothing) {
  for (const MainStatTable& t : kMainStatTables) {
    SCOPED_TRACE(t.name);
    const StarLevelMap& m = t.get();
    EXPECT_EQ(lookupNum(m, 3, 20), 0.0);
    EXPECT_EQ(lookupInt(m, 3, 20), 0);
    EXPECT_EQ(lookupNum(m, 5, 85), 0.0);
    EXPECT_EQ(lookupInt(m, 4, 85, -1), -1);
    EXPECT_EQ(m.size(), 2u);
    // The explicit std::int64_t picks the integer-keyed lookup.
    EXPECT_EQ(m.find(std::int64_t{5})->size(), 6u);
  }
}

// Weapon pictures: 58 entries from "amos" to "widsith", with unique ids and unique paths. The
// generic weapon-type icons such as "bow" are listed alongside the weapons.
TEST(ArtifactTables, WeaponImages) {
  const TextMap& m = weaponimages();
  EXPECT_EQ(m.size(), 58u);
  EXPECT_EQ(m.entries().front().first, "amos");
  EXPECT_EQ(m.entries().back().first, "widsith");
  const std::pair<const char*, const char*> cases[] = {
      {"amos", "images/weapon/Weapon_Amos.png"},
      {"ebonybow", "images/weapon/Weapon_Ebony_Bow.png"},
      {"catch", "images/weapon/Weapon_The_Catch.png"},
      {"homa", "images/weapon/Weapon_Staff_of_Homa.png"},
      {"deathmatch", "images/weapon/Weapon_Deathmatch.png"},
      {"redhorn", "images/weapon/ittobis.png"},
      {"kagura", "images/weapon/yaebis.png"},
      {"sealord", "images/weapon/Weapon_Luxurious_Sea-Lord.png"},
      {"jadecutter", "images/weapon/Weapon_Primordial_Jade_Cutter.png"},
      {"lostprayer", "images/weapon/Weapon_Lost_Prayer_to_the_Sacred_Winds.png"},
      {"widsith", "images/weapon/Weapon_The_Widsith.png"},
      {"bow", "images/weapon/Icon_Bow.png"},
      {"sword", "images/weapon/Icon_Sword.png"},
      {"claymore", "images/weapon/Icon_Claymore.png"},
      {"polearm", "images/weapon/Icon_Polearm.png"},
      {"catalyst", "images/weapon/Icon_Catalyst.png"},
  };
  for (const auto& [id, path] : cases) EXPECT_EQ(m.get(std::string(id)), path) << id;

  std::set<std::string> ids, paths;
  for (const auto& [id, path] : m) {
    ids.insert(id);
    paths.insert(path);
  }
  EXPECT_EQ(ids.size(), 58u);
  EXPECT_EQ(paths.size(), 58u);
  // Every character's default weapon type has a "Custom" picture.
  for (const auto& [id, info] : characterinfo()) EXPECT_TRUE(m.contains(info.wtype)) << id;
  // A missing id reads as an empty path, and the size check after it shows the read added nothing.
  EXPECT_EQ(m.get(std::string("nosuchweapon")), "");
  EXPECT_EQ(m.size(), 58u);
}

// The expected list is the order the set pictures are iterated in.
TEST(ArtifactTables, SetImagesInPickerOrder) {
  const TextMap& m = artifactsetimages();
  EXPECT_EQ(namesOf(m), (std::vector<std::string>{
                            "blizzard", "troupe", "royal", "gladiator", "maiden", "thunderbird",
                            "thundersoother", "reminiscenceofshime", "witch", "tsuba", "pale",
                            "husk", "blood", "viridescent", "archaic", "tenacity", "bolide"}));
  EXPECT_EQ(m.get(std::string("blizzard")), "images/Item_Snowswept_Memory.png");
  EXPECT_EQ(m.get(std::string("maiden")), "images/Item_Maiden's_Distant_Love.png");
  EXPECT_EQ(m.get(std::string("bolide")), "images/Item_Summer_Night_Bloom.png");
}

// ------------------------------------------------------------------- enemies

const std::vector<std::string> kElementOrder{"physical", "pyro",  "hydro", "dendro",
                                             "electro",  "anemo", "cryo",  "geo"};

// Enemy types run 1..82, each with the eight elements in kElementOrder and integer values only.
TEST(EnemyTables, EveryTypeHasTheEightElementsInOrderAsIntegers) {
  const EnemyResTable& m = enemyresmap();
  std::vector<std::int64_t> types;
  for (std::int64_t t = 1; t <= 82; ++t) types.push_back(t);
  EXPECT_EQ(keysOf(m), types);
  for (const auto& [type, row] : m) {
    EXPECT_EQ(namesOf(row), kElementOrder) << type;
    for (const auto& [element, n] : row) EXPECT_TRUE(n.isInt) << type << " " << element;
  }
}

// 999 is the value used for immunity, as in the mimic test below.
TEST(EnemyTables, Resistances) {
  struct Case {
    std::int64_t type;
    const char* element;
    int res;
  };
  const Case cases[] = {
      {1, "physical", 10},   {1, "geo", 10},        {2, "physical", 70},  {3, "physical", -20},
      {4, "anemo", 999},     {4, "cryo", 999},      {4, "physical", 10},  {4, "geo", 10},
      {18, "physical", 50},  {18, "geo", 70},       {20, "pyro", 75},     {20, "hydro", 35},
      {25, "physical", 80},  {25, "pyro", 110},     {25, "geo", 110},     {33, "pyro", 170},
      {34, "physical", 130}, {44, "physical", -50}, {48, "cryo", 30},     {52, "physical", 15},
      {52, "hydro", 999},    {59, "physical", 20},  {59, "pyro", -40},    {59, "geo", -40},
      {74, "physical", 70},  {82, "electro", 999},  {82, "physical", 10},
  };
  for (const Case& c : cases) {
    const auto* row = enemyresmap().find(c.type);
    ASSERT_NE(row, nullptr) << c.type;
    SCOPED_TRACE(std::to_string(c.type) + " " + c.element);
    expectValue(row->find(std::string(c.element)), I(c.res));
  }
}

TEST(EnemyTables, HydroMimicsAndPlainTypes) {
  // Each mimic is immune to Hydro, weak (-40) in exactly one element, 15 elsewhere.
  const std::pair<std::int64_t, const char*> weakness[] = {
      {66, "pyro"}, {67, "electro"}, {68, "cryo"}, {69, "pyro"},
      {70, "geo"},  {71, "geo"},     {72, "cryo"}, {73, "electro"}};
  // For each mimic, the expected value is 999 for hydro, -40 for its one weak element and 15 for
  // every other element.
  for (const auto& [type, weak] : weakness) {
    for (const auto& [element, n] : *enemyresmap().find(type)) {
      const double want = element == "hydro" ? 999 : element == weak ? -40 : 15;
      EXPECT_EQ(n.v, want) << type << " " << element;
    }
  }
  // These types have 10 for all eight elements.
  for (std::int64_t type : {1, 29, 37, 41, 42, 53}) {
    for (const auto& [element, n] : *enemyresmap().find(type)) {
      EXPECT_EQ(n.v, 10) << type << " " << element;
    }
  }
}

// The list is in display order, not type order: types 74..81 are interleaved after types 2..11.
TEST(EnemyTables, ListOrderAndNames) {
  const std::vector<EnemyListEntry>& list = enemylist();
  ASSERT_EQ(list.size(), 82u);
  const std::vector<std::int64_t> first20{1,  2, 74, 3, 4,  5,  75, 6,  76, 7,
                                          77, 8, 78, 9, 79, 10, 80, 11, 81, 82};
  std::vector<std::int64_t> order;
  std::set<std::int64_t> seen;
  for (const EnemyListEntry& e : list) {
    order.push_back(e.type);
    seen.insert(e.type);
    EXPECT_TRUE(enemyresmap().contains(e.type)) << e.type;
    EXPECT_FALSE(e.nameKey.empty()) << e.type;
  }
  EXPECT_EQ(std::vector<std::int64_t>(order.begin(), order.begin() + 20), first20);
  EXPECT_EQ(seen.size(), 82u);
  // From list position 61 on, types 52..73 in ascending order.
  for (std::size_t i = 60; i < 82; ++i) EXPECT_EQ(order[i], static_cast<std::int64_t>(i - 8));

  // Positions here are 0-based list indices.
  const std::pair<std::size_t, EnemyListEntry> named[] = {
      {0, {1, "Hilichurl"}},
      {2, {74, "Ruin Grader"}},
      {4, {4, "Andrius, Dominator of Wolves"}},
      {19, {82, "Mutant Electro Slime"}},
      {30, {38, "Electro Whopperflower"}},
      {35, {25, "Fatui Skirmisher(Shielded)"}},
      {67, {59, "Perpetual Mechanical Array(Stunned)"}},
      {81, {73, "Hydro Mimic Raptor"}},
  };
  for (const auto& [pos, want] : named) {
    EXPECT_EQ(list[pos].type, want.type) << pos;
    EXPECT_EQ(list[pos].nameKey, want.nameKey) << pos;
  }
}

// An unknown type gives a null find and an empty row from get, and an unknown element reads as 0;
// none of these lookups grows the tables.
TEST(EnemyTables, UnknownTypeOrElementFindsNothingAndChangesNothing) {
  const EnemyResTable& m = enemyresmap();
  EXPECT_EQ(m.find(std::int64_t{0}), nullptr);
  EXPECT_EQ(m.find(std::int64_t{83}), nullptr);
  EXPECT_TRUE(m.get(std::int64_t{83}).empty());
  EXPECT_EQ(m.find(std::int64_t{1})->get(std::string("quantum")).v, 0.0);
  EXPECT_EQ(m.size(), 82u);
  EXPECT_EQ(m.find(std::int64_t{1})->size(), 8u);
}

// ---------------------------------------------------------------- supporters

using PlainTable = const LevelMap& (*)();

// Supporter tables are keyed by talent level and mix integer and double values within one table,
// for example bennetq with I(56) at level 1 and D(60.2) at level 2.
TEST(SupporterTables, Values) {
  struct Case {
    const char* table;
    PlainTable get;
    std::int64_t level;
    Value want;
  };
  const Case cases[] = {
      {"raidene", raidenemap, 1, D(0.22)},    {"raidene", raidenemap, 9, D(0.3)},
      {"raidene", raidenemap, 15, D(0.3)},    {"bennetq", bennetqmap, 1, I(56)},
      {"bennetq", bennetqmap, 2, D(60.2)},    {"bennetq", bennetqmap, 8, D(89.6)},
      {"bennetq", bennetqmap, 12, I(112)},    {"bennetq", bennetqmap, 15, I(133)},
      {"kujoe", kujoemap, 1, D(42.96)},       {"kujoe", kujoemap, 3, D(49.4)},
      {"kujoe", kujoemap, 15, D(102.03)},     {"gorou", gorouemap, 1, I(206)},
      {"gorou", gorouemap, 15, I(490)},       {"shenhee", shenheemap, 8, D(73.05)},
      {"shenhee", shenheemap, 15, D(108.43)}, {"shenheq", shenheqmap, 1, I(6)},
      {"shenheq", shenheqmap, 14, I(15)},     {"shenheq", shenheqmap, 15, D(108.43)},
      {"yunjinq", yunjinqmap, 8, D(51.46)},   {"yunjinq", yunjinqmap, 15, D(76.38)},
      {"monaq", monaqmap, 1, I(42)},          {"monaq", monaqmap, 15, I(60)},
      {"party", yunjinpartymap, 1, D(2.5)},   {"party", yunjinpartymap, 2, I(5)},
      {"party", yunjinpartymap, 3, D(7.5)},   {"party", yunjinpartymap, 4, D(11.5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.level));
    expectValue(c.get().find(c.level), c.want);
  }
}

// The per-level supporter tables run 1..15; gorou and mona hold only integers, while raiden, kujo,
// shenhe E and yunjin hold only doubles.
TEST(SupporterTables, FifteenLevelsEachAndIntegralTablesStayIntegral) {
  std::vector<std::int64_t> levels;
  for (std::int64_t l = 1; l <= 15; ++l) levels.push_back(l);
  for (PlainTable get : {raidenemap, bennetqmap, kujoemap, gorouemap, shenheemap, shenheqmap,
                         yunjinqmap, monaqmap}) {
    EXPECT_EQ(keysOf(get()), levels);
  }
  for (PlainTable get : {gorouemap, monaqmap}) {
    for (const auto& [level, n] : get()) EXPECT_TRUE(n.isInt) << level;
  }
  for (PlainTable get : {raidenemap, kujoemap, shenheemap, yunjinqmap}) {
    for (const auto& [level, n] : get()) EXPECT_FALSE(n.isInt) << level;
  }
  // shenheq holds 15 at every level from 10 to 14, then 108.43 at level 15.
  for (std::int64_t l = 10; l <= 14; ++l) EXPECT_EQ(lookupNum(shenheqmap(), l), 15.0) << l;
  EXPECT_EQ(keysOf(yunjinpartymap()), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

// Level 16 and level 0 fall outside 1..15 and read as 0 without being added; the party table's
// level 5 likewise reads as 0.
TEST(SupporterTables, MissingLevelGivesZeroAndChangesNothing) {
  for (PlainTable get : {raidenemap, bennetqmap, kujoemap, gorouemap, shenheemap, shenheqmap,
                         yunjinqmap, monaqmap}) {
    EXPECT_EQ(lookupNum(get(), 16), 0.0);
    EXPECT_EQ(lookupInt(get(), 0), 0);
    EXPECT_EQ(get().size(), 15u);
  }
  EXPECT_EQ(lookupNum(yunjinpartymap(), 5), 0.0);
  EXPECT_EQ(yunjinpartymap().size(), 4u);
}

// ------------------------------------------------------------------- artwork

// Every picture the tables name, plus the artifact-slot icons of the artifact rows.
std::vector<std::string> namedImages() {
  // The five artifact-slot icons come first, then each character's icon and splash, then every
  // path in the element, weapon and set picture tables.
  std::vector<std::string> paths{"images/Icon_Flower_of_Life.png", "images/Icon_Plume_of_Death.png",
                                 "images/Icon_Sands_of_Eon.png",
                                 "images/Icon_Goblet_of_Eonothem.png",
                                 "images/Icon_Circlet_of_Logos.png"};
  for (const auto& [id, info] : characterinfo()) {
    paths.push_back(info.iconimage);
    paths.push_back(info.splashimage);
  }
  for (const TextMap* m : {&elementimages(), &weaponimages(), &artifactsetimages()}) {
    for (const auto& [key, path] : *m) paths.push_back(path);
  }
  return paths;
}

TEST(Artwork, EveryNamedImageIsAPngInTheResources) {
  const std::filesystem::path root(DROVANK_RESOURCES_DIR);
  const std::vector<std::string> paths = namedImages();
  // 5 slot icons + 10 characters × 2 + 5 elements + 58 weapons + 17 sets = 105 paths.
  EXPECT_EQ(paths.size(), 5u + 20u + 5u + 58u + 17u);
  for (const std::string& p : paths) {
    // rfind with position 0 succeeds only when the path starts with "images/".
    ASSERT_EQ(p.rfind("images/", 0), 0u) << p;
    const std::filesystem::path file = root / p;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << file;
    // The buffer starts zeroed, so a file shorter than eight bytes fails the check instead of
    // comparing leftover bytes.
    char magic[8] = {};
    in.read(magic, sizeof magic);
    // Bytes 1..3 of the PNG signature are the letters "PNG".
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << file;
  }
}

}  // namespace
}  // namespace drovank::game
