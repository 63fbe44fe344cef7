// Golden values of the whole rebuild for the default build of each character, worked out by hand
// (stage by stage, keeping the defined operation order) rather than taken from the engine.
//
// The default build: level 80, talents 8/8/8, the character's own weapon at level 80 refinement 1,
// five 5-star level-20 artifacts (flower 4780 HP, plume 311 ATK, sands ATK% 46.6, goblet Cryo
// 46.6, circlet CRIT DMG 62.2), no sub-stats, Blizzard twice (Cryo +15, CRIT Rate +20 +20), enemy
// type 1 at level 80 (every RES 10 -> multiplier 1 - 10/100 = 0.9) with no DEF reduction.
//
// Shared by every damage row below (L = E = 80, DEF reduction 0, K = 1):
//   D     = (1 - 0/100) * (80 + 100) * 1 + 100 + 80 = 360, so (L + 100) / D = 180 / 360
//   F     = 1 + B1/100 + B2/100 + B3/100 (each bonus divided on its own, summed after the 1)
//   crit  = BASE * (1 + CD/100) * F * 180 / 360 * RES
//   nc    = BASE * F * 180 / 360 * RES
//   exp   = nc * (1 + (CD/100 * CR)/100), CR capped at 100
//   BASE  = allatk * (M / 100), then plus the row's additions
// M is the talent multiplier read at level 8 (N = normal, S = skill, B = burst). The stat sums add
// their terms left to right in the listed order; every "x % of base" is base * x / 100.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/rebuild.h"
#include "state/field_registry.h"
#include "state/state.h"

namespace drovank {
namespace {

struct Expected {
  std::string_view field;
  FieldValue value;  // compared exactly: same type, same bits
};

struct CharacterGoldens {
  int themeId;
  std::string_view character;
  std::vector<Expected> values;
};

std::string describe(const FieldValue& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>) {
          return x ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return "\"" + x + "\"";
        } else if constexpr (std::is_same_v<T, double>) {
          char buf[64];
          auto res = std::to_chars(buf, buf + sizeof buf, x);
          return std::string(buf, res.ptr) + " (double)";
        } else {
          return std::to_string(x) + " (int)";
        }
      },
      v);
}

void expectField(const MyHomePageState& s, const Expected& e) {
  std::optional<FieldValue> got = getField(s, e.field);
  ASSERT_TRUE(got.has_value()) << e.field << " is not a value field";
  EXPECT_TRUE(*got == e.value) << e.field << ": engine " << describe(*got) << ", expected "
                               << describe(e.value);
}

void checkGoldens(const std::vector<CharacterGoldens>& table) {
  for (const CharacterGoldens& c : table) {
    SCOPED_TRACE(std::string(c.character));
    auto s = std::make_unique<MyHomePageState>();
    rebuild(*s, c.themeId);
    ASSERT_EQ(s->currentcharacter, c.character);
    for (const Expected& e : c.values) expectField(*s, e);
  }
}

const std::vector<CharacterGoldens>& defaultBuildGoldens() {
  static const std::vector<CharacterGoldens> table{
      {0,
       "ganyu",
       {
           // amos at 80: base ATK 532, ATK% 45.3; amos1On and amos2On on (amosstack 1).
           {"weapon", std::string("amos")},
           {"brokenpines2On", false},
           // basicatk = 295 + 532 = 827; bonusatk = 827*45.3/100 (374.631) + 311 (plume)
           //   + 827*46.6/100 (sands, 385.38200000000006) = 1071.013; allatk = 827 + 1071.013
           {"basicatk", std::int64_t{827}},
           {"allatk", 1898.013},
           // allHP = 8643 + 4780 (flower); alldef = 556; no EM; baseER 100
           {"allHP", 13423.0},
           {"alldef", 556.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 5.0 + (20 + 20) blizzard 4-piece; allCD = 78.8 (ganyu at 80) + 62.2 (circlet)
           {"allCR", 45.0},
           {"allCD", 141.0},
           // Normal = Charged = 12 + 8*1 (amos) = 20; Bloom charged = 20 + 24 (amosstack 1 < 3)
           {"bonusNormalATKDMGpercent", 20.0},
           {"bonusChargedATKDMGpercent", 20.0},
           {"bloomBonusChargedATKDMGpercent", 44.0},
           // Cryo = 46.6 (goblet code 8) + 15 (blizzard 2-piece)
           {"bonusCryoDMGpercent", 61.6},
           {"enemyCryoresv", std::int64_t{10}},
           {"enemyCryores", 0.9},
           // Rows: BASE = allatk*(M/100); F = 1 + Cryo/100 + kind/100 + all/100; DEF = 180/360;
           // RES 0.9; expectation crit rate 45.0 (burst rows + burstCR 0).
           // ganyucaim: M 198.4 (N8), Cryo + Charged 20
           {"ganyucaimdmgnc", 3077.2955476224},
           {"ganyucaimdmgexp", 5029.839572588813},
           {"ganyucaimdmgc", 7416.282269769984},
           // frostflake: M 204.8, Cryo + Charged 20; bloom: M 348.16, Cryo + Bloom 44; all = bloom
           // + flake
           {"frostflakedmgnc", 3176.5631459328},
           {"frostflakedmgexp", 5192.092462027162},
           {"frostflakedmgc", 7655.517181698047},
           {"frostflakebloomdmgnc", 6113.8345306521605},
           {"frostflakebloomdmgexp", 9993.062540350957},
           {"frostflakebloomdmgc", 14734.341218871707},
           {"frostflakealldmgnc", 9290.39767658496},
           {"frostflakealldmgexp", 15185.155002378118},
           {"frostflakealldmgc", 22389.858400569756},
           // trailoftheqilin: M 211.2 (S8), Cryo + Skill 0; hp = allHP*192/100
           {"trailoftheqilindmgnc", 2915.0564332032004},
           {"trailoftheqilindmgexp", 4764.659740070631},
           {"trailoftheqilindmgc", 7025.286004019712},
           {"trailoftheqilinhp", 25772.16},
           // celestialshower: M 112.44 (B8), Cryo + Burst 0, crit rate allCR + burstCR 0
           {"celestialshowerdmgnc", 1551.9362942678404},
           {"celestialshowerdmgexp", 2536.639872980785},
           {"celestialshowerdmgc", 3740.1664691854953},
           // generic Physical hit 6: M 98.49, Physical 0 + Normal 20
           {"hit6dmgnc", 1009.4506219979999},
           {"hit6dmgexp", 1649.9470416557308},
           {"hit6dmgc", 2432.77599901518},
           // Superconduct at EM 0: reaction base 538 (level 80) * 100/100 * 0.9
           {"superconductDMG", 484.2},
       }},
      {1,
       "yoimiya",
       {
           // thunderingpulse at 80: base ATK 532, CRIT DMG 60.3; pulse 1 and 2 on (stack 2).
           {"weapon", std::string("thunderingpulse")},
           {"brokenpines2On", false},
           {"amos1On", false},
           // basicatk = 285 + 532 = 817; bonusatk = 311 + 817*46.6/100 (380.722) + 817*20/100
           // (pulse, 163.4)
           {"basicatk", std::int64_t{817}},
           {"allatk", 1672.1219999999998},
           {"allHP", 13748.0},
           {"alldef", 542.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 19.4 (yoimiya at 80) + 40; allCD = 50.0 + (60.3 + 62.2)
           {"allCR", 59.4},
           {"allCD", 172.5},
           // Normal = 6r+18 = 24 (stack 2); Charged 0; Pyro 0 (goblet is Cryo, talent stack 0)
           {"bonusNormalATKDMGpercent", 24.0},
           {"bonusChargedATKDMGpercent", 0.0},
           {"bonusPyroDMGpercent", 0.0},
           // yoimiyacaim: M 198.4 (N8); kindlingarrow: M 26.24; Pyro, Charged and all bonuses 0
           {"yoimiyacaimdmgnc", 1492.8705215999998},
           {"yoimiyacaimdmgexp", 3022.54030155744},
           {"yoimiyacaimdmgc", 4068.07217136},
           {"kindlingarrowdmgnc", 197.44416575999995},
           {"kindlingarrowdmgexp", 399.75533020598397},
           {"kindlingarrowdmgc", 538.0353516959999},
           // Teika hit k: BASE = allatk*(hit/100)*(155.84/100) (S8), Pyro + Normal 24; hits at N8
           // 56.29, 108, 140.4, 73.32, 167.22; total = 2*h1 + h2 + h3 + 2*h4 + h5
           {"teikafiredancehit1dmgnc", 818.4880593768154},
           {"teikafiredancehit1dmgexp", 1657.1518494172694},
           {"teikafiredancehit1dmgc", 2230.3799618018215},
           {"teikafiredancehit5dmgnc", 2431.472255977812},
           {"teikafiredancehit5dmgexp", 4922.880303065478},
           {"teikafiredancehit5dmgc", 6625.761897539539},
           {"teikafiredanceallhitdmgnc", 9812.550754838338},
           {"teikafiredanceallhitdmgexp", 19866.980885783443},
           {"teikafiredanceallhitdmgc", 26739.200806934467},
           // ryukinsaxifrage: M 203.52 (B8); aurousblaze: M 195.2; Pyro + Burst 0
           {"ryukinsaxifragedmgnc", 1531.39621248},
           {"ryukinsaxifragedmgexp", 3100.5413415976327},
           {"ryukinsaxifragedmgc", 4173.054679008001},
           {"aurousblazedmgnc", 1468.7919648},
           {"aurousblazedmgexp", 2973.7896515323205},
           {"aurousblazedmgc", 4002.45810408},
           // no sixth hit: hit6 stays 0
           {"hit6dmgpercent", 0.0},
           {"hit6dmgc", 0.0},
       }},
      {2,
       "ayaka",
       {
           // mistsplitterreforged at 80: base ATK 590, CRIT DMG 40.2; mistsplitter 1 and 2 on
           // (stack 3).
           {"weapon", std::string("mistsplitterreforged")},
           {"brokenpines2On", false},
           // basicatk = 302 + 590 = 892; bonusatk = 311 + 892*46.6/100 (415.672)
           {"basicatk", std::int64_t{892}},
           {"allatk", 1618.672},
           {"allHP", 16125.0},
           {"alldef", 692.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 5.0 + 40; allCD = 78.8 + (40.2 + 62.2)
           {"allCR", 45.0},
           {"allCD", 181.2},
           // Cryo = 46.6 + 15 (blizzard) + 12 (mistsplitter 1) + 28 (stack 3, her element); Electro
           // = 12
           {"bonusCryoDMGpercent", 101.6},
           {"bonusElectroDMGpercent", 12.0},
           {"bonusPhysicalDMGpercent", 0.0},
           {"bonusNormalATKDMGpercent", 0.0},
           // cyrohit1: M 78.16 (N8), Cryo + Normal 0; cyrochargedatk: M 94.23
           {"cyrohit1dmgnc", 1147.74774073344},
           {"cyrohit1dmgexp", 2083.621248527487},
           {"cyrohit1dmgc", 3227.466646942433},
           {"cyrochargedatkdmgnc", 1383.72914034432},
           {"cyrochargedatkdmgexp", 2512.0218813810784},
           {"cyrochargedatkdmgc", 3891.0463426482274},
           // hyouka: M 382.72 (S8); soumetsu cutting 179.68 and bloom 269.52 (B8), crit rate +
           // burstCR 0
           {"hyoukadmgnc", 5620.0871972044815},
           {"hyoukadmgexp", 10202.706297805014},
           {"hyoukadmgc", 15803.685198538999},
           {"soumetsucuttingdmgnc", 2638.52755955712},
           {"soumetsucuttingdmgexp", 4789.982931619996},
           {"soumetsucuttingdmgc", 7419.539497474621},
           {"soumetsubloomdmgnc", 3957.79133933568},
           {"soumetsubloomdmgexp", 7184.974397429993},
           {"soumetsubloomdmgc", 11129.309246211933},
           // combo from the Physical generic hits (M 78.16, 83.22, 107.04, 38.71, 133.64):
           // h1 + h2 + h3 + 3*h4 + h5
           {"natkalldmgnc", 3774.50839656},
           {"natkalldmgexp", 6852.242543115023},
           {"natkalldmgc", 10613.917611126719},
           {"hit6dmgnc", 0.0},
       }},
      {3,
       "raiden",
       {
           // engulfinglightning at 80: base ATK 532, ER 50.3; engulfing 1 and 2 on.
           {"weapon", std::string("engulfinglightning")},
           {"brokenpines2On", false},
           // allER = 124.0 (raiden at 80) + (50.3 + 30) = 204.3
           {"allER", 204.3},
           // v = (204.3 - 100)*28/100 = 29.204000000000004 < 80; engulfing ATK = 830/100*v
           // basicatk = 298 + 532 = 830; bonusatk = 311 + 830*46.6/100 (386.78) +
           // 242.39320000000006
           {"basicatk", std::int64_t{830}},
           {"allatk", 1770.1732000000002},
           {"allHP", 16168.0},
           {"alldef", 696.0},
           {"allEM", std::int64_t{0}},
           // allCR = 5.0 + 40; allCD = 50.0 + 62.2
           {"allCR", 45.0},
           {"allCD", 112.2},
           // Electro = (204.3 - 100)*0.4; Burst = 90*0.29 (transcendencebuff at S8)
           {"transcendenceburstbuff", 0.29},
           {"bonusElectroDMGpercent", 41.720000000000006},
           {"bonusBurstDMGpercent", 26.099999999999998},
           {"bonusSkillDMGpercent", 0.0},
           // transcendence: M 187.52 (S8), Electro + Skill 0; transcendenceco: M 67.2
           {"transcendencedmgnc", 2116.932513116314},
           {"transcendencedmgexp", 3185.771738988741},
           {"transcendencedmgc", 4492.130792832818},
           {"transcendencecodmgnc", 758.6276924136962},
           {"transcendencecodmgexp", 1141.6588143133715},
           {"transcendencecodmgc", 1609.807963301863},
           // musounohitotachi: M 641.28 + 6.22*0 stacks (B8), Electro + Burst, K 1, crit rate 45.0
           // + 0
           {"musounohitotachidmgnc", 8572.740691877223},
           {"musounohitotachidmgexp", 12901.117467206033},
           {"musounohitotachidmgc", 18191.355748163467},
           // musoushinsetsuhit1: M 70.66 + 1.16*0
           {"musoushinsetsuhit1dmgnc", 944.5949620883929},
           {"musoushinsetsuhit1dmgexp", 1421.5209584468225},
           {"musoushinsetsuhit1dmgc", 2004.43050955157},
           // restoration: (204.3 - 100)*0.6; value = (1 + pct/100)*2.3 (B8)
           {"musouisshinenergyrestorationpercent", 62.580000000000005},
           {"musouisshinenergyrestorationvalue", 3.7393399999999994},
           // combo from Physical hits (M 67.77, 67.91, 85.26, 49.54, 117.87): h1 + h2 + h3 + 2*h4 +
           // h5
           {"natkalldmgnc", 3488.1351414660003},
           {"natkalldmgexp", 5249.294574392185},
           {"natkalldmgc", 7401.822770190853},
       }},
      {4,
       "hutao",
       {
           // homa at 80: base ATK 532, CRIT DMG 60.3; HP +20% of base HP, ATK + 0.8% of allHP.
           {"weapon", std::string("homa")},
           {"brokenpines2On", false},
           // allHP = 13721 + (4780 + 13721*20/100 (2744.2)) = 21245.2
           {"allHP", 21245.2},
           // basicatk = 94 + 532 = 626; bonusatk = 311 + 626*46.6/100 (291.716) + 21245.2*0.8/100
           // (169.9616)
           {"basicatk", std::int64_t{626}},
           {"allatk", 1398.6776},
           {"alldef", 773.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 5.0 + 40; allCD = 78.8 + (60.3 + 62.2)
           {"allCR", 45.0},
           {"allCD", 201.3},
           {"bonusPyroDMGpercent", 0.0},
           {"bonusPhysicalDMGpercent", 0.0},
           // hutaoeOn off: her own rows are Physical. hutaohit1: M 74.06 (N8); charged: M 214.76
           {"hutaohit1dmgnc", 466.1372837520001},
           {"hutaohit1dmgexp", 888.3877422387494},
           {"hutaohit1dmgc", 1404.4716359447762},
           {"hutaochargedatkdmgnc", 1351.710006192},
           {"hutaochargedatkdmgexp", 2576.1565153010233},
           {"hutaochargedatkdmgc", 4072.7022486564956},
           // bloodblossom: M 102.4 (S8), Pyro + Skill 0, crit rate 45.0 + burstCR 0
           {"bloodblossomdmgnc", 644.51063808},
           {"bloodblossomdmgexp", 1228.3405995847681},
           {"bloodblossomdmgc", 1941.91055253504},
           // spiritsoother: M 446.74 (B8, lowhpOn off), Pyro + Burst 0
           {"spiritsootherdmgnc", 2811.8035396080004},
           {"spiritsootherdmgexp", 5358.8757759619075},
           {"spiritsootherdmgc", 8471.964064838905},
           // generic hit 6: M 135.78
           {"hit6dmgnc", 854.606000376},
           {"hit6dmgexp", 1628.7508458165996},
           {"hit6dmgc", 2574.9278791328884},
       }},
      {5,
       "eula",
       {
           // brokenpines at 80: base ATK 648, Physical 18.9; ATK +16% and (brokenpines2On) +20% of
           // base.
           {"weapon", std::string("brokenpines")},
           {"brokenpines2On", true},
           // basicatk = 302 + 648 = 950; bonusatk = 311 + 950*46.6/100 (442.7) + 950*16/100 +
           // 950*20/100
           {"basicatk", std::int64_t{950}},
           {"allatk", 2045.7},
           {"allHP", 16449.0},
           {"alldef", 662.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 5.0 + 40; allCD = 78.8 + 62.2
           {"allCR", 45.0},
           {"allCD", 141.0},
           // Physical = 18.9 (weapon); Cryo = 46.6 + 15; Icetide decrease at S8 = 23 (switch off)
           {"bonusPhysicalDMGpercent", 18.9},
           {"bonusCryoDMGpercent", 61.6},
           {"icetideresdecreasepercent", std::int64_t{23}},
           {"enemyPhysicalresv", std::int64_t{10}},
           // icetidevortex press M 234.24, hold M 392.96 (S8), Cryo + Skill 0
           {"icetidevortexpressdmgnc", 3484.631632896},
           {"icetidevortexpressdmgexp", 5695.630403968513},
           {"icetidevortexpressdmgc", 8397.962235279361},
           {"icetidevortexholddmgnc", 5845.802793984},
           {"icetidevortexholddmgexp", 9554.96466676685},
           {"icetidevortexholddmgc", 14088.38473350144},
           // glacialillumination: M 446.74 (B8), Cryo + Burst 0, crit rate allCR alone
           {"glacialilluminationdmgnc", 6645.851842896002},
           {"glacialilluminationdmgexp", 10862.644837213516},
           {"glacialilluminationdmgc", 16016.502941379365},
           // lightfallsword: M 627.4 + 128.18*0 stacks, Physical + Burst; roilingrime: M 627.4/2
           {"lightfallsworddmgnc", 6867.217899090001},
           {"lightfallsworddmgexp", 11224.467656062607},
           {"lightfallsworddmgc", 16549.995136806905},
           {"roilingrimedmgnc", 3433.6089495450005},
           {"roilingrimedmgexp", 5612.233828031303},
           {"roilingrimedmgc", 8274.997568403453},
           // combo from Physical hits (M 153.38, 159.91, 97.09, 192.54, 122.79; Physical 18.9):
           // h1 + h2 + 2*h3 + h4 + 2*h5
           {"natkalldmgnc", 10349.9722237815},
           {"natkalldmgexp", 16917.029599770864},
           {"natkalldmgc", 24943.43305931342},
           // generic spinning charged: M 117.6 (N8), Physical + Charged 0
           {"chargedattackspinningdmgnc", 1287.19289916},
           {"chargedattackspinningdmgexp", 2103.91679367702},
           {"chargedattackspinningdmgc", 3102.1348869756007},
           // weapon proc computed for everyone: echoingballad 125% of ATK, Physical + all
           {"echoingballaddmgnc", 1368.18973125},
           {"echoingballaddmgexp", 2236.306115728125},
           {"echoingballaddmgc", 3297.3372523125},
       }},
      {6,
       "itto",
       {
           // redhorn at 80: base ATK 475, CRIT DMG 80.4; DEF +28% of base DEF; rows add 40% of
           // alldef.
           {"weapon", std::string("redhorn")},
           {"brokenpines2On", false},
           // alldef = 846 + 846*28/100 (236.88) = 1082.88
           {"alldef", 1082.88},
           // basicatk = 200 + 475 = 675; bonusatk = 311 + 675*46.6/100 (314.55); ittoqOn off
           {"basicatk", std::int64_t{675}},
           {"allatk", 1300.55},
           {"allHP", 16125.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 19.4 + 40; allCD = 50.0 + (80.4 + 62.2)
           {"allCR", 59.4},
           {"allCD", 192.60000000000002},
           {"bonusGeoDMGpercent", 0.0},
           {"bonusPhysicalDMGpercent", 0.0},
           // read at the head for every character: Itto B8 92.16
           {"royaldescentbeholdittotheevildef2atkpercent", 92.16},
           // Redhorn addition = 1082.88*40/100 = 433.15200000000004; Physical rows (ittoqOn off)
           // ittohit1: M 135.43 (N8) + Redhorn
           {"ittohit1dmgnc", 987.51908925},
           {"ittohit1dmgexp", 2117.284378191927},
           {"ittohit1dmgc", 2889.4808551455008},
           // Kesagiri combo M 155.82, final M 326.34, Saichimonji M 154.64, each + Redhorn
           {"aratakikesagiricomboslashdmgnc", 1106.8510545000001},
           {"aratakikesagiricomboslashdmgexp", 2373.1373622943984},
           {"aratakikesagiricomboslashdmgc", 3238.6461854670006},
           {"aratakikesagirifinalslashdmgnc", 2104.8150915},
           {"aratakikesagirifinalslashdmgexp", 4512.816168040026},
           {"aratakikesagirifinalslashdmgc", 6158.688957729001},
           {"saichimonjislashdmgnc", 1099.9451339999998},
           {"saichimonjislashdmgexp", 2358.330764881896},
           {"saichimonjislashdmgc", 3218.4394620839994},
           // ittoplunge: M 139.88, no Redhorn; Akaushi: M 491.52 (S8), Geo + Skill 0
           {"ittoplungedmgnc", 818.644203},
           {"ittoplungedmgexp", 1755.209191576932},
           {"ittoplungedmgc", 2395.352937978},
           {"masatsuzetsugiakaushiburstdmgnc", 2876.608512},
           {"masatsuzetsugiakaushiburstdmgexp", 6167.575220502527},
           {"masatsuzetsugiakaushiburstdmgc", 8416.956506112},
           // generic hit 1 carries the Redhorn addition too
           {"hit1dmgnc", 987.51908925},
           {"hit1dmgexp", 2117.284378191927},
           {"hit1dmgc", 2889.4808551455008},
       }},
      {7,
       "xiao",
       {
           // primordialjadewingedspear at 80: base ATK 590, CRIT Rate 20.1; jadespear1On (1 stack).
           {"weapon", std::string("primordialjadewingedspear")},
           {"brokenpines2On", false},
           {"jadespear2On", false},
           // basicatk = 308 + 590 = 898; bonusatk = 311 + 898*46.6/100 (418.468) + 898*3.2/100
           // (28.736000000000004)
           {"basicatk", std::int64_t{898}},
           {"allatk", 1656.2040000000002},
           {"allHP", 16016.0},
           {"alldef", 705.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 19.4 + (20.1 + 20 + 20) = 79.5; allCD = 50.0 + 62.2
           {"allCR", 79.5},
           {"allCD", 112.2},
           {"bonusAnemoDMGpercent", 0.0},
           {"bonusSkillDMGpercent", 0.0},
           {"bonusDMGpercent", 0.0},
           // read at the head for every character: Xiao B8 86.1
           {"baneofallevilbonusdmgpercent", 86.1},
           // xiaoqOn off: Physical. hit1 M 43.51, hit6 M 151.37, charged M 191.26, high plunge M
           // 349.36
           {"xiaohit1dmgnc", 324.27646218},
           {"xiaohit1dmgexp", 613.5278236799384},
           {"xiaohit1dmgc", 688.1146527459599},
           {"xiaohit6dmgnc", 1128.1481976600003},
           {"xiaohit6dmgexp", 2134.445108490744},
           {"xiaohit6dmgc", 2393.9304754345203},
           {"xiaochargedatkdmgnc", 1425.44509668},
           {"xiaochargedatkdmgexp", 2696.9278684675937},
           {"xiaochargedatkdmgc", 3024.7944951549607},
           {"xiaohplungedmgnc", 2603.7514324800004},
           {"xiaohplungedmgexp", 4926.2716727378365},
           {"xiaohplungedmgc", 5525.160539722562},
           // lemniscaticwindcycling: M 404.48 (S8), Anemo + Skill 0
           {"lemniscaticwindcyclingdmgnc", 3014.5562726400008},
           {"lemniscaticwindcyclingdmgexp", 5703.5103222721555},
           {"lemniscaticwindcyclingdmgc", 6396.888410542082},
           // weapon proc computed for everyone: blackwing (15r+25) = 40% of ATK
           {"blackwingdmgnc", 298.11672000000004},
           {"blackwingdmgexp", 564.0338530728002},
           {"blackwingdmgc", 632.60367984},
       }},
      {8,
       "zhongli",
       {
           // homa at 80: base ATK 532, CRIT DMG 60.3; HP +20% of base HP, ATK + 0.8% of allHP.
           {"weapon", std::string("homa")},
           {"brokenpines2On", false},
           // allHP = 12965 + (4780 + 12965*20/100 (2593.0)) = 20338.0
           {"allHP", 20338.0},
           // basicatk = 222 + 532 = 754; bonusatk = 311 + 754*46.6/100 (351.364) + 20338*0.8/100
           // (162.704)
           {"basicatk", std::int64_t{754}},
           {"allatk", 1579.068},
           {"alldef", 651.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 5.0 + 40; allCD = 50.0 + (60.3 + 62.2)
           {"allCR", 45.0},
           {"allCD", 172.5},
           // Geo = 21.6 (zhongli at 80); no shield bonus
           {"bonusGeoDMGpercent", 21.6},
           {"bonusshieldstrength", 0.0},
           // generic hits: BASE = allatk*(M/100) + allHP*1.39/100,
           // M 52.59, 53.25, 65.94, 73.4, 18.38, 93.15
           {"hit1dmgnc", 500.90852754},
           {"hit1dmgexp", 889.7387720429251},
           {"hit1dmgc", 1364.9757375464999},
           // combo h1 + h2 + h3 + h4 + 4*h5 + h6
           {"natkalldmgnc", 4071.4539111000004},
           {"natkalldmgexp", 7231.920009591376},
           {"natkalldmgc", 11094.7119077475},
           // stele press M 25.6, resonance M 51.2 (S8), + allHP*1.9/100, Geo + Skill 0
           {"stonestelepressdmgnc", 432.65101685759987},
           {"stonestelepressdmgexp", 768.4963686933119},
           {"stonestelepressdmgc", 1178.9740209369597},
           {"resonancedmgnc", 653.8519153152},
           {"resonancedmgexp", 1161.4044645786241},
           {"resonancedmgc", 1781.74646923392},
           // planetbefall: M 769.64 (B8) + allHP*33/100, Geo + Burst 0, crit rate allCR
           {"planetbefalldmgnc", 10322.75232428544},
           {"planetbefalldmgexp", 18335.788816012013},
           {"planetbefalldmgc", 28129.500083677827},
           // jade shield = (2311 + 20.48/100*allHP)*(1 + 0/100)*1.5 (S8)
           {"jadeshieldabsorption", 9714.333600000002},
       }},
      {9,
       "yae",
       {
           // kagura at 80: base ATK 532, CRIT DMG 60.3; kagurastack 3: Skill +12*3, all +12.
           {"weapon", std::string("kagura")},
           {"brokenpines2On", false},
           // basicatk = 300 + 532 = 832; bonusatk = 311 + 832*46.6/100 (387.712)
           {"basicatk", std::int64_t{832}},
           {"allatk", 1530.712},
           {"allHP", 13931.0},
           {"alldef", 502.0},
           {"allEM", std::int64_t{0}},
           {"allER", 100.0},
           // allCR = 19.4 + 40; allCD = 50.0 + (60.3 + 62.2)
           {"allCR", 59.4},
           {"allCD", 172.5},
           // Skill = 0.15*EM 0 + 36; all = 12; Electro 0
           {"bonusSkillDMGpercent", 36.0},
           {"bonusDMGpercent", 12.0},
           {"bonusElectroDMGpercent", 0.0},
           // yaehit1: M 63.45 (N8), Electro + Normal 0 + all 12; charged: M 228.63
           {"yaehit1dmgnc", 489.50332905600015},
           {"yaehit1dmgexp", 991.0729151732309},
           {"yaehit1dmgc", 1333.8965716776001},
           {"yaechargedatkdmgnc", 1763.8320901824002},
           {"yaechargedatkdmgexp", 3571.142641387797},
           {"yaechargedatkdmgc", 4806.44244574704},
           // sesshousakura: "Sesshou Sakura LV1 DMG" at S8 = 97.08, Electro + Skill 36 + all 12, K
           // 1
           {"sesshousakuradmgnc", 989.6861295936001},
           {"sesshousakuradmgexp", 2003.7680222816828},
           {"sesshousakuradmgc", 2696.89470314256},
           // tenkokenshin M 416 and tenkothunderbolt M 534.11 (B8), Electro + Burst 0 + all 12
           {"tenkokenshindmgnc", 3209.3520076800005},
           {"tenkokenshindmgexp", 6497.814542349314},
           {"tenkokenshindmgc", 8745.484220928001},
           {"tenkothunderboltdmgnc", 4120.5456750528},
           {"tenkothunderboltdmgexp", 8342.662800995653},
           {"tenkothunderboltdmgc", 11228.486964518881},
       }},
  };
  return table;
}

TEST(EngineGolden, DefaultBuildOfEveryCharacter) {
  checkGoldens(defaultBuildGoldens());
}

// An imported enemy level or DEF reduction past the controls counts as stored wherever the DEF
// term's denominator stays positive. Raiden's default charged attack (Physical, M 170.23 at N8,
// every bonus term 0, RES 0.9, allatk 1770.1732000000002, allCD 112.2, allCR 45.0):
//   nc = allatk * (170.23 / 100) * 1 * 180 / D * 0.9, D = (1 - d/100) * (E + 100) + 100 + 80
TEST(EngineGolden, EnemyLevelsAndReductionsPastTheControls) {
  struct Case {
    std::int64_t enemyLevel, reduction;
    double nc, exp, c;
  };
  const Case cases[] = {
      {80, 0, 1356.014627262, 2040.6664125665839, 2877.4630390499647},       // D 360
      {101, 0, 1281.2736635546457, 1928.1887362833866, 2718.8627140629587},  // D 381
      {133, 0, 1181.9982223107022, 1778.789124755376, 2508.2002277433103},   // D 413
      {200, 0, 1017.0109704465001, 1530.4998094249381, 2158.097279287473},   // D 480
      {80, 150, 5424.058509048, 8162.665650266335, 11509.852156199859},      // D 90
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enemyLevel) + " " + std::to_string(c.reduction));
    auto s = std::make_unique<MyHomePageState>();
    s->enemylv = c.enemyLevel;
    s->enemydefinput = c.reduction;
    rebuild(*s, 3);
    ASSERT_EQ(s->currentcharacter, "raiden");
    expectField(*s, {"chargedatkdmgnc", c.nc});
    expectField(*s, {"chargedatkdmgexp", c.exp});
    expectField(*s, {"chargedatkdmgc", c.c});
  }
}

}  // namespace
}  // namespace drovank
