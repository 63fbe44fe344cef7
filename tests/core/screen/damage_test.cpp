// The elemental reactions panel: headings with their percents, values and bars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/set_effects.h"
#include "screen/bars.h"
#include "screen/damage/elemental_reactions_panel.h"
#include "screen_fixture.h"

namespace drovank::screen {
namespace {

using namespace drovank::test;

// Level 90, no Elemental Mastery, no set effect that touches reactions, enemy type 1.
TestPage levelNinety() {
  // Sets the level and rebuilds, so the state holds level-90 values before any panel is built; the
  // page is returned by value.
  TestPage page;
  page.state.level = 90;
  page.rebuildNow();
  return page;
}

TEST(ElementalReactionsPanel, HeadingsValuesAndBarsAtLevelNinety) {
  TestPage page = levelNinety();
  // Only the overloaded heading name and the "DMG" key are translated; every other text falls back
  // to English.
  page.useTable({{"Overloaded", "超载"}, {"DMG", "伤害"}});
  const Panel panel = buildElementalReactionsPanel(page.context());
  // The title has no table entry, so it stays English.
  EXPECT_EQ(shownText(findRow(panel, "elementalreactions.title")), "Elemental Reactions Panel");

  struct Heading {
    const char* id;
    const char* text;
  };
  // Electro-charged's heading shows "× 2" after its percent, and only the overloaded name is
  // translated.
  const Heading headings[] = {
      {"elementalreactions.superconduct", "Superconduct:(100.0%)"},
      {"elementalreactions.overloaded", "超载:(400.0%)"},
      {"elementalreactions.electrocharged", "Electro-Charged:(240.0% × 2)"},
      {"elementalreactions.shattered", "Shattered:(100.0%)"},
      {"elementalreactions.swirl", "Swirl:(100.0%)"},
  };
  for (const Heading& h : headings) {
    // findBody by kind means a heading must be a plain Text row, in black.
    const auto& heading = findBody<kinds::Text>(panel, h.id);  // plain, not a bold header
    EXPECT_EQ(heading.color, Rgb{0x000000});
    EXPECT_EQ(heading.text, h.text);
  }

  struct Line {
    const char* id;
    const char* label;
    const char* value;
    Rgb colour;
    double field;
  };
  const MyHomePageState& s = page.state;
  // Each line's value and bar share one element shade at 400; the four swirl lines differ only by
  // the element they land on, and their labels are separate keys the table does not translate.
  const Line lines[] = {
      {"elementalreactions.superconduct.dmg", "伤害:", "650.7", colour("light blue 400"),
       s.superconductDMG},
      {"elementalreactions.overloaded.dmg", "伤害:", "2602.8", colour("red 400"), s.overloadDMG},
      {"elementalreactions.electrocharged.dmg", "伤害:", "1561.7 × 2", colour("purple 400"),
       s.electrochargedDMG},
      {"elementalreactions.shattered.dmg", "伤害:", "1952.1", colour("grey 400"), s.shatteredDMG},
      {"elementalreactions.swirl.cryo", "DMG on Cryo:", "780.8", colour("light blue 400"),
       s.swirlDMGonCryo},
      {"elementalreactions.swirl.pyro", "DMG on Pyro:", "780.8", colour("red 400"),
       s.swirlDMGonPyro},
      {"elementalreactions.swirl.hydro", "DMG on Hydro:", "780.8", colour("blue 400"),
       s.swirlDMGonHydro},
      {"elementalreactions.swirl.electro", "DMG on Electro:", "780.8", colour("purple 400"),
       s.swirlDMGonElectro},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.id);
    const auto& row = findBody<kinds::Line>(panel, l.id);
    EXPECT_EQ(row.key, l.label);
    // Values are one decimal; electro-charged's value text appends " × 2".
    EXPECT_EQ(row.value, l.value);
    EXPECT_EQ(row.valueColor, l.colour);
    EXPECT_EQ(row.barColor, l.colour);
    // Each bar is the stored value over 50, with no scale factor.
    EXPECT_EQ(row.bar, l.field / 50);
  }
  // 2602.8 / 50 ≈ 52.056.
  EXPECT_NEAR(findBody<kinds::Line>(panel, "elementalreactions.overloaded.dmg").bar, 52.056, 0.001);
  // The electro-charged value is one hit, not doubled.
  EXPECT_NEAR(findBody<kinds::Line>(panel, "elementalreactions.electrocharged.dmg").bar, 31.234,
              0.001);
  // Headings, then their lines, in panel order.
  EXPECT_EQ(panel.rows.size(), 1u + 5u + 8u);
  EXPECT_EQ(panel.rows[1].id, "elementalreactions.superconduct");
  EXPECT_EQ(panel.rows[2].id, "elementalreactions.superconduct.dmg");
  EXPECT_EQ(panel.rows.back().id, "elementalreactions.swirl.electro");
}

// Reads the overloaded bar, sets dmgscale to 1 and rebuilds; the bar must not move.
TEST(ElementalReactionsPanel, BarsIgnoreTheDamageScale) {
  TestPage page = levelNinety();
  const double atTen = findBody<kinds::Line>(buildElementalReactionsPanel(page.context()),
                                             "elementalreactions.overloaded.dmg")
                           .bar;
  page.state.dmgscale = 1;
  page.rebuildNow();
  EXPECT_EQ(findBody<kinds::Line>(buildElementalReactionsPanel(page.context()),
                                  "elementalreactions.overloaded.dmg")
                .bar,
            atTen);
}

TEST(ElementalReactionsPanel, PyroImmuneEnemyZeroesPyroValuesButKeepsHeadings) {
  TestPage page = levelNinety();
  // This enemy type zeroes the pyro reaction values and their bars, while headings keep their
  // percents and the other lines keep their values.
  page.state.enemytype = 5;  // Pyro Slime
  page.rebuildNow();
  const Panel panel = buildElementalReactionsPanel(page.context());
  EXPECT_EQ(shownText(findRow(panel, "elementalreactions.overloaded")), "Overloaded:(400.0%)");
  for (const char* id : {"elementalreactions.overloaded.dmg", "elementalreactions.swirl.pyro"}) {
    EXPECT_EQ(findBody<kinds::Line>(panel, id).value, "0.0") << id;
    EXPECT_EQ(findBody<kinds::Line>(panel, id).bar, 0) << id;
  }
  EXPECT_EQ(findBody<kinds::Line>(panel, "elementalreactions.swirl.cryo").value, "780.8");
}

TEST(ElementalReactionsPanel, CrimsonWitchRaisesTheOverloadedHeadingOnly) {
  TestPage page = levelNinety();
  // Witch pieces in both slots A and B raise the overloaded heading from 400% to 560%, while the
  // superconduct heading stays at 100%.
  equipment::artifactstatcontrol(page.state, "A", "witch");
  equipment::artifactstatcontrol(page.state, "B", "witch");
  page.rebuildNow();
  const Panel panel = buildElementalReactionsPanel(page.context());
  EXPECT_EQ(shownText(findRow(panel, "elementalreactions.overloaded")), "Overloaded:(560.0%)");
  EXPECT_EQ(shownText(findRow(panel, "elementalreactions.superconduct")), "Superconduct:(100.0%)");
}

}  // namespace
}  // namespace drovank::screen
