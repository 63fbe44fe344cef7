// The compute half of the rebuild up to the damage rows: character switch, stat
// aggregation, damage bonus sums, enemy resistances, talent multipliers and
// reactions. Expected numbers are worked out by hand from the game tables.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rebuild.h"
#include "engine/resistances.h"
#include "equipment/weapon_table.h"
#include "state/field_registry.h"
#include "state/state.h"
#include "state/talents.h"
#include "theme_ids.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;

using namespace drovank::test;  // theme ids

constexpr std::int64_t kIntMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int64_t>::min();

// A record as the page holds it after its first rebuild with a theme.
S rebuilt(int theme) {
  S s;
  rebuild(s, theme);
  return s;
}

// Every bool, int, double and text field by name, for comparing whole records.
std::vector<std::pair<std::string_view, FieldValue>> valueFields(const S& s) {
  std::vector<std::pair<std::string_view, FieldValue>> out;
  for (const FieldInfo& f : fieldRegistry()) {
    if (auto v = getField(s, f.name)) out.emplace_back(f.name, *v);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Resistance multiplier

TEST(ResistanceMultiplier, BoundaryCases) {
  struct Case {
    std::int64_t r;
    double expected;
  };
  const Case cases[] = {
      {-50, 1.25},       // negative resistance counts half
      {-20, 1.1},        //
      {-1, 1.005},       //
      {0, 1.0},          // first boundary
      {1, 0.99},         //
      {75, 0.25},        // last value taken off directly
      {76, 1 / 4.04},    // first value of the fall-off: 1 / (304/100 + 1)
      {110, 1 / 5.4},    //
      {799, 1 / 32.96},  // last value of the fall-off
      {800, 0.0},        // immune from here on
      {999, 0.0},        // the table's immunity marker
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(enemyresvtores(c.r), c.expected) << "r = " << c.r;
  }
  EXPECT_DOUBLE_EQ(enemyresvtores(76), 0.24752475247524752);
  EXPECT_DOUBLE_EQ(enemyresvtores(110), 0.18518518518518517);
  EXPECT_DOUBLE_EQ(enemyresvtores(799), 0.030339805825242718);
}

TEST(ResistanceMultiplier, ExtremeResistancesStayFinite) {
  EXPECT_TRUE(std::isfinite(enemyresvtores(kIntMin)));
  EXPECT_GT(enemyresvtores(kIntMin), 1e16);
  EXPECT_EQ(enemyresvtores(kIntMax), 0.0);
}

// ---------------------------------------------------------------------------
// Enemy resistances

// Effective resistances in the order physical, pyro, hydro, dendro, electro,
// anemo, cryo, geo.
std::array<std::int64_t, 8> effective(const S& s) {
  return {s.enemyPhysicalresv, s.enemyPyroresv,  s.enemyHydroresv, s.enemyDendroresv,
          s.enemyElectroresv,  s.enemyAnemoresv, s.enemyCryoresv,  s.enemyGeoresv};
}

TEST(EnemyResistances, EachReductionReachesOnlyItsElements) {
  struct Case {
    const char* name;
    void (*apply)(S&);
    std::array<std::int64_t, 8> expected;  // from enemy type 1, 10 % everywhere
  };
  const Case cases[] = {
      {"none", [](S&) {}, {10, 10, 10, 10, 10, 10, 10, 10}},
      {"party shield", [](S& s) { s.zhonglieOn = true; }, {-10, -10, -10, -10, -10, -10, -10, -10}},
      {"manual 7",
       [](S& s) {
         s.manualresdebuffOn = true;
         s.manualresdebuff = 7;
       },
       {3, 3, 3, 3, 3, 3, 3, 3}},
      {"manual value while off",
       [](S& s) { s.manualresdebuff = 7; },
       {10, 10, 10, 10, 10, 10, 10, 10}},
      {"viridescent", [](S& s) { s.vsetOn = true; }, {10, -30, -30, 10, -30, 10, -30, 10}},
      {"superconduct", [](S& s) { s.superconductOn = true; }, {-30, 10, 10, 10, 10, 10, 10, 10}},
      {"icetide 25",
       [](S& s) {
         s.eulagrimheart1On = true;
         s.icetideresdecreasepercent = 25;  // kept from Eula's last rebuild
       },
       {-15, 10, 10, 10, 10, 10, -15, 10}},
      // shenheqmap at level 8 is 13.
      {"shenhe burst", [](S& s) { s.shenheqOn = true; }, {-3, 10, 10, 10, 10, 10, -3, 10}},
      {"ganyu c1", [](S& s) { s.ganyuc1On = true; }, {10, 10, 10, 10, 10, 10, -5, 10}},
      {"geo resonance", [](S& s) { s.geo2On = true; }, {10, 10, 10, 10, 10, 10, 10, -10}},
  };
  for (const Case& c : cases) {
    S s = rebuilt(kGanyu);
    c.apply(s);
    rebuild(s, kGanyu);
    EXPECT_EQ(effective(s), c.expected) << c.name;
  }
}

TEST(EnemyResistances, MultipliersFollowTheEffectiveValues) {
  S s = rebuilt(kGanyu);
  for (double m : {s.enemyPhysicalres, s.enemyPyrores, s.enemyHydrores, s.enemyElectrores,
                   s.enemyAnemores, s.enemyCryores, s.enemyGeores}) {
    EXPECT_DOUBLE_EQ(m, 0.9);
  }

  // Type 1 with Superconduct and the shield: 10 − 40 − 20 = −50 → 1 + 25/100.
  s.superconductOn = true;
  s.zhonglieOn = true;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.enemyPhysicalresv, -50);
  EXPECT_DOUBLE_EQ(s.enemyPhysicalres, 1.25);
}

TEST(EnemyResistances, ImmunityOutlastsEveryCryoReduction) {
  // Type 4 is immune to Cryo: 999 − 20 − 40 − 25 − 15 = 899, still ≥ 800.
  S s = rebuilt(kGanyu);
  s.enemytype = 4;
  s.zhonglieOn = true;
  s.vsetOn = true;
  s.ganyuc1On = true;
  s.eulagrimheart1On = true;
  s.icetideresdecreasepercent = 25;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.enemyCryoresv, 899);
  EXPECT_EQ(s.enemyCryores, 0.0);
}

TEST(EnemyResistances, FractionalShenheReductionRoundsToNearestPercent) {
  // shenheqmap at level 15 is 108.43: 10 − 108.43 = −98.43 → −98 → 1 + 49/100.
  S s = rebuilt(kGanyu);
  s.shenheqOn = true;
  s.shenheqlv = 15;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.enemyCryoresv, -98);
  EXPECT_EQ(s.enemyPhysicalresv, -98);
  EXPECT_DOUBLE_EQ(s.enemyCryores, 1.49);
}

// ---------------------------------------------------------------------------
// Reactions

TEST(Reactions, PercentsByMasteryAndSetBonuses) {
  struct Case {
    std::int64_t em;
    bool witch;
    bool thunderbird;
    double melt;  // vaporize and melt alike
    double superconduct;
    double overload;
    double electrocharged;
    double shattered;  // swirl alike
  };
  // EM 100: 25·100 / (900 + 12600) = 2500/13500; 16·100 / (100 + 2000) = 1600/2100.
  const double melt100 = 100 * (1 + 2500.0 / 13500);
  const double trans100 = (1 + 1600.0 / 2100) * 100;
  const Case cases[] = {
      {0, false, false, 100, 100, 100, 100, 100},
      {100, false, false, melt100, trans100, trans100, trans100, trans100},
      {0, true, false, 115, 100, 140, 100, 100},
      {0, false, true, 100, 140, 140, 140, 100},
      {0, true, true, 115, 140, 180, 140, 100},
  };
  for (const Case& c : cases) {
    S s = rebuilt(kGanyu);
    s.manualEMOn = true;
    s.manualEM = c.em;
    s.witch4pOn = c.witch;
    s.thunderbird4pOn = c.thunderbird;
    rebuild(s, kGanyu);
    SCOPED_TRACE(testing::Message()
                 << "EM " << c.em << " witch " << c.witch << " thunderbird " << c.thunderbird);
    EXPECT_DOUBLE_EQ(s.vaporizeDMGpercent, c.melt);
    EXPECT_DOUBLE_EQ(s.meltDMGpercent, c.melt);
    EXPECT_DOUBLE_EQ(s.superconductDMGpercent, c.superconduct);
    EXPECT_DOUBLE_EQ(s.overloadDMGpercent, c.overload);
    EXPECT_DOUBLE_EQ(s.electrochargedDMGpercent, c.electrocharged);
    EXPECT_DOUBLE_EQ(s.shatteredDMGpercent, c.shattered);
    EXPECT_DOUBLE_EQ(s.swirlDMGpercent, c.shattered);
  }
}

TEST(Reactions, MasteryBonusesAreRealDivisions) {
  S s = rebuilt(kGanyu);
  s.manualEMOn = true;
  s.manualEM = 100;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.allEM, 100);
  EXPECT_EQ(s.basicmeltpercent, 0.18518518518518517);
  EXPECT_DOUBLE_EQ(s.basicsuperconductpercent, 0.76190476190476186);
  EXPECT_DOUBLE_EQ(s.shatteredDMGpercent, 176.19047619047619);
}

TEST(Reactions, TransformativeDamageAtLevel90) {
  // Base 723 at level 90, EM 0, enemy type 1 (every multiplier 0.9).
  S s = rebuilt(kGanyu);
  s.level = 90;
  rebuild(s, kGanyu);
  EXPECT_DOUBLE_EQ(s.superconductDMG, 650.7);      // 723 × 0.9
  EXPECT_DOUBLE_EQ(s.overloadDMG, 2602.8);         // 723 × 4 × 0.9
  EXPECT_DOUBLE_EQ(s.electrochargedDMG, 1561.68);  // 723 × 2.4 × 0.9
  EXPECT_DOUBLE_EQ(s.shatteredDMG, 1952.1);        // 723 × 3 × 0.9
  for (double swirl :
       {s.swirlDMGonPyro, s.swirlDMGonCryo, s.swirlDMGonHydro, s.swirlDMGonElectro}) {
    EXPECT_DOUBLE_EQ(swirl, 780.84);  // 723 × 1.2 × 0.9
  }
}

TEST(Reactions, ImmuneElementZeroesOnlyItsReactions) {
  S s = rebuilt(kGanyu);
  s.level = 90;
  s.enemytype = 5;  // immune to Pyro
  rebuild(s, kGanyu);
  EXPECT_EQ(s.overloadDMG, 0.0);
  EXPECT_EQ(s.swirlDMGonPyro, 0.0);
  EXPECT_DOUBLE_EQ(s.superconductDMG, 650.7);
  EXPECT_DOUBLE_EQ(s.swirlDMGonCryo, 780.84);
}

TEST(Reactions, MasteryThatZeroesADenominatorGivesNoBonus) {
  struct Case {
    std::int64_t em;
    double melt;
    double transformative;
  };
  const Case cases[] = {
      {-1400, 0.0, 16.0 * -1400 / 600},  // 9·EM + 12600 = 0
      {-2000, 0.0, 0.0},                 // EM + 2000 = 0 as well
      {-5000, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    S s = rebuilt(kGanyu);
    s.manualEMOn = true;
    s.manualEM = c.em;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.basicmeltpercent, c.melt) << c.em;
    EXPECT_DOUBLE_EQ(s.basicsuperconductpercent, c.transformative) << c.em;
  }
}

// ---------------------------------------------------------------------------
// The default build

TEST(DefaultBuild, GanyuHeadlineValuesByHand) {
  const S s = rebuilt(kGanyu);

  // ATK: level 80 base 295 + Amos at weapon level 80 532 = 827.
  EXPECT_EQ(s.levelatk, 295);
  EXPECT_EQ(s.weaponatk, 532);
  EXPECT_EQ(s.basicatk, 827);
  // Amos ATK% 45.3 → 827 × 45.3 / 100 = 374.631 (not 827 × 0.453).
  EXPECT_EQ(s.weaponatkpercentstat, 827 * 45.3 / 100);
  EXPECT_DOUBLE_EQ(s.weaponatkpercentstat, 374.631);
  // Sands ATK% 46.6 (5 stars, level 20) → 827 × 46.6 / 100 = 385.382; goblet and
  // circlet hold other stats.
  EXPECT_EQ(s.a3percentatkMain, 827 * 46.6 / 100);
  EXPECT_EQ(s.a4percentatkMain, 0.0);
  EXPECT_EQ(s.a5percentatkMain, 0.0);
  EXPECT_EQ(s.a2atk, 311);
  // 374.631 + 311 + 385.382 = 1071.013; no Broken Pines ATK: loading Amos
  // switched its default-on passive off.
  EXPECT_FALSE(s.brokenpines2On);
  EXPECT_EQ(s.bonusatk, (827 * 45.3 / 100 + 311) + 827 * 46.6 / 100);
  EXPECT_DOUBLE_EQ(s.bonusatk, 1071.013);
  EXPECT_DOUBLE_EQ(s.allatk, 1898.013);

  // HP: 8643 + flower 4780 = 13423. DEF: 556, nothing added.
  EXPECT_EQ(s.lvlhp, 8643);
  EXPECT_EQ(s.a1hp, 4780);
  EXPECT_EQ(s.allHP, 13423.0);
  EXPECT_EQ(s.lvldef, 556);
  EXPECT_EQ(s.alldef, 556.0);

  // ER: no table row for Ganyu → 100. EM: nothing.
  EXPECT_EQ(s.baseER, 100.0);
  EXPECT_EQ(s.allER, 100.0);
  EXPECT_EQ(s.allEM, 0);

  // CRIT Rate: base 5 (no row) + Blizzard 4-piece 20 + frozen 20 = 45.
  EXPECT_EQ(s.baseCR, 5.0);
  EXPECT_EQ(s.bonusCR, 40.0);
  EXPECT_EQ(s.allCR, 45.0);
  EXPECT_EQ(s.burstCR, 0.0);
  // CRIT DMG: base 78.8 at level 80 + circlet 62.2 = 141.
  EXPECT_EQ(s.baseCD, 78.8);
  EXPECT_EQ(s.a5CD, 62.2);
  EXPECT_DOUBLE_EQ(s.allCD, 141.0);
  EXPECT_EQ(s.bonusshieldstrength, 0.0);

  // Amos at refinement 1 with one stack: (3 + 9) + (2 + 6) × 1 = 20 on normal
  // and charged; the Bloom counts 1 + 3 stacks: 20 + (6 + 18) = 44.
  EXPECT_EQ(s.bonusNormalATKDMGpercent, 20.0);
  EXPECT_EQ(s.bonusChargedATKDMGpercent, 20.0);
  EXPECT_EQ(s.bloomBonusChargedATKDMGpercent, 44.0);
  EXPECT_EQ(s.bonusPlungeATKDMGpercent, 0.0);
  EXPECT_EQ(s.bonusSkillDMGpercent, 0.0);
  EXPECT_EQ(s.bonusBurstDMGpercent, 0.0);
  EXPECT_EQ(s.bonusDMGpercent, 0.0);
  // Goblet Cryo 46.6 + Blizzard 2-piece 15. The goblet value sits in every
  // elemental Main field, but only Cryo counts; Physical has its own table.
  EXPECT_DOUBLE_EQ(s.bonusCryoDMGpercent, 61.6);
  EXPECT_EQ(s.a4PyroDMGpercentMain, 46.6);
  EXPECT_EQ(s.a4GeoDMGpercentMain, 46.6);
  EXPECT_EQ(s.a4PyroDMGpercent, 0.0);
  EXPECT_EQ(s.a4PhysicalDMGpercentMain, 58.3);
  EXPECT_EQ(s.bonusPyroDMGpercent, 0.0);
  EXPECT_EQ(s.bonusPhysicalDMGpercent, 0.0);

  // Talents at 8/8/8.
  EXPECT_EQ(s.hit6dmgpercent, 98.49);
  EXPECT_EQ(s.aimdmgpercent, 74.97);
  EXPECT_EQ(s.ganyucaimdmgpercent, 198.4);
  EXPECT_EQ(s.frostflakedmgpercent, 204.8);
  EXPECT_EQ(s.frostflakebloomdmgpercent, 348.16);
  EXPECT_EQ(s.trailoftheqilindmgpercent, 211.2);
  EXPECT_EQ(s.celestialshowerdmgpercent, 112.44);

  // Reactions at level 80 (base 538), EM 0, multipliers 0.9.
  EXPECT_DOUBLE_EQ(s.superconductDMG, 484.2);  // 538 × 0.9
  EXPECT_DOUBLE_EQ(s.overloadDMG, 1936.8);     // 2152 × 0.9
  EXPECT_DOUBLE_EQ(s.swirlDMGonCryo, 581.04);  // 645.6 × 0.9
  EXPECT_EQ(s.enemydefdebuff, 0);
}

// ---------------------------------------------------------------------------
// Stat aggregation

TEST(StatAggregation, GobletMainStatUsesItsOwnStarAndLevel) {
  S s = rebuilt(kGanyu);
  s.artifact4mainstatcat = 4;
  s.gstar = 4;
  s.glv = 8;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.a4EMmain, 82);  // 4 stars, level 8
  EXPECT_EQ(s.a4EM, 82);
  EXPECT_EQ(s.a3EMmain, 187);  // the sands keep 5 stars, level 20
  EXPECT_EQ(s.a3EM, 0);
  EXPECT_EQ(s.allEM, 82);
  EXPECT_EQ(s.a4CryoDMGpercent, 0.0);
}

TEST(StatAggregation, FlatAtkSubStatCountsOnEverySlotButThePlume) {
  for (int slot = 1; slot <= 5; ++slot) {
    S s = rebuilt(kGanyu);
    const double before = s.bonusatk;
    s.stat1atk = s.stat2atk = s.stat3atk = s.stat4atk = s.stat5atk = 50;  // all off
    bool* on[] = {&s.stat1atkOn, &s.stat2atkOn, &s.stat3atkOn, &s.stat4atkOn, &s.stat5atkOn};
    *on[slot - 1] = true;
    rebuild(s, kGanyu);
    EXPECT_NEAR(s.bonusatk - before, slot == 2 ? 0.0 : 50.0, 1e-9) << "slot " << slot;
  }
}

TEST(StatAggregation, SwitchedOffSubStatAddsNothing) {
  S s = rebuilt(kGanyu);
  s.stat3atkpercent = 10.0;
  s.stat3atkpercentOn = true;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.a3percentatk, 827 * 10.0 / 100);
  s.stat3atkpercentOn = false;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.a3percentatk, 0.0);
  EXPECT_DOUBLE_EQ(s.allatk, 1898.013);
}

TEST(StatAggregation, HuTaoC6RaisesCritRateForEveryCharacter) {
  for (int theme = 0; theme <= 9; ++theme) {
    S s = rebuilt(theme);
    const double before = s.allCR;
    s.hutaoc6On = true;
    rebuild(s, theme);
    EXPECT_NEAR(s.allCR - before, 100.0, 1e-9) << "theme " << theme;
  }
}

TEST(StatAggregation, BaseTablesFallBackToTheirDefaults) {
  S s = rebuilt(kYoimiya);
  for (std::int64_t level : {1, 50, 90}) {
    s.level = level;
    rebuild(s, kYoimiya);
    EXPECT_EQ(s.baseCD, 50.0) << level;
    EXPECT_EQ(s.baseER, 100.0) << level;
  }
  EXPECT_EQ(s.baseCR, 24.2);  // Yoimiya has a CRIT Rate row: 24.2 at level 90

  S raiden = rebuilt(kRaiden);
  raiden.level = 60;
  rebuild(raiden, kRaiden);
  EXPECT_EQ(raiden.baseER, 116.0);
}

TEST(StatAggregation, EngulfingLightningAtkFromEnergyRechargeIsCapped) {
  struct Case {
    double erSubStat;
    double expectedTerm;
  };
  // Raiden at level 80: base ER 124, base ATK 298 + manual 702 = 1000, refinement 1.
  // v = (ER − 100) × 28 / 100, capped at 80; the term is 1000 / 100 × v.
  const Case cases[] = {
      {126.0, 420.0},  // ER 250: v = 42
      {276.0, 800.0},  // ER 400: v = 84 → 80
      {0.0, 67.2},     // ER 124: v = 6.72
  };
  for (const Case& c : cases) {
    S s = rebuilt(kRaiden);
    equipment::weaponstatcontrol(s, "polearm");  // no weapon stats, no switches
    s.manualbasicatkOn = true;
    s.manualbasicatk = 702;
    s.stat1ERpercentOn = true;
    s.stat1ERpercent = c.erSubStat;
    rebuild(s, kRaiden);
    ASSERT_EQ(s.basicatk, 1000);
    const double without = s.allatk;
    s.engulfing1On = true;
    rebuild(s, kRaiden);
    EXPECT_NEAR(s.allatk - without, c.expectedTerm, 1e-9) << "ER " << s.allER;
  }
}

// ---------------------------------------------------------------------------
// Damage bonus sums

TEST(DamageBonuses, AmosFullStacksLeaveTheBloomBonusAtTheChargedBonus) {
  S s = rebuilt(kGanyu);
  s.amosstack = 5;
  rebuild(s, kGanyu);
  // 12 + 8 × 5 = 52; the Bloom takes 40 away and adds 40 back.
  EXPECT_EQ(s.bonusChargedATKDMGpercent, 52.0);
  EXPECT_EQ(s.bloomBonusChargedATKDMGpercent, 52.0);
}

TEST(DamageBonuses, RustAloneMakesTheChargedBonusNegative) {
  S s = rebuilt(kGanyu);
  equipment::weaponstatcontrol(s, "rust");
  rebuild(s, kGanyu);
  EXPECT_EQ(s.bonusChargedATKDMGpercent, -10.0);
  EXPECT_EQ(s.bonusNormalATKDMGpercent, 40.0);  // 10 × 1 + 30
}

TEST(DamageBonuses, YoimiyaStacksStayWithPyroAfterASwitch) {
  S s = rebuilt(kYoimiya);
  s.yoimiyatalentstack = 4;
  rebuild(s, kHutao);
  EXPECT_EQ(s.bonusPyroDMGpercent, 8.0);
}

TEST(DamageBonuses, GladiatorFourPieceSkipsBowsAndCatalysts) {
  const struct {
    int theme;
    double expected;
  } cases[] = {{kGanyu, 0.0}, {kYae, 0.0}, {kEula, 35.0}, {kRaiden, 35.0}, {kAyaka, 35.0}};
  for (const auto& c : cases) {
    S s = rebuilt(c.theme);
    const double before = s.bonusNormalATKDMGpercent;
    s.gladiator4pOn = true;
    rebuild(s, c.theme);
    EXPECT_EQ(s.bonusNormalATKDMGpercent - before, c.expected) << "theme " << c.theme;
  }
}

TEST(DamageBonuses, SeveredFateBurstBonusIsAQuarterOfErAtMost75) {
  const struct {
    double erSubStat;
    double expected;
  } cases[] = {{220.0, 75.0}, {100.0, 50.0}, {200.0, 75.0}, {0.0, 25.0}};
  for (const auto& c : cases) {
    S s = rebuilt(kGanyu);
    s.tsuba4pOn = true;
    s.stat1ERpercentOn = true;
    s.stat1ERpercent = c.erSubStat;
    rebuild(s, kGanyu);
    EXPECT_EQ(s.bonusBurstDMGpercent, c.expected) << "ER " << s.allER;
  }
}

TEST(DamageBonuses, MistsplitterStacksGoToTheCharactersOwnElement) {
  S s = rebuilt(kAyaka);  // Mistsplitter Reforged, both passives on, 3 stacks
  // Every element but Physical: 3 + 9 = 12; Cryo also 7 + 21 = 28.
  EXPECT_EQ(s.bonusPhysicalDMGpercent, 0.0);
  EXPECT_EQ(s.bonusPyroDMGpercent, 12.0);
  EXPECT_EQ(s.bonusGeoDMGpercent, 12.0);
  EXPECT_DOUBLE_EQ(s.bonusCryoDMGpercent, 46.6 + 15 + 12 + 28);
}

// ---------------------------------------------------------------------------
// Talent values

TEST(TalentValues, RowsAtTheSharedTalentLevels) {
  struct Case {
    int theme;
    std::int64_t normal, skill, burst, sakura;
    double S::*field;
    double expected;
  };
  const Case cases[] = {
      {kItto, 1, 8, 8, 1, &S::aratakikesagirifinalslashdmgpercent, 190.92},
      {kItto, 1, 8, 8, 1, &S::saichimonjislashdmgpercent, 90.47},
      {kYae, 8, 10, 8, 3, &S::sesshousakuradmgpercent, 170.64},
      {kYae, 8, 12, 8, 4, &S::sesshousakuradmgpercent, 237.0},
      {kYoimiya, 8, 8, 8, 1, &S::hit2dmgpercent, 108.0},
      {kRaiden, 8, 8, 1, 1, &S::musoushinsetsuhit4dmgpercent, 61.870000000000005},
      {kHutao, 10, 8, 8, 1, &S::hit1dmgpercent, 83.65},
      {kXiao, 10, 8, 8, 1, &S::hit1dmgpercent, 49.14},
      // Read for every character at the burst level.
      {kGanyu, 8, 8, 10, 1, &S::royaldescentbeholdittotheevildef2atkpercent, 103.68},
      {kGanyu, 8, 8, 10, 1, &S::baneofallevilbonusdmgpercent, 95.2},
  };
  for (const Case& c : cases) {
    S s;
    s.normalatklv = c.normal;
    s.eskilllv = c.skill;
    s.eburstlv = c.burst;
    s.yaesakuralv = c.sakura;
    rebuild(s, c.theme);
    EXPECT_EQ(s.*c.field, c.expected) << "theme " << c.theme;
  }
}

TEST(TalentValues, SixthHitIsClearedForCharactersWithoutOne) {
  for (int theme : {kYoimiya, kAyaka, kRaiden, kEula, kItto, kYae}) {
    S s = rebuilt(kGanyu);
    ASSERT_GT(s.hit6dmgpercent, 0.0);
    ASSERT_GT(s.hit6dmgexp, 0.0);
    rebuild(s, theme);
    EXPECT_EQ(s.hit6dmgpercent, 0.0) << theme;
    EXPECT_EQ(s.hit6dmgnc, 0.0) << theme;
    EXPECT_EQ(s.hit6dmgexp, 0.0) << theme;
    EXPECT_EQ(s.hit6dmgc, 0.0) << theme;
  }
}

TEST(TalentValues, HeadValuesServeTheSameRebuild) {
  // Raiden's skill from 1 to 9: the burst bonus of that rebuild counts 90 × 0.3.
  S raiden;
  raiden.eskilllv = 1;
  rebuild(raiden, kRaiden);
  EXPECT_EQ(raiden.transcendenceburstbuff, 0.22);
  raiden.eskilllv = 9;
  rebuild(raiden, kRaiden);
  EXPECT_EQ(raiden.transcendenceburstbuff, 0.3);
  EXPECT_DOUBLE_EQ(raiden.bonusBurstDMGpercent, 27.0);

  // Eula's skill from 9 to 10 with the Icetide reduction on: 25, not 24.
  S eula;
  eula.eskilllv = 9;
  eula.eulagrimheart1On = true;
  rebuild(eula, kEula);
  EXPECT_EQ(eula.enemyPhysicalresv, 10 - 24);
  eula.eskilllv = 10;
  rebuild(eula, kEula);
  EXPECT_EQ(eula.icetideresdecreasepercent, 25);
  EXPECT_EQ(eula.enemyPhysicalresv, 10 - 25);
  EXPECT_EQ(eula.enemyCryoresv, 10 - 25);

  // Another character keeps the decrease Eula's last rebuild read.
  eula.eskilllv = 1;
  rebuild(eula, kGanyu);
  EXPECT_EQ(eula.icetideresdecreasepercent, 25);
  EXPECT_EQ(eula.enemyCryoresv, 10 - 25);
}

// ---------------------------------------------------------------------------
// The rebuild driver across two rebuilds

TEST(RebuildDriver, CharacterSwitchReplacesOnlyTheWeapon) {
  S s = rebuilt(kGanyu);
  s.weaponref = 5;
  s.weaponlv = 50;
  s.level = 60;
  s.normalatklv = 10;
  s.amosstack = 4;
  s.stat1CRpercent = 3.5;
  s.stat1CRpercentOn = true;
  s.enemytype = 12;
  s.bennetqOn = true;
  rebuild(s, kGanyu);
  ASSERT_EQ(s.weapon, "amos");

  rebuild(s, kHutao);
  EXPECT_EQ(s.currentcharacter, "hutao");
  EXPECT_EQ(s.lastcharacter, "hutao");
  EXPECT_EQ(s.weapon, "homa");
  EXPECT_FALSE(s.amos1On);
  // Everything else keeps its value.
  EXPECT_EQ(s.weaponref, 5);
  EXPECT_EQ(s.weaponlv, 50);
  EXPECT_EQ(s.level, 60);
  EXPECT_EQ(s.normalatklv, 10);
  EXPECT_EQ(s.amosstack, 4);
  EXPECT_TRUE(s.stat1CRpercentOn);
  EXPECT_EQ(s.enemytype, 12);
  EXPECT_TRUE(s.bennetqOn);
  EXPECT_TRUE(s.blizzard4pOn);
  // And the new character's rows are read: Hu Tao at level 60.
  EXPECT_EQ(s.lvlhp, 10089);
  EXPECT_EQ(s.weaponatk, 308);  // Homa's base ATK at weapon level 50
}

TEST(RebuildDriver, SameCharacterAgainChangesNothing) {
  S s = rebuilt(kGanyu);
  s.amos1On = false;  // the player's choice in the weapon options
  rebuild(s, kGanyu);
  const auto first = valueFields(s);
  const LevelMap* curve = s.weaponatkmap;
  rebuild(s, kGanyu);
  EXPECT_FALSE(s.amos1On);
  EXPECT_EQ(s.weaponatkmap, curve);
  EXPECT_EQ(valueFields(s), first);
}

TEST(RebuildDriver, SwitchBetweenCharactersWithTheSameWeaponReloadsIt) {
  S s = rebuilt(kZhongli);
  ASSERT_EQ(s.weapon, "homa");
  s.dragonsbaneOn = true;  // a passive switch of another weapon
  rebuild(s, kZhongli);
  ASSERT_TRUE(s.dragonsbaneOn);
  rebuild(s, kHutao);
  EXPECT_EQ(s.weapon, "homa");
  EXPECT_FALSE(s.dragonsbaneOn);
}

TEST(RebuildDriver, ImportedWeaponSurvivesExactlyOneChange) {
  S s = rebuilt(kGanyu);
  // What the build import does before the page rebuilds with the new theme.
  s.manualset = true;
  equipment::weaponstatcontrol(s, "deathmatch");
  rebuild(s, kHutao);
  EXPECT_EQ(s.weapon, "deathmatch");
  EXPECT_EQ(s.lastcharacter, "hutao");
  EXPECT_FALSE(s.manualset);

  rebuild(s, kHutao);
  EXPECT_EQ(s.weapon, "deathmatch");
  rebuild(s, kGanyu);
  EXPECT_EQ(s.weapon, "amos");
}

TEST(RebuildDriver, FirstRebuildLoadsTheDefaultWeapon) {
  // Broken Pines' second passive starts on; only Eula's own weapon keeps it.
  EXPECT_FALSE(rebuilt(kGanyu).brokenpines2On);
  const S eula = rebuilt(kEula);
  EXPECT_EQ(eula.weapon, "brokenpines");
  EXPECT_TRUE(eula.brokenpines2On);
  const char* expected[] = {"amos",
                            "thunderingpulse",
                            "mistsplitterreforged",
                            "engulfinglightning",
                            "homa",
                            "brokenpines",
                            "redhorn",
                            "primordialjadewingedspear",
                            "homa",
                            "kagura"};
  for (int theme = 0; theme <= 9; ++theme) {
    EXPECT_EQ(rebuilt(theme).weapon, expected[theme]) << theme;
  }
}

TEST(RebuildDriver, AyakaC4AddsThirtyToTheDefReductionForEveryone) {
  for (int theme = 0; theme <= 9; ++theme) {
    S s;
    s.ayakac4On = true;
    s.enemydefinput = 10;
    rebuild(s, theme);
    EXPECT_EQ(s.enemydefdebuff, 40) << theme;
  }
}

TEST(RebuildDriver, UnknownThemeKeepsTheCurrentCharacter) {
  S s = rebuilt(kHutao);
  for (int theme : {-1, 10, std::numeric_limits<int>::max()}) {
    rebuild(s, theme);
    EXPECT_EQ(s.currentcharacter, "hutao") << theme;
    EXPECT_EQ(s.weapon, "homa") << theme;
  }
  // A fresh record keeps its default character and still loads its weapon.
  S fresh;
  fresh.brokenpines2On = true;
  rebuild(fresh, 42);
  EXPECT_EQ(fresh.currentcharacter, "ganyu");
  EXPECT_EQ(fresh.lastcharacter, "ganyu");
  EXPECT_FALSE(fresh.brokenpines2On);
}

// ---------------------------------------------------------------------------
// Values only an imported build can bring

void expectAllFinite(const S& s, const std::string& what) {
  for (const FieldInfo& f : fieldRegistry()) {
    if (f.kind != FieldKind::Double) continue;
    EXPECT_TRUE(std::isfinite(s.*(f.doubleMember))) << what << ": " << f.name;
  }
}

// Keys a table lacks read as 0, except a talent level: one outside 1..15 reads at the nearer
// end, so that no talent loses its damage.
TEST(ImportedExtremes, OutOfTableKeysReadAsZeroAndStayFinite) {
  for (int theme = 0; theme <= 9; ++theme) {
    S s;
    s.level = 85;
    s.weaponlv = 83;
    s.normalatklv = 0;
    s.eskilllv = 16;
    s.eburstlv = 16;
    s.yaesakuralv = 7;
    s.enemytype = 83;
    s.enemydefinput = 200;
    s.fstar = 3;
    s.slv = 21;
    rebuild(s, theme);
    const std::string what = "theme " + std::to_string(theme);
    expectAllFinite(s, what);
    EXPECT_EQ(s.lvlhp, 0) << what;
    EXPECT_EQ(s.basicatk, 0) << what;
    EXPECT_EQ(s.a1hp, 0) << what;
    EXPECT_EQ(s.a3atkpercentMain, 0.0) << what;
    EXPECT_EQ(s.hit1dmgpercent,
              game::talentValue(*game::talentTableFor(s.currentcharacter), "1hitDMG", 1))
        << what;
    EXPECT_EQ(s.enemydefdebuff, 200) << what;
    EXPECT_EQ(s.enemyGeoresv, 0) << what;
    EXPECT_EQ(s.enemyGeores, 1.0) << what;
    // The reaction base has every level 1 to 90 (627 at 85); resistance 0 → × 1.
    EXPECT_EQ(s.superconductDMG, 627.0) << what;
  }
  // Enemy type 0 has no row either.
  S s;
  s.enemytype = 0;
  rebuild(s, kGanyu);
  EXPECT_EQ(s.enemyPhysicalresv, 0);
  EXPECT_EQ(s.enemyPhysicalres, 1.0);
}

TEST(ImportedExtremes, DefReductionPastTheControlsCountsAsTheMostTheyReach) {
  // Level 80 against level 80: (1 − 200/100) × 180 + 100 + 80 = 0; 1000 makes it
  // negative. The rows count such a reduction as 130 %, as much as the controls give.
  S most;
  most.enemydefinput = 130;
  rebuild(most, kGanyu);
  ASSERT_GT(most.hit1dmgnc, 0.0);
  for (std::int64_t reduction : {200, 1000}) {
    S s;
    s.enemydefinput = reduction;
    rebuild(s, kGanyu);
    expectAllFinite(s, "reduction " + std::to_string(reduction));
    EXPECT_EQ(s.enemydefdebuff, reduction);
    EXPECT_EQ(s.hit1dmgnc, most.hit1dmgnc) << reduction;
  }
}

TEST(ImportedExtremes, HugeIntegersSaturateInsteadOfOverflowing) {
  for (int theme = 0; theme <= 9; ++theme) {
    for (std::int64_t huge : {kIntMax, kIntMin}) {
      S s;
      s.weaponref = huge;
      s.manualbasicatkOn = true;
      s.manualbasicatk = huge;
      s.manualEMOn = true;
      s.manualEM = huge;
      s.stat1EMOn = true;
      s.stat1EM = huge;
      s.stat1atkOn = true;
      s.stat1atk = huge;
      s.manualresdebuffOn = true;
      s.manualresdebuff = huge;
      s.enemydefinput = huge;
      s.ayakac4On = true;
      s.amosstack = huge;
      s.kazuhatOn = true;
      s.kazuhaem = huge;
      s.bennetqOn = true;
      s.bennetbasicatk = huge;
      s.huskstack = huge;
      s.husk4pOn = true;
      s.yoimiyatalentstack = huge;
      s.yaesakuralv = huge;
      s.level = huge;
      s.enemytype = huge;
      rebuild(s, theme);
      const std::string what = "theme " + std::to_string(theme) + " value " + std::to_string(huge);
      expectAllFinite(s, what);
      // Sums of huge values saturate at the int64 range (near it, double spacing
      // is 1024: −2^63 + 532 comes back as −2^63 + 1024).
      EXPECT_NEAR(static_cast<double>(s.basicatk), static_cast<double>(huge), 1024.0) << what;
      EXPECT_EQ(s.allEM, huge) << what;
      EXPECT_EQ(s.enemydefdebuff, huge) << what;
    }
  }
}

}  // namespace
}  // namespace drovank::engine
