#include "view/fixed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace drovank::screen {
namespace {

// A text made again, from a string, a literal or pieces, is the one copy kept the first time;
// pieces longer than the stack buffer take the slow road to the same copy.
TEST(FixedText, EveryWayOfMakingATextGivesTheOneKeptCopy) {
  const FixedText first("sliderchanged/enemylv");
  const std::string field = "enemylv";
  for (const FixedText& again :
       {FixedText(std::string("sliderchanged/enemylv")), FixedText::joined("sliderchanged/", field),
        FixedText::joined("slider", "changed/", "enemy", "lv")}) {
    EXPECT_EQ(again, first);
    EXPECT_EQ(again.view().data(), first.view().data());
  }

  const std::string longField(200, 'x');
  const FixedText longText = FixedText::joined("sliderchanged/", longField);
  EXPECT_EQ(longText, "sliderchanged/" + longField);
  EXPECT_EQ(longText.view().data(), FixedText("sliderchanged/" + longField).view().data());

  EXPECT_NE(FixedText::joined("sliderchanged/", "enemylvx"), first);
  EXPECT_TRUE(FixedText().empty());
  EXPECT_EQ(FixedText(""), FixedText());
}

}  // namespace
}  // namespace drovank::screen
