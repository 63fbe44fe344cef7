/*
 * Tests the per-character talent tables and the three ways of reading them: a raw lookup by label
 * then level, talentValue, and TalentRow::at. Values are checked exactly, together with their
 * integer flag. The shape checks cover row counts, row order and the 1..15 level keys. Further
 * tests compare whole rows that share values, clamp out-of-range levels to the nearer end, and
 * read a miss as 0 without growing the table. A TalentRow must agree with talentValue even on
 * irregular rows, and unknown character ids must give no table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "state/game_tables.h"
#include "state/talents.h"

namespace drovank::game {
namespace {

// One pinned entry: the character id, the row label, the level, the expected value and the integer
// flag it must carry.
struct ValueCase {
  const char* character;
  const char* label;
  std::int64_t level;
  double value;
  bool isInt;  // written without a decimal point
};

// Builds the trace text for a case, e.g. yoimiya "2hitDMG" @8, so a failure names the entry it
// came from.
std::string describe(const ValueCase& c) {
  return std::string(c.character) + " \"" + c.label + "\" @" + std::to_string(c.level);
}

// Reads each case three ways and demands the same exact double from all of them. ASSERT_* returns
// from this helper, so a missing table, row or level ends the remaining cases too, not just the
// current one.
void expectValues(const std::vector<ValueCase>& cases) {
  for (const auto& c : cases) {
    // The trace applies only to failures inside this iteration of the loop.
    SCOPED_TRACE(describe(c));
    const NamedLevelMap* table = talentTableFor(c.character);
    ASSERT_NE(table, nullptr);
    const LevelMap* row = table->find(std::string_view(c.label));
    ASSERT_NE(row, nullptr);
    const Num* n = row->find(c.level);
    ASSERT_NE(n, nullptr);
    // EXPECT_EQ on doubles is a bit-exact comparison with no tolerance, so each literal must be
    // the stored value itself.
    EXPECT_EQ(n->v, c.value);
    EXPECT_EQ(n->isInt, c.isInt);
    // talentValue looks the label up by its C string, and TalentRow binds the label once and then
    // reads by level; both must match the raw entry.
    EXPECT_EQ(talentValue(*table, c.label, c.level), c.value);
    EXPECT_EQ(TalentRow(*table, c.label).at(c.level), c.value);
  }
}

// First and last entries, the whole numbers that must stay integers, and the
// entries that break their row's progression but are the data as shipped.
TEST(TalentTables, FirstFiveCharactersHoldTheirValues) {
  // Literals such as 61.870000000000005 are written out in full because the comparison is exact: a
  // shorter 61.87 would be a different double and fail.
  expectValues({
      {"yoimiya", "1hitDMG", 1, 35.64, false},
      {"yoimiya", "2hitDMG", 8, 108, true},
      {"yoimiya", "2hitDMG", 9, 115, true},
      {"yoimiya", "ChargedAimShootDMG", 1, 124, true},
      {"yoimiya", "KindlingArrowDMG", 15, 38.95, false},
      {"yoimiya", "Teika Fire Dance Bonus", 1, 137.91, false},
      {"yoimiya", "Ryukin Saxifrage DMG", 4, 159, true},
      {"yoimiya", "Aurous Blaze DMG", 10, 219.36, false},
      {"yoimiya", "Aurous Blaze DMG", 15, 289.75, false},

      {"ganyu", "1hitDMG", 1, 31.73, false},
      {"ganyu", "6hitDMG", 3, 67, true},
      {"ganyu", "PlungeDMG", 2, 61.45, false},
      {"ganyu", "Frostflake Arrow Bloom DMG", 15, 516.8, false},
      {"ganyu", "Trail of the Qilin HP", 1, 120, true},
      {"ganyu", "Celestial Shower DMG", 15, 166.9, false},

      {"ayaka", "1hitDMG", 1, 45.73, false},
      {"ayaka", "4hitDMG", 4, 28.93, false},
      {"ayaka", "Kamisato Art: Hyouka DMG", 4, 299, true},
      {"ayaka", "Kamisato Art: Soumetsu(Cutting) DMG", 1, 112.3, false},
      {"ayaka", "Kamisato Art: Soumetsu(Bloom) DMG", 15, 400.07, false},

      {"raiden", "1hitDMG", 1, 39.65, false},
      {"raiden", "5hitDMG", 7, 103.5, false},
      {"raiden", "5hitDMG", 8, 117.87, false},
      {"raiden", "5hitDMG", 9, 120.24, false},
      {"raiden", "PlungeDMG", 6, 92.93, false},
      {"raiden", "PlungeDMG", 12, 144.22, false},
      {"raiden", "PlungeDMG", 14, 162.06, false},
      {"raiden", "transcendencebuff", 1, 0.22, false},
      {"raiden", "transcendencebuff", 15, 0.3, false},
      {"raiden", "Secret Art: Musoushinsetsu Musounohitotachi DMG", 4, 501, true},
      {"raiden", "Secret Art: Musoushinsetsu 1hitDMG", 8, 70.66, false},
      {"raiden", "Secret Art: Musoushinsetsu 2hitDMG", 8, 70.66, false},
      {"raiden", "Secret Art: Musoushinsetsu 3hitDMG", 12, 107.3, false},
      {"raiden", "Secret Art: Musoushinsetsu 4hitDMG", 1, 61.870000000000005, false},
      {"raiden", "Secret Art: Musoushinsetsu 4hitDMG", 2, 66.08000000000001, false},
      {"raiden", "Secret Art: Musoushinsetsu 4hitDMG", 3, 70.30000000000001, false},
      {"raiden", "Secret Art: Musoushinsetsu 4hitDMG", 9, 104.05000000000001, false},
      {"raiden", "Secret Art: Musoushinsetsu 4hitDMG", 10, 107.37, false},
      {"raiden", "Secret Art: Musoushinsetsu 4hitDMG", 15, 142.0, false},
      {"raiden", "Secret Art: Musoushinsetsu ChargedAttackDMG", 2, 145.23000000000002, false},
      {"raiden", "Secret Art: Musoushinsetsu ChargedAttackDMG", 15, 312.09000000000003, false},
      {"raiden", "Secret Art: Musoushinsetsu PlungeDMG", 6, 32.93, false},
      {"raiden", "Secret Art: Musoushinsetsu PlungeDMG", 12, 144.24, false},
      {"raiden", "Secret Art: Musoushinsetsu PlungeDMG", 14, 162.03, false},
      {"raiden", "Resolve Bonus Init", 5, 5.51, false},
      {"raiden", "Resolve Bonus Init", 6, 5.44, false},
      {"raiden", "Musou Isshin Energy Restoration", 5, 2, true},
      {"raiden", "Musou Isshin Energy Restoration", 15, 2.5, false},

      {"hutao", "1hitDMG", 1, 46.89, false},
      {"hutao", "ChargedAttackDMG", 2, 145.23, false},
      {"hutao", "ChargedAttackDMG", 15, 312.09, false},
      {"hutao", "paramita atk increase", 1, 3.84, false},
      {"hutao", "paramita atk increase", 15, 7.75, false},
      {"hutao", "Blood Blossom DMG", 1, 64, true},
      {"hutao", "Spirit Soother Low HP DMG", 11, 646.95, false},
      {"hutao", "Spirit Soother Low HP DMG", 12, 676.95, false},
      {"hutao", "Spirit Soother Low HP DMG", 15, 764.99, false},
  });
}

// Same checks as above, for the remaining five characters' tables.
TEST(TalentTables, LastFiveCharactersHoldTheirValues) {
  expectValues({
      {"eula", "1hitDMG", 1, 89.73, false},
      {"eula", "3hitDMG", 2, 61.74, false},
      {"eula", "5hitDMG", 10, 142, true},
      {"eula", "ChargedAttackSpinningDMG", 6, 100, true},
      {"eula", "Icetide RES Decrease", 1, 16, true},
      {"eula", "Icetide RES Decrease", 10, 25, true},
      {"eula", "Icetide RES Decrease", 15, 25, true},
      {"eula", "Lightfall Sword Base DMG", 15, 1066.57, false},
      {"eula", "Lightfall Sword Per Stack DMG", 6, 109, true},

      {"itto", "1hitDMG", 1, 79.23, false},
      {"itto", "Arataki Kesagiri Final Slash DMG", 3, 222, true},
      {"itto", "Masatsu Zetsugi:Akaushi Burst DMG", 4, 384, true},
      {"itto", "Masatsu Zetsugi:Akaushi Burst DMG", 15, 729.6, false},
      {"itto", "Royal Descent:Behold, Itto the Evil DEF2ATK", 1, 57.6, false},
      {"itto", "Royal Descent:Behold, Itto the Evil DEF2ATK", 4, 72, true},
      {"itto", "Royal Descent:Behold, Itto the Evil DEF2ATK", 15, 136.8, false},

      {"xiao", "1hitDMG", 1, 27.54, false},
      {"xiao", "ChargedAttackDMG", 15, 277.65, false},
      {"xiao", "Lemniscatic Wind Cycling DMG", 4, 316, true},
      {"xiao", "Bane of All Evil DMG Bonus", 1, 58.45, false},
      {"xiao", "Bane of All Evil DMG Bonus", 4, 70, true},
      {"xiao", "Bane of All Evil DMG Bonus", 15, 117.95, false},

      {"zhongli", "3hitDMG", 7, 61, true},
      {"zhongli", "5hitDMG", 1, 10.75, false},
      {"zhongli", "Stone Stele Press DMG", 1, 16, true},
      {"zhongli", "Shield Base Absorption", 1, 1232, true},
      {"zhongli", "Shield Base Absorption", 15, 3893, true},
      {"zhongli", "Additional Shield Absorption", 4, 16, true},
      {"zhongli", "Planet Befall DMG", 13, 1084, true},
      {"zhongli", "Planet Befall DMG", 15, 1192.4, false},

      {"yae", "1hitDMG", 1, 39.66, false},
      {"yae", "ChargedAttackDMG", 1, 152.89, false},
      {"yae", "ChargedAttackDMG", 2, 153.61, false},
      {"yae", "PlungeDMG", 2, 61.54, false},
      {"yae", "Sesshou Sakura LV1 DMG", 1, 60.67, false},
      {"yae", "Sesshou Sakura LV2 DMG", 7, 113.79, false},
      {"yae", "Sesshou Sakura LV4 DMG", 12, 237, true},
      {"yae", "Sesshou Sakura LV4 DMG", 15, 281.44, false},
      {"yae", "Tenko Kenshin DMG", 13, 552.5, false},
      {"yae", "Tenko Kenshin DMG", 14, 585, true},
      {"yae", "Tenko Kenshin DMG", 15, 617, true},
      {"yae", "Tenko Thunderbolt DMG", 15, 792.81, false},
  });
}

// The accessor returns the table by reference, so the test can check that talentTableFor hands out
// that very object rather than an equal copy.
struct ShapeCase {
  const char* character;
  const NamedLevelMap& (*accessor)();
  std::size_t rows;
  const char* firstLabel;
  const char* lastLabel;
};

// Row count and order, and every row keyed by exactly the levels 1..15 in order.
TEST(TalentTables, EveryTableHasItsRowsAndFifteenLevels) {
  // Each entry gives the expected row count and the first and last labels in the table's stored
  // order.
  const ShapeCase cases[] = {
      {"yoimiya", &yoimiyatalentmap, 14, "1hitDMG", "Aurous Blaze DMG"},
      {"ganyu", &ganyutalentmap, 16, "1hitDMG", "Celestial Shower DMG"},
      {"ayaka", &ayakatalentmap, 12, "1hitDMG", "Kamisato Art: Soumetsu(Bloom) DMG"},
      {"raiden", &raidentalentmap, 25, "1hitDMG", "Musou Isshin Energy Restoration"},
      {"hutao", &hutaotalentmap, 14, "1hitDMG", "Spirit Soother Low HP DMG"},
      {"eula", &eulatalentmap, 17, "1hitDMG", "Lightfall Sword Per Stack DMG"},
      {"itto", &ittotalentmap, 12, "1hitDMG", "Royal Descent:Behold, Itto the Evil DEF2ATK"},
      {"xiao", &xiaotalentmap, 12, "1hitDMG", "Bane of All Evil DMG Bonus"},
      {"zhongli", &zhonglitalentmap, 16, "1hitDMG", "Planet Befall DMG"},
      {"yae", &yaetalentmap, 13, "1hitDMG", "Tenko Thunderbolt DMG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.character);
    const NamedLevelMap& table = c.accessor();
    // Address comparison: the lookup by id and the named accessor must refer to one table.
    EXPECT_EQ(talentTableFor(c.character), &table);
    // ASSERT here ends the whole test on a wrong size, before front() and back() are read.
    ASSERT_EQ(table.size(), c.rows);
    // entries() keeps the rows in their defined order, so front and back pin where the list starts
    // and ends.
    EXPECT_EQ(table.entries().front().first, c.firstLabel);
    EXPECT_EQ(table.entries().back().first, c.lastLabel);
    for (const auto& [label, row] : table) {
      SCOPED_TRACE(label);
      ASSERT_EQ(row.size(), 15u);
      // Counting up from 1 alongside the iteration means any gap, repeat or swap fails at the
      // first level where the keys depart from 1..15.
      std::int64_t expected = 1;
      for (const auto& [level, value] : row) EXPECT_EQ(level, expected++);
    }
  }
}

// Whole rows that must agree apart from the entries named: a slip in the
// middle of a long row shows up here even where no single value is pinned.
TEST(TalentTables, RowsThatShareValuesAgreeEverywhereElse) {
  // Two rows that must match at every level except those in differAt; an empty list means
  // identical throughout.
  struct SameRow {
    const char* characterA;
    const char* labelA;
    const char* characterB;
    const char* labelB;
    std::vector<std::int64_t> differAt;
  };
  // For example, raiden's PlungeDMG and its Secret Art PlungeDMG differ at levels 6, 12 and 14,
  // where the first test pins 92.93 against 32.93, 144.22 against 144.24 and 162.06 against
  // 162.03.
  const SameRow cases[] = {
      {"ganyu", "3hitDMG", "ganyu", "4hitDMG", {}},
      {"yoimiya", "AimShootDMG", "ganyu", "AimShootDMG", {}},
      {"yoimiya", "ChargedAimShootDMG", "ganyu", "ChargedAimShootDMG", {}},
      {"yoimiya", "PlungeDMG", "ganyu", "PlungeDMG", {}},
      {"yoimiya", "LPlungeDMG", "ganyu", "LPlungeDMG", {}},
      {"yoimiya", "HPlungeDMG", "ganyu", "HPlungeDMG", {}},
      {"yoimiya", "PlungeDMG", "yae", "PlungeDMG", {2}},
      {"yoimiya", "LPlungeDMG", "yae", "LPlungeDMG", {}},
      {"yoimiya", "HPlungeDMG", "yae", "HPlungeDMG", {}},
      {"ayaka", "PlungeDMG", "raiden", "PlungeDMG", {}},
      {"ayaka", "PlungeDMG", "zhongli", "PlungeDMG", {}},
      {"raiden", "PlungeDMG", "raiden", "Secret Art: Musoushinsetsu PlungeDMG", {6, 12, 14}},
      {"raiden", "LPlungeDMG", "raiden", "Secret Art: Musoushinsetsu LPlungeDMG", {}},
      {"raiden", "HPlungeDMG", "raiden", "Secret Art: Musoushinsetsu HPlungeDMG", {}},
      {"hutao",
       "ChargedAttackDMG",
       "raiden",
       "Secret Art: Musoushinsetsu ChargedAttackDMG",
       {2, 15}},
      {"hutao", "Spirit Soother DMG", "eula", "Glacial Illumination DMG", {}},
      {"itto", "PlungeDMG", "xiao", "PlungeDMG", {}},
      {"itto", "HPlungeDMG", "xiao", "HPlungeDMG", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.characterA) + " " + c.labelA + " / " + c.characterB + " " +
                 c.labelB);
    const NamedLevelMap* a = talentTableFor(c.characterA);
    const NamedLevelMap* b = talentTableFor(c.characterB);
    // Both tables and both labels are asserted to exist first, because talentValue reads a miss as
    // 0: two mistyped labels would otherwise compare equal at every level.
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->contains(std::string_view(c.labelA)));
    ASSERT_TRUE(b->contains(std::string_view(c.labelB)));
    for (std::int64_t level = 1; level <= 15; ++level) {
      // A level in differAt must differ, so an entry that no longer differs fails instead of being
      // silently tolerated.
      const bool differs =
          std::find(c.differAt.begin(), c.differAt.end(), level) != c.differAt.end();
      const double va = talentValue(*a, c.labelA, level);
      const double vb = talentValue(*b, c.labelB, level);
      if (differs) {
        EXPECT_NE(va, vb) << "level " << level;
      } else {
        EXPECT_EQ(va, vb) << "level " << level;
      }
    }
  }
}

// The two rows read without a conversion to double keep a single kind.
TEST(TalentTables, RowsReadAsOneKindHoldOnlyThatKind) {
  // Every entry of the RES row must be flagged integer and every entry of the paramita row must
  // not be, whatever its value.
  const LevelMap* resDecrease = eulatalentmap().find(std::string_view("Icetide RES Decrease"));
  const LevelMap* paramita = hutaotalentmap().find(std::string_view("paramita atk increase"));
  ASSERT_TRUE(resDecrease && paramita);
  for (const auto& [level, value] : *resDecrease) EXPECT_TRUE(value.isInt) << level;
  for (const auto& [level, value] : *paramita) EXPECT_FALSE(value.isInt) << level;
}

// A talent level outside 1..15 (only an imported build stores one) reads as the nearer of them:
// read as a miss, the talent would deal no damage and the analysis would divide 0 by 0.
TEST(TalentTables, LevelsOutsideTheTablesReadAsTheNearerEnd) {
  // The int64 extremes are included so that the clamp must also map them to 1 and 15.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Pairs of a requested level and the level it must read as: below 1 reads as 1, above 15 reads
  // as 15, and 1..15 read as themselves.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{kMin, 1}, {-1, 1},  {0, 1},   {1, 1},
                                                         {8, 8},    {15, 15}, {16, 15}, {kMax, 15}};
  // Three rows, each checked at every pair, against the raw entry at the clamped level.
  const std::pair<const char*, const char*> rows[] = {
      {"yoimiya", "2hitDMG"}, {"eula", "Icetide RES Decrease"}, {"hutao", "paramita atk increase"}};
  for (const auto& [character, label] : rows) {
    const NamedLevelMap* table = talentTableFor(character);
    ASSERT_NE(table, nullptr);
    const LevelMap* row = table->find(std::string_view(label));
    ASSERT_NE(row, nullptr);
    for (const auto& [level, read] : cases) {
      SCOPED_TRACE(std::string(label) + " @" + std::to_string(level));
      // talentTableLevel is the clamp on its own; the two reads after it must agree with it.
      EXPECT_EQ(talentTableLevel(level), read);
      EXPECT_EQ(talentValue(*table, label, level), row->find(read)->v);
      EXPECT_EQ(TalentRow(*table, label).at(level), row->find(read)->v);
    }
  }
}

// Labels that are not in the table must read as 0 through both paths, and the lookup must not add
// a row.
TEST(TalentTables, MissesGiveZeroAndLeaveTheTableAlone) {
  struct Miss {
    const char* character;
    const char* label;
    std::int64_t level;
  };
  // Each label differs from a stored one in a single detail: another character's row, an empty
  // label, case, a blank, or an LV number outside the stored ones.
  const Miss cases[] = {
      {"yoimiya", "6hitDMG", 8},  // Ganyu's row, not Yoimiya's
      {"yoimiya", "", 8},
      {"hutao", "Paramita ATK Increase", 8},                 // case counts
      {"ayaka", "Kamisato Art: Soumetsu (Cutting) DMG", 8},  // no blank before "("
      {"itto", "Masatsu Zetsugi: Akaushi Burst DMG", 8},     // no blank after ":"
      {"yae", "Sesshou Sakura LV0 DMG", 8},
      {"yae", "Sesshou Sakura LV5 DMG", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.character) + " \"" + c.label + "\" @" + std::to_string(c.level));
    const NamedLevelMap* table = talentTableFor(c.character);
    ASSERT_NE(table, nullptr);
    // The row count is taken before the reads so that a lookup which inserts a missing label, as
    // std::map's operator[] would, shows up as growth.
    const std::size_t rows = table->size();
    EXPECT_EQ(talentValue(*table, c.label, c.level), 0.0);
    EXPECT_EQ(TalentRow(*table, c.label).at(c.level), 0.0);
    EXPECT_EQ(table->size(), rows);
    // Should the label resolve after all, its row must still hold all 15 levels.
    if (const LevelMap* row = table->find(std::string_view(c.label))) {
      EXPECT_EQ(row->size(), 15u);
    }
  }
}

// A row kept for indexed reads answers as the label scan does, also for a row whose levels are
// not 1..n in order (a gap, a repeat, a shuffle), where the level's index is the wrong entry.
TEST(TalentTables, KeptRowReadsAsTheScanAtEveryLevel) {
  // A hand-built table with irregular rows. In "gap", reading by position level-1 would return 4.5
  // for level 3, whose entry holds 3.5, so an indexed read must fall back to matching on the
  // level.
  const NamedLevelMap table{
      {"dense", {{1, 10.5}, {2, 20}, {3, 30.25}}},   {"gap", {{1, 1.5}, {3, 3.5}, {4, 4.5}}},
      {"repeat", {{1, 1.5}, {1, 9.5}, {2, 2.5}}},    {"shuffled", {{2, 2.5}, {1, 1.5}, {3, 3.5}}},
      {"from zero", {{0, 0.5}, {1, 1.5}, {2, 2.5}}}, {"empty", {}},
  };
  // Levels beyond every row's keys and the int64 extremes are included, so the clamp and the
  // misses are compared as well.
  const std::int64_t levels[] = {std::numeric_limits<std::int64_t>::min(), -1, 0, 1, 2, 3, 4, 5,
                                 std::numeric_limits<std::int64_t>::max()};
  // "none" has no row, and "empty" has a row with no levels; both must give whatever talentValue
  // gives.
  for (const char* label : {"dense", "gap", "repeat", "shuffled", "from zero", "empty", "none"}) {
    const TalentRow row(table, label);
    for (std::int64_t level : levels) {
      EXPECT_EQ(row.at(level), talentValue(table, label, level)) << label << " @" << level;
    }
  }
  // A default-constructed TalentRow is bound to no table and reads as 0.
  EXPECT_EQ(TalentRow().at(1), 0.0);
}

TEST(TalentTables, UnknownCharacterHasNoTable) {
  // Ids must match exactly: the empty id, a capitalised id, a trailing blank, and names that have
  // no table all give nullptr.
  for (const char* id : {"", "Ganyu", "ganyu ", "shenhe", "bennet", "bow", "amos"}) {
    EXPECT_EQ(talentTableFor(id), nullptr) << '"' << id << '"';
  }
}

}  // namespace
}  // namespace drovank::game
