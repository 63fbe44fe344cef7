#include "view/value_line.h"

#include <algorithm>

namespace drovank::screen {

bool ValueLine::operator==(const ValueLine& o) const {
  return std::equal(begin(), end(), o.begin(), o.end());
}

ValueLine valueLine(const Row& r) {
  ValueLine line;
  if (r.kind == "line") {
    line.pieces[0].runs = {TextRun{r.text, std::nullopt}, TextRun{r.value, r.valueColor}};
    line.size = 1;
  } else if (r.kind == "damage") {
    // The captions come in the row's options, in the order of the values.
    const auto caption = [&r](std::size_t i) -> std::string_view {
      return i < r.options.size() ? std::string_view(r.options[i].text) : std::string_view();
    };
    const std::string_view values[] = {r.value, r.value2, r.value3};
    const Rgb colors[] = {r.color2, r.color3, r.color4};
    for (std::size_t i = 0; i < 3; ++i) {
      line.pieces[i].runs = {TextRun{caption(i), std::nullopt}, TextRun{": ", std::nullopt},
                             TextRun{values[i], colors[i]}};
    }
    line.size = 3;
  }
  return line;
}

}  // namespace drovank::screen
