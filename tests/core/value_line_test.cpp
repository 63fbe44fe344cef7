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
  return {"skill.hit", kinds::Damage{.title = "Skill DMG:",
                                     .nonCrit = "1.0",
                                     .expectation = "1.5",
                                     .crit = "<b>2.0</b>",
                                     .nonCritColor = 0x81d4fa,
                                     .expectationColor = 0x29b6f6,
                                     .critColor = 0x0288d1,
                                     .captions = {"Non-Crit", "Expectation", "Crit & more"}}};
}

TEST(ValueLine, DamageRowShowsEachCaptionThenItsValueInItsBarsColour) {
  // Markup characters stay text: styling is the drawer's job.
  EXPECT_EQ(shown(valueLine(damageRow())),
            (std::vector<std::vector<std::string>>{{"Non-Crit", ": ", "1.0@81d4fa"},
                                                   {"Expectation", ": ", "1.5@29b6f6"},
                                                   {"Crit & more", ": ", "<b>2.0</b>@0288d1"}}));
}

TEST(ValueLine, StatLineIsOnePieceAndOtherKindsHaveNone) {
  const Row line{"line", kinds::Line{.key = "Cryo RES:",
                                     .value = "10%",
                                     .valueColor = 0xf44336,
                                     .barColor = 0x123456}};  // the bar's, not the value's
  EXPECT_EQ(shown(valueLine(line)),
            (std::vector<std::vector<std::string>>{{"Cryo RES:", "10%@f44336", ""}}));

  const Row legend{"legend",
                   kinds::Legend{.color = 0xf44336, .title = "Cryo RES:", .value = "10%"}};
  EXPECT_TRUE(valueLine(legend).empty());
}

TEST(ValueLine, MissingCaptionsLeaveTheirValuesShown) {
  Row r = damageRow();
  r.as<kinds::Damage>().captions = {"Non-Crit"};
  EXPECT_EQ(shown(valueLine(r)),
            (std::vector<std::vector<std::string>>{{"Non-Crit", ": ", "1.0@81d4fa"},
                                                   {"", ": ", "1.5@29b6f6"},
                                                   {"", ": ", "<b>2.0</b>@0288d1"}}));
}

TEST(ValueLine, LinesDifferOnlyWhereWhatTheyShowDiffers) {
  const Row a = damageRow();
  Row b = a;
  b.as<kinds::Damage>().critBar = 40;
  b.id = "other";
  EXPECT_EQ(valueLine(a), valueLine(b));
  b.as<kinds::Damage>().captions = {"Non-Crit", "Expectation", "Krit"};
  EXPECT_FALSE(valueLine(a) == valueLine(b));
  b = a;
  b.as<kinds::Damage>().expectationColor = 0;
  EXPECT_FALSE(valueLine(a) == valueLine(b));
}

// A title wraps between its figures: at " + " and before each bracketed figure, never inside
// a figure or before a bracketed word; joined again, the parts are the title.
TEST(TitleParts, CutAtJointsAndBeforeBracketedFigures) {
  using Groups = std::vector<std::vector<std::string>>;
  const std::vector<std::pair<std::string, Groups>> cases = {
      {"Musounohitotachi:(721.44%) + Resolve Bonus:(0.00%)",
       {{"Musounohitotachi:", "(721.44%) "}, {"+ Resolve Bonus:", "(0.00%)"}}},
      {"1-Hit Damage:(36.0% × 1.4% × 2)", {{"1-Hit Damage:", "(36.0% × 1.4% × 2)"}}},
      {"2-Hit Damage:(40.0%)×1.4%", {{"2-Hit Damage:", "(40.0%)×1.4%"}}},
      {"Everfrost Icicle(Affected by Cryo):(200%)",
       {{"Everfrost Icicle(Affected by Cryo):", "(200%)"}}},
      {"Frostflake Arrow All", {{"Frostflake Arrow All"}}},
      {"(12%)(34%)", {{"(12%)", "(34%)"}}},
      {"剛烈なる一撃:(12.5%)", {{"剛烈なる一撃:", "(12.5%)"}}},
      {"Broken (1", {{"Broken (1"}}},
      {"", {}},
  };
  for (const auto& [title, wanted] : cases) {
    Groups shown;
    std::string joined;
    for (const auto& group : titleParts(title)) {
      shown.emplace_back();
      for (const std::string_view part : group) {
        shown.back().emplace_back(part);
        joined += part;
      }
    }
    EXPECT_EQ(shown, wanted) << title;
    EXPECT_EQ(joined, title);
  }
}

}  // namespace
}  // namespace drovank::screen
