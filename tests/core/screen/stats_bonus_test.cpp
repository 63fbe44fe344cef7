// The damage bonus and reaction panels, built from states the real rebuild made: headers and
// their visibility, each term's entry and bar, and the rules that tie an entry to its sum.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../lang_tables.h"
#include "../theme_ids.h"
#include "common/number_format.h"
#include "common/translator.h"
#include "engine/rebuild.h"
#include "equipment/weapon_table.h"
#include "screen/bars.h"
#include "screen/stats/damage_bonus_panel.h"
#include "screen/stats/reaction_panel.h"
#include "screen_fixture.h"
#include "state/state.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;
using namespace drovank::test;  // theme ids

const Translator& english() {
  return test::englishTable();
}

// Without a table every key stands for itself, so titles read as the keys.
const Translator& keysOnly() {
  // A default-constructed Translator holds no table, so each key is returned as its own text.
  static const Translator table;
  return table;
}

// A character's first rebuild, optionally with another weapon, then the inputs, then a rebuild.
std::unique_ptr<S> built(int theme, void (*setup)(S&), std::string_view weapon = {}) {
  // The setup runs between two rebuilds: it edits a state the first rebuild has filled, and the
  // second rebuild derives the totals from the edited inputs. A weapon, if given, is applied
  // before the setup.
  auto s = std::make_unique<S>();
  rebuild(*s, theme);
  if (!weapon.empty()) equipment::weaponstatcontrol(*s, weapon);
  setup(*s);
  rebuild(*s, theme);
  return s;
}

// An empty setup, so the second rebuild runs on the first one's result.
void keep(S&) {}

Panel bonusPanel(const S& s, const Translator& t = keysOnly()) {
  return buildDamageBonusPanel(PanelContext{s, t});
}
Panel reactionPanel(const S& s, const Translator& t = keysOnly()) {
  return buildReactionPanel(PanelContext{s, t});
}

// Searches only the panel's top-level rows, unlike findRow in the fixture, which also descends
// into nested lists. A missing id fails the test and gives an empty row.
const Row& rowOf(const Panel& p, std::string_view id) {
  for (const Row& r : p.rows) {
    if (r.id == id) return r;
  }
  ADD_FAILURE() << "no row " << id;
  static const Row none;
  return none;
}

using kinds::Bar;
using kinds::Block;
using kinds::Legend;

const Block& block(const Row& row) {
  return bodyOf<Block>(row);
}
const Legend& legend(const Row& entry) {
  return bodyOf<Legend>(entry);
}
const Bar& barOf(const Row& bar) {
  return bodyOf<Bar>(bar);
}

// A block's legend entry by its title, or nullptr.
const Row* entryTitled(const Row& row, std::string_view title) {
  // Returns the first entry whose legend title matches, so a duplicate title would hide the later
  // entry.
  for (const Row& e : block(row).entries) {
    if (legend(e).title == title) return &e;
  }
  return nullptr;
}

// Entries and bars share ids, and this lookup is how an entry is paired with its bar.
const Bar* barWithId(const Row& row, std::string_view id) {
  for (const Row& b : block(row).bars) {
    if (b.id == id) return &barOf(b);
  }
  return nullptr;
}

// Titles come back in panel order, so comparisons against expected lists are order-sensitive.
std::vector<std::string> titles(const Row& row) {
  std::vector<std::string> out;
  for (const Row& e : block(row).entries) out.push_back(legend(e).title);
  return out;
}

// One entry by its title, with its value, colour and the width of the bar of the same id.
void expectEntry(const Row& row, std::string_view title, std::string_view value,
                 std::string_view colourName, double barWidth) {
  // An ASSERT failure inside this void helper returns only from the helper, and the calling test
  // carries on.
  SCOPED_TRACE(std::string(row.id) + " / " + std::string(title));
  const Row* e = entryTitled(row, title);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(legend(*e).value, value);
  EXPECT_EQ(legend(*e).color, colour(colourName));
  const Bar* b = barWithId(row, e->id);
  ASSERT_NE(b, nullptr);
  // An entry and its bar must share a colour as well as an id.
  EXPECT_EQ(b->color, legend(*e).color);
  EXPECT_DOUBLE_EQ(b->width, barWidth);
}

// These ids follow the panel's row order after the title, and the totals array in the bars test
// lists its sums in this same order.
const char* const kBonusBlocks[] = {
    "damageplus.normal", "damageplus.charged", "damageplus.plunge", "damageplus.physical",
    "damageplus.pyro",   "damageplus.hydro",   "damageplus.cryo",   "damageplus.electro",
    "damageplus.anemo",  "damageplus.geo",     "damageplus.skill",  "damageplus.burst",
    "damageplus.all",
};

// ---------------------------------------------------------------------------------------------
// Damage bonus panel

TEST(DamageBonusPanel, FreshGanyuShowsTheTitleAndThirteenBlocksWithTheirTotals) {
  const auto s = built(kGanyu, keep);
  const Panel p = bonusPanel(*s, english());
  // The title plus thirteen blocks; a gap row would make it 15.
  ASSERT_EQ(p.rows.size(), 14u);
  EXPECT_TRUE(p.rows[0].is<kinds::Title>());
  EXPECT_EQ(shownText(p.rows[0]), english().tr("Damageplus Panel"));
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(p.rows[i + 1].id, kBonusBlocks[i]);
    EXPECT_TRUE(p.rows[i + 1].is<Block>());
  }
  // Amos' Bow at refinement 1 with one flight stack: 12 + 8.
  const Row& normal = rowOf(p, "damageplus.normal");
  // The header is the one-decimal total, 12 + 8 = 20.0. Each bar is twice its entry's value, so 12
  // gives 24 and 8 gives 16.
  EXPECT_EQ(block(normal).header, "Normal Attack DMG:20.0%");
  expectEntry(normal, english().tr("Strong Willed1"), "12", "purple 300", 24);
  expectEntry(normal, english().tr("Strong Willed2"), "8", "blue 300", 16);
  EXPECT_EQ(block(normal).entries[0].id, "damageplus.normal.1");
  EXPECT_EQ(block(normal).entries[1].id, "damageplus.normal.2");
  // Cryo goblet and the Blizzard 2-piece.
  const Row& cryo = rowOf(p, "damageplus.cryo");
  // 46.6 + 15 = 61.6, and the bars are 93.2 and 30.
  EXPECT_EQ(block(cryo).header, "Cryo DMG:61.6%");
  expectEntry(cryo, english().tr("a4"), "46.6", "purple", 93.2);
  expectEntry(cryo, english().tr("Blizzard2"), "15", "blue 300", 30);
  // Nothing on plunges: no header and no entries.
  EXPECT_EQ(block(rowOf(p, "damageplus.plunge")).header, "");
  // A zero total leaves the block with neither header nor entries.
  EXPECT_TRUE(block(rowOf(p, "damageplus.plunge")).entries.empty());
}

// All four blocks total 0, and each has one switched-on term worth 0. Normal, Pyro and All drop
// that entry; Hydro keeps it, shown as "0.0" with a 0-wide bar.
TEST(DamageBonusPanel, RowsFollowTheTotalOnlyInTheirFourBlocks) {
  // Hydro, Pyro, Normal and All blocks with a total of 0, each with a term of 0 switched on.
  const auto s = built(kGanyu, [](S& s) {
    s.amos1On = false;
    s.amos2On = true;
    s.amosstack = 0;  // normal: an entry of 0
    s.kazuhatOn = true;
    s.kazuhaem = 0;  // pyro and hydro: an entry of 0.0
    s.manualDMGpercentOn = true;
    s.manualDMGpercent = 0;  // all damage: an entry of 0.0
  });
  const Panel p = bonusPanel(*s);
  struct Case {
    const char* block;
    const char* title;
    bool shown;
  };
  const Case cases[] = {
      {"damageplus.normal", "Strong Willed2", false},
      {"damageplus.pyro", "Kazuha(talent)", false},
      {"damageplus.all", "Manual", false},
      {"damageplus.hydro", "Kazuha(talent)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    const Row& b = rowOf(p, c.block);
    EXPECT_EQ(block(b).header, "");
    EXPECT_EQ(entryTitled(b, c.title) != nullptr, c.shown);
    // Bars and entries stay equal in number whether or not an entry is dropped.
    EXPECT_EQ(block(b).bars.size(), block(b).entries.size());
  }
  expectEntry(rowOf(p, "damageplus.hydro"), "Kazuha(talent)", "0.0", "green", 0);
  // The Anemo block never lists Kazuha.
  EXPECT_EQ(entryTitled(rowOf(p, "damageplus.anemo"), "Kazuha(talent)"), nullptr);
}

TEST(DamageBonusPanel, KazuhaShowsItsShareInTheFourElementsItBuffs) {
  // The default Kazuha mastery of 800 gives 32%, shown as "32.0" with a 64-wide bar.
  const auto s = built(kGanyu, [](S& s) { s.kazuhatOn = true; });  // kazuhaem 800: 32 %
  const Panel p = bonusPanel(*s, english());
  EXPECT_EQ(block(rowOf(p, "damageplus.hydro")).header, "Hydro DMG:32.0%");
  // Only Pyro, Hydro and Electro are looped here; Hydro's header is checked just above.
  for (const char* id : {"damageplus.pyro", "damageplus.hydro", "damageplus.electro"}) {
    expectEntry(rowOf(p, id), english().tr("Kazuha(talent)"), "32.0", "green", 64);
  }
}

TEST(DamageBonusPanel, RapidFiringIsListedWithoutABarAndANegativeChargedTotalLeavesAGap) {
  const auto s = built(kGanyu, [](S& s) {
    s.amos1On = false;
    s.amos2On = false;
    // With both Amos terms off, Rapid Firing leaves the charged total at -10.
    s.rustOn = true;
  });
  const Panel p = bonusPanel(*s, english());
  const Row& charged = rowOf(p, "damageplus.charged");
  EXPECT_EQ(block(charged).header, "Charged Attack DMG:-10.0%");
  ASSERT_EQ(block(charged).entries.size(), 1u);
  EXPECT_EQ(legend(block(charged).entries[0]).title, english().tr("Rapid Firing"));
  EXPECT_EQ(legend(block(charged).entries[0]).value, "-10");
  EXPECT_EQ(legend(block(charged).entries[0]).color, colour("teal 300"));
  // A negative term is listed but gets no bar.
  EXPECT_TRUE(block(charged).bars.empty());
  // The gap follows the charged block directly.
  ASSERT_EQ(p.rows.size(), 15u);
  // The gap sits at index 3, right after the title, normal and charged rows, and pushes plunge to
  // index 4.
  EXPECT_EQ(bodyOf<kinds::Gap>(p.rows[3]).height, 20);
  EXPECT_EQ(p.rows[4].id, "damageplus.plunge");
  // The same switch adds 10r+30 to normal attacks, with a bar.
  expectEntry(rowOf(p, "damageplus.normal"), english().tr("Rapid Firing"), "40", "teal 300", 80);

  // With Amos on, the charged total is 12 + 8 - 10 = 10. That is positive, so there is no gap and
  // the row count is 14; the two Amos terms keep their bars, and Rapid Firing still has none.
  const auto positive = built(kGanyu, [](S& s) { s.rustOn = true; });  // 12 + 8 - 10
  const Panel q = bonusPanel(*positive);
  EXPECT_EQ(q.rows.size(), 14u);
  EXPECT_EQ(block(rowOf(q, "damageplus.charged")).bars.size(), 2u);
}

TEST(DamageBonusPanel, XiaosEntriesLeaveWithXiao) {
  auto s = built(kXiao, [](S& s) { s.xiaoqOn = true; });
  const auto shown = [](const Panel& p) {
    return std::vector<bool>{
        entryTitled(rowOf(p, "damageplus.normal"), "Bane of All Evil") != nullptr,
        entryTitled(rowOf(p, "damageplus.charged"), "Bane of All Evil") != nullptr,
        entryTitled(rowOf(p, "damageplus.plunge"), "Bane of All Evil") != nullptr,
        entryTitled(rowOf(p, "damageplus.all"), "Conqueror of Evil") != nullptr,
    };
  };
  const Panel xiao = bonusPanel(*s);
  EXPECT_EQ(shown(xiao), std::vector<bool>(4, true));
  const Row* bane = entryTitled(rowOf(xiao, "damageplus.plunge"), "Bane of All Evil");
  ASSERT_NE(bane, nullptr);
  // The legend shows the state's value in its shortest formatting.
  EXPECT_EQ(legend(*bane).value, formatShortest(s->baneofallevilbonusdmgpercent));

  // The flag stays on, but rebuilding as Ganyu removes all four Xiao entries, so they follow the
  // character and not the switch.
  rebuild(*s, kGanyu);
  ASSERT_TRUE(s->xiaoqOn);
  EXPECT_EQ(shown(bonusPanel(*s)), std::vector<bool>(4, false));
}

TEST(DamageBonusPanel, MistsplitterSecondEdgeOnlyInTheCharactersElement) {
  struct Case {
    std::int64_t stack;
    const char* value;
  };
  for (const Case& c : {Case{1, "8"}, Case{2, "16"}, Case{3, "28"}}) {
    SCOPED_TRACE(c.stack);
    const auto s = built(
        kAyaka,
        [](S& s) {
          s.mistsplitter1On = true;
          s.mistsplitter2On = true;
        },
        "mistsplitter");
    // built takes a plain function pointer, so its lambda cannot capture c.stack. The stack is set
    // afterwards instead, and the state is rebuilt again.
    s->mistsplitterstack = c.stack;
    rebuild(*s, kAyaka);
    const Panel p = bonusPanel(*s);
    for (const char* id : {"damageplus.pyro", "damageplus.hydro", "damageplus.cryo",
                           "damageplus.electro", "damageplus.anemo", "damageplus.geo"}) {
      SCOPED_TRACE(id);
      const Row& b = rowOf(p, id);
      expectEntry(b, "mistsplitteredge1", "12", "purple", 24);
      // Ayaka is Cryo, so only the Cryo block lists the second edge. Stacks 1, 2 and 3 give 8, 16
      // and 28, each with a bar twice as wide.
      const bool own = std::string_view(id) == "damageplus.cryo";
      EXPECT_EQ(entryTitled(b, "mistsplitteredge2") != nullptr, own);
      if (own) expectEntry(b, "mistsplitteredge2", c.value, "amber", 2 * std::stod(c.value));
    }
    // The first edge appears in every elemental block but never in Physical.
    EXPECT_EQ(entryTitled(rowOf(p, "damageplus.physical"), "mistsplitteredge1"), nullptr);
  }
}

TEST(DamageBonusPanel, WidsithAddsToAllDamageOnlyWithTheSecondSong) {
  for (std::int64_t song : {1, 2, 3}) {
    SCOPED_TRACE(song);
    auto s = built(kYae, keep, "widsith");
    // Set after built for the same reason as the Mistsplitter stack: the setup lambda cannot
    // capture.
    s->widsithsong = song;
    rebuild(*s, kYae);
    const Panel p = bonusPanel(*s);
    const Row& all = rowOf(p, "damageplus.all");
    if (song == 2) {
      // Only song 2 lists The Widsith, at 48 with a 96-wide bar.
      expectEntry(all, "The Widsith", "48", "grey", 96);
    } else {
      EXPECT_EQ(entryTitled(all, "The Widsith"), nullptr);
    }
  }
}

TEST(DamageBonusPanel, EmblemIsRoundedForTheLegendAndCappedAt75) {
  struct Case {
    // Energy Recharge is 100 plus this sub-stat, and the term is a quarter of it. 250 gives 62.5,
    // which the legend shows as "63" while the bar stays 125. 299 gives 74.75, shown as "75" with
    // a bar of 149.5. 320 would give 80, which is held at 75 with a bar of 150.
    double subStatEr;  // on top of Ganyu's base 100
    const char* value;
    double width;
  };
  const Case cases[] = {
      {150, "63", 125},  // 62.5 rounds away from zero; the bar keeps 62.5
      {220, "75", 150},  // 80 is capped
      {199, "75", 149.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto s = built(kGanyu, [](S& s) {
      s.tsuba4pOn = true;
      s.stat1ERpercentOn = true;
    });
    s->stat1ERpercent = c.subStatEr;
    rebuild(*s, kGanyu);
    // Confirms the sub-stat is the only thing added to the base 100.
    ASSERT_EQ(s->allER, 100 + c.subStatEr);
    expectEntry(rowOf(bonusPanel(*s), "damageplus.burst"), "Emblem of Severed Fate", c.value,
                "deep purple", c.width);
  }
}

TEST(DamageBonusPanel, ANaNTotalShowsItsHeader) {
  // A NaN Energy Recharge reaches Raiden's Electro bonus and the Emblem's burst term.
  const auto s = built(kRaiden, [](S& s) {
    s.tsuba4pOn = true;
    s.stat1ERpercentOn = true;
    s.stat1ERpercent = std::numeric_limits<double>::quiet_NaN();
  });
  const Panel p = bonusPanel(*s, english());
  EXPECT_EQ(block(rowOf(p, "damageplus.electro")).header, "Electro DMG:NaN%");
  EXPECT_EQ(block(rowOf(p, "damageplus.burst")).header, "Elemental Burst DMG:NaN%");
  const Row* emblem =
      entryTitled(rowOf(p, "damageplus.burst"), english().tr("Emblem of Severed Fate"));
  ASSERT_NE(emblem, nullptr);
  EXPECT_EQ(legend(*emblem).value, "NaN");
}

TEST(DamageBonusPanel, SetAndCharacterEntriesShowTheirTableValues) {
  const auto s = built(kEula, [](S& s) {
    s.pale2pOn = true;
    s.pale4pOn = true;
    s.palestack = 2;
    s.eulac1On = true;
    s.witch2pOn = true;
    s.witch4pOn = true;
    s.witchstack = 3;
    // This stack still counts even though Eula is the current character; 4 stacks give the 8 shown
    // in Pyro.
    s.yoimiyatalentstack = 4;  // left over from Yoimiya: still counts
    s.husk4pOn = true;
    // A stack of 0 contributes nothing, and the husk entry is absent from Geo.
    s.huskstack = 0;  // counted as 0, not listed
    s.raideneOn = true;
    s.raidenelv = 10;
  });
  const Panel p = bonusPanel(*s);
  const Row& physical = rowOf(p, "damageplus.physical");
  expectEntry(physical, "pale2", "50", "blue grey 300", 100);
  expectEntry(physical, "Constellation1", "30", "grey", 60);
  const Row& pyro = rowOf(p, "damageplus.pyro");
  // With the 4-piece at 3 stacks the witch entry is 37.5, against 15 without it.
  expectEntry(pyro, "witch2", "37.5", "red 600", 75);
  expectEntry(pyro, "Tricks of the Trouble-Maker", "8", "red", 16);
  EXPECT_EQ(entryTitled(rowOf(p, "damageplus.geo"), "husk4"), nullptr);
  // Eula's burst energy 60 at 0.3 per point: 18.
  const Row& burst = rowOf(p, "damageplus.burst");
  const Row* raiden = entryTitled(burst, "Raiden(skill)");
  ASSERT_NE(raiden, nullptr);
  // The shown value must equal the nearest integer of half the bar's width, which ties the rounded
  // legend to the exact bar.
  EXPECT_EQ(legend(*raiden).value, formatNearestInt(barWithId(burst, raiden->id)->width / 2));

  // Without the 4-piece the witch entry is the 2-piece's 15 alone.
  auto two = built(kEula, [](S& s) {
    s.witch2pOn = true;
    s.witchstack = 3;
  });
  expectEntry(rowOf(bonusPanel(*two), "damageplus.pyro"), "witch2", "15", "red 600", 30);
}

// Many terms at once, across characters and weapons: the bars of each block add up to its total
// (the panel shows what the sum added, no more and no less), and entries and bars pair by id and
// colour.
void switchEverythingOn(S& s) {
  // A plain function with no captures, so it can be passed to built as a setup for every case
  // below.
  s.amos1On = s.amos2On = s.thunderingpulse2On = s.reminiscenceofshime4pOn = true;
  s.ayakatalent1On = s.gladiator4pOn = s.theblackswordOn = s.shenheeholdOn = true;
  s.yunjinc2On = s.xiaoqOn = s.bolide4pOn = s.troupe4pOn = s.ayakac6On = true;
  s.pale2pOn = s.pale4pOn = s.eulac1On = s.blood2pOn = s.yoimiyac2On = true;
  s.witch2pOn = s.witch4pOn = s.lowhpOn = s.blizzard2pOn = s.ganyutalent2On = true;
  s.ayakatalent2On = s.shenheqOn = s.thunderbird2pOn = s.yaec4On = s.viridescent2pOn = true;
  s.husk4pOn = s.goroue3On = s.archaic2pOn = s.kazuhatOn = true;
  s.mistsplitter1On = s.mistsplitter2On = s.shenheepressOn = s.royal2pOn = true;
  s.tsuba4pOn = s.raideneOn = s.monaqOn = s.thundersoother4pOn = s.jadespear2On = true;
  s.dragonsbaneOn = s.geo2On = s.hamayumienergyOn = s.manualDMGpercentOn = true;
  s.manualDMGpercent = 7;
  s.yoimiyatalentstack = 3;
  s.witchstack = 1;
  s.huskstack = 2;
  s.stat1EMOn = true;
  s.stat1EM = 42;
  s.widsithsong = 2;
  s.weaponref = 3;
}

TEST(DamageBonusPanel, BarsAddUpToEachTotalAndPairWithTheirEntries) {
  struct Case {
    int theme;
    const char* weapon;
  };
  const Case cases[] = {
      {kGanyu, ""},
      {kYoimiya, "hamayumi"},
      {kAyaka, "mistsplitter"},
      {kRaiden, "catch"},
      {kHutao, "dragonsbane"},
      {kEula, "serpent"},
      {kItto, "whitetassel"},
      {kXiao, "polarstar"},
      {kZhongli, "sealord"},
      {kYae, "kagura"},
      {kYae, "widsith"},
      {kYae, "lostprayer"},
      {kGanyu, "skywardatlas"},
      {kEula, "skywardpride"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.weapon) + " " + std::to_string(c.theme));
    const auto s = built(c.theme, switchEverythingOn, c.weapon);
    const Panel p = bonusPanel(*s);
    // Listed in kBonusBlocks order, so totals[i] belongs with the block at index i.
    const double totals[] = {
        s->bonusNormalATKDMGpercent, s->bonusChargedATKDMGpercent, s->bonusPlungeATKDMGpercent,
        s->bonusPhysicalDMGpercent,  s->bonusPyroDMGpercent,       s->bonusHydroDMGpercent,
        s->bonusCryoDMGpercent,      s->bonusElectroDMGpercent,    s->bonusAnemoDMGpercent,
        s->bonusGeoDMGpercent,       s->bonusSkillDMGpercent,      s->bonusBurstDMGpercent,
        s->bonusDMGpercent,
    };
    for (std::size_t i = 0; i < 13; ++i) {
      const Row& b = rowOf(p, kBonusBlocks[i]);
      SCOPED_TRACE(b.id);
      double sum = 0;
      // Bars are twice their values, so half of the summed widths should rebuild the total.
      for (const Row& bar : block(b).bars) sum += barOf(bar).width / 2;
      // The tolerance is relative, so a total of exactly 0 needs bars that sum to exactly 0.
      EXPECT_NEAR(sum, totals[i], 1e-9 * std::fabs(totals[i]));
      ASSERT_EQ(block(b).entries.size(), block(b).bars.size());
      for (std::size_t k = 0; k < block(b).entries.size(); ++k) {
        // Entries and bars pair by position as well as by id and colour.
        EXPECT_EQ(block(b).entries[k].id, block(b).bars[k].id);
        EXPECT_EQ(legend(block(b).entries[k]).color, barOf(block(b).bars[k]).color);
        // Only "Justice" is black: any other black is a colour name the palette lacks.
        const Legend& entry = legend(block(b).entries[k]);
        // A colour value of 0 is treated as black here.
        EXPECT_TRUE(entry.color != 0 || entry.title == "Justice") << entry.title;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Reaction panel

const char* const kReactionBlocks[] = {
    "reaction.vaporize",       "reaction.melt",      "reaction.superconduct", "reaction.overloaded",
    "reaction.electrocharged", "reaction.shattered", "reaction.swirl",
};

TEST(ReactionPanel, NoMasteryAndNoSetShowsTheZeroHeaderAndEmptyReactions) {
  const auto s = built(kGanyu, keep);
  const Panel p = reactionPanel(*s, english());
  // The title, the mastery block and seven reaction blocks make 9 rows.
  ASSERT_EQ(p.rows.size(), 9u);
  EXPECT_TRUE(p.rows[0].is<kinds::Title>());
  const Row& em = rowOf(p, "reaction.em");
  // The header reads base + bonus = total; at zero mastery every part is 0.
  EXPECT_EQ(block(em).header, "EM:0 + 0.0 = 0.0");
  // The base bar stands alone, 0 wide, with no legend.
  EXPECT_TRUE(block(em).entries.empty());
  ASSERT_EQ(block(em).bars.size(), 1u);
  EXPECT_EQ(barOf(block(em).bars[0]).color, colour("red"));
  EXPECT_EQ(barOf(block(em).bars[0]).width, 0);
  for (std::size_t i = 0; i < 7; ++i) {
    // Reaction blocks start at index 2, right after the title and the mastery block.
    const Row& b = p.rows[i + 2];
    EXPECT_EQ(b.id, kReactionBlocks[i]);
    EXPECT_EQ(block(b).header, "");
    EXPECT_TRUE(block(b).entries.empty());
    EXPECT_TRUE(block(b).bars.empty());
  }
}

TEST(ReactionPanel, FlowerMasteryRaisesEveryReaction) {
  const auto s = built(kGanyu, [](S& s) {
    s.stat1EMOn = true;
    s.stat1EM = 100;
  });
  const Panel p = reactionPanel(*s, english());
  const Row& em = rowOf(p, "reaction.em");
  EXPECT_EQ(block(em).header, "EM:0 + 100.0 = 100.0");
  ASSERT_EQ(block(em).entries.size(), 1u);
  // A mastery bar's width is the value over 7, scaled by statscale over 10; here the factor is
  // 10/10.
  expectEntry(em, english().tr("a1"), "100", "yellow", 100.0 / 7 * 10 / 10);
  EXPECT_EQ(barOf(block(em).bars[0]).width, 0);  // the empty base bar beside it

  struct Case {
    const char* block;
    const char* heading;
    const char* value;
    double width;
  };
  // At 100 mastery, 2500/13500 is 18.5% for the amplifying reactions and 1600/2100 is 76.2% for
  // the transformative ones. Their bars are these percentages times 2/5.
  const double melt = 2500.0 / 13500 * 100;
  const double transformative = 1600.0 / 2100 * 100;
  const Case cases[] = {
      {"reaction.vaporize", "Vaporize Damage Bonus:18.5%", "18.5", melt / 5 * 2},
      {"reaction.melt", "Melt Damage Bonus:18.5%", "18.5", melt / 5 * 2},
      {"reaction.superconduct", "Superconduct Damage Bonus:76.2%", "76.2", transformative / 5 * 2},
      {"reaction.swirl", "Swirl Damage Bonus:76.2%", "76.2", transformative / 5 * 2},
  };
  for (const Case& c : cases) {
    const Row& b = rowOf(p, c.block);
    EXPECT_EQ(block(b).header, c.heading);
    ASSERT_EQ(block(b).entries.size(), 1u);
    expectEntry(b, english().tr("EM"), c.value, "amber 400", c.width);
  }
}

TEST(ReactionPanel, SetBonusesShowInTheReactionsTheyRaise) {
  const auto s = built(kGanyu, [](S& s) {
    s.witch4pOn = true;
    s.thunderbird4pOn = true;
  });
  const Panel p = reactionPanel(*s);
  struct Case {
    const char* block;
    std::vector<std::string> titles;
  };
  // Overloaded lists Thundering Fury before the Crimson Witch, and titles() compares in order.
  const std::string tf = "Thundering Fury 4 Set";
  const std::string cw = "Crimson Witch of Flames 4 Set";
  const Case cases[] = {
      {"reaction.vaporize", {cw}},
      {"reaction.melt", {cw}},
      {"reaction.superconduct", {tf}},
      {"reaction.overloaded", {tf, cw}},
      {"reaction.electrocharged", {tf}},
      {"reaction.shattered", {}},
      {"reaction.swirl", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(titles(rowOf(p, c.block)), c.titles) << c.block;
  // Reaction bars use the same 2/5 factor: 15 gives 6, and 40 gives 16.
  expectEntry(rowOf(p, "reaction.melt"), cw, "15", "red 600", 6);
  expectEntry(rowOf(p, "reaction.overloaded"), cw, "40", "red 600", 16);
  expectEntry(rowOf(p, "reaction.electrocharged"), tf, "40", "purple 400", 16);
}

TEST(ReactionPanel, WitchHeadingsAtZeroMastery) {
  const auto s = built(kGanyu, [](S& s) { s.witch4pOn = true; });
  const Panel p = reactionPanel(*s);
  // At zero mastery a set bonus alone gives the "Damage Plus" heading instead of "Damage Bonus";
  // Superconduct, untouched by the witch set, stays empty.
  EXPECT_EQ(block(rowOf(p, "reaction.vaporize")).header, "Vaporize Damage Plus:15.0%");
  EXPECT_EQ(block(rowOf(p, "reaction.melt")).header, "Melt Damage Plus:15.0%");
  EXPECT_EQ(block(rowOf(p, "reaction.overloaded")).header, "Overloaded Damage Plus:40.0%");
  EXPECT_EQ(block(rowOf(p, "reaction.superconduct")).header, "");
}

TEST(ReactionPanel, MasteryBreakdownEntries) {
  // Dragon's Bane carries Elemental Mastery: the base and the weapon show the same number.
  const auto hutao = built(kHutao, keep, "dragonsbane");
  // Guards the checks below, which would prove nothing with a zero weapon mastery.
  ASSERT_GT(hutao->weaponEM, 0);
  const Panel p = reactionPanel(*hutao);
  const Row& em = rowOf(p, "reaction.em");
  const std::string weaponEm = std::to_string(hutao->weaponEM);
  const Row* base = entryTitled(em, "baseEM");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(legend(*base).value, weaponEm);
  // The base bar is the weapon mastery over 7.
  EXPECT_DOUBLE_EQ(barWithId(em, base->id)->width, static_cast<double>(hutao->weaponEM) / 7);
  expectEntry(em, "weapon", weaponEm, "blue", static_cast<double>(hutao->weaponEM) / 7);

  // The stat scale narrows every bar but the base one.
  const auto yae = built(
      kYae,
      [](S& s) {
        // Song 3 is the one that gives The Widsith's 240 mastery. The statscale of 5 halves every
        // bar's width except the base one.
        s.widsithsong = 3;
        s.troupe2pOn = true;
        s.manualEMOn = true;
        s.manualEM = 50;
        s.artifact4mainstatcat = 4;
        s.statscale = 5;
      },
      "widsith");
  const Panel q = reactionPanel(*yae);
  const Row& yaeEm = rowOf(q, "reaction.em");
  expectEntry(yaeEm, "The Widsith", "240", "grey", 240.0 / 7 * 5 / 10);
  expectEntry(yaeEm, "Troupe's Dawnlight 2 set", "80", "green 400", 80.0 / 7 * 5 / 10);
  expectEntry(yaeEm, "Manual", "50.0", "red 300", 50.0 / 7 * 5 / 10);
  expectEntry(yaeEm, "a4", std::to_string(yae->a4EM), "purple",
              static_cast<double>(yae->a4EM) / 7 * 5 / 10);
  // The header joins the base of 0 with the one-decimal bonus and total.
  EXPECT_EQ(block(yaeEm).header, "Elemental Mastery:0 + " + formatOneDecimal(yae->bonusEM) + " = " +
                                     formatOneDecimal(yae->allEM));
  // The bonus is exactly the sum of the four listed sources.
  EXPECT_EQ(yae->bonusEM, 240 + 80 + 50 + yae->a4EM);
}

}  // namespace
}  // namespace drovank::screen
