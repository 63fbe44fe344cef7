// Term by term: the stat, damage-bonus and reaction fields under the switches, stacks,
// refinements, weapons, set effects, party buffs and manual adjustments that no default build
// reaches. Each case starts from a character's first rebuild, optionally picks a weapon, sets the
// refinement and a few inputs, rebuilds, and compares fields exactly (same kind, same bits) with
// values worked out by hand. "x % of base" is base * x / 100 and every sum adds its terms left to
// right in their fixed order, so the comments show the terms in that order.
//
// Ganyu at level 80 carries most cases: base ATK 295 + the weapon's base ATK at level 80 (A1
// curve 532, so base ATK 827), plume 311 ATK, sands ATK% 46.6 (827 * 46.6 / 100 = 385.382), goblet
// Cryo 46.6, circlet CRIT DMG 62.2, flower 4780 HP, base HP 8643, base DEF 556, base CRIT DMG 78.8,
// Blizzard 2+4 (Cryo +15, CRIT Rate +20 +20), enemy type 1.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rebuild.h"
#include "equipment/weapon_table.h"
#include "state/field_registry.h"
#include "state/state.h"
#include "theme_ids.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;
using I = std::int64_t;

using namespace drovank::test;  // theme ids

struct Expected {
  std::string_view field;
  FieldValue value;
};

struct Case {
  std::string_view name;
  int theme;
  std::string_view weapon;  // empty: the character's own weapon
  I refinement;
  void (*setup)(S&);
  std::vector<Expected> expected;
};

void keep(S&) {}

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    auto s = std::make_unique<S>();
    rebuild(*s, c.theme);
    if (!c.weapon.empty()) equipment::weaponstatcontrol(*s, c.weapon);
    s->weaponref = c.refinement;
    c.setup(*s);
    rebuild(*s, c.theme);
    for (const Expected& e : c.expected) {
      const std::optional<FieldValue> got = getField(*s, e.field);
      ASSERT_TRUE(got.has_value()) << e.field;
      EXPECT_EQ(*got, e.value) << e.field;
    }
  }
}

TEST(EngineTerms, WeaponPassivesByRefinementAndStacks) {
  runCases({
      // 12*1 + 36 = 48 % at 4 stacks: 827 * 48 / 100 = 396.96; 311 + 385.382 + 396.96.
      // Skill and burst 3*1 + 9.
      {"polarstar r1, 4 stacks",
       kGanyu,
       "polarstar",
       1,
       keep,
       {{"bonusatk", 1093.342}, {"bonusSkillDMGpercent", 12.0}, {"bonusBurstDMGpercent", 12.0}}},
      // (7.5 + 2.5*5) * 3 = 60 %: 496.2; 311 + 385.382 + 496.2. Skill and burst 3*5 + 9.
      {"polarstar r5, 3 stacks",
       kGanyu,
       "polarstar",
       5,
       [](S& s) { s.polarstarstack = 3; },
       {{"bonusatk", 1192.582}, {"bonusSkillDMGpercent", 24.0}, {"bonusBurstDMGpercent", 24.0}}},
      // HP: 4780 + 8643 * (5+15) / 100 = 6508.6, allHP 15151.6. ATK: 311 + 385.382
      // + 15151.6 * 0.8 / 100 (121.2128) + 15151.6 * 1.0 / 100 (151.516, low HP). Hu Tao's skill
      // and her low-HP Pyro bonus need Hu Tao current.
      {"homa r1 at low HP, ganyu",
       kGanyu,
       "homa",
       1,
       [](S& s) {
         s.lowhpOn = true;
         s.hutaoeOn = true;
       },
       {{"allHP", 15151.6}, {"bonusatk", 969.1108}, {"bonusPyroDMGpercent", 0.0}}},
      // Hu Tao: base ATK 94 + 532 = 626. HP: 13721 + (4780 + 13721 * 40 / 100) = 23989.4.
      // ATK: 311 + 626 * 46.6 / 100 (291.716) + 23989.4 * (0.6+1.0) / 100 (383.8304)
      // + 23989.4 * (0.8+1.0) / 100 (431.8092) + 23989.4 * 5.66 / 100 (Paramita at skill 8).
      // Pyro: 33 at low HP.
      {"homa r5, hutao with her skill at low HP",
       kHutao,
       "",
       5,
       [](S& s) {
         s.lowhpOn = true;
         s.hutaoeOn = true;
       },
       {{"basicatk", I{626}},
        {"allHP", 23989.4},
        {"bonusatk", 2776.15564},
        {"bonusPyroDMGpercent", 33.0}}},
      // Base ATK 295 + 475 = 770. HP: 8643 + (4780 + 8643 * (25+15) / 100) = 16880.2.
      // ATK: 311 + 770 * 46.6 / 100 (358.82) + 16880.2 * (0.9 + 0.3*5) / 100 (405.1248).
      // CRIT Rate: 5 + (40.2 weapon + 20 + 20).
      {"jadecutter r5",
       kGanyu,
       "jadecutter",
       5,
       keep,
       {{"basicatk", I{770}}, {"allHP", 16880.2}, {"bonusatk", 1074.9448}, {"allCR", 85.2}}},
      // Raiden: base ATK 298 + 532 = 830, base ER 124. ER: 124 + (50.3 weapon + 5*5+25) = 224.3.
      // v = (224.3 - 100) * (7*5+21) / 100 = 69.608 < 10*5+70: ATK 311 + 830 * 46.6 / 100
      // (386.78) + 830 / 100 * 69.608. Electro: (224.3 - 100) * 0.4.
      {"engulfing r5 below the cap",
       kRaiden,
       "",
       5,
       keep,
       {{"allER", 224.3},
        {"bonusatk", 1275.5264000000002},
        {"bonusElectroDMGpercent", 49.720000000000006}}},
      // ER 124 + (50.3 + 120 sub-stat + 50) = 344.3: v = 136.808 >= 120, so 830 / 100 * 120.
      {"engulfing r5 at the cap",
       kRaiden,
       "",
       5,
       [](S& s) {
         s.stat1ERpercentOn = true;
         s.stat1ERpercent = 120.0;
       },
       {{"allER", 344.3}, {"bonusatk", 1693.7800000000002}}},
      // (5+3) * 5 stacks * 2 (shield) = 80 %: 661.6; 374.631 (ATK% 45.3) + 311 + 385.382 + 661.6.
      {"unforged r5, 5 stacks shielded",
       kGanyu,
       "unforged",
       5,
       keep,
       {{"bonusatk", 1732.6129999999998}}},
      // The same passive with "memoryofdust": (1+3) * 3 * 1 = 12 %: 99.24.
      {"memoryofdust r1, 3 stacks unshielded",
       kGanyu,
       "memoryofdust",
       1,
       [](S& s) {
         s.unforgedstack = 3;
         s.unforgedshieldOn = false;
       },
       {{"bonusatk", 1170.253}}},
      // (3+3) * 5 * 2 = 60 %: 496.2. Shield strength 5*3 + 15.
      {"vortex r3, 5 stacks shielded",
       kGanyu,
       "vortex",
       3,
       keep,
       {{"bonusatk", 1567.213}, {"bonusshieldstrength", 30.0}}},
      // Base ATK 295 + 590 = 885. The per-stack share is multiplied before the base:
      // 885 * ((2.5 + 0.7*4) * 6) / 100 = 885 * 31.799999999999997 / 100 = 281.43, so
      // 311 + 412.41 + 281.43 = 1004.84 (885 * 5.3 / 100 * 6 ends in ...01). All DMG 3*4 + 9.
      {"jade winged-spear r4, 6 stacks",
       kGanyu,
       "primordialjadewingedspear",
       4,
       [](S& s) {
         s.jadespearstack = 6;
         s.jadespear2On = true;
       },
       {{"basicatk", I{885}}, {"bonusatk", 1004.84}, {"bonusDMGpercent", 21.0}}},
      // Eula: base ATK 302 + 648 = 950. 311 + 442.7 + 950 * (4*5+12) / 100 (304)
      // + 950 * (5*5+15) / 100 (380).
      {"broken pines r5, both passives",
       kEula,
       "",
       5,
       keep,
       {{"basicatk", I{950}}, {"bonusatk", 1437.7}}},
      // Base ATK 295 + 401 = 696. ATK: 311 + 324.336 + 696 * (4*5+12) / 100 (222.72)
      // + 696 * (6*5+18) / 100 (334.08). DEF: 556 * 32 / 100.
      {"deathmatch r5, both passives",
       kGanyu,
       "deathmatch",
       5,
       [](S& s) { s.deathmatch2On = true; },
       {{"basicatk", I{696}}, {"bonusatk", 1192.136}, {"bonusdef", 177.92}}},
      // Amos: 3*5+9 + (2*5+6) * 2 = 56; under 3 stacks the Bloom adds 6*5+18.
      {"amos r5, 2 stacks",
       kGanyu,
       "",
       5,
       [](S& s) { s.amosstack = 2; },
       {{"bonusNormalATKDMGpercent", 56.0},
        {"bonusChargedATKDMGpercent", 56.0},
        {"bloomBonusChargedATKDMGpercent", 104.0}}},
      // 24 + 16 * 4 = 88; from 3 stacks the Bloom takes 64 away and adds 10*5+30.
      {"amos r5, 4 stacks",
       kGanyu,
       "",
       5,
       [](S& s) { s.amosstack = 4; },
       {{"bonusNormalATKDMGpercent", 88.0}, {"bloomBonusChargedATKDMGpercent", 104.0}}},
      // One seal: 3*5+9. ATK: 311 + 385.382 + 827 * (5*5+15) / 100 (330.8).
      {"thundering pulse r5, 1 seal",
       kGanyu,
       "thunderingpulse",
       5,
       [](S& s) { s.thunderingpulsestack = 1; },
       {{"bonusNormalATKDMGpercent", 24.0}, {"bonusatk", 1027.182}}},
      {"thundering pulse r5, 3 seals",
       kGanyu,
       "thunderingpulse",
       5,
       [](S& s) { s.thunderingpulsestack = 3; },
       {{"bonusNormalATKDMGpercent", 80.0}}},
      // Skill (3*5+9) * 3; the all-DMG part only at 3 stacks.
      {"kagura r5, 3 stacks",
       kGanyu,
       "kagura",
       5,
       keep,
       {{"bonusSkillDMGpercent", 72.0}, {"bonusDMGpercent", 24.0}}},
      {"kagura r5, 2 stacks",
       kGanyu,
       "kagura",
       5,
       [](S& s) { s.kagurastack = 2; },
       {{"bonusSkillDMGpercent", 48.0}, {"bonusDMGpercent", 0.0}}},
      // Burst 4*5+12; burst-only CRIT Rate 4.5 + 1.5*5.
      {"catch r5", kGanyu, "catch", 5, keep, {{"bonusBurstDMGpercent", 32.0}, {"burstCR", 12.0}}},
      // Third song: EM 60*2 + 180 (an integer); second song: all DMG 12*2 + 36.
      {"widsith r2, third song",
       kGanyu,
       "widsith",
       2,
       [](S& s) { s.widsithsong = 3; },
       {{"bonusEM", I{300}}, {"allEM", I{300}}, {"bonusDMGpercent", 0.0}}},
      {"widsith r2, second song",
       kGanyu,
       "widsith",
       2,
       [](S& s) { s.widsithsong = 2; },
       {{"bonusEM", I{0}}, {"bonusDMGpercent", 60.0}}},
  });
}

TEST(EngineTerms, SetEffects) {
  runCases({
      // Pyro 15 + 7.5 * 3. Overloaded (1 + 0 + 0 + 0.4) * 100; Melt 100 * (1 + 0 + 0.15), which
      // is 114.99999999999999, not 115.
      {"crimson witch 2+4, 3 stacks",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.witch2pOn = true;
         s.witch4pOn = true;
         s.witchstack = 3;
       },
       {{"bonusPyroDMGpercent", 37.5},
        {"overloadDMGpercent", 140.0},
        {"meltDMGpercent", 114.99999999999999},
        {"vaporizeDMGpercent", 114.99999999999999},
        {"superconductDMGpercent", 100.0}}},
      // Physical 25 + 25 at 2 stacks; ATK 374.631 + 311 + 385.382 + 827 * 18 / 100 (148.86).
      {"pale flame 2+4, 2 stacks",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.pale2pOn = true;
         s.pale4pOn = true;
       },
       {{"bonusPhysicalDMGpercent", 50.0}, {"bonusatk", 1219.873}}},
      // One stack: Physical 25 only; ATK 827 * 9 / 100 (74.43).
      {"pale flame 2+4, 1 stack",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.pale2pOn = true;
         s.pale4pOn = true;
         s.palestack = 1;
       },
       {{"bonusPhysicalDMGpercent", 25.0}, {"bonusatk", 1145.443}}},
      // DEF 556 * 30 / 100 (166.8) + 556 * 24 / 100 (133.44); Geo 6 * 4.
      {"husk 2+4, 4 stacks",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.husk2pOn = true;
         s.husk4pOn = true;
       },
       {{"bonusdef", 300.24}, {"bonusGeoDMGpercent", 24.0}}},
      // Shield 35 + 30; normal and charged 20 (amos) + 40; HP 8643 + (4780 + 1728.6).
      {"bolide and tenacity 2+4",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.bolide2pOn = true;
         s.bolide4pOn = true;
         s.tenacity2pOn = true;
         s.tenacity4pOn = true;
       },
       {{"bonusshieldstrength", 65.0},
        {"bonusNormalATKDMGpercent", 60.0},
        {"bonusChargedATKDMGpercent", 60.0},
        {"allHP", 15151.6}}},
  });
}

// Ganyu's ATK before any party buff: 374.631 + 311 + 385.382 = 1071.013.
TEST(EngineTerms, PartyBuffsAndTheirLevelTables) {
  runCases({
      // 500 * (119 at level 13 + 20) / 100 = 695.
      {"bennet burst level 13 with constellation 1",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.bennetqOn = true;
         s.bennetc1On = true;
         s.bennetqlv = 13;
       },
       {{"bonusatk", 1766.013}}},
      // 869 * 68.74 / 100 = 597.3506.
      {"kujo skill level 8",
       kGanyu,
       "",
       1,
       [](S& s) { s.kujoeOn = true; },
       {{"bonusatk", 1668.3636}}},
      // In order: 827 * 25 / 100 (206.75), 20 % (165.4), 20 % (165.4), 48 % (396.96).
      {"resonance and party ATK buffs",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.pyro2On = true;
         s.tena4pOn = true;
         s.nob4pOn = true;
         s.dragonslayerOn = true;
       },
       {{"bonusatk", 2005.5230000000001}}},
      // DEF 412 (level 12, flat) + 556 * 25 / 100 (139); Geo 15.
      {"gorou skill level 12 and talent",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.goroue1On = true;
         s.goroue3On = true;
         s.goroutalentOn = true;
         s.gorouelv = 12;
       },
       {{"bonusdef", 551.0}, {"bonusGeoDMGpercent", 15.0}}},
      {"mona burst level 5",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.monaqOn = true;
         s.monaqlv = 5;
       },
       {{"bonusDMGpercent", 50.0}}},
      // Ganyu's burst energy 40 * 0.3 (level 9).
      {"party raiden skill on ganyu",
       kGanyu,
       "",
       1,
       [](S& s) { s.raideneOn = true; },
       {{"bonusBurstDMGpercent", 12.0}}},
      // Not while Raiden is current: only her own 90 * 0.29 (skill level 8).
      {"party raiden skill on raiden",
       kRaiden,
       "",
       1,
       [](S& s) { s.raideneOn = true; },
       {{"bonusBurstDMGpercent", 26.099999999999998}}},
      // 0.04 * 800 on Pyro, Hydro, Electro and Cryo (61.6 + 32); not Anemo, Geo or Physical.
      {"kazuha talent",
       kGanyu,
       "",
       1,
       [](S& s) { s.kazuhatOn = true; },
       {{"bonusPyroDMGpercent", 32.0},
        {"bonusHydroDMGpercent", 32.0},
        {"bonusElectroDMGpercent", 32.0},
        {"bonusCryoDMGpercent", 93.6},
        {"bonusAnemoDMGpercent", 0.0},
        {"bonusGeoDMGpercent", 0.0},
        {"bonusPhysicalDMGpercent", 0.0}}},
  });
}

TEST(EngineTerms, ManualAdjustmentsCountOnlyWhileSwitchedOn) {
  runCases({
      // Base ATK 827 + 73 = 900 (an integer). ATK: 900 * 45.3 / 100 (407.7) + 311
      // + 900 * 46.6 / 100 (419.4) + 100 flat + 900 * 10 / 100 (90). CRIT Rate 5 + (20 + 20 + 7);
      // CRIT DMG 78.8 + (62.2 + 33); EM 50; all DMG 12.
      {"every adjustment on",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.manualatkOn = true;
         s.manualatk = 100;
         s.manualbasicatkOn = true;
         s.manualbasicatk = 73;
         s.manualatkpercentOn = true;
         s.manualatkpercent = 10;
         s.manualCRpercentOn = true;
         s.manualCRpercent = 7;
         s.manualCDpercentOn = true;
         s.manualCDpercent = 33;
         s.manualEMOn = true;
         s.manualEM = 50;
         s.manualDMGpercentOn = true;
         s.manualDMGpercent = 12;
       },
       {{"basicatk", I{900}},
        {"bonusatk", 1328.1},
        {"allCR", 52.0},
        {"allCD", 174.0},
        {"allEM", I{50}},
        {"bonusDMGpercent", 12.0}}},
      {"the same values switched off",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.manualatk = 100;
         s.manualbasicatk = 73;
         s.manualatkpercent = 10;
         s.manualCRpercent = 7;
         s.manualCDpercent = 33;
         s.manualEM = 50;
         s.manualDMGpercent = 12;
       },
       {{"basicatk", I{827}},
        {"bonusatk", 1071.013},
        {"allCR", 45.0},
        {"allCD", 141.0},
        {"allEM", I{0}},
        {"bonusDMGpercent", 0.0}}},
  });
}

// Terms that apply only while their character is current, shown with that character and with
// another one holding the same switches.
TEST(EngineTerms, CharacterTermsNeedTheirCharacter) {
  runCases({
      // Bane of All Evil at burst level 8 is 86.1 on normal, charged and plunge; all DMG 25;
      // skill 30 from the second talent.
      {"xiao burst",
       kXiao,
       "",
       1,
       [](S& s) {
         s.xiaoqOn = true;
         s.xiaotalent2value = 30;
       },
       {{"bonusNormalATKDMGpercent", 86.1},
        {"bonusChargedATKDMGpercent", 86.1},
        {"bonusPlungeATKDMGpercent", 86.1},
        {"bonusDMGpercent", 25.0},
        {"bonusSkillDMGpercent", 30.0}}},
      {"xiao burst switches on ganyu",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.xiaoqOn = true;
         s.xiaotalent2value = 30;
       },
       {{"bonusNormalATKDMGpercent", 20.0},
        {"bonusPlungeATKDMGpercent", 0.0},
        {"bonusDMGpercent", 0.0},
        {"bonusSkillDMGpercent", 0.0}}},
      // Itto with redhorn r1: DEF 846 + 846 * 28 / 100 = 1082.88. Base ATK 200 + 475 = 675;
      // ATK 311 + 314.55 + 1082.88 * 92.16 / 100 (burst level 8).
      {"itto burst",
       kItto,
       "",
       1,
       [](S& s) { s.ittoqOn = true; },
       {{"alldef", 1082.88}, {"bonusatk", 1623.532208}}},
      // Physical: broken pines 18.9 at level 80 + 30.
      {"eula constellation 1",
       kEula,
       "",
       1,
       [](S& s) { s.eulac1On = true; },
       {{"bonusPhysicalDMGpercent", 48.9}}},
      {"eula constellation 1 on ganyu",
       kGanyu,
       "",
       1,
       [](S& s) { s.eulac1On = true; },
       {{"bonusPhysicalDMGpercent", 0.0}}},
      {"ganyu talent", kGanyu, "", 1, [](S& s) { s.ganyutalent1On = true; }, {{"allCR", 65.0}}},
      // Yae's own base CRIT Rate 19.4 + the two Blizzard terms, nothing from Ganyu's talent.
      {"ganyu talent on yae",
       kYae,
       "",
       1,
       [](S& s) { s.ganyutalent1On = true; },
       {{"allCR", 59.4}}},
      // A custom catalyst adds no skill bonus, so the skill sum is 0.15 * 3 alone:
      // 0.44999999999999996, where 3 * 15 / 100 would give 0.45.
      {"yae constellation 4 and her EM skill bonus",
       kYae,
       "catalyst",
       1,
       [](S& s) {
         s.yaec4On = true;
         s.manualEMOn = true;
         s.manualEM = 3;
       },
       {{"bonusElectroDMGpercent", 20.0}, {"bonusSkillDMGpercent", 0.44999999999999996}}},
      {"yae constellation 4 on ganyu",
       kGanyu,
       "",
       1,
       [](S& s) { s.yaec4On = true; },
       {{"bonusElectroDMGpercent", 0.0}}},
      // 5 per Resonant Waves stack while the party shield is up.
      {"zhongli shield strength",
       kZhongli,
       "",
       1,
       [](S& s) {
         s.zhonglieOn = true;
         s.zhongliresonantstack = 3;
       },
       {{"bonusshieldstrength", 15.0}}},
      {"zhongli shield strength on ganyu",
       kGanyu,
       "",
       1,
       [](S& s) {
         s.zhonglieOn = true;
         s.zhongliresonantstack = 3;
       },
       {{"bonusshieldstrength", 0.0}}},
  });
}

}  // namespace
}  // namespace drovank::engine
