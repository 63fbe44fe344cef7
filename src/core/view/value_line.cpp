#include "view/value_line.h"

#include <algorithm>

namespace drovank::screen {

bool ValueLine::operator==(const ValueLine& o) const {
  return std::equal(begin(), end(), o.begin(), o.end());
}

ValueLine valueLine(const Row& r) {
  ValueLine line;
  if (const auto* l = std::get_if<kinds::Line>(&r.body)) {
    line.pieces[0].runs = {TextRun{l->key, std::nullopt}, TextRun{l->value, l->valueColor}};
    line.size = 1;
  } else if (const auto* d = std::get_if<kinds::Damage>(&r.body)) {
    const auto caption = [d](std::size_t i) -> std::string_view {
      return i < d->captions.size() ? std::string_view(d->captions[i]) : std::string_view();
    };
    const std::string_view values[] = {d->nonCrit, d->expectation, d->crit};
    const Rgb colors[] = {d->nonCritColor, d->expectationColor, d->critColor};
    for (std::size_t i = 0; i < 3; ++i) {
      line.pieces[i].runs = {TextRun{caption(i), std::nullopt}, TextRun{": ", std::nullopt},
                             TextRun{values[i], colors[i]}};
    }
    line.size = 3;
  }
  return line;
}

}  // namespace drovank::screen
