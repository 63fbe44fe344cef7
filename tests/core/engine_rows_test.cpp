// The damage-row formula and every row group, on small hand-set states.
//
// Most state cases share one plain fixture chosen so the arithmetic stays exact:
// level 80 against enemy level 80 with no DEF reduction gives the DEF term
// 180 / 360 = 0.5; ATK 1000; CRIT DMG 100 doubles the crit value; CRIT Rate 50
// makes the expectation 1.5 × the non-crit value. Expected values are written
// out with the arithmetic behind them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/damage_row.h"
#include "engine/damage_rows.h"
#include "engine/row_support.h"
#include "row_fields.h"
#include "state/roster.h"
#include "state/state.h"

namespace {

using drovank::MyHomePageState;
using namespace drovank::engine;
using S = MyHomePageState;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using namespace drovank::test;  // RowFields, ROW, Triple, expectRow

void setRow(S& s, const RowFields& row, double v) {
  s.*row.nc = s.*row.exp = s.*row.c = v;
}

// The plain fixture described at the top; every bonus 0, every resistance
// multiplier 1, no party buff.
S rowState(std::string_view character) {
  S s;
  s.currentcharacter = std::string(character);
  s.weapon = "amos";
  s.weaponref = 1;
  s.level = 80;
  s.enemylv = 80;
  s.enemydefdebuff = 0;
  s.allatk = 1000;
  s.alldef = 1000;
  s.allHP = 10000;
  s.allER = 100;
  s.allCR = 50;
  s.allCD = 100;
  s.burstCR = 0;
  for (double S::*f :
       {&S::bonusPhysicalDMGpercent, &S::bonusPyroDMGpercent, &S::bonusHydroDMGpercent,
        &S::bonusCryoDMGpercent, &S::bonusElectroDMGpercent, &S::bonusAnemoDMGpercent,
        &S::bonusGeoDMGpercent, &S::bonusNormalATKDMGpercent, &S::bonusChargedATKDMGpercent,
        &S::bonusPlungeATKDMGpercent, &S::bonusSkillDMGpercent, &S::bonusBurstDMGpercent,
        &S::bonusDMGpercent, &S::bloomBonusChargedATKDMGpercent, &S::bonusshieldstrength}) {
    s.*f = 0.0;
  }
  for (double S::*f : {&S::enemyPhysicalres, &S::enemyPyrores, &S::enemyHydrores, &S::enemyCryores,
                       &S::enemyElectrores, &S::enemyAnemores, &S::enemyGeores}) {
    s.*f = 1.0;
  }
  s.yunjinqOn = false;
  s.shenheepressOn = false;
  s.shenheeholdOn = false;
  return s;
}

// Yun Jin's burst at level 4 with three element types: 2000 × (40.2 + 7.5) / 100 = 954.
void yunjinOn(S& s) {
  s.yunjinqOn = true;
  s.yunjindef = 2000;
  s.yunjinqlv = 4;
  s.yunjinpartynum = 3;
}

// Shenhe's skill at level 3: 2000 × 52.5 / 100 = 1050.
void shenheOn(S& s) {
  s.shenheepressOn = true;
  s.shenheatk = 2000;
  s.shenheelv = 3;
}

// ---------------------------------------------------------------------------
// The pure formula.

struct FormulaCase {
  const char* name;
  DamageRowInputs in;
  Triple want;
};

TEST(DamageRowFormula, NumericExamples) {
  static const std::array worked{46.6, 0.0, 0.0};
  static const std::array none{0.0};
  const FormulaCase cases[] = {
      // 2000 × 0.5 = 1000; F = 1.466; DEF 180 / 360; RES 0.9:
      // nc = 1000 × 1.466 × 180 / 360 × 0.9 = 659.7, crit × 2.5 = 1649.25,
      // expectation × (1 + 1.5 × 60 / 100) = 1253.43.
      {"worked example",
       {.atk = 2000,
        .multiplier = 50,
        .bonuses = worked,
        .resistance = 0.9,
        .critRate = 60,
        .critDamage = 150,
        .defence = {80, 80, 0}},
       {659.7, 1253.43, 1649.25}},
      // DEF reduction 130 (100 entered, +30 from Ayaka's C4) at level 90 against
      // level 100: denominator (1 − 1.3) × 200 + 100 + 90 = 130, so 1000 × 190 / 130.
      {"DEF reduction above 100",
       {.atk = 1000,
        .multiplier = 100,
        .bonuses = none,
        .critRate = 0,
        .critDamage = 100,
        .defence = {90, 100, 130}},
       {1461.5384615384614, 1461.5384615384614, 2923.076923076923}},
      // 60 % of DEF ignored: 180 × 0.4 + 180 = 252, so 1000 × 180 / 252.
      {"DEF scale 0.4",
       {.atk = 1000,
        .multiplier = 100,
        .bonuses = none,
        .critRate = 50,
        .critDamage = 100,
        .defence = {80, 80, 0, 0.4}},
       {714.2857142857143, 1071.4285714285716, 1428.5714285714287}},
      // Raiden's level-1 Musou hit 4 keeps its odd digits: 1000 × 0.6187… × 0.5.
      {"odd talent digits",
       {.atk = 1000,
        .multiplier = 61.870000000000005,
        .bonuses = none,
        .critRate = 0,
        .critDamage = 0,
        .defence = {80, 80, 0}},
       {309.35, 309.35, 309.35}},
      // An immune enemy: resistance multiplier 0.
      {"immune enemy",
       {.atk = 1000,
        .multiplier = 100,
        .bonuses = worked,
        .resistance = 0.0,
        .critRate = 60,
        .critDamage = 150,
        .defence = {80, 80, 0}},
       {0.0, 0.0, 0.0}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    const DamageTriple t = damageRow(tc.in);
    EXPECT_EQ(t.nc, tc.want.nc);
    EXPECT_EQ(t.exp, tc.want.exp);
    EXPECT_EQ(t.c, tc.want.c);
  }
}

TEST(DamageRowFormula, OperationOrderDecidesTheLastBits) {
  // atk × (M / 100): 1000 × 0.322 is 322.0, where (1000 × 32.2) / 100 would be
  // 322.00000000000006.
  EXPECT_EQ(rowBase(1000, 32.2), 322.0);
  // The Teika example: 1000 × 0.3564 × 1.3791, in that order.
  EXPECT_EQ(rowBase(1000, 35.64, 137.91), 491.51124);
  // Each bonus term is divided on its own: 1 + 0.001 + 0.001 is 1.0019999999999998,
  // where 1 + 0.2 / 100 would be 1.002.
  const std::array tiny{0.1, 0.1};
  EXPECT_EQ(bonusFactor(tiny), 1.0019999999999998);
}

TEST(DamageRowFormula, CritRateOfTheExpectation) {
  // Base 1000, F 1, DEF 0.5: nc 500; CRIT DMG 150.
  struct Case {
    double critRate;
    double exp;
  };
  const Case cases[] = {
      {0, 500},      // no crit: the non-crit value
      {40, 800},     // 500 × (1 + 1.5 × 40 / 100)
      {90, 1175},    // below the cap the rate counts as it is
      {100, 1250},   // 500 × 2.5
      {150, 1250},   // capped at 100
      {kInf, 1250},  // capped at 100
      {kNaN, 1250},  // not a number counts as 100
      {-50, 125},    // no lower bound: 500 × (1 − 0.75)
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.critRate);
    const DamageTriple t = damageRow({.atk = 1000,
                                      .multiplier = 100,
                                      .critRate = tc.critRate,
                                      .critDamage = 150,
                                      .defence = {80, 80, 0}});
    EXPECT_EQ(t.nc, 500);
    EXPECT_EQ(t.exp, tc.exp);
    EXPECT_EQ(t.c, 1250);  // the crit value never depends on the rate
  }
  EXPECT_EQ(expectationCritRate(kNaN), 100.0);
  EXPECT_EQ(expectationCritRate(-20.0), -20.0);
}

TEST(DamageRowFormula, DefenceFactorAndDenominatorsThatAreNotPositive) {
  EXPECT_EQ(defenceFactor({80, 80, 0}), 0.5);
  EXPECT_EQ(defenceFactor({90, 100, 130}), 190.0 / 130.0);
  // Only imported values get here. DEF reduction 200 at levels 80/80 makes the
  // denominator exactly 0, 1000 makes it negative; a level of -300 makes it negative
  // too. Each row then deals no damage instead of dividing by zero or flipping sign.
  const DefenceTerms broken[] = {{80, 80, 200}, {80, 80, 1000}, {-300, 80, 0}, {80, 80, 100, kNaN}};
  for (const DefenceTerms& d : broken) {
    SCOPED_TRACE(d.defReduction);
    EXPECT_EQ(defenceFactor(d), 0.0);
    const DamageTriple t = damageRow(
        {.atk = 1000, .multiplier = 100, .critRate = 50, .critDamage = 100, .defence = d});
    EXPECT_EQ(t.nc, 0.0);
    EXPECT_EQ(t.exp, 0.0);
    EXPECT_EQ(t.c, 0.0);
  }
  // Extreme imported integers stay finite: nothing overflows in integer arithmetic.
  const DefenceTerms huge{std::numeric_limits<std::int64_t>::max(), 80, 0};
  EXPECT_TRUE(std::isfinite(defenceFactor(huge)));
}

// A state's terms are the stored ones wherever the level term L + 100 and the denominator are
// both positive, however far past the controls (enemy levels above 100, a reduction above 130 %
// at a low enemy level, a character level below 1); only where either is not positive are they
// read at the ends the controls reach (levels from 1, enemy levels to 100, a reduction to
// 130 %). Either way the DEF term is positive and finite, so a row keeps its damage.
TEST(DamageRowFormula, AStatesTermsStayWhereTheControlsReach) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr double k2To63 = 9223372036854775808.0;
  struct Case {
    DefenceTerms stored;  // its scale is the one asked for
    DefenceTerms read;
    double factor;  // (L + 100) / ((1 - d/100) × (E + 100) × K + 100 + L), worked out by hand
  };
  const Case cases[] = {
      // Within the controls' reach.
      {{90, 100, 130}, {90, 100, 130}, 190.0 / 130},  // 190 / (-0.3 × 200 + 190)
      {{1, 1, 0}, {1, 1, 0}, 0.5},                    // 101 / (101 + 101)
      // Enemy levels past 100.
      {{80, 101, 0}, {80, 101, 0}, 180.0 / 381},
      {{80, 133, 0}, {80, 133, 0}, 180.0 / 413},
      {{80, 200, 0}, {80, 200, 0}, 180.0 / 480},
      {{90, kMax, 0}, {90, kMax, 0}, 190.0 / k2To63},  // 2^63 + 100 + 100 + 90 rounds to 2^63
      {{90, kMax, 130}, {90, 100, 130}, 190.0 / 130},  // denominator far below 0
      // Reductions past 130 %.
      {{80, 80, 150}, {80, 80, 150}, 2.0},                   // 180 / (-0.5 × 180 + 180)
      {{80, 133, 150}, {80, 133, 150}, 180.0 / 63.5},        // 180 / (-0.5 × 233 + 180)
      {{80, 200, 150}, {80, 200, 150}, 6.0},                 // 180 / (-0.5 × 300 + 180)
      {{90, 80, 131}, {90, 80, 131}, 190.0 / 134.2},         // 190 / (-0.31 × 180 + 190)
      {{1, 200, 150}, {1, 100, 130}, 101.0 / 41},            // -0.5 × 300 + 101 = -49: the ends
      {{1, 200, 150, 0.4}, {1, 200, 150, 0.4}, 101.0 / 41},  // -0.5 × 300 × 0.4 + 101 = 41
      {{90, 80, kMax}, {90, 80, 130}, 190.0 / 136},          // -0.3 × 180 + 190
      // Enemy levels below 1.
      {{90, 0, 0}, {90, 0, 0}, 190.0 / 290},
      {{90, kMin, 0}, {90, 1, 0}, 190.0 / 291},
      // Character levels below 1: the level term must stay positive too.
      {{-50, 80, 0}, {-50, 80, 0}, 50.0 / 230},
      {{-100, 80, 0}, {1, 80, 0}, 101.0 / 281},  // L + 100 = 0 would take the damage to 0
      {{-150, 80, 0}, {1, 80, 0}, 101.0 / 281},  // L + 100 < 0 with a denominator of 130
      {{kMin, 80, 0}, {1, 80, 0}, 101.0 / 281},
      {{kMax, 80, kMin}, {kMax, 80, kMin}, 1.0 / 2.8},  // 2^63 / (2^63 / 100 × 180 + 2^63)
  };
  for (const Case& c : cases) {
    S s;
    s.level = c.stored.level;
    s.enemylv = c.stored.enemyLevel;
    s.enemydefdebuff = c.stored.defReduction;
    const DefenceTerms read = rows::defenceOf(s, c.stored.scale);
    SCOPED_TRACE(std::to_string(c.stored.level) + " " + std::to_string(c.stored.enemyLevel) + " " +
                 std::to_string(c.stored.defReduction) + " K " + std::to_string(c.stored.scale));
    EXPECT_EQ(read.level, c.read.level);
    EXPECT_EQ(read.enemyLevel, c.read.enemyLevel);
    EXPECT_EQ(read.defReduction, c.read.defReduction);
    EXPECT_EQ(read.scale, c.stored.scale);
    EXPECT_DOUBLE_EQ(defenceFactor(read), c.factor);
    for (const double scale : {1.0, 0.4}) {
      const double factor = defenceFactor(rows::defenceOf(s, scale));
      EXPECT_TRUE(factor > 0.0 && std::isfinite(factor)) << factor;
    }
  }
}

// ---------------------------------------------------------------------------
// Generic rows and combo totals.

TEST(GenericRows, EachKindTakesItsOwnBonusAndThePhysicalResistance) {
  S s = rowState("ganyu");
  s.bonusPhysicalDMGpercent = 50;
  s.bonusNormalATKDMGpercent = 100;
  s.bonusChargedATKDMGpercent = 200;
  s.bonusPlungeATKDMGpercent = 300;
  s.bonusDMGpercent = 25;
  s.bonusCryoDMGpercent = 400;  // Ganyu's element never reaches the generic rows
  s.enemyCryores = 0.0;
  s.enemyPhysicalres = 0.5;
  for (double S::*m :
       {&S::hit1dmgpercent, &S::hit2dmgpercent, &S::hit3dmgpercent, &S::hit4dmgpercent,
        &S::hit5dmgpercent, &S::hit6dmgpercent, &S::chargedattackdmgpercent,
        &S::chargedattackspinningdmgpercent, &S::chargedattackfinaldmgpercent, &S::aimdmgpercent,
        &S::plungedmgpercent, &S::lplungedmgpercent, &S::hplungedmgpercent}) {
    s.*m = 100;
  }
  computeGenericRows(s);
  // Hits: F = 1 + 0.5 + 1 + 0.25 = 2.75; nc = 1000 × 2.75 × 0.5 × 0.5 = 687.5.
  for (const auto& row :
       {ROW(hit1dmg), ROW(hit2dmg), ROW(hit3dmg), ROW(hit4dmg), ROW(hit5dmg), ROW(hit6dmg)}) {
    expectRow(s, row, {687.5, 1031.25, 1375});
  }
  // Charged kinds and the aimed shot: F = 1 + 0.5 + 2 + 0.25 = 3.75.
  for (const auto& row : {ROW(chargedatkdmg), ROW(chargedattackspinningdmg),
                          ROW(chargedattackfinaldmg), ROW(aimdmg)}) {
    expectRow(s, row, {937.5, 1406.25, 1875});
  }
  // Plunges: F = 1 + 0.5 + 0.25 + 3 = 4.75.
  for (const auto& row : {ROW(plungedmg), ROW(lplungedmg), ROW(hplungedmg)}) {
    expectRow(s, row, {1187.5, 1781.25, 2375});
  }
}

TEST(GenericRows, AdditionsReachOnlyTheirRows) {
  S s = rowState("zhongli");
  s.weapon = "redhorn";  // 1000 DEF × 40 / 100 = 400
  yunjinOn(s);           // 954
  // Zhongli's HP: 10000 × 1.39 / 100 = 138.99999999999997.
  for (double S::*m :
       {&S::hit1dmgpercent, &S::hit6dmgpercent, &S::chargedattackdmgpercent,
        &S::chargedattackfinaldmgpercent, &S::aimdmgpercent, &S::hplungedmgpercent}) {
    s.*m = 100;
  }
  computeGenericRows(s);
  // (1000 + 400 + 139 + 954) × 0.5
  expectRow(s, ROW(hit1dmg), {1246.5, 1869.75, 2493});
  expectRow(s, ROW(hit6dmg), {1246.5, 1869.75, 2493});
  // (1000 + 400 + 139) × 0.5: no Yun Jin on charged attacks
  expectRow(s, ROW(chargedatkdmg), {769.5, 1154.25, 1539});
  expectRow(s, ROW(chargedattackfinaldmg), {769.5, 1154.25, 1539});
  // the aimed shot takes no addition
  expectRow(s, ROW(aimdmg), {500, 750, 1000});
  // (1000 + 139) × 0.5: plunges take only Zhongli's HP
  expectRow(s, ROW(hplungedmg), {569.5, 854.25, 1139});

  // Another character: no HP addition; another weapon: no Redhorn addition.
  s.currentcharacter = "ganyu";
  s.weapon = "amos";
  s.yunjinqOn = false;
  computeGenericRows(s);
  expectRow(s, ROW(hit1dmg), {500, 750, 1000});
  expectRow(s, ROW(hplungedmg), {500, 750, 1000});
}

TEST(GenericRows, PartyBuffLevelsOutsideTheirTablesCountAsZero) {
  S s = rowState("ayaka");
  yunjinOn(s);
  s.yunjinqlv = 99;  // an imported level: 2000 × (0 + 7.5) / 100 = 150
  s.hit1dmgpercent = 100;
  computeGenericRows(s);
  expectRow(s, ROW(hit1dmg), {575, 862.5, 1150});

  shenheOn(s);
  s.yunjinqOn = false;
  s.shenheelv = 0;  // no Shenhe addition at all
  computeAyakaRows(s);
  expectRow(s, ROW(cyrohit1dmg), {500, 750, 1000});
}

TEST(GenericRows, OnlyCharactersWithASixthHitGetOne) {
  for (const drovank::game::RosterEntry& entry : drovank::game::kRoster) {
    const std::string_view c = entry.character;
    SCOPED_TRACE(c);
    S s = rowState(c);
    s.allHP = 0;             // no Zhongli HP addition in the way
    s.hit6dmgpercent = 100;  // a stale value some earlier character left
    setRow(s, ROW(hit6dmg), 0.0);
    computeGenericRows(s);
    const bool sixth = c == "ganyu" || c == "hutao" || c == "xiao" || c == "zhongli";
    EXPECT_EQ(s.hit6dmgnc, sixth ? 500 : 0);
    EXPECT_EQ(s.hit6dmgc, sixth ? 1000 : 0);
  }
}

TEST(ComboTotals, EachStringCountsItsHitsKindByKind) {
  struct Case {
    const char* character;
    double total;  // with hit N worth 10^(N-1) in the non-crit kind
  };
  const Case cases[] = {
      {"ayaka", 1 + 10 + 100 + 3 * 1000 + 10000},
      {"raiden", 1 + 10 + 100 + 2 * 1000 + 10000},
      {"eula", 1 + 10 + 2 * 100 + 1000 + 2 * 10000},
      {"zhongli", 1 + 10 + 100 + 1000 + 4 * 10000 + 100000},
  };
  const RowFields hits[] = {ROW(hit1dmg), ROW(hit2dmg), ROW(hit3dmg),
                            ROW(hit4dmg), ROW(hit5dmg), ROW(hit6dmg)};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.character);
    S s = rowState(tc.character);
    double v = 1;
    for (const auto& h : hits) {
      s.*h.nc = v;
      s.*h.exp = 2 * v;
      s.*h.c = 3 * v;
      v *= 10;
    }
    computeComboTotals(s);
    expectRow(s, ROW(natkalldmg), {tc.total, 2 * tc.total, 3 * tc.total});
  }
  // Characters whose panel shows no total keep the old one.
  for (const char* character : {"ganyu", "yoimiya", "hutao", "itto", "xiao", "yae"}) {
    S s = rowState(character);
    setRow(s, ROW(natkalldmg), -1);
    s.hit1dmgnc = 5;
    computeComboTotals(s);
    expectRow(s, ROW(natkalldmg), {-1, -1, -1});
  }
}

// ---------------------------------------------------------------------------
// The dispatcher.

TEST(DamageRowDispatch, TotalsFollowTheHitsOfTheSameRebuild) {
  S s = rowState("ayaka");
  setRow(s, ROW(hit4dmg), 1e6);  // last rebuild's value must not leak into the total
  for (double S::*m : {&S::hit1dmgpercent, &S::hit2dmgpercent, &S::hit3dmgpercent,
                       &S::hit4dmgpercent, &S::hit5dmgpercent}) {
    s.*m = 100;
  }
  computeDamageRows(s);
  // Seven hits of 500 / 750 / 1000 in one string.
  expectRow(s, ROW(natkalldmg), {3500, 5250, 7000});
  expectRow(s, ROW(cyrohit4dmg), {500, 750, 1000});
}

TEST(DamageRowDispatch, OnlyTheCurrentCharactersBlockRuns) {
  struct Block {
    void (*compute)(S&);
    const char* owner;
    RowFields row;
  };
  const Block blocks[] = {
      {computeAyakaRows, "ayaka", ROW(hyoukadmg)},
      {computeGanyuRows, "ganyu", ROW(frostflakealldmg)},
      {computeYoimiyaRows, "yoimiya", ROW(teikafiredanceallhitdmg)},
      {computeRaidenRows, "raiden", ROW(musounohitotachidmg)},
      {computeHutaoRows, "hutao", ROW(bloodblossomdmg)},
      {computeEulaRows, "eula", ROW(lightfallsworddmg)},
      {computeIttoRows, "itto", ROW(saichimonjislashdmg)},
      {computeXiaoRows, "xiao", ROW(xiaohit6dmg)},
      {computeZhongliRows, "zhongli", ROW(planetbefalldmg)},
      {computeYaeRows, "yae", ROW(sesshousakuradmg)},
  };
  for (const auto& block : blocks) {
    for (const drovank::game::RosterEntry& entry : drovank::game::kRoster) {
      const std::string_view character = entry.character;
      SCOPED_TRACE(std::string(block.owner) + " block with " + std::string(character));
      S s = rowState(character);
      setRow(s, block.row, -1);
      block.compute(s);
      const bool runs = character == block.owner;
      EXPECT_EQ(s.*block.row.c != -1.0, runs);
      // The whole rebuild runs the same block only for its owner.
      S whole = rowState(character);
      setRow(whole, block.row, -1);
      computeDamageRows(whole);
      EXPECT_EQ(whole.*block.row.c != -1.0, runs);
    }
  }
}

// ---------------------------------------------------------------------------
// Ayaka, Ganyu, Yoimiya.

TEST(AyakaGanyuYoimiyaRows, AyakaCryoRows) {
  S s = rowState("ayaka");
  s.bonusPhysicalDMGpercent = 1000;  // never read by her Cryo rows
  s.bonusCryoDMGpercent = 25;
  s.bonusNormalATKDMGpercent = 100;
  s.bonusChargedATKDMGpercent = 200;
  s.bonusPlungeATKDMGpercent = 300;
  s.bonusSkillDMGpercent = 50;
  s.bonusBurstDMGpercent = 75;
  s.enemyCryores = 0.5;
  s.weapon = "redhorn";  // the Redhorn addition is not on Cryo rows
  shenheOn(s);           // +1050 on every row
  yunjinOn(s);           // +954 on hits
  s.burstCR = 60;        // 50 + 60 is capped at 100 on the burst rows
  for (double S::*m : {&S::hit1dmgpercent, &S::chargedattackdmgpercent, &S::hplungedmgpercent,
                       &S::hyoukadmgpercent, &S::soumetsubloomdmgpercent}) {
    s.*m = 100;
  }
  computeAyakaRows(s);
  // (1000 + 1050 + 954) × (1 + 0.25 + 1) × 0.5 × 0.5
  expectRow(s, ROW(cyrohit1dmg), {1689.75, 2534.625, 3379.5});
  // 2050 × (1 + 0.25 + 2) × 0.25
  expectRow(s, ROW(cyrochargedatkdmg), {1665.625, 2498.4375, 3331.25});
  // 2050 × (1 + 0.25 + 0 + 3) × 0.25
  expectRow(s, ROW(cyrohplungedmg), {2178.125, 3267.1875, 4356.25});
  // 2050 × 1.75 × 0.25; the skill takes no burst crit rate
  expectRow(s, ROW(hyoukadmg), {896.875, 1345.3125, 1793.75});
  // 2050 × 2 × 0.25; expectation at the cap equals the crit value here
  expectRow(s, ROW(soumetsubloomdmg), {1025, 2050, 2050});
}

TEST(AyakaGanyuYoimiyaRows, GanyuShotsSkillAndBurst) {
  S s = rowState("ganyu");
  s.bonusCryoDMGpercent = 25;
  s.bonusChargedATKDMGpercent = 200;
  s.bloomBonusChargedATKDMGpercent = 100;
  s.bonusBurstDMGpercent = 75;
  s.enemyCryores = 0.5;
  s.burstCR = 30;
  s.ganyucaimdmgpercent = 100;
  s.frostflakedmgpercent = 100;
  s.frostflakebloomdmgpercent = 200;
  s.celestialshowerdmgpercent = 100;
  s.trailoftheqilinhppercent = 6;
  computeGanyuRows(s);
  // 1000 × 3.25 × 0.25
  expectRow(s, ROW(ganyucaimdmg), {812.5, 1218.75, 1625});
  expectRow(s, ROW(frostflakedmg), {812.5, 1218.75, 1625});
  // 2000 × (1 + 0.25 + 1) × 0.25: the Bloom's own charged bonus
  expectRow(s, ROW(frostflakebloomdmg), {1125, 1687.5, 2250});
  expectRow(s, ROW(frostflakealldmg), {1937.5, 2906.25, 3875});
  // 10000 × 6 / 100
  EXPECT_EQ(s.trailoftheqilinhp, 600);
  // 1000 × 2 × 0.25, expectation at 50 + 30: 500 × (1 + 0.8)
  expectRow(s, ROW(celestialshowerdmg), {500, 900, 1000});
}

TEST(AyakaGanyuYoimiyaRows, YoimiyaTeikaStringAndBurst) {
  S s = rowState("yoimiya");
  s.bonusPyroDMGpercent = 50;
  s.bonusNormalATKDMGpercent = 100;
  s.bonusChargedATKDMGpercent = 200;
  s.bonusBurstDMGpercent = 75;
  s.burstCR = 60;
  s.hit1dmgpercent = 35.64;  // level-1 hit 1
  s.hit2dmgpercent = 50;
  s.hit3dmgpercent = 100;
  s.hit4dmgpercent = 150;
  s.hit5dmgpercent = 200;
  s.teikafiredancebonuspercent = 137.91;  // level-1 skill
  s.kindlingdmgpercent = 100;
  s.ryukinsaxifragedmgpercent = 100;
  computeYoimiyaRows(s);
  // base 1000 × 0.3564 × 1.3791 = 491.51124; × 2.5 × 0.5
  expectRow(s, ROW(teikafiredancehit1dmg), {614.38905, 921.583575, 1228.7781});
  // Hits 1 and 4 count twice in the string.
  const double ncTotal = 2 * s.teikafiredancehit1dmgnc + s.teikafiredancehit2dmgnc +
                         s.teikafiredancehit3dmgnc + 2 * s.teikafiredancehit4dmgnc +
                         s.teikafiredancehit5dmgnc;
  const double cTotal = 2 * s.teikafiredancehit1dmgc + s.teikafiredancehit2dmgc +
                        s.teikafiredancehit3dmgc + 2 * s.teikafiredancehit4dmgc +
                        s.teikafiredancehit5dmgc;
  EXPECT_EQ(s.teikafiredanceallhitdmgnc, ncTotal);
  EXPECT_EQ(s.teikafiredanceallhitdmgc, cTotal);
  EXPECT_EQ(s.teikafiredanceallhitdmgexp, 1.5 * ncTotal);
  // 1000 × (1 + 0.5 + 2) × 0.5
  expectRow(s, ROW(kindlingarrowdmg), {1750, 2625, 3500});
  // 1000 × 2.25 × 0.5, expectation capped
  expectRow(s, ROW(ryukinsaxifragedmg), {1125, 2250, 2250});
}

// ---------------------------------------------------------------------------
// Raiden, Hu Tao, Eula.

TEST(RaidenHutaoEulaRows, RaidenMusouStacksAndSecondConstellation) {
  S s = rowState("raiden");
  s.bonusElectroDMGpercent = 50;
  s.bonusSkillDMGpercent = 25;
  s.bonusBurstDMGpercent = 25;
  s.bonusDMGpercent = 25;
  s.enemyElectrores = 0.75;
  s.burstCR = 60;
  s.transcendencedmgpercent = 100;
  s.musounohitotachidmgpercent = 400;
  s.resolveinitpercent = 2.5;
  s.musoushinsetsuhit1dmgpercent = 61.870000000000005;
  s.resolvepercent = 0.5;
  s.raidenresolvestack = 60;
  s.raidenc2On = true;
  computeRaidenRows(s);
  // (400 + 2.5 × 60) % of 1000 = 5500; × 2 × 180 / (180 × 0.4 + 180) × 0.75
  expectRow(s, ROW(musounohitotachidmg),
            {5892.857142857143, 11785.714285714286, 11785.714285714286});
  // (61.87 + 0.5 × 60) % of 1000
  expectRow(s, ROW(musoushinsetsuhit1dmg),
            {984.3214285714284, 1968.6428571428569, 1968.6428571428569});
  // The skill ignores the stacks, the DEF scale and the burst crit rate: 1000 × 2 × 0.5 × 0.75
  expectRow(s, ROW(transcendencedmg), {750, 1125, 1500});

  s.raidenresolvestack = 0;
  s.raidenc2On = false;
  computeRaidenRows(s);
  expectRow(s, ROW(musoushinsetsuhit1dmg),
            {464.02500000000003, 928.0500000000001, 928.0500000000001});
}

TEST(RaidenHutaoEulaRows, RaidenEnergyRestoration) {
  struct Case {
    double er, percent, value;
  };
  // table value 2.5: (ER − 100) × 0.6, then (1 + percent / 100) × 2.5; no bounds.
  const Case cases[] = {{100, 0, 2.5}, {250, 90, 4.75}, {50, -30, 1.75}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.er);
    S s = rowState("raiden");
    s.allER = tc.er;
    s.musouisshinenergyrestoration = 2.5;
    computeRaidenRows(s);
    EXPECT_EQ(s.musouisshinenergyrestorationpercent, tc.percent);
    EXPECT_EQ(s.musouisshinenergyrestorationvalue, tc.value);
  }
}

TEST(RaidenHutaoEulaRows, HutaoElementFollowsHerSkill) {
  S s = rowState("hutao");
  s.bonusPhysicalDMGpercent = 25;
  s.bonusPyroDMGpercent = 50;
  s.bonusNormalATKDMGpercent = 100;
  s.bonusSkillDMGpercent = 50;
  s.bonusBurstDMGpercent = 75;
  s.enemyPyrores = 0.5;
  s.burstCR = 20;
  s.hit1dmgpercent = 100;
  s.bloodblossomdmgpercent = 100;
  s.spiritsootherdmgpercent = 100;
  s.spiritsootherlowhpdmgpercent = 200;
  s.hutaoc2On = true;  // + 10 % of 10000 HP on Blood Blossom
  s.lowhpOn = true;

  s.hutaoeOn = false;
  computeHutaoRows(s);
  // Physical: 1000 × (1 + 0.25 + 1) × 0.5 × 1
  expectRow(s, ROW(hutaohit1dmg), {1125, 1687.5, 2250});
  // Pyro either way: (1000 + 1000) × 1.5 × 0.5 × 0.5, expectation at 50 + 20
  expectRow(s, ROW(bloodblossomdmg), {1000, 1700, 2000});
  // low-HP multiplier 200: 2000 × 2.25 × 0.25
  expectRow(s, ROW(spiritsootherdmg), {1125, 1912.5, 2250});

  s.hutaoeOn = true;
  computeHutaoRows(s);
  // Pyro: 1000 × 2.5 × 0.5 × 0.5
  expectRow(s, ROW(hutaohit1dmg), {625, 937.5, 1250});
  expectRow(s, ROW(bloodblossomdmg), {1000, 1700, 2000});
}

TEST(RaidenHutaoEulaRows, EulaLightfallAndFourthConstellation) {
  S s = rowState("eula");
  s.bonusPhysicalDMGpercent = 50;
  s.bonusCryoDMGpercent = 25;
  s.bonusSkillDMGpercent = 50;
  s.bonusBurstDMGpercent = 75;
  s.enemyCryores = 0.5;
  s.burstCR = 60;  // Eula's burst rows use CRIT Rate alone
  shenheOn(s);     // +1050 on her Cryo rows only
  s.eulac4On = true;
  s.lightfallswordbasedmgpercent = 400;
  s.lighyfallswordperstackdmgpercent = 80;
  s.eulalightfallstack = 10;
  s.glacialilluminationdmgpercent = 100;
  s.icetidevortexpressdmgpercent = 100;
  computeEulaRows(s);
  // (400 + 80 × 10) % of 1000 × (1 + 0.5 + 0.75 + 0 + 0.25) × 0.5
  expectRow(s, ROW(lightfallsworddmg), {15000, 22500, 30000});
  // half the base multiplier: 2000 × 2.5 × 0.5
  expectRow(s, ROW(roilingrimedmg), {2500, 3750, 5000});
  // Cryo burst, no +25: 2050 × 2 × 0.25
  expectRow(s, ROW(glacialilluminationdmg), {1025, 1537.5, 2050});
  // 2050 × 1.75 × 0.25
  expectRow(s, ROW(icetidevortexpressdmg), {896.875, 1345.3125, 1793.75});

  s.eulalightfallstack = 30;  // Roiling Rime does not follow the stacks
  s.eulac4On = false;
  computeEulaRows(s);
  // 2000 × 2.25 × 0.5
  expectRow(s, ROW(roilingrimedmg), {2250, 3375, 4500});
  expectRow(s, ROW(glacialilluminationdmg), {1025, 1537.5, 2050});
}

// ---------------------------------------------------------------------------
// Itto, Xiao, Zhongli, Yae.

TEST(IttoXiaoZhongliYaeRows, IttoSlashesRedhornAndConstellation) {
  S s = rowState("itto");
  s.bonusPhysicalDMGpercent = 50;
  s.bonusGeoDMGpercent = 25;
  s.bonusNormalATKDMGpercent = 100;
  s.bonusChargedATKDMGpercent = 200;
  s.bonusPlungeATKDMGpercent = 300;
  s.bonusSkillDMGpercent = 50;
  s.enemyGeores = 0.5;
  s.weapon = "redhorn";
  s.weaponref = 5;         // 1000 DEF × 80 / 100 = 800
  s.ittotalent2On = true;  // 0.35 × 1000 DEF = 350 on the Kesagiri rows
  s.ittoc6On = true;       // CRIT DMG 170 on the three charged slashes
  for (double S::*m :
       {&S::hit1dmgpercent, &S::plungedmgpercent, &S::aratakikesagiricomboslashdmgpercent,
        &S::saichimonjislashdmgpercent, &S::masatsuzetsugiakaushiburstdmgpercent}) {
    s.*m = 100;
  }
  s.ittoqOn = false;
  computeIttoRows(s);
  // (1000 + 800) × 2.5 × 0.5
  expectRow(s, ROW(ittohit1dmg), {2250, 3375, 4500});
  // no Redhorn on plunges: 1000 × 4.5 × 0.5
  expectRow(s, ROW(ittoplungedmg), {2250, 3375, 4500});
  // (1000 + 350 + 800) × 3.5 × 0.5; crit × 2.7, expectation × (1 + 1.7 × 0.5)
  expectRow(s, ROW(aratakikesagiricomboslashdmg), {3762.5, 6960.625, 10158.75});
  // (1000 + 800) × 3.5 × 0.5: no talent share
  expectRow(s, ROW(saichimonjislashdmg), {3150, 5827.5, 8505});
  // Geo whatever the burst: 1000 × 1.75 × 0.5 × 0.5
  expectRow(s, ROW(masatsuzetsugiakaushiburstdmg), {437.5, 656.25, 875});

  s.ittoc6On = false;  // the non-crit value does not move
  computeIttoRows(s);
  expectRow(s, ROW(aratakikesagiricomboslashdmg), {3762.5, 5643.75, 7525});

  s.ittoqOn = true;
  computeIttoRows(s);
  // Geo: 1800 × 2.25 × 0.5 × 0.5
  expectRow(s, ROW(ittohit1dmg), {1012.5, 1518.75, 2025});
  expectRow(s, ROW(masatsuzetsugiakaushiburstdmg), {437.5, 656.25, 875});
}

TEST(IttoXiaoZhongliYaeRows, XiaoElementFollowsHisBurst) {
  S s = rowState("xiao");
  s.bonusPhysicalDMGpercent = 50;
  s.bonusAnemoDMGpercent = 25;
  s.bonusNormalATKDMGpercent = 100;
  s.bonusPlungeATKDMGpercent = 300;
  s.bonusSkillDMGpercent = 50;
  s.enemyAnemores = 0.5;
  s.hit6dmgpercent = 100;
  s.hplungedmgpercent = 100;
  s.lemniscaticwindcyclingdmgpercent = 100;
  s.xiaoqOn = false;
  computeXiaoRows(s);
  expectRow(s, ROW(xiaohit6dmg), {1250, 1875, 2500});  // 1000 × 2.5 × 0.5
  expectRow(s, ROW(lemniscaticwindcyclingdmg), {437.5, 656.25, 875});
  s.xiaoqOn = true;
  computeXiaoRows(s);
  expectRow(s, ROW(xiaohit6dmg), {562.5, 843.75, 1125});       // 1000 × 2.25 × 0.25
  expectRow(s, ROW(xiaohplungedmg), {1062.5, 1593.75, 2125});  // 1000 × 4.25 × 0.25
  expectRow(s, ROW(lemniscaticwindcyclingdmg), {437.5, 656.25, 875});
}

TEST(IttoXiaoZhongliYaeRows, ZhongliHpAdditionsAndJadeShield) {
  S s = rowState("zhongli");
  s.bonusGeoDMGpercent = 25;
  s.bonusSkillDMGpercent = 50;
  s.bonusBurstDMGpercent = 75;
  s.enemyGeores = 0.5;
  s.burstCR = 60;  // his burst uses CRIT Rate alone
  s.stonestelepressdmgpercent = 100;
  s.planetbefalldmgpercent = 100;
  s.zhonglishieldbaseabsorption = 2000;
  s.zhongliadditionalshieldabsorptionpercent = 10;
  s.bonusshieldstrength = 50;
  computeZhongliRows(s);
  // (1000 + 10000 × 1.9 / 100) × 1.75 × 0.25
  expectRow(s, ROW(stonestelepressdmg), {520.625, 780.9375, 1041.25});
  // (1000 + 10000 × 33 / 100) × 2 × 0.25
  expectRow(s, ROW(planetbefalldmg), {2150, 3225, 4300});
  // (2000 + 0.1 × 10000) × 1.5 × 1.5
  EXPECT_EQ(s.jadeshieldabsorption, 6750);
  s.bonusshieldstrength = 0;
  computeZhongliRows(s);
  EXPECT_EQ(s.jadeshieldabsorption, 4500);
}

TEST(IttoXiaoZhongliYaeRows, YaeSixthConstellationOnlyOnTheTotem) {
  S s = rowState("yae");
  s.bonusElectroDMGpercent = 50;
  s.bonusNormalATKDMGpercent = 100;
  s.bonusSkillDMGpercent = 50;
  s.bonusBurstDMGpercent = 75;
  s.enemyElectrores = 0.75;
  s.burstCR = 60;
  yunjinOn(s);
  s.yaec6On = true;
  s.hit1dmgpercent = 100;
  s.sesshousakuradmgpercent = 100;
  s.tenkokenshindmgpercent = 100;
  computeYaeRows(s);
  // (1000 + 954) × 2.5 × 0.5 × 0.75
  expectRow(s, ROW(yaehit1dmg), {1831.875, 2747.8125, 3663.75});
  // 1000 × 2 × 180 / 252 × 0.75
  expectRow(s, ROW(sesshousakuradmg), {1071.4285714285716, 1607.1428571428573, 2142.857142857143});
  // K stays 1 and CRIT Rate alone: 1000 × 2.25 × 0.5 × 0.75
  expectRow(s, ROW(tenkokenshindmg), {843.75, 1265.625, 1687.5});
}

// ---------------------------------------------------------------------------
// Weapon procs.

TEST(WeaponRows, PercentagesByRefinement) {
  struct Case {
    const char* weapon;
    std::int64_t refinement;
    RowFields row;
    Triple want;  // 1000 × P / 100 × 1.5 × 0.5
  };
  const Case cases[] = {
      {"amos", 1, ROW(echoingballaddmg), {937.5, 1406.25, 1875}},    // 125
      {"amos", 5, ROW(echoingballaddmg), {937.5, 1406.25, 1875}},    // 125
      {"skywardpride", 1, ROW(vacuumbladedmg), {600, 900, 1200}},    // 80
      {"skywardpride", 5, ROW(vacuumbladedmg), {1200, 1800, 2400}},  // 160
      {"sealord", 3, ROW(tunadmg), {1125, 1687.5, 2250}},            // 150
      {"crescentpike", 2, ROW(crescentpike), {187.5, 281.25, 375}},  // 25
      {"dragonspine", 1, ROW(dragonspine), {600, 900, 1200}},        // 80
      {"dragonspine", 1, ROW(dragonspineice), {1500, 2250, 3000}},   // 200
      {"snowtomb", 5, ROW(everfrostdmg), {1050, 1575, 2100}},        // 140
      {"snowtomb", 5, ROW(everfrosticedmg), {2700, 4050, 5400}},     // 360
      {"amos", 5, ROW(skypiercingfangdmg), {300, 450, 600}},         // 40
      {"amos", 1, ROW(blackwingdmg), {300, 450, 600}},               // 40
      {"amos", 5, ROW(blackwingdmg), {750, 1125, 1500}},             // 100
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(std::string(tc.weapon) + " r" + std::to_string(tc.refinement));
    S s = rowState("ayaka");  // a Cryo character: procs stay Physical
    s.weapon = tc.weapon;
    s.weaponref = tc.refinement;
    s.bonusPhysicalDMGpercent = 50;
    s.bonusCryoDMGpercent = 1000;
    s.bonusNormalATKDMGpercent = 1000;
    s.bonusChargedATKDMGpercent = 1000;
    s.bonusSkillDMGpercent = 1000;
    s.bonusBurstDMGpercent = 1000;
    s.enemyCryores = 0.0;
    computeWeaponRows(s);
    expectRow(s, tc.row, tc.want);
  }
}

TEST(WeaponRows, AtlasLosesItsOwnAllDamageBonus) {
  S s = rowState("ganyu");
  s.weapon = "skywardatlas";
  s.bonusPhysicalDMGpercent = 50;
  s.weaponref = 1;
  s.bonusDMGpercent = 12;  // the atlas's own 3 + 9
  computeWeaponRows(s);
  // 160 % of 1000 × (1 + 0.5 + 0.12 − 0.12) × 0.5
  expectRow(s, ROW(atlasdmg), {1200, 1800, 2400});
  s.weaponref = 5;
  s.bonusDMGpercent = 0;
  computeWeaponRows(s);
  // 320 % of 1000 × (1 + 0.5 + 0 − 0.24) × 0.5
  expectRow(s, ROW(atlasdmg), {2016, 3024, 4032});
}

TEST(WeaponRows, ConditionalRowsOnlyWithTheirWeapon) {
  const RowFields conditional[] = {ROW(vacuumbladedmg), ROW(atlasdmg),       ROW(tunadmg),
                                   ROW(crescentpike),   ROW(dragonspine),    ROW(dragonspineice),
                                   ROW(everfrostdmg),   ROW(everfrosticedmg)};
  S s = rowState("ganyu");
  s.weapon = "amos";
  for (const auto& row : conditional) setRow(s, row, -1);
  setRow(s, ROW(echoingballaddmg), -1);
  setRow(s, ROW(skypiercingfangdmg), -1);
  setRow(s, ROW(blackwingdmg), -1);
  computeWeaponRows(s);
  for (const auto& row : conditional) expectRow(s, row, {-1, -1, -1});
  // The three unconditional rows run for any weapon.
  expectRow(s, ROW(echoingballaddmg), {625, 937.5, 1250});
  expectRow(s, ROW(skypiercingfangdmg), {100, 150, 200});
  expectRow(s, ROW(blackwingdmg), {200, 300, 400});
}

}  // namespace
