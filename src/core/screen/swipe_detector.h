#pragma once

// The hidden stroke sequence over the page's grid: a drag that traces a few straight strokes in
// order switches on the unreleased-content mode. Qt only feeds the drag's start, deltas and end;
// every threshold and ordering rule lives here.
//
// Coordinates are logical pixels, x to the right and y downward: a left stroke moves toward
// negative x, an up stroke toward negative y.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace drovank::screen {

enum class Direction { Left, Right, Up, Down };
enum class Axis { Horizontal, Vertical };

// One straight stroke. It starts once its movement along its direction reaches
// _startThreshold; from then on it fails once the drift across reaches _tolerance and
// completes once the movement along exceeds _completionDistance. Failure is tested before
// completion, so one delta that does both fails the stroke.
class GestureLine {
 public:
  static constexpr double _completionDistance = 100.0;
  static constexpr double _startThreshold = 25.0;
  static constexpr double _tolerance = 40.0;

  explicit GestureLine(Direction d);

  void reset();
  void update(double dx, double dy);

  Direction direction;
  Axis _counterAxis;
  // The movement since the last reset, or since the stroke started: the start zeroes both and
  // adds the starting delta again, so the sums count from where that update began.
  double _gestureX = 0;
  double _gestureY = 0;
  bool started = false;
  bool completed = false;
  bool failed = false;

 private:
  bool reachesStart() const;
  bool driftsTooFar() const;
  bool passesCompletion() const;
};

// Matches one drag at a time against a list of strokes. The page makes fresh strokes on every
// rebuild (setGestures); the position in the sequence and whether a drag is being matched
// survive that, as the detector itself does.
class CustomGestureDetector {
 public:
  using Callback = std::function<void(bool)>;

  CustomGestureDetector(std::vector<GestureLine> gestures, Callback callback);

  // A new configuration from a rebuild: fresh strokes and callback; the drag state carries over.
  void setGestures(std::vector<GestureLine> gestures);
  void setCallback(Callback callback);

  void panStart();
  void panUpdate(double dx, double dy);
  void panEnd();

  const std::vector<GestureLine>& gestures() const { return gestures_; }
  std::size_t currentIndex() const { return _currentIndex; }
  bool detecting() const { return _detecting; }

 private:
  std::vector<GestureLine> gestures_;
  Callback callback_;
  std::size_t _currentIndex = 0;
  bool _detecting = false;
};

// The page's sequence as the build configured it (a comma-separated list of left, right, up,
// down; three strokes), or right, down, left when the setting is not such a list.
std::vector<Direction> spoilerDirections();
std::vector<GestureLine> spoilerStrokes();

// Three comma-separated directions ("right,down,left"; blanks around names allowed), or nothing.
std::optional<std::vector<Direction>> parseDirections(std::string_view text);

}  // namespace drovank::screen
