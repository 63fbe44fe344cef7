// A row's value line: the pieces and runs a damage or stat line shows, plain text in colours.

#include "view/value_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace drovank::screen {
namespace {

// A run as "text" alone, or "text@rrggbb" when it has a colour of its own.
std::vector<std::vector<std::string>> shown(const ValueLine& line) {
  std::vector<std::vector<std::string>> pieces;
  for (const ValuePiece& piece : line) {
    std::vector<std::string> runs;
    for (const TextRun& run : piece) {
      std::string text(run.text);
      if (run.color) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "@%06x", *run.color);
        text += hex;
      }
      runs.push_back(text);
    }
    pieces.push_back(runs);
  }
  return pieces;
}

Row damageRow() {
  Row r;
  r.id = "skill.hit";
  r.kind = "damage";
  r.text = "Skill DMG:";
  r.value = "1.0";
  r.value2 = "1.5";
  r.value3 = "<b>2.0</b>";
  r.color2 = 0x81d4fa;
  r.color3 = 0x29b6f6;
  r.color4 = 0x0288d1;
  r.options = {{"Non-Crit", 0}, {"Expectation", 1}, {"Crit & more", 2}};
  return r;
}

TEST(ValueLine, DamageRowShowsEachCaptionThenItsValueInItsBarsColour) {
  // Markup characters stay text: styling is the drawer's job.
  EXPECT_EQ(shown(valueLine(damageRow())),
            (std::vector<std::vector<std::string>>{{"Non-Crit", ": ", "1.0@81d4fa"},
                                                   {"Expectation", ": ", "1.5@29b6f6"},
                                                   {"Crit & more", ": ", "<b>2.0</b>@0288d1"}}));
}

TEST(ValueLine, StatLineIsOnePieceAndOtherKindsHaveNone) {
  Row line;
  line.kind = "line";
  line.text = "Cryo RES:";
  line.value = "10%";
  line.valueColor = 0xf44336;
  line.color = 0x123456;  // the bar's colour, not the value's
  EXPECT_EQ(shown(valueLine(line)),
            (std::vector<std::vector<std::string>>{{"Cryo RES:", "10%@f44336", ""}}));

  Row legend = line;
  legend.kind = "legend";
  EXPECT_TRUE(valueLine(legend).empty());
}

TEST(ValueLine, MissingCaptionsLeaveTheirValuesShown) {
  Row r = damageRow();
  r.options.resize(1);
  EXPECT_EQ(shown(valueLine(r)),
            (std::vector<std::vector<std::string>>{{"Non-Crit", ": ", "1.0@81d4fa"},
                                                   {"", ": ", "1.5@29b6f6"},
                                                   {"", ": ", "<b>2.0</b>@0288d1"}}));
}

TEST(ValueLine, LinesDifferOnlyWhereWhatTheyShowDiffers) {
  const Row a = damageRow();
  Row b = a;
  b.width3 = 40;  // a bar
  b.id = "other";
  EXPECT_EQ(valueLine(a), valueLine(b));
  b.options[2].text = "Krit";
  EXPECT_FALSE(valueLine(a) == valueLine(b));
  b = a;
  b.color3 = 0;
  EXPECT_FALSE(valueLine(a) == valueLine(b));
}

}  // namespace
}  // namespace drovank::screen
