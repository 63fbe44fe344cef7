#include "view/slider_track.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace drovank::screen {

namespace {

double trackPosition(const kinds::Slider& s) {
  const double range = s.max - s.min;
  const double d = s.steps;
  const double position = s.steps <= 0 ? s.number : range > 0 ? (s.number - s.min) / range * d : 0;
  const double first = s.steps <= 0 ? s.min : 0;
  const double last = s.steps <= 0 ? s.max : d;
  return std::clamp(position, std::min(first, last), std::max(first, last));
}

std::optional<int> keyStop(const kinds::Slider& s, double at, bool up) {
  if (s.steps <= 0) return std::nullopt;
  const double d = s.steps;
  // One unit of the field, in step indices.
  const double unit = s.max > s.min ? d / (s.max - s.min) : d;
  const double above = std::ceil(at - 1e-9);
  const bool onStop = above - at < unit;
  const double target = onStop ? above + (up ? 1 : -1) : (up ? above : std::floor(at));
  if (target < 0 || target > d) return std::nullopt;
  return static_cast<int>(target);
}

}  // namespace

kinds::Slider withTrack(kinds::Slider slider) {
  slider.position = trackPosition(slider);
  slider.stepUp = keyStop(slider, slider.position, true);
  slider.stepDown = keyStop(slider, slider.position, false);
  return slider;
}

}  // namespace drovank::screen
