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

constexpr double kSlack = 1e-9;

// The stop a stepped slider's number stands on: the field keeps a stop's value truncated, so a
// number less than one unit below a stop stands on it. None for a number between two stops.
std::optional<double> standingStop(const kinds::Slider& s, double at) {
  const double d = s.steps;
  // One unit of the field, in step indices.
  const double unit = s.max > s.min ? d / (s.max - s.min) : d;
  const double above = std::ceil(at - kSlack);
  if (above - at < unit) return above;
  return std::nullopt;
}

std::optional<int> keyStop(const kinds::Slider& s, double at, bool up) {
  if (s.steps <= 0) return std::nullopt;
  const double d = s.steps;
  const std::optional<double> on = standingStop(s, at);
  const double target = on ? *on + (up ? 1 : -1) : (up ? std::ceil(at - kSlack) : std::floor(at));
  if (target < 0 || target > d) return std::nullopt;
  return static_cast<int>(target);
}

// A tenth of the track on from where the number stands, to the next stop beyond that, at
// least as far as the next stop (`next`: a key's, or none at an end), at most to the end.
std::optional<double> pageStop(const kinds::Slider& s, double at, std::optional<double> next,
                               bool up) {
  if (!next) return std::nullopt;
  const bool stepped = s.steps > 0;
  const double first = stepped ? 0 : std::min(s.min, s.max);
  const double last = stepped ? s.steps : std::max(s.min, s.max);
  const double from = stepped ? standingStop(s, at).value_or(at) : at;
  const double tenth = (last - first) / 10;
  const double beyond = up ? std::ceil(from + tenth - kSlack) : std::floor(from - tenth + kSlack);
  return std::clamp(up ? std::max(beyond, *next) : std::min(beyond, *next), first, last);
}

// The next whole number of a continuous slider's track on the key's side, none at an end.
std::optional<double> nextWhole(const kinds::Slider& s, double at, bool up) {
  const double first = std::min(s.min, s.max);
  const double last = std::max(s.min, s.max);
  if (up ? at >= last : at <= first) return std::nullopt;
  return up ? std::floor(at + kSlack) + 1 : std::ceil(at - kSlack) - 1;
}

}  // namespace

kinds::Slider withTrack(kinds::Slider slider) {
  slider.position = trackPosition(slider);
  slider.stepUp = keyStop(slider, slider.position, true);
  slider.stepDown = keyStop(slider, slider.position, false);
  const bool stepped = slider.steps > 0;
  for (const bool up : {true, false}) {
    const std::optional<int> key = up ? slider.stepUp : slider.stepDown;
    const std::optional<double> next = stepped ? (key ? std::optional<double>(*key) : std::nullopt)
                                               : nextWhole(slider, slider.position, up);
    (up ? slider.pageUp : slider.pageDown) = pageStop(slider, slider.position, next, up);
  }
  return slider;
}

}  // namespace drovank::screen
