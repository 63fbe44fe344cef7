/*
 * Matches a drag against an ordered list of straight strokes and reports through a callback. It
 * reports true when the last stroke completes and false when a drag still being matched ends. The
 * detector feeds each delta to the current stroke, and also to the one before it until the current
 * one starts. The stroke list comes from a comma-separated setting read once, falling back to
 * right, down, left.
 */
#include "screen/swipe_detector.h"

#include <cmath>
#include <utility>

#ifndef DROVANK_SPOILER_STROKES
#define DROVANK_SPOILER_STROKES "right,down,left"
#endif

namespace drovank::screen {

GestureLine::GestureLine(Direction d)
    : direction(d),
      _counterAxis(d == Direction::Left || d == Direction::Right ? Axis::Vertical
                                                                 : Axis::Horizontal) {
  reset();
}

void GestureLine::reset() {
  _gestureX = 0.0;
  _gestureY = 0.0;
  started = false;
  completed = false;
  failed = false;
}

// Reaching the start is inclusive (25 exactly starts), while completion below is strict (100
// exactly does not complete).
bool GestureLine::reachesStart() const {
  switch (direction) {
    case Direction::Left:
      return _gestureX <= -_startThreshold;
    case Direction::Right:
      return _gestureX >= _startThreshold;
    case Direction::Up:
      return _gestureY <= -_startThreshold;
    case Direction::Down:
      return _gestureY >= _startThreshold;
  }
  return false;
}

bool GestureLine::driftsTooFar() const {
  const double across = _counterAxis == Axis::Horizontal ? _gestureX : _gestureY;
  return std::abs(across) >= _tolerance;
}

bool GestureLine::passesCompletion() const {
  switch (direction) {
    case Direction::Left:
      return _gestureX < -_completionDistance;
    case Direction::Right:
      return _gestureX > _completionDistance;
    case Direction::Up:
      return _gestureY < -_completionDistance;
    case Direction::Down:
      return _gestureY > _completionDistance;
  }
  return false;
}

void GestureLine::update(double dx, double dy) {
  if (!started) {
    _gestureX += dx;
    _gestureY += dy;
    // Before the start, drift across is not checked, and movement against the direction pulls the
    // sum back.
    if (!reachesStart()) return;
    started = true;
    _gestureX = 0.0;
    _gestureY = 0.0;
  }
  // A failed stroke ignores every further delta until reset.
  if (failed) return;
  _gestureX += dx;
  _gestureY += dy;
  if (driftsTooFar()) {
    failed = true;
    return;
  }
  // For a right stroke, a +30 x delta starts it and leaves the sums at (30, 0); a further +71
  // gives 101 and completes it. A y sum reaching ±40 first fails it instead.
  if (passesCompletion()) completed = true;
}

CustomGestureDetector::CustomGestureDetector(std::vector<GestureLine> gestures, Callback callback)
    : gestures_(std::move(gestures)), callback_(std::move(callback)) {}

void CustomGestureDetector::setGestures(std::vector<GestureLine> gestures) {
  gestures_ = std::move(gestures);
}

void CustomGestureDetector::setCallback(Callback callback) {
  callback_ = std::move(callback);
}

void CustomGestureDetector::panStart() {
  _detecting = true;
  _currentIndex = 0;
  // Each drag starts over from the first stroke with every stroke cleared.
  for (GestureLine& g : gestures_) g.reset();
}

void CustomGestureDetector::panUpdate(double dx, double dy) {
  // A rebuild may have handed in a shorter list mid-drag: nothing left to match then.
  if (!_detecting || _currentIndex >= gestures_.size()) return;
  GestureLine& current = gestures_[_currentIndex];
  current.update(dx, dy);
  // The previous stroke has already completed, so only its failure matters here.
  if (!current.started) {
    // Until the next stroke starts, the one before it keeps counting; drifting off it ends the
    // drag's detection without a report.
    if (_currentIndex > 0) {
      GestureLine& previous = gestures_[_currentIndex - 1];
      previous.update(dx, dy);
      if (previous.failed) _detecting = false;
    }
    return;
  }
  if (!current.completed) return;
  // The delta that completes a stroke is not passed on to the next one.
  ++_currentIndex;
  if (_currentIndex == gestures_.size()) {
    _detecting = false;
    // The callback fires true once, and detection stops, so later deltas and panEnd report
    // nothing.
    if (callback_) callback_(true);
  }
}

void CustomGestureDetector::panEnd() {
  // A drag that completed or drifted off reports nothing at its end.
  if (!_detecting) return;
  if (callback_) callback_(false);
  _detecting = false;
}

std::optional<std::vector<Direction>> parseDirections(std::string_view text) {
  constexpr std::pair<std::string_view, Direction> kNames[] = {
      {"left", Direction::Left},
      {"right", Direction::Right},
      {"up", Direction::Up},
      {"down", Direction::Down},
  };
  constexpr std::size_t kStrokes = 3;
  std::vector<Direction> out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t comma = text.find(',', pos);
    std::string_view name =
        text.substr(pos, comma == std::string_view::npos ? text.npos : comma - pos);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    bool found = false;
    for (const auto& [n, d] : kNames) {
      if (n == name) {
        out.push_back(d);
        found = true;
        break;
      }
    }
    if (!found) return std::nullopt;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  // A list of known names still fails unless it has exactly three.
  if (out.size() != kStrokes) return std::nullopt;
  return out;
}

std::vector<Direction> spoilerDirections() {
  // Parsed once on first use; each call returns a copy.
  static const std::vector<Direction> directions =
      parseDirections(DROVANK_SPOILER_STROKES)
          .value_or(std::vector<Direction>{Direction::Right, Direction::Down, Direction::Left});
  return directions;
}

std::vector<GestureLine> spoilerStrokes() {
  std::vector<GestureLine> strokes;
  for (Direction d : spoilerDirections()) strokes.emplace_back(d);
  return strokes;
}

}  // namespace drovank::screen
