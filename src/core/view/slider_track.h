#pragma once

// Where a slider row's track stands and where its keys move it, worked out once where the row
// is made, so that whoever draws it only reads them.

#include "view/view_model.h"

namespace drovank::screen {

// The slider with its position, stepUp and stepDown filled from its number, range and steps.
//
// position: where the track stands for the number, as the control draws it: a stepped slider
// at the step index, fractional for a number between two stops (85 on the 1, 10, 20 ... 90
// level slider stands at 16.99... of 18), a continuous one at the number itself; both clamped
// to the track's ends. A stepped slider without a range stands at 0.
//
// stepUp, stepDown: the stop a key press moves a stepped slider to, none at an end and on a
// continuous slider (whose keys move it by one). The field keeps a stop's value truncated, so
// a number stands on the stop less than one unit above it (80 on the level slider stands on
// stop 8, which is 80.11); a number between two stops goes to the nearer one on the key's side.
kinds::Slider withTrack(kinds::Slider slider);

}  // namespace drovank::screen
