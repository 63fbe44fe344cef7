#pragma once

// The integer sliders of the screen: each one's field, range and divisions, read by the panel
// builders (to draw the slider) and by the dispatcher (to turn what it reports into a value).
//
// A slider with d divisions runs over its step indices 0..d and reports the index k; the field
// receives trunc(min + (k / d) * (max - min)), evaluated in that order. Truncating (not rounding)
// is what makes every stop a key of the game tables: the second character-level stop, 10.89,
// stores 10. A slider without divisions reports its position as a double, stored truncated.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "state/state.h"

namespace drovank::screen {

struct SliderDef {
  std::string_view field = {};
  double min = 0;
  double max = 0;
  int divisions = 0;  // 0: continuous
  std::int64_t MyHomePageState::*member = nullptr;
  // While this switch is on the whole range sits one higher (Sesshou Sakura's levels with
  // constellation 2). nullptr: the range never moves.
  bool MyHomePageState::*raisedBy = nullptr;
};

// Every integer slider, in screen order, with its range as the fresh state has it.
const std::vector<SliderDef>& sliderTable();

// The slider of a field with its range for this state, or nothing for a field without one.
std::optional<SliderDef> findSlider(std::string_view field, const MyHomePageState& state);

// The value a stepped slider stores at step k (0..divisions), or nothing for a k outside
// that range or a slider without divisions.
std::optional<std::int64_t> stepValue(const SliderDef& slider, std::int64_t k);

// The value a continuous slider stores at a position, or nothing for a position outside its
// range (NaN included) or a stepped slider.
std::optional<std::int64_t> positionValue(const SliderDef& slider, double position);

// Where a slider's track stands for a stored value, as the control draws it: a stepped slider
// at the step index, fractional for a value between two stops (85 on the 1, 10, 20 ... 90
// level slider stands at 16.99... of 18), a continuous one at the value itself; both clamped
// to the track's ends. A stepped slider without a range stands at 0.
double sliderPosition(const SliderDef& slider, double value);

// The stop a key press moves a stepped slider to from a stored value, up or down, or nothing
// at an end and for a continuous slider (whose keys move it by one). The field keeps a stop's
// value truncated, so a value stands on the stop less than one unit above it (80 on the level
// slider stands on stop 8, which is 80.11); a value between two stops goes to the nearer one
// on the key's side.
std::optional<std::int64_t> keyStop(const SliderDef& slider, double value, bool up);

}  // namespace drovank::screen
