// The enemy panels: the enemy list, the effective resistances and the defence controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screen/bars.h"
#include "screen/enemy/enemy_panels.h"
#include "screen_fixture.h"

namespace drovank::screen {
namespace {

using namespace drovank::test;

// The list runs in display order, not by type number: Hilichurl (1) comes first, Ruin Grader (74)
// is third, ahead of type 3, and the list ends on type 73. An option shows its table translation
// where the table has one (遗迹巡弋者); every other option keeps its English name.
TEST(EnemyResistancePanel, EnemyListInDisplayOrder) {
  TestPage page;
  // Only these two keys are translated, so the title and all other options show their English
  // keys, and the dropdown's label is the translated "Enemytype" key followed by ": ".
  page.useTable({{"Ruin Grader", "遗迹巡弋者"}, {"Enemytype", "敌人种类"}});
  const Panel panel = buildEnemyResistancePanel(page.context());
  EXPECT_EQ(shownText(findRow(panel, "enemyresistance.title")), "EnemyResistance Panel");

  const auto& list = findBody<kinds::Dropdown>(panel, "enemyresistance.enemytype");
  EXPECT_EQ(list.label, "敌人种类: ");
  EXPECT_EQ(list.action, "enemytypechanged");
  // A fresh page has type 1 chosen, the value of the first option, Hilichurl.
  EXPECT_EQ(list.number, 1);
  ASSERT_EQ(list.options.size(), 82u);
  EXPECT_EQ(list.options[0], (Option{"Hilichurl", 1}));
  EXPECT_EQ(list.options[2], (Option{"遗迹巡弋者", 74}));
  EXPECT_EQ(list.options[3], (Option{"Treasure Hoarder", 3}));
  EXPECT_EQ(list.options[6], (Option{"Large Pyro Slime", 75}));
  EXPECT_EQ(list.options[30], (Option{"Electro Whopperflower", 38}));
  EXPECT_EQ(list.options[81], (Option{"Hydro Mimic Raptor", 73}));

  // Every type exactly once.
  std::vector<std::int64_t> types;
  // Sorting the values and matching each to its index plus one proves they are exactly 1 to 82. A
  // duplicate or a gap would push some value off its place, for example two 5s would leave 82
  // missing at the end.
  for (const Option& option : list.options) types.push_back(option.value);
  std::sort(types.begin(), types.end());
  for (std::int64_t i = 0; i < 82; ++i) EXPECT_EQ(types[static_cast<std::size_t>(i)], i + 1);
}

// Reads each column's value text in panel order, which matches the element order listed in the
// cases below.
std::vector<std::string> resistanceValues(const Panel& panel) {
  std::vector<std::string> values;
  for (const Row& entry : findBody<kinds::Columns>(panel, "enemyresistance.resistances").columns) {
    values.push_back(bodyOf<kinds::Column>(entry).value);
  }
  return values;
}

// The values are whole numbers as shown. Zhongli's shield takes 20 off every column (10 to -10,
// 999 to 979), and a type number with no row in the resistance table shows 0 in all eight columns.
TEST(EnemyResistancePanel, ColumnsShowTheEffectiveResistances) {
  struct Case {
    const char* what;
    std::function<void(MyHomePageState&)> set;
    std::vector<std::string> values;  // Physical, Pyro, Hydro, Dendro, Electro, Anemo, Cryo, Geo
  };
  const Case cases[] = {
      {"Hilichurl", [](MyHomePageState&) {}, {"10", "10", "10", "10", "10", "10", "10", "10"}},
      {"Ruin Grader",
       [](MyHomePageState& s) { s.enemytype = 74; },
       {"70", "10", "10", "10", "10", "10", "10", "10"}},
      {"Andrius",
       [](MyHomePageState& s) { s.enemytype = 4; },
       {"10", "10", "10", "10", "10", "999", "999", "10"}},
      {"Andrius under Zhongli's shield",
       [](MyHomePageState& s) {
         s.enemytype = 4;
         s.zhonglieOn = true;
       },
       {"-10", "-10", "-10", "-10", "-10", "979", "979", "-10"}},
      {"a type without a table row",
       [](MyHomePageState& s) { s.enemytype = 99; },
       {"0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  // Each case gets its own page, and rebuildNow runs after the change so the effective resistances
  // come from the changed state before the panel is built.
  for (const Case& c : cases) {
    TestPage page;
    c.set(page.state);
    page.rebuildNow();
    EXPECT_EQ(resistanceValues(buildEnemyResistancePanel(page.context())), c.values) << c.what;
  }
}

// Only "Pyro" is translated, so just the second label changes. The colours are given in element
// order, partly by palette name and partly as raw RGB.
TEST(EnemyResistancePanel, ColumnLabelsAndColours) {
  TestPage page;
  page.useTable({{"Pyro", "火"}});
  const Panel panel = buildEnemyResistancePanel(page.context());
  struct Expected {
    const char* label;
    Rgb colour;
  };
  const Expected expected[] = {
      {"Physical", colour("black")},
      {"火", colour("red")},
      {"Hydro", colour("blue")},
      {"Dendro", 0x49A74D},
      {"Electro", colour("purple")},
      {"Anemo", colour("green 700")},
      {"Cryo", 0x8097AB},
      {"Geo", 0xA29626},
  };
  // The screen lays the row out by its kind: eight label-over-value columns.
  const Rows& columns = findBody<kinds::Columns>(panel, "enemyresistance.resistances").columns;
  ASSERT_EQ(columns.size(), std::size(expected));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto& column = bodyOf<kinds::Column>(columns[i]);
    EXPECT_EQ(column.label, expected[i].label);
    EXPECT_EQ(column.labelColor, expected[i].colour) << expected[i].label;
    // The value text is black in every column, whatever its label's colour.
    EXPECT_EQ(column.valueColor, 0x000000u);
  }
  // Anemo uses the "green 700" shade. Checking that it differs from plain "green" keeps the
  // expectation above from passing with the wrong green.
  EXPECT_NE(colour("green 700"), colour("green"));
}

// The caption is the key, ": " and the value; the debuff caption adds "%" after the key and after
// the value.
TEST(EnemyDefencePanel, LevelAndReductionSliders) {
  struct Case {
    const char* what;
    std::function<void(MyHomePageState&)> set;
    SliderSpec level;
    SliderSpec reduction;
  };
  const Case cases[] = {
      {"fresh page",
       [](MyHomePageState&) {},
       {"EnemyLv: 80", "80", "sliderchanged/enemylv", 80, 1, 100, 0},
       {"EnemyDefenceDebuff%: 0%", "0", "sliderchanged/enemydefinput", 0, 0, 100, 0}},
      // The caption shows the reduction in use; the slider stays at the player's value.
      {"Ayaka's fourth constellation",
       [](MyHomePageState& s) {
         // With this constellation on, the caption reports 50% while the slider keeps the 20 the
         // player set.
         s.ayakac4On = true;
         s.enemydefinput = 20;
         s.enemylv = 57;
       },
       {"EnemyLv: 57", "57", "sliderchanged/enemylv", 57, 1, 100, 0},
       {"EnemyDefenceDebuff%: 50%", "20", "sliderchanged/enemydefinput", 20, 0, 100, 0}},
      {"imported level off the track",
       [](MyHomePageState& s) { s.enemylv = 150; },
       {"EnemyLv: 150", "150", "sliderchanged/enemylv", 150, 1, 100, 0},
       {"EnemyDefenceDebuff%: 0%", "0", "sliderchanged/enemydefinput", 0, 0, 100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case runs on Ayaka's page, so her constellation flag counts in the second case.
    TestPage page(kAyaka);
    c.set(page.state);
    page.rebuildNow();
    const Panel panel = buildEnemyDefencePanel(page.context());
    EXPECT_EQ(shownText(findRow(panel, "enemydefence.title")), "EnemyDefence Panel");
    EXPECT_EQ(sliderSpec(findRow(panel, "enemydefence.enemylv")), c.level);
    EXPECT_EQ(sliderSpec(findRow(panel, "enemydefence.enemydefinput")), c.reduction);
  }
}

// Only the key is translated; the "%" and ": " pieces and the value are added around the
// translated text.
TEST(EnemyDefencePanel, CaptionIsTranslated) {
  TestPage page;
  page.useTable({{"EnemyLv", "敌人等级"}, {"EnemyDefenceDebuff", "敌人减防"}});
  const Panel panel = buildEnemyDefencePanel(page.context());
  EXPECT_EQ(findBody<kinds::Slider>(panel, "enemydefence.enemylv").label, "敌人等级: 80");
  EXPECT_EQ(findBody<kinds::Slider>(panel, "enemydefence.enemydefinput").label, "敌人减防%: 0%");
}

}  // namespace
}  // namespace drovank::screen
