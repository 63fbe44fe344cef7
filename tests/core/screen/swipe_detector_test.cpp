// The hidden stroke sequence: one stroke's thresholds, then the detector's ordering rules.

#include "screen/swipe_detector.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace drovank::screen {
namespace {

using Deltas = std::vector<std::pair<double, double>>;

// Checks how a GestureLine sums pan deltas into _gestureX and _gestureY and sets started,
// completed and failed. It then checks how CustomGestureDetector carries a right, down, left
// sequence of lines through panStart, panUpdate and panEnd, and how the three-direction setting is
// parsed. fed feeds one line each delta in order, so a case's expectations are its state after the
// last update, and Recorder keeps every value the detector reports.
GestureLine fed(Direction d, const Deltas& deltas) {
  GestureLine line(d);
  for (const auto& [dx, dy] : deltas) line.update(dx, dy);
  return line;
}

TEST(GestureLine, ThresholdsAndOrder) {
  using enum Direction;
  struct Case {
    const char* what;
    Direction d;
    Deltas deltas;
    bool started, completed, failed;
    double x, y;
  };
  // Together the cases show that a stroke starts once its total along its direction reaches 25,
  // completes only past 100, and fails once its drift across reaches 40 either way. The starting
  // update restarts the position from its own delta, so 20 then 90 ends at 90 and any drift before
  // the start is dropped. 120 along with 40 across fails without completing, a failed stroke
  // ignores later input, and a completed one can still fail.
  const Case cases[] = {
      {"25 along starts", Right, {{25, 0}}, true, false, false, 25, 0},
      {"24.9 along does not", Right, {{24.9, 0}}, false, false, false, 24.9, 0},
      {"left starts at -25", Left, {{-25, 0}}, true, false, false, -25, 0},
      {"up starts at -25", Up, {{0, -25}}, true, false, false, 0, -25},
      {"down starts at 25", Down, {{0, 25}}, true, false, false, 0, 25},
      {"exactly 100 does not complete", Right, {{25, 0}, {75, 0}}, true, false, false, 100, 0},
      {"beyond 100 completes", Right, {{25, 0}, {75, 0}, {0.5, 0}}, true, true, false, 100.5, 0},
      {"drift of 40 fails", Right, {{25, 0}, {0, 40}}, true, false, true, 25, 40},
      {"drift of 39.9 holds", Right, {{25, 0}, {0, -39.9}}, true, false, false, 25, -39.9},
      {"drift of -40 fails", Left, {{-25, 0}, {0, -40}}, true, false, true, -25, -40},
      {"an up stroke drifts along x", Up, {{0, -25}, {40, 0}}, true, false, true, 40, -25},
      {"drift before the start is forgotten",
       Right,
       {{0, 300}, {25, 0}},
       true,
       false,
       false,
       25,
       0},
      {"120 at once starts and completes", Right, {{120, 0}}, true, true, false, 120, 0},
      {"20 then 90 starts at 90", Right, {{20, 0}, {90, 0}}, true, false, false, 90, 0},
      {"failing and passing 100 at once fails", Right, {{120, 40}}, true, false, true, 120, 40},
      {"a failed stroke freezes", Right, {{25, 0}, {0, 40}, {200, 0}}, true, false, true, 25, 40},
      {"a completed stroke can still fail", Down, {{0, 120}, {-40, 0}}, true, true, true, -40, 120},
  };
  for (const Case& c : cases) {
    const GestureLine line = fed(c.d, c.deltas);
    EXPECT_EQ(line.started, c.started) << c.what;
    EXPECT_EQ(line.completed, c.completed) << c.what;
    EXPECT_EQ(line.failed, c.failed) << c.what;
    EXPECT_DOUBLE_EQ(line._gestureX, c.x) << c.what;
    EXPECT_DOUBLE_EQ(line._gestureY, c.y) << c.what;
  }
}

// The totals 10 and 20 do not start the stroke; the third update reaches 30, starts it and
// restarts Y at 10. So Y is 100 on the twelfth update, which is not past 100, and reaches 110 and
// completes on the thirteenth.
TEST(GestureLine, TenPixelMovesStartOnTheThirdAndCompleteOnTheThirteenth) {
  GestureLine line(Direction::Down);
  for (int update = 1; update <= 13; ++update) {
    line.update(0, 10);
    EXPECT_EQ(line.started, update >= 3) << update;
    EXPECT_EQ(line.completed, update >= 13) << update;
    if (update == 3) {
      EXPECT_EQ(line._gestureY, 10);
    }
    if (update == 12) {
      EXPECT_EQ(line._gestureY, 100);
    }
  }
  EXPECT_EQ(line._gestureY, 110);
  line.reset();
  EXPECT_FALSE(line.started || line.completed || line.failed);
  EXPECT_EQ(line._gestureY, 0);
}

// A detector over right, down, left that records what it reports.
struct Recorder {
  std::vector<bool> reports;
  // Appending each report shows how many reports arrived as well as their values.
  CustomGestureDetector detector{strokes(), [this](bool ok) { reports.push_back(ok); }};

  static std::vector<GestureLine> strokes() {
    return {GestureLine(Direction::Right), GestureLine(Direction::Down),
            GestureLine(Direction::Left)};
  }
};

TEST(CustomGestureDetector, TracingTheSequenceReportsTrueOnceAndThenNothing) {
  Recorder r;
  r.detector.panStart();
  r.detector.panUpdate(0, 20);  // the first stroke has not started: no other is touched
  EXPECT_EQ(r.detector.gestures()[1]._gestureY, 0);
  // 120 along starts and completes the right stroke in one update, which moves the detector to the
  // down stroke.
  r.detector.panUpdate(120, 0);
  EXPECT_EQ(r.detector.currentIndex(), 1u);
  r.detector.panUpdate(0, 120);
  EXPECT_EQ(r.detector.currentIndex(), 2u);
  EXPECT_TRUE(r.reports.empty());
  r.detector.panUpdate(-120, 0);
  EXPECT_EQ(r.reports, std::vector<bool>{true});
  // Completing the last stroke reports true and stops detecting, so later input and panEnd add
  // nothing.
  EXPECT_FALSE(r.detector.detecting());

  r.detector.panUpdate(-500, 0);
  r.detector.panEnd();
  EXPECT_EQ(r.reports, std::vector<bool>{true});

  // A new drag starts over at the first stroke with every stroke reset.
  r.detector.panStart();
  EXPECT_EQ(r.detector.currentIndex(), 0u);
  for (const GestureLine& g : r.detector.gestures()) EXPECT_FALSE(g.started || g.completed);
  r.detector.panEnd();
  // Calling panEnd while still detecting, with the sequence unfinished, reports false.
  EXPECT_EQ(r.reports, (std::vector<bool>{true, false}));
}

TEST(CustomGestureDetector, PreviousStrokeDriftingOffBeforeTheNextStartsStopsSilently) {
  Recorder r;
  r.detector.panStart();
  r.detector.panUpdate(120, 0);
  // Upward: the down stroke does not start, the right stroke drifts 40 across.
  r.detector.panUpdate(0, -40);
  // The previous stroke is still fed until the next one starts, and its failure ends detection
  // without any report.
  EXPECT_TRUE(r.detector.gestures()[0].failed);
  EXPECT_FALSE(r.detector.detecting());
  r.detector.panUpdate(0, 300);
  r.detector.panEnd();
  EXPECT_TRUE(r.reports.empty());
}

TEST(CustomGestureDetector, PreviousStrokeIsNotFedInTheUpdateTheNextStarts) {
  Recorder r;
  r.detector.panStart();
  r.detector.panUpdate(120, 0);
  r.detector.panUpdate(0, 20);  // not started yet: the right stroke counts it
  EXPECT_EQ(r.detector.gestures()[0]._gestureY, 20);
  r.detector.panUpdate(0, 10);  // the down stroke starts: the right stroke is left alone
  EXPECT_TRUE(r.detector.gestures()[1].started);
  EXPECT_EQ(r.detector.gestures()[0]._gestureY, 20);
  // After the handover the right stroke keeps 20, however far the drag goes.
  r.detector.panUpdate(0, 30);
  EXPECT_EQ(r.detector.gestures()[0]._gestureY, 20);
}

TEST(CustomGestureDetector, DragsThatFailReportFalseOnceAtTheirEnd) {
  {
    Recorder r;  // the current stroke fails after its start
    r.detector.panStart();
    // 30 starts the stroke and 45 across fails it. Nothing is reported until panEnd, which reports
    // false once however often it is called.
    r.detector.panUpdate(30, 0);
    r.detector.panUpdate(0, 45);
    r.detector.panUpdate(200, 0);
    EXPECT_TRUE(r.reports.empty());
    r.detector.panEnd();
    r.detector.panEnd();
    EXPECT_EQ(r.reports, std::vector<bool>{false});
  }
  {
    Recorder r;  // the first stroke never starts
    r.detector.panStart();
    // Fifty updates move 5 along and 150 across. Drift counts only after a start, so the stroke
    // neither starts nor fails.
    for (int i = 0; i < 50; ++i) r.detector.panUpdate(0.1, 3);
    r.detector.panEnd();
    EXPECT_EQ(r.reports, std::vector<bool>{false});
  }
  {
    Recorder r;  // movement without a drag start is not watched
    r.detector.panUpdate(120, 0);
    r.detector.panEnd();
    EXPECT_TRUE(r.reports.empty());
  }
}

TEST(CustomGestureDetector, RebuildReplacesStrokesAndKeepsThePosition) {
  Recorder r;
  r.detector.panStart();
  r.detector.panUpdate(120, 0);
  // setGestures swaps in fresh strokes but keeps the index and the detecting state.
  r.detector.setGestures(Recorder::strokes());
  EXPECT_EQ(r.detector.currentIndex(), 1u);
  EXPECT_TRUE(r.detector.detecting());
  EXPECT_FALSE(r.detector.gestures()[0].completed);
  // The fresh right stroke is the previous one now and counts from zero.
  r.detector.panUpdate(0, 20);
  EXPECT_EQ(r.detector.gestures()[0]._gestureY, 20);
  r.detector.panUpdate(0, 120);
  r.detector.panUpdate(-120, 0);
  EXPECT_EQ(r.reports, std::vector<bool>{true});
}

TEST(SpoilerStrokes, SettingParsesThreeDirections) {
  using enum Direction;
  // Spaces around each name are trimmed.
  EXPECT_EQ(parseDirections("right,down,left"), (std::vector<Direction>{Right, Down, Left}));
  EXPECT_EQ(parseDirections(" up , left,down"), (std::vector<Direction>{Up, Left, Down}));
  // Anything other than exactly three known lowercase names gives no result, and an empty field
  // from a trailing comma counts as unknown.
  for (const char* bad : {"", "right,down", "right,down,left,up", "right,diagonal,left",
                          "right,down,", "Right,down,left"}) {
    EXPECT_FALSE(parseDirections(bad)) << bad;
  }
  const std::vector<GestureLine> strokes = spoilerStrokes();
  ASSERT_EQ(strokes.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(strokes[i].direction, spoilerDirections()[i]);
}

}  // namespace
}  // namespace drovank::screen
