// Damage rows behind switches, stacks, party buffs and other weapons, through the whole rebuild.
//
// The default builds pin every row that shows with no option on; these cases turn options on.
// Each starts from a character's default build (engine_golden_test.cpp shows how its stats come
// about), rebuilds once so the default weapon is loaded, changes a few inputs, rebuilds again and
// compares exact doubles worked out by hand. Where a case changes an input that also moves a
// stat or a bonus (another weapon, a manual CRIT Rate, Shenhe's pressed skill), its comment says
// what moves; every other stat is that of the default build.
//
// Every row here: L = E = 80, DEF reduction 0, RES 0.9 (enemy type 1, RES 10), so
//   D    = (1 - 0/100) * (80 + 100) * K + 100 + 80   (360 with K = 1, 252 with K = 0.4)
//   BASE = allatk * (M / 100), then plus the row's additions in their order
//   F    = 1 + B1/100 + B2/100 + ...   (left to right)
//   crit = BASE * (1 + CD/100) * F * 180 / D * 0.9
//   nc   = BASE * F * 180 / D * 0.9
//   exp  = nc * (1 + (CD/100 * CRX)/100), CRX the row's crit rate capped at 100
// Talent multipliers are read at level 8 unless a case says otherwise. Party buffs at their
// defaults: Yun Jin 2000 * (51.46 + 7.5) / 100 = 1179.2 (burst level 8, three elements),
// Shenhe 2700 * 73.05 / 100 = 1972.35 (skill level 8).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/rebuild.h"
#include "equipment/weapon_table.h"
#include "row_fields.h"
#include "state/state.h"

namespace {

using drovank::MyHomePageState;
using S = MyHomePageState;

using namespace drovank::test;  // RowFields, ROW, Triple, expectRow

struct RowCheck {
  RowFields row;
  Triple want;
};

void expectRow(const S& s, const RowCheck& check) {
  expectRow(s, check.row, check.want);
}

struct OptionCase {
  const char* name;
  int themeId;
  void (*setUp)(S&);
  std::vector<RowCheck> rows;
};

// The default build of the theme's character, then the case's inputs.
std::unique_ptr<S> rebuiltWith(int themeId, void (*setUp)(S&)) {
  auto s = std::make_unique<S>();
  drovank::rebuild(*s, themeId);
  setUp(*s);
  drovank::rebuild(*s, themeId);
  return s;
}

TEST(DamageRowOptions, SwitchesStacksBuffsAndWeaponsReachTheirRows) {
  const OptionCase cases[] = {
      // allatk 1770.1732000000002, Electro 41.720000000000006, Burst 26.099999999999998, all 0,
      // CR 45 (+ burstCR 0), CD 112.2.
      {"raiden: second constellation and 60 Resolve stacks",
       3,
       [](S& s) {
         s.raidenc2On = true;
         s.raidenresolvestack = 60;
       },
       {
           // M = 641.28 + 6.22 * 60 (the first slash takes the initial Resolve value), K 0.4
           {ROW(musounohitotachidmg), {19373.917292859827, 29155.808134024755, 41111.452495448546}},
           // M = 97.72 + 1.16 * 60 (the later hits take the per-stack value), K 0.4
           {ROW(musoushinsetsuhit4dmg),
            {3195.3748141326655, 4808.7195577882485, 6780.5853555895155}},
           // the skill ignores both: M 187.52, Electro + Skill 0 + all 0, K 1 (as by default)
           {ROW(transcendencedmg), {2116.932513116314, 3185.771738988741, 4492.130792832818}},
       }},
      // Normal attack level 7. allatk 1300.55, alldef 1082.88, CR 59.4, CD 192.60000000000002,
      // every bonus 0, Physical RES (burst off). Redhorn r1: 1082.88 * 40 / 100 =
      // 433.15200000000004; talent: 0.35 * 1082.88 = 379.00800000000004.
      {"itto: Kesagiri talent, sixth constellation, Yun Jin",
       6,
       [](S& s) {
         s.normalatklv = 7;
         s.ittotalent2On = true;
         s.ittoc6On = true;
         s.yunjinqOn = true;
       },
       {
           // BASE = 1300.55 * (125.3 / 100) + Redhorn + Yun Jin; CD unchanged on hits
           {ROW(ittohit1dmg), {1458.8735174999997, 3127.8890119547696, 4268.663912204999}},
           // M 129.41, no addition, CD unchanged
           {ROW(ittoplungedmg), {757.36878975, 1623.8320094507492, 2216.0610788085005}},
           // BASE = 1300.55 * (301.92 / 100) + talent + Redhorn (the other order differs in the
           // last bit); CD 192.6 + 70 in crit and expectation only
           {ROW(aratakikesagirifinalslashdmg),
            {2132.4512520000003, 5458.742542724689, 7732.268239752002}},
           // M 143.07 + Redhorn, no talent share; CD + 70
           {ROW(saichimonjislashdmg), {1032.23199825, 2642.352887328273, 3742.8732256545004}},
       }},
      // allatk 1530.712, CR 59.4, CD 172.5, Electro 0, Skill 36, Burst 0, all 12.
      {"yae: sixth constellation, totem level 3",
       9,
       [](S& s) {
         s.yaec6On = true;
         s.yaesakuralv = 3;
       },
       {
           // "Sesshou Sakura LV3 DMG" at 8 = 151.68; K 0.4
           {ROW(sesshousakuradmg), {2209.0115977508576, 4472.475331386275, 6019.556603871087}},
           // M 416, K stays 1
           {ROW(tenkokenshindmg), {3209.3520076800005, 6497.814542349314, 8745.484220928001}},
       }},
      // allatk 2045.7, Physical 18.9, Cryo 61.6, Burst 0, all 0, CR 45, CD 141.
      {"eula: fourth constellation, 30 Lightfall stacks",
       5,
       [](S& s) {
         s.eulac4On = true;
         s.eulalightfallstack = 30;
       },
       {
           // M = 627.4 + 128.18 * 30; F = 1 + 18.9/100 + 0/100 + 0/100 + 25/100
           {ROW(lightfallsworddmg), {59250.870069480006, 96845.54712856507, 142794.59686744682}},
           // M = 627.4 / 2 whatever the stacks; the same F
           {ROW(roilingrimedmg), {4155.562050795001, 6792.266172024429, 10014.904542415952}},
           // the Cryo burst keeps its default: M 446.74, Cryo 61.6, no 25
           {ROW(glacialilluminationdmg),
            {6645.851842896002, 10862.644837213516, 16016.502941379365}},
       }},
      // "catch" r5 instead of "homa": basicatk = 94 + 449 = 543; allatk = 543 + (311 +
      // 543 * 46.6 / 100) = 1107.038; allHP = 13721 + 4780 = 18501; CR 5 + 40 + 50 (manual) =
      // 95; burstCR 4.5 + 1.5 * 5 = 12; CD 78.8 + 62.2 = 141; Pyro, Physical, Normal, Skill, all 0.
      {"hutao: burst crit rate over the cap, second constellation",
       4,
       [](S& s) {
         drovank::equipment::weaponstatcontrol(s, "catch");
         s.weaponref = 5;
         s.manualCRpercentOn = true;
         s.manualCRpercent = 50;
         s.hutaoc2On = true;
       },
       {
           // BASE = 1107.038 * (102.4 / 100) + 0.1 * 18501; CRX = 95 + 12, capped at 100
           {ROW(bloodblossomdmg), {1342.6681104000002, 3235.8301460640005, 3235.8301460640005}},
           // hits take allCR alone: M 74.06, CRX 95
           {ROW(hutaohit1dmg), {368.94255426000007, 863.1411056912702, 889.1515557666003}},
       }},
      // allatk 2045.7, Physical 18.9, all 0, CD 141; CR 5 + 40 + 60 (manual) = 105.
      {"eula: CRIT Rate above 100",
       5,
       [](S& s) {
         s.manualCRpercentOn = true;
         s.manualCRpercent = 60;
       },
       {
           // nc = 2045.7 * (125 / 100) * 1.189 * 180 / 360 * 0.9; exp = nc * (1 + (1.41 * 100)
           // / 100), which is not the crit value in the last bit: the expectation multiplies the
           // crit factor in after the other factors, the crit value before them.
           {ROW(echoingballaddmg), {1368.18973125, 3297.3372523125004, 3297.3372523125}},
       }},
      // allatk 1579.068, allHP 20338, CR 45, CD 172.5, Physical 0.
      {"zhongli: Yun Jin on a generic hit",
       8,
       [](S& s) { s.yunjinqOn = true; },
       {
           // BASE = 1579.068 * (52.59 / 100) + 20338 * 1.39 / 100 + 1179.2 (in this order)
           {ROW(hit1dmg), {1031.5485275400001, 1832.2880720429253, 2810.9697375465007}},
       }},
      // allatk 1618.672, Cryo 101.6, Normal 0, Charged 0, all 0, CR 45, CD 181.2. The pressed
      // skill also adds 15 to the skill and burst bonuses, which these rows do not read.
      {"ayaka: Shenhe's pressed skill and Yun Jin",
       2,
       [](S& s) {
         s.shenheepressOn = true;
         s.yunjinqOn = true;
       },
       {
           // BASE = 1618.672 * (78.16 / 100) + 1972.35 + 1179.2 (in this order)
           {ROW(cyrohit1dmg), {4006.83390073344, 7274.006263391486, 11267.216928862432}},
           // M 94.23 + Shenhe only: no Yun Jin on charged attacks
           {ROW(cyrochargedatkdmg), {3173.04506034432, 5760.346002549079, 8922.602709688228}},
       }},
      // "skywardatlas" r3 on Yae (base ATK 590, ATK% 30.2 at level 80): basicatk 890; allatk =
      // 890 + (890 * 30.2 / 100 + 311 + 890 * 46.6 / 100) = 1884.52; all 3r + 9 = 18 (no
      // Kagura any more); Physical 0; CR 59.4; CD 50 + 62.2 = 112.2.
      {"yae with skywardatlas r3",
       9,
       [](S& s) {
         drovank::equipment::weaponstatcontrol(s, "skywardatlas");
         s.weaponref = 3;
       },
       {
           // P = 40 * 3 + 120 = 240; F = 1 + 0/100 + 18/100 + (-18)/100 = 1
           {ROW(atlasdmg), {2035.2816, 3391.7316573888, 4318.8675552}},
           // P = 15 * 3 + 25 = 70; F = 1 + 0/100 + 18/100
           {ROW(blackwingdmg), {700.476084, 1167.3209787513122, 1486.4102502479996}},
       }},
  };
  for (const OptionCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    const std::unique_ptr<S> s = rebuiltWith(tc.themeId, tc.setUp);
    for (const RowCheck& check : tc.rows) expectRow(*s, check);
  }
}

TEST(DamageRowOptions, RowsWhoseConditionGoesOffKeepTheirLastValues) {
  // Back from "skywardatlas" r3 to "kagura": the atlas row keeps its value, while the
  // unconditional proc rows follow the new stats (allatk 1530.712, all 3 * 3 + 9 = 18 from
  // Kagura's Verity, CD 172.5): echoingballad = 1530.712 * 1.25 * (1 + 0 + 0.18) * 0.5 * 0.9.
  {
    const std::unique_ptr<S> s = rebuiltWith(9, [](S& st) {
      drovank::equipment::weaponstatcontrol(st, "skywardatlas");
      st.weaponref = 3;
    });
    drovank::equipment::weaponstatcontrol(*s, "kagura");
    drovank::rebuild(*s, 9);
    ASSERT_EQ(s->weapon, "kagura");
    expectRow(*s, {ROW(atlasdmg), {2035.2816, 3391.7316573888, 4318.8675552}});
    expectRow(*s,
              {ROW(echoingballaddmg), {1016.0100899999999, 2057.0648287185, 2768.6274952500003}});
  }
  // Raiden's Musou rows after a switch to Yae: unchanged, although Yae's stats differ.
  {
    const std::unique_ptr<S> s = rebuiltWith(3, [](S& st) {
      st.raidenc2On = true;
      st.raidenresolvestack = 60;
    });
    drovank::rebuild(*s, 9);
    ASSERT_EQ(s->currentcharacter, "yae");
    expectRow(*s, {ROW(musounohitotachidmg),
                   {19373.917292859827, 29155.808134024755, 41111.452495448546}});
  }
}

}  // namespace
