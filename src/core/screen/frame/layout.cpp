/*
 * Turns a window size into placements for the five grid columns. panelHeight gives the shared
 * height H, and pageLayout sets each column's span, grid line, and its height and scrolling flags
 * from two width thresholds.
 */
#include "screen/frame/layout.h"

namespace drovank::screen {

double panelHeight(double windowHeight) {
  const double h = windowHeight - 200;
  // For example, a 900-high window gives 700, which is raised to 800, while 1100 gives 900.
  return h > 800 ? h : 800;
}

PageLayout pageLayout(double windowWidth, double windowHeight) {
  PageLayout layout;
  layout.panelHeight = panelHeight(windowHeight);
  const bool sideBySide = windowWidth >= kGridBreakpoint;
  // The test is strict, so at exactly 1200 the columns keep their content height.
  const bool innerScrolling = windowWidth > kInnerScrollWidth;
  for (int c = 0; c < static_cast<int>(layout.columns.size()); ++c) {
    ColumnPlacement& column = layout.columns[static_cast<std::size_t>(c)];
    if (sideBySide) {
      // Four columns fill the first line; the tools column takes the left half of a second one.
      column.span = c == kToolsColumn ? kGridSegments / 2 : kGridSegments / 4;
      column.line = c == kToolsColumn ? 1 : 0;
    } else {
      column.span = kGridSegments;
      column.line = c;
    }
    // The character column is always H tall and never scrolls. The tools column keeps its
    // defaults: content height and no scrolling.
    if (c == kCharacterColumn) {
      column.panelHeight = true;
    } else if (c != kToolsColumn) {
      column.panelHeight = innerScrolling;
      column.scrolls = innerScrolling;
    }
  }
  return layout;
}

}  // namespace drovank::screen
