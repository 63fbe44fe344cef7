#pragma once

// The integer sliders of the screen: each one's field, range and divisions, read by the panel
// builders (to draw the slider) and by the dispatcher (to turn what it reports into a value).
// Where a slider's track stands and where its keys move it is the row's (view/slider_track.h).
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

}  // namespace drovank::screen
