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

namespace {

// Where the bracketed figures of a group begin: each "(" whose text up to the next ")" holds
// a digit.
std::vector<std::size_t> figureStarts(std::string_view group) {
  std::vector<std::size_t> starts;
  for (std::size_t open = group.find('('); open != std::string_view::npos;
       open = group.find('(', open + 1)) {
    const std::size_t close = group.find(')', open);
    if (close == std::string_view::npos) break;
    const std::string_view inside = group.substr(open + 1, close - open - 1);
    if (std::any_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; }))
      starts.push_back(open);
  }
  return starts;
}

}  // namespace

std::vector<std::vector<std::string_view>> titleParts(std::string_view title) {
  static constexpr std::string_view kJoint = " + ";
  std::vector<std::vector<std::string_view>> groups;
  std::size_t from = 0;
  while (from < title.size()) {
    const std::size_t joint = title.find(kJoint, from);
    // The group runs up to the "+" of its joint, the space before it included.
    const std::size_t end = joint == std::string_view::npos ? title.size() : joint + 1;
    const std::string_view group = title.substr(from, end - from);
    std::vector<std::string_view> parts;
    std::size_t partFrom = 0;
    for (const std::size_t start : figureStarts(group)) {
      if (start > partFrom) parts.push_back(group.substr(partFrom, start - partFrom));
      partFrom = start;
    }
    parts.push_back(group.substr(partFrom));
    groups.push_back(std::move(parts));
    from = end;
  }
  return groups;
}

}  // namespace drovank::screen
