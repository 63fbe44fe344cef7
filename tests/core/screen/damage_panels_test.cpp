// The normal attack, skill and burst panels: which rows and tiles each character gets, their
// labels and values, the reaction rows, the weapons' own hits and the missing burst panel.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/number_format.h"
#include "equipment/weapon_table.h"
#include "screen/bars.h"
#include "screen/damage/damage_panel_rows.h"
#include "screen/damage/normal_attack_panel.h"
#include "screen/damage/skill_burst_panels.h"
#include "screen_fixture.h"

namespace drovank::screen {
namespace {

using namespace drovank::test;
using damage::Triple;
using S = MyHomePageState;

// One line per row: kind and id; a tile adds its header and body counts ("1+11").
std::vector<std::string> outline(const Panel& panel) {
  std::vector<std::string> lines;
  for (const Row& r : panel.rows) {
    std::string line = std::string(r.kind()) + " " + std::string(r.id);
    // get_if yields null for any body that is not a tile, so only tiles get the "header+body"
    // counts, e.g. "1+11" for one header row and eleven body rows.
    if (const auto* tile = std::get_if<kinds::Tile>(&r.body)) {
      line.append(" ").append(std::to_string(tile->header.size()));
      line.append("+").append(std::to_string(tile->body.size()));
    }
    lines.push_back(line);
  }
  return lines;
}

// One character's expected outline for each of the three panels; an empty list means that panel
// has no rows at all.
struct Outlines {
  const char* name;
  int theme;
  std::vector<std::string> normal;
  std::vector<std::string> skill;
  std::vector<std::string> burst;
};

TEST(DamagePanels, EachCharacterGetsOnlyItsOwnRowsAndTiles) {
  // Outlines list rows in panel order, so a moved, added or dropped row fails the case; Itto's
  // kesagiri tile is the only tile here with two header rows, and Itto and Xiao expect empty burst
  // panels.
  const Outlines cases[] = {
      {"ganyu",
       kGanyu,
       {"title normalattack.title", "tile normalattack.ganyu.caim 1+11", "gap normalattack.gap",
        "tile normalattack.ganyu.frostflake 1+1", "tile normalattack.ganyu.frostflakebloom 1+1",
        "tile normalattack.ganyu.frostflakeall 1+1"},
       {"title skill.title", "line skill.ganyu.hp", "tile skill.ganyu.trailoftheqilin 1+1"},
       {"title burst.title", "tile burst.ganyu.celestialshower 1+1"}},
      {"yoimiya",
       kYoimiya,
       {"title normalattack.title", "tile normalattack.yoimiya.caim 1+9",
        "damage normalattack.yoimiya.kindlingarrow", "gap normalattack.gap"},
       {"title skill.title", "tile skill.yoimiya.teikafiredance 1+5"},
       {"title burst.title", "tile burst.yoimiya.ryukinsaxifrage 1+2",
        "tile burst.yoimiya.aurousblaze 1+2"}},
      {"ayaka",
       kAyaka,
       {"title normalattack.title", "tile normalattack.ayaka.natk 1+9", "gap normalattack.gap",
        "tile normalattack.ayaka.cryo 1+8"},
       {"title skill.title", "tile skill.ayaka.hyouka 1+1"},
       {"title burst.title", "tile burst.ayaka.soumetsucutting 1+1",
        "tile burst.ayaka.soumetsubloom 1+1"}},
      {"raiden",
       kRaiden,
       {"title normalattack.title", "tile normalattack.raiden.natk 1+9", "gap normalattack.gap"},
       {"title skill.title", "damage skill.raiden.transcendence",
        "damage skill.raiden.transcendenceco"},
       {"title burst.title", "tile burst.raiden.musounohitotachi 1+9"}},
      {"hutao",
       kHutao,
       {"title normalattack.title", "gap normalattack.gap", "tile normalattack.hutao.charged 1+8"},
       {"title skill.title", "damage skill.hutao.bloodblossom"},
       {"title burst.title", "tile burst.hutao.spiritsoother 1+2"}},
      {"eula",
       kEula,
       {"title normalattack.title", "gap normalattack.gap", "tile normalattack.eula.natk 1+10"},
       {"title skill.title", "tile skill.eula.icetidevortex 1+2", "damage skill.eula.roilingrime"},
       {"title burst.title", "damage burst.eula.glacialillumination",
        "damage burst.eula.lightfallsword"}},
      {"itto",
       kItto,
       {"title normalattack.title", "gap normalattack.gap", "tile normalattack.itto.kesagiri 2+8"},
       {"title skill.title", "damage skill.itto.akaushiburst", "line skill.itto.hp"},
       {}},
      {"xiao",
       kXiao,
       {"title normalattack.title", "gap normalattack.gap", "tile normalattack.xiao.plunge 1+9"},
       {"title skill.title", "damage skill.xiao.lemniscaticwindcycling"},
       {}},
      {"zhongli",
       kZhongli,
       {"title normalattack.title", "gap normalattack.gap", "tile normalattack.zhongli.natk 1+10"},
       {"title skill.title", "damage skill.zhongli.stonestelepress",
        "damage skill.zhongli.stonestelehold", "damage skill.zhongli.resonance",
        "line skill.zhongli.jadeshield"},
       {"title burst.title", "damage burst.zhongli.planetbefall"}},
      {"yae",
       kYae,
       {"title normalattack.title", "gap normalattack.gap", "tile normalattack.yae.charged 1+6"},
       {"title skill.title", "damage skill.yae.sesshousakura"},
       {"title burst.title", "damage burst.yae.tenkokenshin", "damage burst.yae.tenkothunderbolt"}},
  };
  for (const Outlines& c : cases) {
    // Names the character in any failure from the panel checks below.
    SCOPED_TRACE(c.name);
    TestPage page(c.theme);
    // An ASSERT failure returns from the whole test, so a theme that selects the wrong character
    // stops the remaining cases instead of comparing outlines for the wrong one.
    ASSERT_EQ(page.state.currentcharacter, c.name);
    // All three panels are built from the same page context, so one state feeds the normal attack,
    // skill and burst panels.
    EXPECT_EQ(outline(buildNormalAttackPanel(page.context())), c.normal);
    EXPECT_EQ(outline(buildSkillPanel(page.context())), c.skill);
    EXPECT_EQ(outline(buildBurstPanel(page.context())), c.burst);
  }
}

// A damage row's label, shades and values against the triple the engine stored.
struct Expected {
  // theme picks the character's page; id is the full row id, whose prefix also picks the panel
  // through panelOf.
  int theme;
  const char* id;
  const char* label;  // empty: not checked here
  // swatch names the colour family; nc, exp and c are the shade numbers for the non-crit,
  // expectation and crit values.
  const char* swatch;
  int nc;
  int exp;
  int c;
  // Three pointers to members of the state, read through s.*, naming where this row's non-crit,
  // expectation and crit damage are stored.
  Triple triple;
};

// Checks one damage row by id against the page state; the expected text and bar are computed from
// the state, so the test does not depend on the damage numbers themselves.
void expectRow(const Panel& panel, const S& s, const Expected& e) {
  SCOPED_TRACE(e.id);
  const Row& found = findRow(panel, e.id);
  // An ASSERT here returns only from this helper, so a row of another kind ends this row's checks
  // while the calling loop goes on.
  ASSERT_TRUE(found.is<kinds::Damage>());
  const auto& row = found.as<kinds::Damage>();
  // *e.label is the first character, so an empty label string skips the title check.
  if (*e.label) {
    EXPECT_EQ(row.title, e.label);
  }
  // Every row checked through this helper expects a black title; reaction rows are red, as
  // ReactionRowsScaleTheirAttack checks.
  EXPECT_EQ(row.titleColor, colour("black"));
  // damage::shades turns the swatch and its three numbers into the expected colours, e.g. "grey"
  // with 500, 700, 900 into three grey shades.
  const damage::Shades sh = damage::shades(e.swatch, e.nc, e.exp, e.c);
  EXPECT_EQ((std::vector<Rgb>{row.nonCritColor, row.expectationColor, row.critColor}),
            (std::vector<Rgb>{sh.nc, sh.exp, sh.c}));
  // Values are the stored doubles formatted to one decimal, the same text the row must show.
  EXPECT_EQ(row.nonCrit, formatOneDecimal(s.*e.triple.nc));
  EXPECT_EQ(row.expectation, formatOneDecimal(s.*e.triple.exp));
  EXPECT_EQ(row.crit, formatOneDecimal(s.*e.triple.c));
  // Only the crit bar is checked, at the page's own dmgscale, so the expected width follows
  // whatever scale the page holds.
  EXPECT_EQ(row.critBar, damageBarWidth(s.*e.triple.c, s.dmgscale));
}

// Picks the builder from the id's prefix; any id not starting with "skill." or "burst.", weapon
// rows included, goes to the normal attack panel.
Panel panelOf(std::string_view id, const PanelContext& context) {
  if (id.starts_with("skill.")) return buildSkillPanel(context);
  if (id.starts_with("burst.")) return buildBurstPanel(context);
  return buildNormalAttackPanel(context);
}

TEST(DamagePanels, RowsShowTheStoredTriplesWithTheirLabelsAndShades) {
  // In these cases physical hits use grey 500/700/900 and elemental hits mostly their element at
  // 200/400/600, but yellow rows use 600/700/800 and purple rows and Teika Fire Dance use
  // 500/700/900; some triples are shared between characters, as hit6dmg for Ganyu and Zhongli.
  const Expected rows[] = {
      {kGanyu, "normalattack.ganyu.caim.header", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(ganyucaimdmg)},
      {kGanyu, "normalattack.ganyu.caim.hit6", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(hit6dmg)},
      {kGanyu, "normalattack.ganyu.caim.aim", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(aimdmg)},
      {kGanyu, "normalattack.ganyu.frostflakeall.header", "Frostflake Arrow All", "light blue", 200,
       400, 600, DROVANK_ROW_TRIPLE(frostflakealldmg)},
      {kGanyu, "skill.ganyu.trailoftheqilin.header", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(trailoftheqilindmg)},
      {kGanyu, "burst.ganyu.celestialshower.header", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(celestialshowerdmg)},
      {kYoimiya, "normalattack.yoimiya.caim.header", "", "red", 200, 400, 600,
       DROVANK_ROW_TRIPLE(yoimiyacaimdmg)},
      {kYoimiya, "normalattack.yoimiya.caim.hit4", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(hit4dmg)},
      {kYoimiya, "normalattack.yoimiya.kindlingarrow", "", "red", 200, 400, 600,
       DROVANK_ROW_TRIPLE(kindlingarrowdmg)},
      {kYoimiya, "skill.yoimiya.teikafiredance.header", "", "red", 500, 700, 900,
       DROVANK_ROW_TRIPLE(teikafiredanceallhitdmg)},
      {kYoimiya, "skill.yoimiya.teikafiredance.hit5", "", "red", 500, 700, 900,
       DROVANK_ROW_TRIPLE(teikafiredancehit5dmg)},
      {kYoimiya, "burst.yoimiya.aurousblaze.header", "", "red", 200, 400, 600,
       DROVANK_ROW_TRIPLE(aurousblazedmg)},
      {kAyaka, "normalattack.ayaka.natk.natkall", "Normal Attack Damage/per loop:(100%)", "grey",
       500, 700, 900, DROVANK_ROW_TRIPLE(natkalldmg)},
      {kAyaka, "normalattack.ayaka.natk.chargedatk", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(chargedatkdmg)},
      {kAyaka, "normalattack.ayaka.cryo.header", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(cyrochargedatkdmg)},
      {kAyaka, "normalattack.ayaka.cryo.hplunge", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(cyrohplungedmg)},
      {kAyaka, "skill.ayaka.hyouka.header", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(hyoukadmg)},
      {kAyaka, "burst.ayaka.soumetsubloom.header", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(soumetsubloomdmg)},
      {kRaiden, "normalattack.raiden.natk.hit5", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(hit5dmg)},
      {kRaiden, "skill.raiden.transcendenceco", "", "purple", 500, 700, 900,
       DROVANK_ROW_TRIPLE(transcendencecodmg)},
      {kRaiden, "burst.raiden.musounohitotachi.header", "", "purple", 500, 700, 900,
       DROVANK_ROW_TRIPLE(musounohitotachidmg)},
      {kRaiden, "burst.raiden.musounohitotachi.lplunge", "", "purple", 500, 700, 900,
       DROVANK_ROW_TRIPLE(musoushinsetsulplungedmg)},
      {kHutao, "normalattack.hutao.charged.header", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(hutaochargedatkdmg)},
      {kHutao, "skill.hutao.bloodblossom", "", "red", 200, 400, 600,
       DROVANK_ROW_TRIPLE(bloodblossomdmg)},
      {kHutao, "burst.hutao.spiritsoother.header", "", "red", 200, 400, 600,
       DROVANK_ROW_TRIPLE(spiritsootherdmg)},
      {kEula, "normalattack.eula.natk.chargedattackfinal", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(chargedattackfinaldmg)},
      {kEula, "skill.eula.icetidevortex.icewhirlbrand", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(icewhirlbranddmg)},
      {kEula, "skill.eula.roilingrime", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(roilingrimedmg)},
      {kEula, "burst.eula.glacialillumination", "", "light blue", 200, 400, 600,
       DROVANK_ROW_TRIPLE(glacialilluminationdmg)},
      {kEula, "burst.eula.lightfallsword", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(lightfallsworddmg)},
      {kItto, "normalattack.itto.kesagiri.header2", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(aratakikesagirifinalslashdmg)},
      {kItto, "normalattack.itto.kesagiri.saichimonji", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(saichimonjislashdmg)},
      {kItto, "skill.itto.akaushiburst", "", "yellow", 600, 700, 800,
       DROVANK_ROW_TRIPLE(masatsuzetsugiakaushiburstdmg)},
      {kXiao, "normalattack.xiao.plunge.header", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(xiaohplungedmg)},
      {kXiao, "skill.xiao.lemniscaticwindcycling", "", "green", 200, 400, 600,
       DROVANK_ROW_TRIPLE(lemniscaticwindcyclingdmg)},
      {kZhongli, "normalattack.zhongli.natk.hit6", "", "grey", 500, 700, 900,
       DROVANK_ROW_TRIPLE(hit6dmg)},
      {kZhongli, "skill.zhongli.resonance", "", "yellow", 600, 700, 800,
       DROVANK_ROW_TRIPLE(resonancedmg)},
      {kZhongli, "burst.zhongli.planetbefall", "", "yellow", 600, 700, 800,
       DROVANK_ROW_TRIPLE(planetbefalldmg)},
      {kYae, "normalattack.yae.charged.hit3", "", "purple", 500, 700, 900,
       DROVANK_ROW_TRIPLE(yaehit3dmg)},
      {kYae, "skill.yae.sesshousakura", "", "purple", 500, 700, 900,
       DROVANK_ROW_TRIPLE(sesshousakuradmg)},
      {kYae, "burst.yae.tenkothunderbolt", "", "purple", 500, 700, 900,
       DROVANK_ROW_TRIPLE(tenkothunderboltdmg)},
  };
  for (const Expected& e : rows) {
    // A fresh page per row keeps one case's character and state from reaching the next.
    TestPage page(e.theme);
    expectRow(panelOf(e.id, page.context()), page.state, e);
  }
}

// Labels with the multipliers as stored: shortest text, never rounded.
TEST(DamagePanels, LabelsPrintMultipliersUnroundedWithTheirSuffixes) {
  TestPage ganyu(kGanyu);
  // Setting normalatklv to 1 fixes the multipliers printed below; the page is rebuilt before any
  // panel is built, as after every state change in these tests.
  ganyu.state.normalatklv = 1;
  ganyu.rebuildNow();
  const Panel normal = buildNormalAttackPanel(ganyu.context());
  // At this level the header prints 124.0% with one decimal kept, while the first hit prints
  // 31.73% with two.
  EXPECT_EQ(shownText(findRow(normal, "normalattack.ganyu.caim.header")),
            "Charged Aim Shoot Damage:(124.0%)");
  EXPECT_EQ(shownText(findRow(normal, "normalattack.ganyu.caim.hit1")), "1-Hit Damage:(31.73%)");
  // The tile's own id reads the same text as its header row.
  EXPECT_EQ(shownText(findRow(normal, "normalattack.ganyu.caim")),
            "Charged Aim Shoot Damage:(124.0%)");

  // Labels are built from the page state, so the multipliers come from whatever was stored and are
  // printed with formatShortest.
  struct Case {
    int theme;
    const char* id;
    std::string label;
  };
  // One page per character is built once and shared by all the cases below; nothing in this test
  // changes their state.
  TestPage yoimiya(kYoimiya);
  const S& y = yoimiya.state;
  TestPage raiden(kRaiden);
  const S& r = raiden.state;
  TestPage ayaka(kAyaka);
  const S& a = ayaka.state;
  // Suffixes differ per row: some end in "% × 3", Teika Fire Dance's hits weave in the bonus
  // percent with their own punctuation, and Raiden's rows append the energy buff or the resolve
  // bonus.
  const Case cases[] = {
      {kAyaka, "normalattack.ayaka.cryo.header",
       "SenhoCharged Attack Damage:(" + formatShortest(a.chargedattackdmgpercent) + "% × 3)"},
      {kAyaka, "normalattack.ayaka.natk.hit4",
       "4-Hit Damage:(" + formatShortest(a.hit4dmgpercent) + "% × 3)"},
      {kYoimiya, "normalattack.yoimiya.kindlingarrow",
       "Kindling Arrow:(" + formatShortest(y.kindlingdmgpercent) + "% × 3)"},
      {kYoimiya, "skill.yoimiya.teikafiredance.header",
       "Teika Fire Dance/per loop:(" + formatShortest(y.teikafiredancebonuspercent) +
           "%)Normal Attack Damage"},
      {kYoimiya, "skill.yoimiya.teikafiredance.hit1",
       "1-Hit Damage:(" + formatShortest(y.hit1dmgpercent) + "% × " +
           formatShortest(y.teikafiredancebonuspercent) + "% × 2)"},
      {kYoimiya, "skill.yoimiya.teikafiredance.hit2",
       "2-Hit Damage:(" + formatShortest(y.hit2dmgpercent) + "%)×" +
           formatShortest(y.teikafiredancebonuspercent) + "%"},
      {kRaiden, "skill.raiden.transcendence",
       "Transcendence: Baleful Omen:(" + formatShortest(r.transcendencedmgpercent) + "%) " +
           formatShortest(r.transcendenceburstbuff) + "% Per energy E-Burst DMG Bonus"},
      // No resolve yet: two decimals all the same.
      {kRaiden, "burst.raiden.musounohitotachi.header",
       "Musounohitotachi:(" + formatShortest(r.musounohitotachidmgpercent) +
           "%) + Resolve Bonus:(0.00%)"},
      {kRaiden, "burst.raiden.musounohitotachi.hit1",
       "1-Hit Damage:(" + formatShortest(r.musoushinsetsuhit1dmgpercent) +
           "%) + Resolve Bonus:(0.00%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Any theme other than Ayaka or Yoimiya falls to the Raiden page.
    const TestPage& page = c.theme == kAyaka ? ayaka : c.theme == kYoimiya ? yoimiya : raiden;
    EXPECT_EQ(shownText(findRow(panelOf(c.id, page.context()), c.id)), c.label);
  }
}

TEST(DamagePanels, ResolveBonusKeepsTwoDecimals) {
  TestPage page(kRaiden);
  // Sixty resolve stacks make the bonus non-zero, so the two-decimal formatting is seen on real
  // values.
  page.state.raidenresolvestack = 60;
  page.rebuildNow();
  const S& s = page.state;
  const Panel burst = buildBurstPanel(page.context());
  // The header's bonus is resolveinitpercent per stack and the plunge hit's is resolvepercent per
  // stack, both fixed to two decimals, unlike the shortest-text multipliers.
  const std::string header = shownText(findRow(burst, "burst.raiden.musounohitotachi.header"));
  EXPECT_TRUE(
      header.ends_with("Resolve Bonus:(" + formatFixed(s.resolveinitpercent * 60, 2) + "%)"))
      << header;
  const std::string hit = shownText(findRow(burst, "burst.raiden.musounohitotachi.plunge"));
  EXPECT_TRUE(hit.ends_with(":(" + formatFixed(s.resolvepercent * 60, 2) + "%)")) << hit;
}

TEST(DamagePanels, RoundedToTwoDecimalsThenPrintedShortest) {
  // Rounded to two decimals, then printed shortest but with at least one decimal: 40.5 stays
  // "40.5", 41 becomes "41.0", 12.345 gives "12.35" and a third gives "0.33".
  const std::pair<double, const char*> cases[] = {
      {81.0 / 2, "40.5"}, {82.0 / 2, "41.0"}, {12.345, "12.35"}, {1.0 / 3, "0.33"}};
  for (const auto& [x, text] : cases) EXPECT_EQ(damage::twoDecimalsShortest(x), text) << x;

  TestPage page(kEula);
  // Three Lightfall stacks feed the sword's label; Roiling Rime's label uses half the base
  // percent, the sword's adds three per-stack percents to the base.
  page.state.eulalightfallstack = 3;
  page.rebuildNow();
  const S& s = page.state;
  // Both labels pass their percent through twoDecimalsShortest, not formatShortest.
  EXPECT_EQ(
      shownText(findRow(buildSkillPanel(page.context()), "skill.eula.roilingrime")),
      "Roiling Rime:(" + damage::twoDecimalsShortest(s.lightfallswordbasedmgpercent / 2) + "%)");
  EXPECT_EQ(shownText(findRow(buildBurstPanel(page.context()), "burst.eula.lightfallsword")),
            "Lightfall Sword:(" +
                damage::twoDecimalsShortest(s.lightfallswordbasedmgpercent +
                                            s.lighyfallswordperstackdmgpercent * 3) +
                "%)");
}

// Melt and Vaporize: red titles, the attack's values × factor × percent / 100.
TEST(DamagePanels, ReactionRowsScaleTheirAttack) {
  // factor is the reaction's multiplier on the attack, 1.5 or 2.0 in these cases.
  struct Case {
    int theme;
    const char* id;
    const char* label;
    Triple attack;
    double factor;
  };
  // Each reaction row sits next to the attack it scales; Ryukin Saxifrage has both a vaporize row
  // at 1.5 and a melt row at 2.0.
  const Case cases[] = {
      {kGanyu, "normalattack.ganyu.caim.melt", "Melt:(150.0%)", DROVANK_ROW_TRIPLE(ganyucaimdmg),
       1.5},
      {kGanyu, "normalattack.ganyu.frostflakebloom.melt", "Melt:(150.0%)",
       DROVANK_ROW_TRIPLE(frostflakebloomdmg), 1.5},
      {kAyaka, "skill.ayaka.hyouka.melt", "Melt:(150.0%)", DROVANK_ROW_TRIPLE(hyoukadmg), 1.5},
      {kYoimiya, "burst.yoimiya.ryukinsaxifrage.vaporize", "Vaporize:(150.0%)",
       DROVANK_ROW_TRIPLE(ryukinsaxifragedmg), 1.5},
      {kYoimiya, "burst.yoimiya.ryukinsaxifrage.melt", "Melt:(200.0%)",
       DROVANK_ROW_TRIPLE(ryukinsaxifragedmg), 2.0},
      {kHutao, "burst.hutao.spiritsoother.melt", "Melt:(200.0%)",
       DROVANK_ROW_TRIPLE(spiritsootherdmg), 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TestPage page(c.theme);
    const S& s = page.state;
    // With both reaction percents at 100 the trailing × 100 / 100 is one, so the expected value
    // reduces to attack × factor; these ASSERTs stop the case if a default build starts with
    // another percent.
    ASSERT_EQ(s.meltDMGpercent, 100);  // no Elemental Mastery on the default builds
    ASSERT_EQ(s.vaporizeDMGpercent, 100);
    const Panel panel = panelOf(c.id, page.context());
    const auto& row = findBody<kinds::Damage>(panel, c.id);
    EXPECT_EQ(row.title, c.label);
    EXPECT_EQ(row.titleColor, colour("red"));
    // For example, a stored non-crit of 1000.0 with factor 1.5 and percent 100 must read "1500.0".
    EXPECT_EQ(row.nonCrit, formatOneDecimal(s.*c.attack.nc * c.factor * 100 / 100));
    EXPECT_EQ(row.expectation, formatOneDecimal(s.*c.attack.exp * c.factor * 100 / 100));
    EXPECT_EQ(row.crit, formatOneDecimal(s.*c.attack.c * c.factor * 100 / 100));
  }
}

TEST(DamagePanels, HuTaosStateDecidesHerReactionRowsAndShades) {
  TestPage page(kHutao);
  // Turning hutaoeOn on puts a vaporize and a melt row at the front of the charged tile and
  // switches its shades from grey to red.
  page.state.hutaoeOn = true;
  page.rebuildNow();
  using kinds::Damage;
  kinds::Tile tile =
      findBody<kinds::Tile>(buildNormalAttackPanel(page.context()), "normalattack.hutao.charged");
  // Guards the indexing of body[0] and body[1] below.
  ASSERT_GE(tile.body.size(), 2u);
  EXPECT_EQ(tile.body[0].id, "normalattack.hutao.charged.vaporize");
  EXPECT_EQ(bodyOf<Damage>(tile.body[0]).title, "Vaporize:(150.0%)");
  EXPECT_EQ(bodyOf<Damage>(tile.body[1]).title, "Melt:(200.0%)");
  // Ten body rows: the eight shown with hutaoeOn off plus the two reaction rows.
  EXPECT_EQ(tile.body.size(), 10u);
  // The header's non-crit takes red 200 and a hit's crit red 600.
  EXPECT_EQ(bodyOf<Damage>(tile.header[0]).nonCritColor, colour("red 200"));
  EXPECT_EQ(bodyOf<Damage>(tile.body[5]).critColor, colour("red 600"));

  page.state.hutaoeOn = false;
  page.rebuildNow();
  // tile holds a copy, so it outlives the temporary panel it came from and can be overwritten
  // here.
  tile =
      findBody<kinds::Tile>(buildNormalAttackPanel(page.context()), "normalattack.hutao.charged");
  EXPECT_EQ(tile.body.size(), 8u);
  EXPECT_EQ(tile.body[0].id, "normalattack.hutao.charged.hit1");
  // With hutaoeOn off the shades are grey 500 and grey 900.
  EXPECT_EQ(bodyOf<Damage>(tile.header[0]).nonCritColor, colour("grey 500"));
  EXPECT_EQ(bodyOf<Damage>(tile.body[0]).critColor, colour("grey 900"));

  // Low HP: the burst's label takes the low-HP multiplier.
  page.state.lowhpOn = true;
  // hutaoeOn is still off at this point; only lowhpOn changes before the burst label is read.
  page.rebuildNow();
  EXPECT_EQ(
      shownText(findRow(buildBurstPanel(page.context()), "burst.hutao.spiritsoother.header")),
      "Spirit Soother DMG:(" + formatShortest(page.state.spiritsootherlowhpdmgpercent) + "%)");
}

TEST(DamagePanels, ShieldAndHpLines) {
  TestPage zhongli(kZhongli);
  const S& z = zhongli.state;
  const Panel zhongliSkill = buildSkillPanel(zhongli.context());
  const auto& shield = findBody<kinds::Line>(zhongliSkill, "skill.zhongli.jadeshield");
  // The key carries the absorption to one decimal in brackets, and the bar scales it like damage
  // at the page's dmgscale, in grey 900.
  EXPECT_EQ(shield.key,
            "Jade Shield Absorption:(" + formatOneDecimal(z.jadeshieldabsorption) + ")");
  EXPECT_EQ(shield.bar, damageBarWidth(z.jadeshieldabsorption, z.dmgscale));
  EXPECT_EQ(shield.barColor, colour("grey 900"));

  TestPage itto(kItto);
  const Panel ittoSkill = buildSkillPanel(itto.context());
  const auto& hp = findBody<kinds::Line>(ittoSkill, "skill.itto.hp");
  EXPECT_EQ(hp.key, "Masatsu Zetsugi: Akaushi Burst HP:(" + formatShortest(itto.state.allHP) + ")");
  // Itto's HP bar does not follow dmgscale: it is the same allHP / 500 before and after rebuilding
  // at scale 1.
  EXPECT_EQ(hp.bar, itto.state.allHP / 500);  // no scale reaches it
  itto.state.dmgscale = 1;
  itto.rebuildNow();
  EXPECT_EQ(findBody<kinds::Line>(buildSkillPanel(itto.context()), "skill.itto.hp").bar,
            itto.state.allHP / 500);

  TestPage ganyu(kGanyu);
  // Ganyu's HP line prints trailoftheqilinhp with formatShortest.
  EXPECT_EQ(shownText(findRow(buildSkillPanel(ganyu.context()), "skill.ganyu.hp")),
            "Trail of the Qilin HP:(" + formatShortest(ganyu.state.trailoftheqilinhp) + ")");
}

// rows lists the expected weapon rows in panel order as id and label; triples runs parallel to
// rows, giving each row's stored damage.
struct WeaponCase {
  const char* weapon;
  std::int64_t refinement;
  std::vector<std::pair<std::string, std::string>> rows;  // id, label
  std::vector<Triple> triples;
};

TEST(DamagePanels, WeaponRowsFollowTheEquippedWeapon) {
  // Amos expects no weapon row; each other case sets its refinement, and the label carries the
  // percent expected at that refinement, e.g. Skyward Harp at 5 shows 125%.
  const WeaponCase cases[] = {
      {"amos", 1, {}, {}},
      {"skywardharp",
       5,
       {{"normalattack.weapon.echoingballad", "Echoing Ballad Physical AoE:(125%)"}},
       {DROVANK_ROW_TRIPLE(echoingballaddmg)}},
      {"skywardblade",
       1,
       {{"normalattack.weapon.skypiercingfang", "Sky-Piercing Fang additional ATK:(20%)"}},
       {DROVANK_ROW_TRIPLE(skypiercingfangdmg)}},
      {"skywardspine",
       5,
       {{"normalattack.weapon.blackwing", "Black Wing Vacuum Blade AoE:(100%)"}},
       {DROVANK_ROW_TRIPLE(blackwingdmg)}},
      {"skywardpride",
       5,
       {{"normalattack.weapon.vacuumblade", "Vacuum Blade:(160%)"}},
       {DROVANK_ROW_TRIPLE(vacuumbladedmg)}},
      {"skywardatlas",
       1,
       {{"normalattack.weapon.atlas", "Skyward AtlasPhysical DMG:(160%)"}},
       {DROVANK_ROW_TRIPLE(atlasdmg)}},
      {"snowtomb",
       1,
       {{"normalattack.weapon.everfrost", "Everfrost Icicle:(80%)"},
        {"normalattack.weapon.everfrostice", "Everfrost Icicle(Affected by Cryo):(200%)"}},
       {DROVANK_ROW_TRIPLE(everfrostdmg), DROVANK_ROW_TRIPLE(everfrosticedmg)}},
      {"sealord",
       2,
       {{"normalattack.weapon.tuna", "a huge onrush of tuna:(125%)"}},
       {DROVANK_ROW_TRIPLE(tunadmg)}},
      {"dragonspine",
       3,
       {{"normalattack.weapon.dragonspine", "Dragon Spine:(110%)"},
        {"normalattack.weapon.dragonspineice", "Dragon SpineCryo:(280%)"}},
       {DROVANK_ROW_TRIPLE(dragonspine), DROVANK_ROW_TRIPLE(dragonspineice)}},
      {"crescentpike",
       5,
       {{"normalattack.weapon.crescentpike", "Crescent Pike:(40%)"}},
       {DROVANK_ROW_TRIPLE(crescentpike)}},
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(c.weapon);
    TestPage page(kGanyu);
    // The weapon is equipped on the state first; the refinement is set afterwards and only then is
    // the page rebuilt.
    equipment::weaponstatcontrol(page.state, c.weapon);
    page.state.weaponref = c.refinement;
    page.rebuildNow();
    const S& s = page.state;
    const Panel panel = buildNormalAttackPanel(page.context());
    std::vector<std::pair<std::string, std::string>> shown;
    // Collects every top-level row whose id starts with the weapon prefix, in panel order, so the
    // comparison checks which weapon rows appear, their order and their labels, and that no other
    // weapon's row shows.
    for (const Row& r : panel.rows) {
      if (r.id.view().starts_with("normalattack.weapon.")) shown.emplace_back(r.id, shownText(r));
    }
    EXPECT_EQ(shown, c.rows);
    // Bounded by both sizes so uneven lists cannot index past either; a count mismatch has already
    // failed above.
    for (size_t i = 0; i < c.triples.size() && i < c.rows.size(); ++i) {
      // Every weapon row expects a black title and grey 500/700/900 shades on Ganyu's page.
      expectRow(panel, s,
                {kGanyu, c.rows[i].first.c_str(), "", "grey", 500, 700, 900, c.triples[i]});
    }
  }
}

TEST(DamagePanels, BurstPanelIsEmptyWithoutABurst) {
  // Neither Itto nor Xiao has a burst panel, so not even its title row is built.
  for (int theme : {kItto, kXiao}) {
    TestPage page(theme);
    EXPECT_TRUE(buildBurstPanel(page.context()).rows.empty()) << page.state.currentcharacter;
  }
}

// Every damage row of a table shows one list of captions, kept with the table: another table
// (a language change) brings its own.
TEST(DamagePanels, CaptionsAreSharedWithinATableAndFollowTheNextOne) {
  TestPage page(kGanyu);
  // A table with one entry: only "Crit" is translated, and the other captions stay in English.
  page.useTable({{"Crit", "暴击"}});
  const Panel normal = buildNormalAttackPanel(page.context());
  const Panel burst = buildBurstPanel(page.context());
  const auto& aimed = findBody<kinds::Damage>(normal, "normalattack.ganyu.caim.header").captions;
  const auto& shower = findBody<kinds::Damage>(burst, "burst.ganyu.celestialshower.melt").captions;
  EXPECT_EQ(aimed, (SharedList<std::string>{"Non-Crit", "Expectation", "暴击"}));
  // The same items address means rows in the normal and burst panels share one caption list rather
  // than each holding a copy.
  EXPECT_EQ(&aimed.items(), &shower.items());

  // Switching tables brings a fresh list with the new caption, not the one held before.
  page.useTable({{"Crit", "Krit"}});
  const Panel again = buildNormalAttackPanel(page.context());
  EXPECT_EQ(findBody<kinds::Damage>(again, "normalattack.ganyu.caim.header").captions,
            (SharedList<std::string>{"Non-Crit", "Expectation", "Krit"}));
}

TEST(DamagePanels, CaptionsAndKeysComeTranslated) {
  TestPage page(kGanyu);
  // The entries cover the three captions, a reaction name, a tile header and the burst title.
  page.useTable({{"Non-Crit", "不暴击"},
                 {"Expectation", "期望"},
                 {"Crit", "暴击"},
                 {"Melt", "融化"},
                 {"Frostflake Arrow All", "霜华矢合计"},
                 {"Elemental Burst Panel", "元素爆发面板"}});
  const Panel normal = buildNormalAttackPanel(page.context());
  const std::vector<std::string> captions = {"不暴击", "期望", "暴击"};
  for (const char* id : {"normalattack.ganyu.caim.header", "normalattack.ganyu.caim.melt",
                         "normalattack.ganyu.frostflakeall.header"}) {
    // A plain, a reaction and a tile header row each carry the translated captions.
    EXPECT_EQ(findBody<kinds::Damage>(normal, id).captions, captions) << id;
  }
  EXPECT_EQ(shownText(findRow(normal, "normalattack.ganyu.frostflakeall.header")), "霜华矢合计");
  // The reaction's name is translated while its percent is appended unchanged.
  EXPECT_EQ(shownText(findRow(normal, "normalattack.ganyu.caim.melt")), "融化:(150.0%)");
  EXPECT_EQ(shownText(findRow(buildBurstPanel(page.context()), "burst.title")), "元素爆发面板");
}

TEST(DamagePanels, DamageScaleSetsTheBars) {
  TestPage page(kYae);
  // At scale 1 a bar is value / 50 × 1 / 10, a tenth of what scale 10 gives, as damageBarWidth
  // computes in the bars tests.
  page.state.dmgscale = 1;
  page.rebuildNow();
  const S& s = page.state;
  const Panel skill = buildSkillPanel(page.context());
  const auto& row = findBody<kinds::Damage>(skill, "skill.yae.sesshousakura");
  EXPECT_EQ(row.nonCritBar, s.sesshousakuradmgnc / 50 * 1 / 10);
  EXPECT_EQ(row.expectationBar, s.sesshousakuradmgexp / 50 * 1 / 10);
}

}  // namespace
}  // namespace drovank::screen
