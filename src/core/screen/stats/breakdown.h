#pragma once

// A stat's breakdown block as the basic and crit panels build it: legend entries and bars
// appended in table order, each behind its own condition, the entry and the bar of one
// contribution sharing its row number (ids "<block>.<row>") and its colour.

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/view_model.h"

namespace drovank::screen {

// How a block's bars turn a value into a width.
enum class BarScale { Stat, Hp, Percent };

class Breakdown {
 public:
  Breakdown(std::string id, std::string header, BarScale scale, std::int64_t statscale);

  // A contribution with its legend entry and its bar of the same value: the value text by the
  // one-decimal rule, or as given.
  void add(int row, std::string_view colourName, std::string title, double amount);
  void add(int row, std::string_view colourName, std::string title, std::string value,
           double amount);

  // The two halves alone, for contributions whose bar is shown under another condition than its
  // legend entry, or in another place of the bar row.
  void entry(int row, std::string_view colourName, std::string title, std::string value);
  void bar(int row, std::string_view colourName, double amount);

  Row take() && { return std::move(block_); }

 private:
  std::string rowId(int row) const;

  Row block_;
  BarScale scale_;
  std::int64_t statscale_;
};

// The panel's title line.
Row titleRow(std::string id, std::string text);

// A legend title with a percentage: "<title>%(<number>)".
std::string percentTitle(std::string title, std::string_view number);

}  // namespace drovank::screen
