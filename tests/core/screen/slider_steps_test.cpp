// Slider stops and the values they store: every stop must land on a key of the table the
// rebuild looks the field up in.

#include "screen/slider_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "equipment/weapon_table.h"
#include "state/game_tables.h"
#include "view/slider_track.h"

namespace drovank::screen {
namespace {

using Values = std::vector<std::int64_t>;

// Inclusive at both ends, so range(1, 15) holds 15 values and range(0, 6) holds 7; a first above
// last gives an empty list.
Values range(std::int64_t first, std::int64_t last) {
  Values v;
  for (std::int64_t i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// Keys come out in the order the map iterates them, and the assertions below compare them as
// ordered lists against ascending sequences.
Values keysOf(const LevelMap& map) {
  Values keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

// The distinct values the slider stores over all its stops, in stop order.
Values storedValues(const SliderDef& slider) {
  // Collapses only runs of equal neighbours, not repeats further apart: stops storing 1, 1, 2, 2
  // give {1, 2}. A stop with no value fails the expectation and adds nothing.
  Values out;
  for (std::int64_t k = 0; k <= slider.divisions; ++k) {
    const std::optional<std::int64_t> v = stepValue(slider, k);
    EXPECT_TRUE(v.has_value()) << slider.field << " step " << k;
    if (v && (out.empty() || out.back() != *v)) out.push_back(*v);
  }
  return out;
}

TEST(SliderSteps, EveryStopStoresAKeyOfItsTable) {
  const MyHomePageState fresh;
  const Values characterLevels = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  const Values artifactLevels = {1, 4, 8, 12, 16, 20};
  Values weaponLevels = {1};
  // Weapon levels are 1 and then 5 to 90 in fives, 19 keys in all.
  for (std::int64_t l = 5; l <= 90; l += 5) weaponLevels.push_back(l);
  // Where the rebuild reads a table, the table itself is the reference.
  ASSERT_EQ(keysOf(*game::levelatkmap().find("ganyu")), characterLevels);
  // These three checks pin the reference lists to the tables the rebuild reads, so a table change
  // fails here first rather than as a puzzling slider mismatch.
  ASSERT_EQ(keysOf(equipment::zeroBaseAtkCurve()), weaponLevels);
  ASSERT_EQ(keysOf(*game::a1hpmap().find(std::int64_t{5})), artifactLevels);

  struct Case {
    const char* field;
    Values expected;
  };
  const Case cases[] = {
      {"level", characterLevels},
      {"normalatklv", range(1, 15)},
      {"eskilllv", range(1, 15)},
      {"eburstlv", range(1, 15)},
      {"Constellation", range(0, 6)},
      {"weaponlv", weaponLevels},
      {"weaponref", range(1, 5)},
      {"fstar", {4, 5}},
      {"flv", artifactLevels},
      {"pstar", {4, 5}},
      {"plv", artifactLevels},
      {"sstar", {4, 5}},
      {"slv", artifactLevels},
      {"gstar", {4, 5}},
      {"glv", artifactLevels},
      {"cstar", {4, 5}},
      {"clv", artifactLevels},
      {"statscale", range(1, 10)},
      {"dmgscale", range(1, 10)},
      {"yoimiyatalentstack", range(0, 10)},
      {"raidenresolvestack", range(0, 60)},
      {"eulagrimheartstack", {1, 2}},
      {"eulalightfallstack", range(0, 30)},
      {"zhongliresonantstack", range(1, 5)},
      {"yaesakuralv", {1, 2, 3}},
  };
  // Collects every field checked below, so the loop at the end can require that no stepped slider
  // is left out.
  std::set<std::string> covered;
  for (const Case& c : cases) {
    // Ranges are looked up against a default state; some depend on state flags, as the Sesshou
    // Sakura test shows.
    const std::optional<SliderDef> slider = findSlider(c.field, fresh);
    ASSERT_TRUE(slider) << c.field;
    EXPECT_EQ(storedValues(*slider), c.expected) << c.field;
    covered.insert(c.field);
  }
  // Every stepped slider of the table is checked above.
  for (const SliderDef& s : sliderTable()) {
    // Sliders with zero divisions are left out of this coverage check.
    if (s.divisions > 0) {
      EXPECT_TRUE(covered.count(std::string(s.field))) << s.field;
    }
  }
}

TEST(SliderSteps, StopsThatRoundingWouldGetWrong) {
  const MyHomePageState fresh;
  struct Case {
    const char* field;
    std::int64_t k;
    std::int64_t expected;
  };
  // Each expected value is the integer part of the linear position noted beside it. For
  // zhongliresonantstack (1 to 5 over 30 divisions), stop 8 sits at 1 + 8·4/30 ≈ 2.07 and stores
  // 2, while stop 7 at about 1.93 stores 1.
  const Case cases[] = {
      {"level", 1, 10},     // 10.89
      {"weaponlv", 1, 5},   // 5.94
      {"weaponlv", 9, 45},  // 45.5
      {"flv", 1, 4},        // 4.8
      {"flv", 4, 16},       // 16.2
      {"eulagrimheartstack", 29, 1},
      {"eulagrimheartstack", 30, 2},
      {"zhongliresonantstack", 7, 1},
      {"zhongliresonantstack", 8, 2},  // 1 + 32/30
      {"zhongliresonantstack", 15, 3},
      {"zhongliresonantstack", 29, 4},
  };
  for (const Case& c : cases) {
    // Dereferences without checking, so every field in the cases must exist.
    EXPECT_EQ(stepValue(*findSlider(c.field, fresh), c.k), c.expected) << c.field << " " << c.k;
  }
}

TEST(SliderSteps, ContinuousSlidersTruncateWithinTheirRange) {
  const MyHomePageState fresh;
  const SliderDef enemylv = *findSlider("enemylv", fresh);
  const SliderDef debuff = *findSlider("enemydefinput", fresh);
  // Positions are truncated, not rounded: 99.99 gives 99.
  EXPECT_EQ(positionValue(enemylv, 99.99), 99);
  EXPECT_EQ(positionValue(enemylv, 100.0), 100);
  EXPECT_EQ(positionValue(enemylv, 1.0), 1);
  EXPECT_EQ(positionValue(debuff, 0.0), 0);
  // Positions just outside 1 to 100, NaN and infinity all give no value.
  for (double bad : {0.99, 100.01, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(positionValue(enemylv, bad)) << bad;
  }
  // Each kind of slider takes only its own kind of report.
  EXPECT_FALSE(stepValue(enemylv, 1));
  // A stepped slider refuses a continuous position, just as the continuous enemylv refuses a step
  // index.
  EXPECT_FALSE(positionValue(*findSlider("level", fresh), 10.0));
}

TEST(SliderSteps, StepIndicesOutsideTheTrackAreRefused) {
  const SliderDef level = *findSlider("level", MyHomePageState{});
  // The track of "level" has stops 0 to 9, so -1 and 10 fall outside it.
  EXPECT_FALSE(stepValue(level, -1));
  EXPECT_FALSE(stepValue(level, 10));
  // Field lookup is case-sensitive: "Level" finds nothing.
  EXPECT_FALSE(findSlider("Level", MyHomePageState{}));
}

TEST(SliderSteps, SesshouSakuraRangeMovesUpWithConstellationTwo) {
  MyHomePageState s;
  // The flag moves the range from its default to 2 to 4, and the three stops store 2, 3 and 4.
  s.yaec2On = true;
  const SliderDef yae = *findSlider("yaesakuralv", s);
  EXPECT_EQ(yae.min, 2);
  EXPECT_EQ(yae.max, 4);
  EXPECT_EQ(storedValues(yae), (Values{2, 3, 4}));
}

// On every slider whose stops store distinct values, a key from a stop's value goes to the
// neighbouring stop: no stop is skipped, none repeated. (How a slider row's track and keys are
// placed is tested with view/slider_track.h.)
TEST(SliderSteps, KeysWalkEveryStopOfEverySlider) {
  // Counts the sliders actually walked, so the final check can catch a loop that silently skipped
  // everything.
  int walked = 0;
  for (const SliderDef& slider : sliderTable()) {
    // Only sliders whose every stop stores a distinct value qualify, since repeated values would
    // make a key ambiguous.
    if (slider.divisions == 0 ||
        storedValues(slider).size() != static_cast<size_t>(slider.divisions) + 1) {
      continue;
    }
    ++walked;
    for (std::int64_t k = 0; k <= slider.divisions; ++k) {
      // The track is rebuilt from the stored value alone, so this checks that the value maps back
      // to stop k and that its neighbours are k ± 1.
      const kinds::Slider placed = withTrack({.number = static_cast<double>(*stepValue(slider, k)),
                                              .min = slider.min,
                                              .max = slider.max,
                                              .steps = slider.divisions});
      const int stop = static_cast<int>(k);
      // The last stop has no step up, and the first has no step down.
      EXPECT_EQ(placed.stepUp, k < slider.divisions ? std::optional<int>(stop + 1) : std::nullopt)
          << slider.field << " stop " << k;
      EXPECT_EQ(placed.stepDown, k > 0 ? std::optional<int>(stop - 1) : std::nullopt)
          << slider.field << " stop " << k;
    }
  }
  // More than ten sliders must qualify, so the walk cannot pass with only a handful checked.
  EXPECT_GT(walked, 10);
}

}  // namespace
}  // namespace drovank::screen
