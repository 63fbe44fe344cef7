#pragma once

#include <string>
#include <utility>

#include "common/joined.h"
#include "screen/bars.h"
#include "screen/controls.h"
#include "view/view_model.h"

namespace drovank::screen {

// Fills one breakdown block. Every table row takes the next number whether it is shown or not, so
// an entry keeps its id ("<block>.<n>") while the rows before it come and go; a shown row's legend
// entry and its bar carry the same id and colour.
class BreakdownBuilder {
 public:
  // rowsShown false: the block keeps its header but no row is shown, whatever its condition.
  BreakdownBuilder(FixedText id, std::string header, bool rowsShown = true)
      : row_(block(std::move(id), std::move(header))), rowsShown_(rowsShown) {}

  // The next table row, its legend entry and its bar under one condition.
  void add(bool shown, Rgb colour, std::string title, std::string value, double barWidth) {
    add(shown, shown, colour, std::move(title), std::move(value), barWidth);
  }

  // The next table row, with separate conditions for its legend entry and its bar.
  void add(bool legendShown, bool barShown, Rgb colour, std::string title, std::string value,
           double barWidth) {
    ++count_;
    if (!rowsShown_ || (!legendShown && !barShown)) return;
    const FixedText id = FixedText::joined(row_.id, ".", std::to_string(count_));
    kinds::Block& block = row_.as<kinds::Block>();
    // A shown block has a few rows: room for them at the first, not one doubling at a time.
    if (block.entries.empty()) block.entries.reserve(kFirstRows);
    if (block.bars.empty()) block.bars.reserve(kFirstRows);
    if (legendShown) {
      block.entries.push_back(buildStatRow(id, colour, std::move(title), std::move(value)));
    }
    if (barShown) block.bars.push_back(bar(id, colour, barWidth));
  }

  // The next table row, shown neither in the legend nor as a bar: it only takes its number.
  void skip() { ++count_; }

  Row take() { return std::move(row_); }

 private:
  static constexpr std::size_t kFirstRows = 4;
  Row row_;
  bool rowsShown_;
  int count_ = 0;
};

}  // namespace drovank::screen
