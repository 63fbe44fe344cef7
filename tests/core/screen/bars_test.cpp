// Bar widths and the pieces every breakdown and damage panel is made of.

#include "screen/bars.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view/value_line.h"

using namespace drovank::screen;

// The expected widths fit three divisors: a damage value over 50, a stat over 7 and HP over 75,
// each times scale / 10, so scale 1 gives a tenth of scale 10; a percent is only doubled, with no
// scale. For example 1649.25 / 50 × 10 / 10 = 32.985.
TEST(Bars, WidthsFollowTheirScales) {
  struct Case {
    const char* what;
    double width;
    double expected;
  };
  const Case cases[] = {
      {"crit 1649.25 at dmg scale 10", damageBarWidth(1649.25, 10), 32.985},
      {"crit 1649.25 at dmg scale 1", damageBarWidth(1649.25, 1), 3.2985},
      {"stat 700 at stat scale 10", statBarWidth(700, 10), 100},
      {"hp 15000 at stat scale 10", hpBarWidth(15000, 10), 200},
      {"percent 46.6 ignores the scale", percentBarWidth(46.6), 93.2},
      {"stat 100 at scale 1 is a tenth", statBarWidth(100, 1), 100.0 / 7 / 10},
      {"negative percent keeps its sign", percentBarWidth(-10), -20},
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so results such as 100.0 / 7 / 10 that
  // differ only in their lowest bits still pass; the streamed text names the failing case.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.width, c.expected) << c.what;
  // NaN is checked on its own because EXPECT_DOUBLE_EQ never passes on NaN; the width carries NaN
  // through rather than turning it into a number.
  EXPECT_TRUE(std::isnan(statBarWidth(NAN, 10)));
}

TEST(Bars, DamageRowFormatsAndScalesItsThreeValues) {
  const Row r = builddamagebarwithcrit("na.1", colour("light blue 200"), "1-Hit DMG",
                                       colour("light blue 200"), colour("light blue 400"),
                                       colour("light blue 600"), 1000, 1324.125, 1649.25, 10,
                                       SharedList<std::string>{"Non-Crit", "Expectation", "Crit"});
  ASSERT_TRUE(r.is<kinds::Damage>());
  const auto& d = r.as<kinds::Damage>();
  // One decimal with halves rounded up: 1324.125 gives 1324.1 and 1649.25 gives 1649.3.
  EXPECT_EQ(d.nonCrit, "1000.0");
  EXPECT_EQ(d.expectation, "1324.1");
  EXPECT_EQ(d.crit, "1649.3");
  // Only the crit bar is checked: 1649.25 at scale 10, the same 32.985 as the first width case.
  EXPECT_DOUBLE_EQ(d.critBar, 32.985);
  EXPECT_EQ(d.titleColor, 0x81d4fau);
  // The row comes with its value line: each caption, then its value in its bar's colour.
  ASSERT_EQ(d.valuePieces.size(), 3u);
  // The stored pieces must equal what valueLine rebuilds from the row, so the two cannot drift
  // apart.
  EXPECT_EQ(d.valuePieces, valueLine(d));
  EXPECT_EQ(
      d.valuePieces[2],
      (ValuePiece{{TextRun{"Crit"}, TextRun{": "}, TextRun{"1649.3", colour("light blue 600")}}}));
}

TEST(Bars, LineComesWithItsValueLine) {
  const Row r = lineRow("res.cryo", "Cryo RES:", "10%", colour("red"), colour("grey 500"), 20);
  const auto& line = r.as<kinds::Line>();
  ASSERT_EQ(line.valuePieces.size(), 1u);
  // A line's single piece is its key, which already ends in a colon, then the value in the value
  // colour, then an empty run.
  EXPECT_EQ(line.valuePieces[0],
            (ValuePiece{{TextRun{"Cryo RES:"}, TextRun{"10%", colour("red")}, TextRun{}}}));
}

TEST(Bars, ColourNamesResolveToThePalette) {
  EXPECT_EQ(colour("black"), 0x000000u);
  EXPECT_EQ(colour("grey 500"), 0x9e9e9eu);
  EXPECT_EQ(colour("teal accent"), 0x64ffdau);
  EXPECT_EQ(colour("red"), 0xf44336u);
}
