// Where a slider row's track stands for its number and where its keys move it, filled in when
// the row is made.

#include "view/slider_track.h"

#include <gtest/gtest.h>

#include <optional>

namespace drovank::screen {
namespace {

kinds::Slider placed(double min, double max, int steps, double number) {
  return withTrack({.number = number, .min = min, .max = max, .steps = steps});
}

// The level slider runs over 1..90 in 9 steps; the enemy level over 1..100 without steps.
TEST(SliderTrack, StandsAtTheNumberClampedToItsEnds) {
  struct Case {
    double min, max;
    int steps;
    double number;
    double position;
  };
  const Case cases[] = {
      // 80 stands at index 79 / 89 × 9, off the grid: shown as it is.
      {1, 90, 9, 80, (80.0 - 1) / 89 * 9},
      {1, 90, 9, 1, 0},
      {1, 90, 9, 90, 9},
      // An imported number out of range stands at an end.
      {1, 90, 9, 200, 9},
      {1, 90, 9, -40, 0},
      // A continuous slider stands at the number itself.
      {1, 100, 0, 57, 57},
      {1, 100, 0, 1000, 100},
      {1, 100, 0, -3, 1},
      // A stepped slider without a range stands at its start.
      {3, 3, 4, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placed(c.min, c.max, c.steps, c.number).position, c.position)
        << c.min << ".." << c.max << " in " << c.steps << " at " << c.number;
  }
}

// A key goes to the next stop on its side of the number, which the field keeps truncated (80
// stands on stop 8, 80.11); a number off the grid goes to the nearer stop. None past an end.
TEST(SliderTrack, KeysGoFromTheNumberToTheNextStopOnTheirSide) {
  struct Case {
    double min, max;
    int steps;
    double number;
    std::optional<int> up, down;
  };
  const Case cases[] = {
      {1, 90, 9, 1, 1, std::nullopt},   // the bottom end
      {1, 90, 9, 80, 9, 7},             // on a stop, in the middle
      {1, 90, 9, 85, 9, 8},             // between two stops
      {1, 90, 9, 90, std::nullopt, 8},  // the top end
      {1, 90, 9, 200, std::nullopt, 8},
      {1, 90, 9, -5, 1, std::nullopt},
      {1, 90, 18, 80, 17, 15},
      {1, 20, 5, 4, 2, 0},  // 4 is stop 1 (4.8) kept truncated
      {1, 20, 5, 5, 2, 1},
      {0, 6, 6, 0, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const kinds::Slider s = placed(c.min, c.max, c.steps, c.number);
    EXPECT_EQ(s.stepUp, c.up) << c.min << ".." << c.max << " in " << c.steps << " at " << c.number;
    EXPECT_EQ(s.stepDown, c.down) << c.min << ".." << c.max << " in " << c.steps << " at "
                                  << c.number;
  }
  // A continuous slider's keys are its own: one unit each.
  const kinds::Slider enemy = placed(1, 100, 0, 50);
  EXPECT_FALSE(enemy.stepUp);
  EXPECT_FALSE(enemy.stepDown);
}

// Page Up and Page Down go a tenth of the track from the stop the number stands on, to the
// next stop beyond that, at least one stop and at most to the end; a continuous slider's stops
// are its whole numbers. None at an end.
TEST(SliderTrack, PagesGoATenthOfTheTrackToTheNextStopBeyond) {
  struct Case {
    double min, max;
    int steps;
    double number;
    std::optional<double> up, down;
  };
  const Case cases[] = {
      // Character level: a tenth is 0.9 stops, so a page is one stop.
      {1, 90, 9, 1, 1, std::nullopt},
      {1, 90, 9, 80, 9, 7},
      {1, 90, 9, 90, std::nullopt, 8},
      // Off the grid (85 stands at 8.49): 9.39 goes on to the end, 7.59 down to stop 7.
      {1, 90, 9, 85, 9, 7},
      // Talents: 1.4 stops, so two.
      {1, 15, 14, 4, 5, 1},
      {1, 15, 14, 1, 2, std::nullopt},
      {1, 15, 14, 14, 14, 11},
      // Weapon level: 1.8 stops, so two (20 to 30).
      {1, 90, 18, 80, 18, 14},
      {1, 90, 18, 20, 6, 2},
      // A tenth that falls on a stop stops there.
      {0, 60, 60, 10, 16, 4},
      // A tenth of a stop still moves one.
      {4, 5, 1, 4, 1, std::nullopt},
      {0, 6, 6, 0, 1, std::nullopt},
      // Continuous: 9.9 on, to the next whole number beyond.
      {1, 100, 0, 50, 60, 40},
      {1, 100, 0, 1, 11, std::nullopt},
      {1, 100, 0, 95, 100, 85},
      {1, 100, 0, 100, std::nullopt, 90},
      {1, 100, 0, 1000, std::nullopt, 90},
      {0, 100, 0, 50, 60, 40},
      // A sub-stat's track: 3.48 on from 5.8, and the end that is not a whole number.
      {0, 34.8, 0, 5.8, 10, 2},
      {0, 34.8, 0, 34.5, 34.8, 31},
  };
  for (const Case& c : cases) {
    const kinds::Slider s = placed(c.min, c.max, c.steps, c.number);
    EXPECT_EQ(s.pageUp, c.up) << c.min << ".." << c.max << " in " << c.steps << " at " << c.number;
    EXPECT_EQ(s.pageDown, c.down) << c.min << ".." << c.max << " in " << c.steps << " at "
                                  << c.number;
  }
}

}  // namespace
}  // namespace drovank::screen
