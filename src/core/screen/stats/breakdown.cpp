/*
 * Builds one breakdown block from caller-numbered contributions. Each legend entry and bar is
 * appended under the id "<block>.<row>". Every bar of the block uses the width rule of the scale
 * chosen at construction. The file also makes a panel's title row and a legend title that carries
 * a percentage.
 */
#include "screen/stats/breakdown.h"

#include <utility>

#include "common/number_format.h"
#include "screen/bars.h"

namespace drovank::screen {

// statscale_ is used only by the Stat and Hp bar rules; Percent bars ignore it.
Breakdown::Breakdown(std::string id, std::string header, BarScale scale, std::int64_t statscale)
    : block_(block(std::move(id), std::move(header))), scale_(scale), statscale_(statscale) {}

// Row numbers come from the caller and are not checked, so two calls with the same row give two
// items with one id. For example, row 3 of block "x" gives "x.3".
std::string Breakdown::rowId(int row) const {
  return block_.id + "." + std::to_string(row);
}

void Breakdown::add(int row, std::string_view colourName, std::string title, double amount) {
  add(row, colourName, std::move(title), formatOneDecimal(amount), amount);
}

void Breakdown::add(int row, std::string_view colourName, std::string title, std::string value,
                    double amount) {
  entry(row, colourName, std::move(title), std::move(value));
  bar(row, colourName, amount);
}

void Breakdown::entry(int row, std::string_view colourName, std::string title, std::string value) {
  block_.entries.push_back(
      buildStatRow(rowId(row), colour(colourName), std::move(title), std::move(value)));
}

void Breakdown::bar(int row, std::string_view colourName, double amount) {
  const Rgb c = colour(colourName);
  // Only Stat and Hp pass statscale_ on to their bar builder.
  switch (scale_) {
    case BarScale::Stat:
      block_.bars.push_back(buildstatbar(rowId(row), c, amount, statscale_));
      break;
    case BarScale::Hp:
      block_.bars.push_back(buildstatbarhp(rowId(row), c, amount, statscale_));
      break;
    case BarScale::Percent:
      block_.bars.push_back(buildstatbarpercent(rowId(row), c, amount));
      break;
  }
}

Row titleRow(std::string id, std::string text) {
  Row r;
  r.id = std::move(id);
  r.kind = "title";
  r.text = std::move(text);
  return r;
}

// Title "ATK" and number "12" give "ATK%(12)".
std::string percentTitle(std::string title, std::string_view number) {
  title += "%(";
  title += number;
  title += ')';
  return title;
}

}  // namespace drovank::screen
