// The basic and crit panels over records built by the real rebuild: header lines, legend entries
// with their bars, the rows that come and go with switches, weapons and characters. Expected
// numbers are worked out by hand from the game tables (Ganyu's fresh build has base ATK 827,
// base HP 8643 and base DEF 556).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "../lang_tables.h"
#include "../theme_ids.h"
#include "common/translator.h"
#include "engine/rebuild.h"
#include "equipment/weapon_table.h"
#include "screen/bars.h"
#include "screen/stats/basic_panel.h"
#include "screen/stats/crit_panel.h"
#include "screen_fixture.h"
#include "state/field_registry.h"
#include "state/state.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;
using Setup = std::function<void(S&)>;
using namespace drovank::test;  // theme ids

using test::readLangTable;

// Default translator for the panel helpers below, so tests that compare English text need not pass
// one, while the translation tests can still swap in another table.
const Translator& english() {
  return test::englishTable();
}

// A record after the page's first rebuild for a character, then with a weapon picked and the
// player's changes applied, rebuilt again as the page does after every change.
S built(int theme, std::string_view weapon = {}, const Setup& change = {}) {
  S s;
  // The first rebuild fills the record with the character's defaults, so the weapon and the change
  // below edit a complete record rather than a blank one.
  rebuild(s, theme);
  // An empty name keeps whatever weapon the first rebuild chose; the Shown cases pass "" to mean
  // exactly that.
  if (!weapon.empty()) equipment::weaponstatcontrol(s, weapon);
  if (change) change(s);
  // Rebuilding again is needed because the weapon and the switches only set inputs; totals such as
  // allatk and the per-contribution stats the panels print are computed by the rebuild.
  rebuild(s, theme);
  return s;
}

// Both helpers take the record and a translator separately, so one record can be drawn in several
// languages, as the translation tests below do.
Panel basicPanel(const S& s, const Translator& t = english()) {
  return buildBasicPanel(PanelContext{s, t});
}
Panel critPanel(const S& s, const Translator& t = english()) {
  return buildCritPanel(PanelContext{s, t});
}

// Linear search returning the first row with that id, or nullptr; the pointer points into the
// vector, so the panel that owns it must outlive its use, which is why the tests keep panels and
// blocks in locals.
const Row* find(const std::vector<Row>& rows, std::string_view id) {
  for (const Row& r : rows) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

std::vector<std::string> idsOf(const std::vector<Row>& rows) {
  std::vector<std::string> ids;
  for (const Row& r : rows) ids.emplace_back(r.id);
  return ids;
}

// A missing row records a non-fatal failure and hands back a shared default Row, so the caller
// still gets a reference and the test goes on to report any further mismatches.
const Row& rowOf(const Panel& panel, std::string_view id) {
  static const Row kMissing;
  const Row* row = find(panel.rows, id);
  if (!row) ADD_FAILURE() << "no row " << id;
  return row ? *row : kMissing;
}

using kinds::Bar;
using kinds::Block;
using kinds::Legend;

// Reads the row's body as a Block; callers pass only ids of block rows such as "basic.atk" or
// "crit.cd".
const Block& blockOf(const Panel& panel, std::string_view id) {
  return bodyOf<Block>(rowOf(panel, id));
}

// A block's legend entry or bar by its id, or nullptr.
const Legend* legendIn(const Block& block, std::string_view id) {
  const Row* row = find(block.entries, id);
  return row ? &bodyOf<Legend>(*row) : nullptr;
}
const Bar* barIn(const Block& block, std::string_view id) {
  const Row* row = find(block.bars, id);
  return row ? &bodyOf<Bar>(*row) : nullptr;
}
// These index with at(), so an index past the end throws std::out_of_range instead of reading past
// the vector; the tests check the sizes with ASSERT_EQ before using fixed indices.
const Legend& legendAt(const Block& block, std::size_t i) {
  return bodyOf<Legend>(block.entries.at(i));
}
const Bar& barAt(const Block& block, std::size_t i) {
  return bodyOf<Bar>(block.bars.at(i));
}

// ---------------------------------------------------------------------------
// Fresh builds

TEST(BasicPanel, FreshGanyuBuild) {
  const Panel panel = basicPanel(built(kGanyu));
  // Panel and row ids are what the other helpers search by, so the order of rows is checked as a
  // whole list.
  EXPECT_EQ(panel.id, "basic");
  EXPECT_EQ(idsOf(panel.rows), (std::vector<std::string>{"basic.title", "basic.atk", "basic.hp",
                                                         "basic.def", "basic.er"}));
  EXPECT_EQ(bodyOf<kinds::Title>(rowOf(panel, "basic.title")).text, "Basic Panel");

  const Block& atk = blockOf(panel, "basic.atk");
  // Headers read base + bonus = total: 827 is the Level 295 plus the Weapon 532, and 1071.0 is the
  // rounded sum of the Weapon% 374.631, Plume 311 and Sands% 385.382, giving 1898.0.
  EXPECT_EQ(atk.header, "ATK:827 + 1071.0 = 1898.0");
  EXPECT_EQ(blockOf(panel, "basic.hp").header, "HP:8643 + 4780.0 = 13423.0");
  // DEF and ER have no bonus in a fresh build, yet the header still prints the "+ 0.0" part.
  EXPECT_EQ(blockOf(panel, "basic.def").header, "DEF:556 + 0.0 = 556.0");
  EXPECT_EQ(blockOf(panel, "basic.er").header, "ER:100.0% + 0.0% = 100.0%");

  struct Case {
    const char* block;
    const char* id;
    const char* title;
    const char* value;
    const char* colour;
    double width;
  };
  // Bar widths are scaled per block: ATK and DEF values are divided by 7, HP by 75, and
  // percentages are doubled, so the base 100 % ER is 200 wide. Weapon% 45.3 of 827 gives 374.631,
  // shown as 374.6; Sands% 46.6 of 827 gives 385.382.
  const Case cases[] = {
      {"basic.atk", "basic.atk.1", "Level", "295", "red", 295.0 / 7},
      {"basic.atk", "basic.atk.2", "Weapon", "532", "blue", 532.0 / 7},
      // Amos' ATK% is printed as stored, its share by the one-decimal rule.
      {"basic.atk", "basic.atk.4", "Weapon%(45.3)", "374.6", "green", 374.631 / 7},
      {"basic.atk", "basic.atk.7", "Plume", "311", "pink", 311.0 / 7},
      {"basic.atk", "basic.atk.9", "Sands%(46.6)", "385.4", "blue grey", 385.382 / 7},
      {"basic.hp", "basic.hp.1", "Level", "8643", "red", 8643.0 / 75},
      {"basic.hp", "basic.hp.5", "Flower", "4780", "yellow", 4780.0 / 75},
      {"basic.def", "basic.def.1", "Level", "556", "red", 556.0 / 7},
      {"basic.er", "basic.er.1", "Base ER%", "100.0", "red", 200},
  };
  // Each entry must come with a bar of the same id and the same colour, and both are checked
  // against one named colour.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Block& block = blockOf(panel, c.block);
    const Legend* entry = legendIn(block, c.id);
    const Bar* bar = barIn(block, c.id);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(entry->title, c.title);
    EXPECT_EQ(entry->value, c.value);
    EXPECT_EQ(entry->color, colour(c.colour));
    EXPECT_EQ(bar->color, colour(c.colour));
    EXPECT_DOUBLE_EQ(bar->width, c.width);
  }
  // Nothing else: every other contribution is off in a fresh build.
  EXPECT_EQ(idsOf(atk.entries),
            (std::vector<std::string>{"basic.atk.1", "basic.atk.2", "basic.atk.4", "basic.atk.7",
                                      "basic.atk.9"}));
  // Here the bars follow the legend order exactly; the crit panel does not keep that order for
  // every contribution (see ManualBarComesBeforeHuTaoC6).
  EXPECT_EQ(idsOf(atk.bars), idsOf(atk.entries));
}

TEST(CritPanel, FreshGanyuBuild) {
  const Panel panel = critPanel(built(kGanyu));
  EXPECT_EQ(panel.id, "crit");
  EXPECT_EQ(idsOf(panel.rows),
            (std::vector<std::string>{"crit.title", "crit.cr", "crit.cd", "crit.catch"}));
  EXPECT_EQ(bodyOf<kinds::Title>(rowOf(panel, "crit.title")).text, "Crit Panel");

  const Block& cr = blockOf(panel, "crit.cr");
  // 45.0 is the character's 5.0 plus two 20 % entries from the Blizzard Strayer rows, each drawn
  // 40 wide by the doubling rule.
  EXPECT_EQ(cr.header, "Crit Rate:5.0% + 40.0% = 45.0%");
  EXPECT_EQ(idsOf(cr.entries), (std::vector<std::string>{"crit.cr.1", "crit.cr.12", "crit.cr.13"}));
  // Guards the fixed indices used by legendAt below.
  ASSERT_EQ(cr.entries.size(), 3u);
  EXPECT_EQ(legendAt(cr, 1).title, "Blizzard Strayer 4-piece (Cryo)");
  EXPECT_EQ(legendAt(cr, 1).value, "20");
  EXPECT_EQ(legendAt(cr, 1).color, colour("blue 300"));
  EXPECT_EQ(legendAt(cr, 2).color, colour("blue 400"));
  EXPECT_DOUBLE_EQ(barAt(cr, 1).width, 40);

  const Block& cd = blockOf(panel, "crit.cd");
  // The character's 78.8 plus the 62.2 of entry crit.cd.7 make 141.0; the character's bar is 78.8
  // doubled, 157.6.
  EXPECT_EQ(cd.header, "Crit DMG:78.8% + 62.2% = 141.0%");
  ASSERT_EQ(cd.entries.size(), 2u);
  EXPECT_EQ(legendAt(cd, 0).title, "Character");
  EXPECT_EQ(legendAt(cd, 0).value, "78.8");
  EXPECT_EQ(cd.entries[1].id, "crit.cd.7");
  EXPECT_EQ(legendAt(cd, 1).value, "62.2");
  EXPECT_DOUBLE_EQ(barAt(cd, 0).width, 157.6);

  // Without "The Catch" its block stays, empty, and there is no burst line.
  const Block& catchBlock = blockOf(panel, "crit.catch");
  EXPECT_TRUE(catchBlock.entries.empty());
  EXPECT_TRUE(catchBlock.bars.empty());
}

// ---------------------------------------------------------------------------
// One contribution at a time

// A contribution under a state: its legend entry and its bar, or neither (title nullptr).
struct Shown {
  // Label passed to SCOPED_TRACE so a failing case names itself.
  const char* what;
  int theme;
  const char* weapon;  // "" keeps the character's own
  // Applied between the two rebuilds in built(); an empty function leaves the record as rebuilt.
  Setup change;
  const char* id;  // "<panel>.<block>.<row>"
  // nullptr means the case expects neither a legend entry nor a bar; value, colour and width are
  // then ignored.
  const char* title;
  const char* value;
  const char* colour;
  // Expected bar width after the block's scaling: value / 7 for ATK and DEF, value / 75 for HP,
  // percentage x 2 otherwise.
  double width;
};

void expectShown(const Shown& c) {
  SCOPED_TRACE(c.what);
  const S s = built(c.theme, c.weapon, c.change);
  const std::string_view id = c.id;
  // The id prefix picks the panel: anything not starting with "basic." is looked up in the crit
  // panel.
  const Panel panel = id.starts_with("basic.") ? basicPanel(s) : critPanel(s);
  // The block id is the entry id up to its last dot, so "basic.atk.18" is searched in block
  // "basic.atk" and "basic.shield.4" in "basic.shield".
  const std::string_view blockId = id.substr(0, id.rfind('.'));
  const Row* row = find(panel.rows, blockId);
  // A missing block (the shield block without shield strength, for instance) leaves both entry and
  // bar null, which is exactly what an absent-row case expects.
  const Block* block = row ? &bodyOf<Block>(*row) : nullptr;
  const Legend* entry = block ? legendIn(*block, id) : nullptr;
  const Bar* bar = block ? barIn(*block, id) : nullptr;
  // Absent cases check both parts, since a bar can exist without a legend entry (see
  // WeaponShareBarsFollowTheirOwnConditions).
  if (!c.title) {
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(bar, nullptr);
    return;
  }
  // ASSERT stops this case before the dereferences below; the outer loop then carries on with the
  // next case.
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(entry->title, c.title);
  EXPECT_EQ(entry->value, c.value);
  EXPECT_EQ(entry->color, colour(c.colour));
  EXPECT_EQ(bar->color, colour(c.colour));
  EXPECT_DOUBLE_EQ(bar->width, c.width);
}

TEST(BasicPanel, SetsPartyBuffsAndManualAdjustments) {
  // Worked numbers on Ganyu's base ATK 827: 20 % gives 165.4, 18 % gives 148.86 shown as 148.9, 48
  // % gives 396.96 shown as 397.0. On base HP 8643, 20 % gives 1728.6 and the Sands' 46.6 % gives
  // 4027.638. On base DEF 556, 30 % gives 166.8 and 25 % gives 139.0.
  const Shown cases[] = {
      // 25 % of 827 is 206.75 exactly: the half rounds away from zero.
      {"Pyro resonance", kGanyu, "", [](S& s) { s.pyro2On = true; }, "basic.atk.18", "2 Pyro%(25)",
       "206.8", "red", 206.75 / 7},
      {"party Tenacity", kGanyu, "", [](S& s) { s.tena4pOn = true; }, "basic.atk.19",
       "Tenacity of the Millelith 4-piece%(20)", "165.4", "yellow 400", 165.4 / 7},
      {"party Noblesse", kGanyu, "", [](S& s) { s.nob4pOn = true; }, "basic.atk.20",
       "Noblesse Oblige 4-piece%(20)", "165.4", "blue 400", 165.4 / 7},
      {"own Noblesse, same title as the party's", kGanyu, "", [](S& s) { s.royal4pOn = true; },
       "basic.atk.23", "Noblesse Oblige 4-piece%(20)", "165.4", "blue", 165.4 / 7},
      {"Shimenawa", kGanyu, "", [](S& s) { s.reminiscenceofshime2pOn = true; }, "basic.atk.22",
       "Reminiscence of Shime 2-piece%(18)", "148.9", "red", 148.86 / 7},
      {"party ATK buff", kGanyu, "", [](S& s) { s.dragonslayerOn = true; }, "basic.atk.28",
       "Dragon Slayers%(48)", "397.0", "grey", 396.96 / 7},
      {"Bennett's burst: 500 x 89.6 %", kGanyu, "", [](S& s) { s.bennetqOn = true; },
       "basic.atk.29", "Bennett (burst)", "448.0", "red", 448.0 / 7},
      {"Bennett's burst with C1", kGanyu, "", [](S& s) { s.bennetqOn = s.bennetc1On = true; },
       "basic.atk.29", "Bennett (burst)", "548.0", "red", 548.0 / 7},
      {"Kujo's skill: 869 x 68.74 %", kGanyu, "", [](S& s) { s.kujoeOn = true; }, "basic.atk.30",
       "Kujo (skill)", "597.4", "purple", 597.3506 / 7},
      {"manual flat ATK", kGanyu, "",
       [](S& s) {
         // A flat manual bonus is printed with one decimal, "100.0", although it is stored as a
         // whole number.
         s.manualatkOn = true;
         s.manualatk = 100;
       },
       "basic.atk.31", "Manual:ATK", "100.0", "red 300", 100.0 / 7},
      {"manual ATK%", kGanyu, "",
       [](S& s) {
         // 10 % of base ATK 827 is 82.7.
         s.manualatkpercentOn = true;
         s.manualatkpercent = 10;
       },
       "basic.atk.32", "Manual:ATK%(10)", "82.7", "red 300", 82.7 / 7},
      {"manual base ATK", kGanyu, "",
       [](S& s) {
         // A manual base ATK is printed as a whole number like the level and weapon base figures,
         // and it lands in slot 3 ahead of every percentage row.
         s.manualbasicatkOn = true;
         s.manualbasicatk = 50;
       },
       "basic.atk.3", "Base ATK", "50", "pink 900", 50.0 / 7},
      {"Pale Flame, 2 stacks", kGanyu, "",
       [](S& s) {
         s.pale4pOn = true;
         // Two stacks give 18 % of 827, 148.86, with no percentage in the title.
         s.palestack = 2;
       },
       "basic.atk.42", "Pale Flame 4-piece", "148.9", "blue grey 300", 148.86 / 7},
      {"Pale Flame without stacks", kGanyu, "",
       [](S& s) {
         s.pale4pOn = true;
         // With the switch on but zero stacks, the row disappears entirely instead of showing 0.
         s.palestack = 0;
       },
       "basic.atk.42", nullptr, nullptr, nullptr, 0},
      {"flower ATK% sub-stat", kGanyu, "",
       [](S& s) {
         s.stat1atkpercentOn = true;
         // 5.8 % of 827 is 47.966, shown as "48.0" with the stored 5.8 in the title.
         s.stat1atkpercent = 5.8;
       },
       "basic.atk.6", "Flower%(5.8)", "48.0", "yellow 700", 47.966 / 7},
      {"sands on HP% leave the ATK block", kGanyu, "", [](S& s) { s.artifact3mainstatcat = 1; },
       "basic.atk.9", nullptr, nullptr, nullptr, 0},
      {"sands on HP% join the HP block", kGanyu, "", [](S& s) { s.artifact3mainstatcat = 1; },
       "basic.hp.8", "Sands%(46.6)", "4027.6", "blue grey", 4027.638 / 75},
      {"Jade Cutter's HP", kGanyu, "", [](S& s) { s.jadecutterOn = true; }, "basic.hp.17",
       "Protector's Virtue%(20.0)", "1728.6", "green", 1728.6 / 75},
      // 1.2 % of the total HP 13423 + 1728.6.
      {"Jade Cutter's ATK from total HP", kGanyu, "", [](S& s) { s.jadecutterOn = true; },
       "basic.atk.35", "Protector's Virtue", "181.8", "green", 181.8192 / 7},
      {"Tenacity 2-piece", kGanyu, "", [](S& s) { s.tenacity2pOn = true; }, "basic.hp.19",
       "Tenacity of the Millelith 2-piece%(20)", "1728.6", "yellow 300", 1728.6 / 75},
      {"Husk 2-piece", kGanyu, "", [](S& s) { s.husk2pOn = true; }, "basic.def.18",
       "Husk of Opulent Dreams 2-piece%(30)", "166.8", "yellow 800", 166.8 / 7},
      {"Husk 4-piece, 4 stacks", kGanyu, "",
       [](S& s) {
         s.husk4pOn = true;
         // Four stacks give 24 %, so 556 x 0.24 = 133.44, shown as 133.4.
         s.huskstack = 4;
       },
       "basic.def.19", "Husk of Opulent Dreams 4-piece%(24.0)", "133.4", "yellow 900", 133.44 / 7},
      {"Husk 4-piece without stacks", kGanyu, "",
       [](S& s) {
         s.husk4pOn = true;
         // As with Pale Flame, zero stacks hide the row even while the switch is on.
         s.huskstack = 0;
       },
       "basic.def.19", nullptr, nullptr, nullptr, 0},
      {"Grimheart, 2 stacks", kGanyu, "",
       [](S& s) {
         s.eulagrimheart2On = true;
         // Two stacks give 60 % of 556, 333.6.
         s.eulagrimheartstack = 2;
       },
       "basic.def.20", "Grimheart%(60.0)", "333.6", "yellow 900", 333.6 / 7},
      {"Gorou's skill at level 8", kGanyu, "", [](S& s) { s.goroue1On = true; }, "basic.def.21",
       "Gorou (skill, 1 Geo)", "330.0", "yellow 800", 330.0 / 7},
      {"Gorou's talent", kGanyu, "", [](S& s) { s.goroutalentOn = true; }, "basic.def.22",
       "Gorou (talent)%(25)", "139.0", "yellow 700", 139.0 / 7},
      {"Severed Fate", kGanyu, "", [](S& s) { s.tsuba2pOn = true; }, "basic.er.9",
       "Emblem of Severed Fate%", "20", "deep purple", 40},
      {"ER sub-stat printed unrounded", kGanyu, "",
       [](S& s) {
         s.stat1ERpercentOn = true;
         // ER entries keep the stored precision, so 5.83 prints as "5.83" and draws 11.66 wide.
         s.stat1ERpercent = 5.83;
       },
       "basic.er.3", "Flower%", "5.83", "yellow 700", 11.66},
      {"Tenacity 4-piece shield", kGanyu, "", [](S& s) { s.tenacity4pOn = true; }, "basic.shield.1",
       "Tenacity of the Millelith 4-piece", "30", "yellow 300", 60},
      {"Bolide shield", kGanyu, "", [](S& s) { s.bolide2pOn = true; }, "basic.shield.2",
       "Retracing Bolide 2-piece", "35", "orange 300", 70},
      {"Zhongli's resonance stacks", kZhongli, "",
       [](S& s) {
         s.zhonglieOn = true;
         // Three stacks show 15 in the shield block, drawn 30 wide; the same switch on Ganyu,
         // below, shows no row.
         s.zhongliresonantstack = 3;
       },
       "basic.shield.4", "Resonant Waves", "15", "amber", 30},
      {"Zhongli's resonance on another character", kGanyu, "", [](S& s) { s.zhonglieOn = true; },
       "basic.shield.4", nullptr, nullptr, nullptr, 0},
  };
  // Each case builds its own record, so no switch set in one case leaks into another.
  for (const Shown& c : cases) expectShown(c);
}

TEST(BasicPanel, WeaponAndCharacterPassives) {
  // Hu Tao's numbers: 0.8 % of the total HP 21245.2 is 169.9616, 1 % is 212.452, 5.66 % is
  // 1202.47832, and 20 % of the base HP 13721 is 2744.2. Itto's burst: 1082.88 x 0.9216 =
  // 997.982208, printed in both the title and the value.
  const Shown cases[] = {
      // Hu Tao: total HP 21245.2, base HP 13721.
      {"Homa's ATK from total HP",
       kHutao,
       "homa",
       {},
       "basic.atk.37",
       "Reckless Cinnabar 1",
       "170.0",
       "red",
       169.9616 / 7},
      {"Homa at low HP", kHutao, "homa", [](S& s) { s.lowhpOn = true; }, "basic.atk.38",
       "Reckless Cinnabar 2", "212.5", "amber", 212.452 / 7},
      {"the low HP switch without Homa", kHutao, "amos", [](S& s) { s.lowhpOn = true; },
       "basic.atk.38", nullptr, nullptr, nullptr, 0},
      {"Homa's HP share",
       kHutao,
       "homa",
       {},
       "basic.hp.18",
       "Reckless Cinnabar 1%(20.0)",
       "2744.2",
       "red",
       2744.2 / 75},
      {"Paramita Papilio: 5.66 % of total HP", kHutao, "", [](S& s) { s.hutaoeOn = true; },
       "basic.atk.39", "Paramita Papilio", "1202.5", "red", 1202.47832 / 7},
      {"Paramita Papilio on another character", kGanyu, "", [](S& s) { s.hutaoeOn = true; },
       "basic.atk.39", nullptr, nullptr, nullptr, 0},
      // Itto: total DEF 1082.88 with Redhorn; his burst at level 8 turns 92.16 % of it into ATK.
      {"Itto's Royal Descent", kItto, "", [](S& s) { s.ittoqOn = true; }, "basic.atk.48",
       "Royal Descent: Behold, Itto the Evil(998.0)", "998.0", "yellow", 997.982208 / 7},
      {"Redhorn's DEF",
       kItto,
       "",
       {},
       "basic.def.17",
       "Gokadaiou Otogibanashi%(28.0)",
       "236.9",
       "brown 200",
       236.88 / 7},
      {"Vortex, 3 stacks without shield", kGanyu, "vortex",
       [](S& s) {
         // Three stacks without the shield give 12 %, so 827 x 0.12 = 99.24.
         s.vortexstack = 3;
         // The shield switch is turned off explicitly, so only the unshielded 12 % applies.
         s.vortexshieldOn = false;
       },
       "basic.atk.46", "Golden Majesty%(12.0)", "99.2", "yellow", 99.24 / 7},
      {"Vortex without stacks", kGanyu, "vortex", [](S& s) { s.vortexstack = 0; }, "basic.atk.46",
       nullptr, nullptr, nullptr, 0},
      {"Vortex's shield strength",
       kGanyu,
       "vortex",
       {},
       "basic.shield.3",
       "Golden Majesty",
       "20",
       "yellow",
       40},
      {"The Unforged shows even without stacks", kGanyu, "unforged",
       [](S& s) { s.unforgedstack = 0; }, "basic.atk.45", "Golden Majesty%(0.0)", "0.0", "yellow",
       0},
      {"Memory of Dust without stacks", kGanyu, "memoryofdust", [](S& s) { s.unforgedstack = 0; },
       "basic.atk.45", nullptr, nullptr, nullptr, 0},
      {"Memory of Dust, 2 stacks shielded", kGanyu, "memoryofdust",
       [](S& s) {
         // Two stacks with the shield give 16 %, 827 x 0.16 = 132.32.
         s.unforgedstack = 2;
         s.unforgedshieldOn = true;
       },
       "basic.atk.45", "Golden Majesty%(16.0)", "132.3", "yellow", 132.32 / 7},
      {"Polar Star, 3 stacks", kGanyu, "polarstar", [](S& s) { s.polarstarstack = 3; },
       "basic.atk.47", "Polar Star%(30.0)", "248.1", "blue 300", 248.1 / 7},
      {"Polar Star, 4 stacks", kGanyu, "polarstar", [](S& s) { s.polarstarstack = 4; },
       "basic.atk.47", "Polar Star%(48.0)", "397.0", "blue 300", 396.96 / 7},
      {"Polar Star without stacks", kGanyu, "polarstar", [](S& s) { s.polarstarstack = 0; },
       "basic.atk.47", nullptr, nullptr, nullptr, 0},
      // Base ATK 744 with Prototype Crescent.
      {"Prototype Crescent r1",
       kGanyu,
       "prototypecrescent",
       {},
       "basic.atk.24",
       "Unreturning%(36.0)",
       "267.8",
       "teal accent",
       267.84 / 7},
      {"Prototype Crescent r5", kGanyu, "prototypecrescent", [](S& s) { s.weaponref = 5; },
       "basic.atk.24", "Unreturning%(72.0)", "535.7", "teal accent", 535.68 / 7},
      // Base ATK 792 with the Blackcliff sword.
      {"Blackcliff, 2 stacks", kGanyu, "blackclifflongsword", [](S& s) { s.blackcliffstack = 2; },
       "basic.atk.34", "Press the Advantage%(24.0)", "190.1", "black", 190.08 / 7},
      {"Blackcliff without stacks", kGanyu, "blackclifflongsword",
       [](S& s) { s.blackcliffstack = 0; }, "basic.atk.34", nullptr, nullptr, nullptr, 0},
      {"Widsith, first song", kGanyu, "widsith", [](S& s) { s.widsithsong = 1; }, "basic.atk.49",
       "The Widsith", "446.4", "grey", 446.4 / 7},
      {"Widsith, third song", kGanyu, "widsith", [](S& s) { s.widsithsong = 3; }, "basic.atk.49",
       nullptr, nullptr, nullptr, 0},
      {"Wolf's Gravestone",
       kGanyu,
       "wolf",
       {},
       "basic.atk.43",
       "Wolfish Tracker 1%(20.0)",
       "165.4",
       "red 300",
       165.4 / 7},
      {"Wolf's Gravestone at low HP", kGanyu, "wolf", [](S& s) { s.wolf2On = true; },
       "basic.atk.44", "Wolfish Tracker 2%(40.0)", "330.8", "red 400", 330.8 / 7},
      {"the Wolf's low HP switch with another weapon", kGanyu, "", [](S& s) { s.wolf2On = true; },
       "basic.atk.44", nullptr, nullptr, nullptr, 0},
      // Base ATK 943 with Broken Pines.
      {"Broken Pines",
       kGanyu,
       "brokenpines",
       {},
       "basic.atk.40",
       "Rebel's Banner-Hymn 1%(16.0)",
       "150.9",
       "light blue accent",
       150.88 / 7},
      {"Broken Pines' banner",
       kGanyu,
       "brokenpines",
       {},
       "basic.atk.41",
       "Rebel's Banner-Hymn 2%(20.0)",
       "188.6",
       "teal accent",
       188.6 / 7},
      // Base ATK 885; 3.2 % per stack.
      {"Jade spear, 3 stacks", kGanyu, "primordialjadewingedspear",
       [](S& s) { s.jadespearstack = 3; }, "basic.atk.27", "Eagle Spear of Justice%(3.2)", "85.0",
       "teal accent", 84.96 / 7},
      // Base ATK 696 with Deathmatch.
      {"Deathmatch among many, ATK",
       kGanyu,
       "deathmatch",
       {},
       "basic.atk.25",
       "Gladiator%(16.0)",
       "111.4",
       "teal accent",
       111.36 / 7},
      {"Deathmatch among many, DEF",
       kGanyu,
       "deathmatch",
       {},
       "basic.def.16",
       "Gladiator%(16.0)",
       "89.0",
       "teal accent",
       88.96 / 7},
      {"Deathmatch in a duel", kGanyu, "deathmatch",
       [](S& s) {
         // Only one of the two Deathmatch switches is on, so the duel row (24 % of 696, 167.04)
         // shows in slot 26 instead of the 16 % row in slot 25.
         s.deathmatch1On = false;
         s.deathmatch2On = true;
       },
       "basic.atk.26", "Gladiator%(24.0)", "167.0", "teal accent", 167.04 / 7},
      // Raiden: ER 124 + 50.3 + 30 = 204.3, so E = 104.3 x 28 / 100 = 29.204 on base ATK 830.
      {"Engulfing Lightning's ATK",
       kRaiden,
       "",
       {},
       "basic.atk.36",
       "Timeless Dream%(29.2)",
       "242.4",
       "purple 300",
       242.3932 / 7},
      {"Engulfing Lightning's ER",
       kRaiden,
       "",
       {},
       "basic.er.10",
       "Timeless Dream",
       "30",
       "amber",
       60},
      {"Engulfing Lightning capped", kRaiden, "",
       [](S& s) {
         // An ER this high drives the passive past its ceiling, so the title shows 80.0 and the
         // value is 80 % of base ATK 830, 664.0.
         s.stat1ERpercentOn = true;
         s.stat1ERpercent = 1000;
       },
       "basic.atk.36", "Timeless Dream%(80.0)", "664.0", "purple 300", 664.0 / 7},
      {"Engulfing Lightning capped when ER is not a number", kRaiden, "",
       [](S& s) {
         // A NaN ER ends at the same 80 % ceiling, so NaN never reaches the printed row or its bar
         // width.
         s.stat1ERpercentOn = true;
         s.stat1ERpercent = std::numeric_limits<double>::quiet_NaN();
       },
       "basic.atk.36", "Timeless Dream%(80.0)", "664.0", "purple 300", 664.0 / 7},
      {"Black Tassel's HP%",
       kGanyu,
       "blacktassel",
       {},
       "basic.hp.2",
       "Weapon%(42.8)",
       "3699.2",
       "blue",
       3699.204 / 75},
  };
  for (const Shown& c : cases) expectShown(c);
}

TEST(CritPanel, Contributions) {
  // Every crit bar is its percentage doubled: The Catch's 6.0 at refinement 1 is 12 wide, and its
  // 12.0 at refinement 5 is 24 wide.
  const Shown cases[] = {
      {"Ganyu's talent", kGanyu, "", [](S& s) { s.ganyutalent1On = true; }, "crit.cr.9",
       "Undivided Heart", "20", "amber", 40},
      {"Ganyu's talent on another character", kHutao, "", [](S& s) { s.ganyutalent1On = true; },
       "crit.cr.9", nullptr, nullptr, nullptr, 0},
      {"weapon CRIT Rate",
       kGanyu,
       "polarstar",
       {},
       "crit.cr.2",
       "Weapon",
       "30.2",
       "blue 700",
       60.4},
      {"circlet CRIT Rate", kGanyu, "", [](S& s) { s.artifact5mainstatcat = 5; }, "crit.cr.7",
       "Circlet", "31.1", "teal", 62.2},
      {"circlet CRIT Rate leaves the CRIT DMG block", kGanyu, "",
       [](S& s) { s.artifact5mainstatcat = 5; }, "crit.cd.7", nullptr, nullptr, nullptr, 0},
      {"Skyward Blade",
       kGanyu,
       "skywardblade",
       {},
       "crit.cr.10",
       "Sky-Piercing Fang",
       "4",
       "amber",
       8},
      {"Skyward Spine r5", kGanyu, "skywardspine", [](S& s) { s.weaponref = 5; }, "crit.cr.11",
       "Black Wing", "16", "amber", 32},
      {"Cryo resonance", kGanyu, "", [](S& s) { s.cryo2On = true; }, "crit.cr.14", "2 Cryo", "15",
       "blue 200", 30},
      {"manual CRIT Rate", kGanyu, "",
       [](S& s) {
         s.manualCRpercentOn = true;
         // Printed with one decimal, "7.0", and drawn 14 wide.
         s.manualCRpercent = 7;
       },
       "crit.cr.16", "Manual", "7.0", "red 300", 14},
      {"Hu Tao's C6 for anyone", kGanyu, "", [](S& s) { s.hutaoc6On = true; }, "crit.cr.15",
       "Hu Tao (constellation 6)", "100", "grey", 200},
      {"weapon CRIT DMG", kHutao, "homa", {}, "crit.cd.2", "Weapon", "60.3", "blue", 120.6},
      {"Skyward Harp",
       kGanyu,
       "skywardharp",
       {},
       "crit.cd.9",
       "Echoing Ballad",
       "20",
       "teal accent",
       40},
      {"manual CRIT DMG", kGanyu, "",
       [](S& s) {
         s.manualCDpercentOn = true;
         // Printed "25.0", drawn 50 wide.
         s.manualCDpercent = 25;
       },
       "crit.cd.10", "Manual", "25.0", "red 300", 50},
      {"The Catch r1", kGanyu, "catch", {}, "crit.catch.1", "The Catch", "6.0", "light blue", 12},
      {"The Catch r5", kGanyu, "catch", [](S& s) { s.weaponref = 5; }, "crit.catch.1", "The Catch",
       "12.0", "light blue", 24},
  };
  for (const Shown& c : cases) expectShown(c);
}

// ---------------------------------------------------------------------------
// Rows and bars with conditions of their own

TEST(BasicPanel, ShieldBlockOnlyWithShieldStrength) {
  // Without any shield strength the shield block is absent altogether, not shown empty.
  EXPECT_EQ(find(basicPanel(built(kGanyu)).rows, "basic.shield"), nullptr);

  const Panel panel = basicPanel(built(kGanyu, "", [](S& s) { s.tenacity4pOn = true; }));
  // When present, the shield block is the panel's last row.
  EXPECT_EQ(idsOf(panel.rows).back(), "basic.shield");
  const Block& shield = blockOf(panel, "basic.shield");
  // The shield header has no base and bonus parts, only the total.
  EXPECT_EQ(shield.header, "Shield Strength:30.0%");
  EXPECT_EQ(idsOf(shield.entries), std::vector<std::string>{"basic.shield.1"});
}

TEST(BasicPanel, WeaponShareBarsFollowTheirOwnConditions) {
  // The Catch has no ATK%: no legend entry, but its ATK% bar is still there, 0 wide.
  const Block atk = blockOf(basicPanel(built(kGanyu, "catch")), "basic.atk");
  EXPECT_EQ(find(atk.entries, "basic.atk.4"), nullptr);
  const Bar* weaponBar = barIn(atk, "basic.atk.4");
  ASSERT_NE(weaponBar, nullptr);
  EXPECT_EQ(weaponBar->width, 0);
  EXPECT_EQ(weaponBar->color, colour("green"));

  // An HP share that is not positive has no legend entry, yet its bar shows while the
  // percentage is not 0; the DEF share shows both while it is not 0.
  S s = built(kGanyu);
  // These fields are set after the rebuild and not rebuilt again, so the panel reads exactly these
  // numbers.
  s.weaponHPpercent = -5;
  s.weaponHPpercentstat = -432.15;
  s.weapondefpercent = 10;
  s.weapondefpercentstat = 55.6;
  Panel panel = basicPanel(s);
  const Block& hp = blockOf(panel, "basic.hp");
  EXPECT_EQ(find(hp.entries, "basic.hp.2"), nullptr);
  ASSERT_NE(barIn(hp, "basic.hp.2"), nullptr);
  // The bar keeps its negative width, -432.15 / 75, while the legend entry is withheld.
  EXPECT_DOUBLE_EQ(barIn(hp, "basic.hp.2")->width, -432.15 / 75);
  const Legend* def = legendIn(blockOf(panel, "basic.def"), "basic.def.2");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->title, "Weapon%(10.0)");
  EXPECT_EQ(def->value, "55.6");

  // Zeroing both the percentage and its stat removes the HP share bar as well.
  s.weaponHPpercent = 0;
  s.weaponHPpercentstat = 0;
  panel = basicPanel(s);
  EXPECT_EQ(find(blockOf(panel, "basic.hp").bars, "basic.hp.2"), nullptr);
}

TEST(BasicPanel, StatScaleSetsStatAndHpBarsButNotPercentBars) {
  // With statscale 1 the ATK and HP bars are divided by a further 10, while the ER percentage bar
  // stays at its doubled 200.
  const Panel panel = basicPanel(built(kGanyu, "", [](S& s) { s.statscale = 1; }));
  EXPECT_DOUBLE_EQ(barAt(blockOf(panel, "basic.atk"), 0).width, 295.0 / 7 / 10);
  EXPECT_DOUBLE_EQ(barAt(blockOf(panel, "basic.hp"), 0).width, 8643.0 / 75 / 10);
  EXPECT_DOUBLE_EQ(barAt(blockOf(panel, "basic.er"), 0).width, 200);
}

TEST(CritPanel, ManualBarComesBeforeHuTaoC6) {
  // Both CRIT Rate rows are turned on together so their relative order can be compared in the
  // legend and the bars.
  const Block cr = blockOf(critPanel(built(kGanyu, "",
                                           [](S& s) {
                                             s.hutaoc6On = true;
                                             s.manualCRpercentOn = true;
                                             s.manualCRpercent = 10;
                                           })),
                           "crit.cr");
  const std::vector<std::string> legend = idsOf(cr.entries);
  const std::vector<std::string> bars = idsOf(cr.bars);
  // Guards the end() - 2 slices below against short lists.
  ASSERT_GE(legend.size(), 2u);
  ASSERT_EQ(bars.size(), legend.size());
  // The legend lists Hu Tao's C6 (15) before the manual row (16), while the bars put the manual
  // bar first.
  EXPECT_EQ(std::vector<std::string>(legend.end() - 2, legend.end()),
            (std::vector<std::string>{"crit.cr.15", "crit.cr.16"}));
  EXPECT_EQ(std::vector<std::string>(bars.end() - 2, bars.end()),
            (std::vector<std::string>{"crit.cr.16", "crit.cr.15"}));
}

TEST(CritPanel, CharacterCritDamageBarGoesWhenTheWeaponMatchesIt) {
  S s = built(kGanyu);
  // Set after the rebuild, so the panel sees the weapon's CRIT DMG exactly equal to the
  // character's.
  s.weaponCD = s.baseCD;
  const Block cd = blockOf(critPanel(s), "crit.cd");
  ASSERT_NE(find(cd.entries, "crit.cd.1"), nullptr);
  // The legend entry stays while the character's bar is dropped; the weapon's bar stays.
  EXPECT_EQ(find(cd.bars, "crit.cd.1"), nullptr);
  ASSERT_NE(find(cd.bars, "crit.cd.2"), nullptr);
}

TEST(CritPanel, BurstLineOnlyWithBurstCritRate) {
  const Panel panel = critPanel(built(kGanyu, "catch"));
  // The Catch adds a burst line between the CRIT DMG block and its own block.
  EXPECT_EQ(idsOf(panel.rows), (std::vector<std::string>{"crit.title", "crit.cr", "crit.cd",
                                                         "crit.burst", "crit.catch"}));
  EXPECT_EQ(bodyOf<kinds::Text>(rowOf(panel, "crit.burst")).text, "Elemental Burst Crit Rate:6.0%");
}

// ---------------------------------------------------------------------------
// Whole panels under many switches at once

struct Loaded {
  int theme;
  const char* weapon;
  // Codes go straight into artifact3/4/5mainstatcat; earlier cases show that 1 puts the sands on
  // HP% and 5 puts the circlet on CRIT Rate.
  std::int64_t sands, goblet, circlet;  // main-stat codes
};

// Every weapon-, character- and main-stat-bound row shows in one of these.
constexpr Loaded kLoaded[] = {
    {kHutao, "homa", 1, 1, 1},       {kItto, "redhorn", 3, 3, 3},
    {kZhongli, "vortex", 2, 2, 6},   {kGanyu, "catch", 5, 2, 5},
    {kGanyu, "wolf", 2, 2, 2},       {kGanyu, "brokenpines", 2, 5, 6},
    {kGanyu, "polarstar", 2, 5, 6},  {kEula, "unforged", 2, 5, 6},
    {kYae, "memoryofdust", 4, 4, 4}, {kRaiden, "widsith", 5, 6, 5},
    {kXiao, "blacktassel", 1, 3, 2},
};

// Every switch on, every stack and sub-stat above 0.
S everythingOn(const Loaded& l) {
  // The lambda captures l by reference; that is enough because built() calls it before returning.
  return built(l.theme, l.weapon, [&l](S& s) {
    s.artifact3mainstatcat = l.sands;
    s.artifact4mainstatcat = l.goblet;
    s.artifact5mainstatcat = l.circlet;
    // Walking the field registry turns on every bool field whose name ends in "On", so a switch
    // added to the registry is covered here without editing this list.
    for (const FieldInfo& f : fieldRegistry()) {
      if (f.kind == FieldKind::Bool && f.name.ends_with("On")) s.*(f.boolMember) = true;
    }
    // Numeric inputs are set above 0 because many rows, stacks and manual values among them, hide
    // at 0 even with their switch on.
    s.widsithsong = 1;
    s.manualatk = 120;
    s.manualbasicatk = 30;
    s.manualatkpercent = 12;
    s.manualCRpercent = 5;
    s.manualCDpercent = 15;
    s.stat1atkpercent = s.stat2hppercent = s.stat3defpercent = s.stat4ERpercent = 5.8;
    s.stat5CRpercent = s.stat1CDpercent = 7.8;
    s.stat1atk = s.stat3hp = s.stat5def = 19;
  });
}

std::vector<const Block*> blocksOf(const Panel& panel) {
  std::vector<const Block*> blocks;
  for (const Row& r : panel.rows) {
    // Only Block bodies are kept; title and text rows are skipped.
    if (const Block* block = std::get_if<Block>(&r.body)) blocks.push_back(block);
  }
  return blocks;
}

TEST(StatPanels, BarsAddUpToTheTotalsTheHeadersShow) {
  // Each loaded build is checked on its own; SCOPED_TRACE names the weapon when a sum fails.
  for (const Loaded& l : kLoaded) {
    SCOPED_TRACE(l.weapon);
    const S s = everythingOn(l);
    const Panel basic = basicPanel(s);
    const Panel crit = critPanel(s);
    // Sums widths of all bars, including bars that have no legend entry, such as a 0-wide weapon
    // share.
    const auto sum = [](const Block& block) {
      double total = 0;
      for (const Row& b : block.bars) total += bodyOf<Bar>(b).width;
      return total;
    };
    const auto near = [](double width, double total) {
      // The tolerance is relative to the total, so a total of 0 needs an exact 0 sum.
      EXPECT_NEAR(width, total, 1e-9 * std::fabs(total));
    };
    // Undoing each block's scaling: ATK and DEF bars x 7, HP bars x 75, and every percentage block
    // halved, must give the totals the rebuild stored.
    near(sum(blockOf(basic, "basic.atk")) * 7, s.allatk);
    near(sum(blockOf(basic, "basic.hp")) * 75, s.allHP);
    near(sum(blockOf(basic, "basic.def")) * 7, s.alldef);
    near(sum(blockOf(basic, "basic.er")) / 2, s.allER);
    near(sum(blockOf(basic, "basic.shield")) / 2, s.bonusshieldstrength);
    near(sum(blockOf(crit, "crit.cr")) / 2, s.allCR);
    near(sum(blockOf(crit, "crit.cd")) / 2, s.allCD);
    // The Catch block's bars add up to the burst CRIT Rate, not to a CRIT Rate total.
    near(sum(blockOf(crit, "crit.catch")) / 2, s.burstCR);
  }
}

TEST(StatPanels, EveryEntryHasABarOfItsColourAndEveryColourIsNamed) {
  for (const Loaded& l : kLoaded) {
    SCOPED_TRACE(l.weapon);
    const S s = everythingOn(l);
    // Both panels are built from the same record and walked block by block.
    for (const Panel& panel : {basicPanel(s), critPanel(s)}) {
      for (const Block* block : blocksOf(panel)) {
        for (const Row& entry : block->entries) {
          // Every legend entry must have a bar; the reverse is not required, since some bars have
          // no entry.
          const Bar* bar = barIn(*block, entry.id);
          ASSERT_NE(bar, nullptr) << entry.id;
          EXPECT_EQ(bar->color, bodyOf<Legend>(entry).color) << entry.id;
          // A misspelt colour name resolves to black; only Blackcliff is black on purpose.
          if (entry.id != "basic.atk.34") {
            EXPECT_NE(bodyOf<Legend>(entry).color, 0u) << entry.id;
          }
        }
      }
    }
  }
}

TEST(StatPanels, EveryLabelComesFromTheTranslationTable) {
  // Each key of the table translates to "#": what is left of a text besides it must be
  // numbers and the literal separators, never an untranslated word.
  nlohmann::ordered_json marked = nlohmann::ordered_json::object();
  // Only string values of the English table become markers; nested objects are skipped.
  const nlohmann::ordered_json table = nlohmann::ordered_json::parse(readLangTable("en"));
  for (const auto& [key, value] : table.items()) {
    if (value.is_string()) marked[key] = "#";
  }
  // A translator whose every key yields "#", so any label that went through the table shows a
  // marker.
  const Translator markers(marked);
  const auto expectTranslated = [](const std::string& text, const std::string& where) {
    // At least one marker must appear, which catches a header or title built without the table.
    ASSERT_NE(text.find('#'), std::string::npos) << where << ": " << text;
    // Besides markers, only digits, the decimal point, the percent sign, parentheses, colons,
    // plus, equals and spaces may remain.
    EXPECT_EQ(text.find_first_not_of("#0123456789.%():+= "), std::string::npos)
        << where << ": " << text;
  };
  for (const Loaded& l : kLoaded) {
    SCOPED_TRACE(l.weapon);
    const S s = everythingOn(l);
    for (const Panel& panel : {basicPanel(s, markers), critPanel(s, markers)}) {
      for (const Row& row : panel.rows) {
        const std::string text = shownText(row);
        // Rows with no shown text are skipped, while every legend entry inside a block is checked.
        if (!text.empty()) expectTranslated(text, std::string(row.id));
        if (const Block* block = std::get_if<Block>(&row.body)) {
          for (const Row& entry : block->entries)
            expectTranslated(shownText(entry), std::string(entry.id));
        }
      }
    }
  }
}

TEST(StatPanels, TextsFollowTheCurrentTable) {
  Translator japanese;
  ASSERT_TRUE(japanese.loadFromText(readLangTable("ja-JP")));
  const S s = built(kGanyu, "catch");
  // rfind with position 0 tests the header's prefix: the translated ATK label followed by the base
  // 744 of the Catch build.
  EXPECT_EQ(blockOf(basicPanel(s, japanese), "basic.atk").header.rfind("攻撃力:744 + ", 0), 0u);
  EXPECT_EQ(bodyOf<kinds::Text>(rowOf(critPanel(s, japanese), "crit.burst")).text,
            "元素爆発の会心率:6.0%");

  // Without a table the keys show as they are.
  const Translator none;
  const S flowerAtk = built(kGanyu, "", [](S& st) {
    st.stat1atkpercentOn = true;
    st.stat1atkpercent = 5.8;
  });
  const Panel panel = basicPanel(flowerAtk, none);
  const Legend* flower = legendIn(blockOf(panel, "basic.atk"), "basic.atk.6");
  ASSERT_NE(flower, nullptr);
  // The flower title shows its raw key, yet the "%(5.8)" formatting is added exactly as in
  // English.
  EXPECT_EQ(flower->title, "a1%(5.8)");
}

}  // namespace
}  // namespace drovank::screen
