#pragma once

// Where the five columns of the page grid go for a window size. The grid row has 12 segments;
// the QML lays the columns out from these numbers and keeps no rule of its own.

#include <array>

namespace drovank::screen {

// From this width on, columns 1 to 4 stand side by side; below it every column takes a line.
inline constexpr double kGridBreakpoint = 992;
// Above this width columns 2 to 4 take the panel height and scroll inside it.
inline constexpr double kInnerScrollWidth = 1200;
inline constexpr int kGridSegments = 12;

// Columns in grid order: character, equipment, stats, damage, tools.
enum Column { kCharacterColumn, kEquipmentColumn, kStatsColumn, kDamageColumn, kToolsColumn };

struct ColumnPlacement {
  int span = kGridSegments;  // segments of its line it takes
  int line = 0;              // 0-based line of the grid row
  bool panelHeight = false;  // exactly the panel height H tall (otherwise as tall as its content)
  bool scrolls = false;      // scrolls vertically inside that height

  bool operator==(const ColumnPlacement&) const = default;
};

struct PageLayout {
  double panelHeight = 800;
  std::array<ColumnPlacement, 5> columns{};
};

// H: the window height less 200, but never under 800.
double panelHeight(double windowHeight);

PageLayout pageLayout(double windowWidth, double windowHeight);

}  // namespace drovank::screen
