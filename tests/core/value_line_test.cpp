// A row's value line: the pieces and runs a damage or stat line shows, plain text in colours.

#include "view/value_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace drovank::screen {
namespace {

// A run as "text" alone, or "text@rrggbb" when it has a colour of its own.
std::vector<std::vector<std::string>> shown(const ValuePieces& line) {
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

kinds::Damage damageRow() {
  return {.title = "Skill DMG:",
          .nonCrit = "1.0",
          .expectation = "1.5",
          .crit = "<b>2.0</b>",
          .nonCritColor = 0x81d4fa,
          .expectationColor = 0x29b6f6,
          .critColor = 0x0288d1,
          .captions = {"Non-Crit", "Expectation", "Crit & more"}};
}

TEST(ValueLine, DamageRowShowsEachCaptionThenItsValueInItsBarsColour) {
  // Markup characters stay text: styling is the drawer's job.
  EXPECT_EQ(shown(valueLine(damageRow())),
            (std::vector<std::vector<std::string>>{{"Non-Crit", ": ", "1.0@81d4fa"},
                                                   {"Expectation", ": ", "1.5@29b6f6"},
                                                   {"Crit & more", ": ", "<b>2.0</b>@0288d1"}}));
}

TEST(ValueLine, StatLineIsOnePiece) {
  const kinds::Line line{.key = "Cryo RES:",
                         .value = "10%",
                         .valueColor = 0xf44336,
                         .barColor = 0x123456};  // the bar's, not the value's
  EXPECT_EQ(shown(valueLine(line)),
            (std::vector<std::vector<std::string>>{{"Cryo RES:", "10%@f44336", ""}}));
  EXPECT_TRUE(ValuePieces().empty());
}

TEST(ValueLine, MissingCaptionsLeaveTheirValuesShown) {
  kinds::Damage d = damageRow();
  d.captions = {"Non-Crit"};
  EXPECT_EQ(shown(valueLine(d)),
            (std::vector<std::vector<std::string>>{{"Non-Crit", ": ", "1.0@81d4fa"},
                                                   {"", ": ", "1.5@29b6f6"},
                                                   {"", ": ", "<b>2.0</b>@0288d1"}}));
}

// A line keeps its own texts: it outlives the row it was made from and is equal to another
// where they show the same, wherever each run ends.
TEST(ValueLine, LinesDifferOnlyWhereWhatTheyShowDiffers) {
  ValuePieces kept;
  {
    kinds::Damage gone = damageRow();
    kept = valueLine(gone);
    gone.crit.assign(40, 'x');
  }
  const kinds::Damage a = damageRow();
  EXPECT_EQ(kept, valueLine(a));
  kinds::Damage b = a;
  b.critBar = 40;
  EXPECT_EQ(valueLine(a), valueLine(b));
  b.captions = {"Non-Crit", "Expectation", "Krit"};
  EXPECT_NE(valueLine(a), valueLine(b));
  b = a;
  b.expectationColor = 0;
  EXPECT_NE(valueLine(a), valueLine(b));
  // The same characters cut elsewhere.
  b = a;
  b.captions = {"Non-Crit", "Expectation", "Crit & mor"};
  b.crit = "e<b>2.0</b>";
  EXPECT_NE(valueLine(a), valueLine(b));
}

// However long its texts, a line keeps them whole, also as a copy, and compares by them.
TEST(ValueLine, LongTextsAreKeptWhole) {
  for (const std::size_t length : {0, 1, 50, 70000}) {
    const std::string key(length, 'k');
    const kinds::Line line{.key = key, .value = "10%", .valueColor = 0xf44336};
    const ValuePieces made = valueLine(line);
    const ValuePieces copy = made;
    EXPECT_EQ(shown(copy), (std::vector<std::vector<std::string>>{{key, "10%@f44336", ""}}))
        << length;
    kinds::Line other = line;
    other.value = "11%";
    EXPECT_NE(copy, valueLine(other)) << length;
    EXPECT_EQ(copy, valueLine(line)) << length;
  }
}

TEST(ValueLine, KeepsAtMostThreePieces) {
  const ValuePiece piece{{TextRun{"a"}, TextRun{"b", 0x000001}, TextRun{}}};
  const ValuePieces line{piece, piece, piece, piece};
  EXPECT_EQ(shown(line), (std::vector<std::vector<std::string>>(3, {"a", "b@000001", ""})));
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
