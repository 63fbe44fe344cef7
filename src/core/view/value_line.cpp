/*
 * Builds the value-line pieces of line and damage rows and splits damage titles into wrap groups.
 * Every piece holds three runs, and a run without a colour keeps nullopt. titleParts cuts the
 * title into groups at each " + " joint, then cuts each group before every bracketed figure that
 * figureStarts finds.
 */
#include "view/value_line.h"

#include <algorithm>

namespace drovank::screen {

ValuePieces valueLine(const kinds::Line& l) {
  // The empty third run fills the piece's last slot, so a line piece has three runs like a damage
  // piece.
  return {ValuePiece{{TextRun{l.key, std::nullopt}, TextRun{l.value, l.valueColor}, TextRun{}}}};
}

ValuePieces valueLine(const kinds::Damage& d) {
  const auto piece = [&d](std::size_t i, std::string_view value, Rgb colour) {
    const std::string_view caption =
        i < d.captions.size() ? std::string_view(d.captions[i]) : std::string_view();
    return ValuePiece{
        {TextRun{caption, std::nullopt}, TextRun{": ", std::nullopt}, TextRun{value, colour}}};
  };
  return {piece(0, d.nonCrit, d.nonCritColor), piece(1, d.expectation, d.expectationColor),
          piece(2, d.crit, d.critColor)};
}

namespace {

// Where the bracketed figures of a group begin: each "(" whose text up to the next ")" holds
// a digit.
std::vector<std::size_t> figureStarts(std::string_view group) {
  std::vector<std::size_t> starts;
  for (std::size_t open = group.find('('); open != std::string_view::npos;
       open = group.find('(', open + 1)) {
    const std::size_t close = group.find(')', open);
    // An unclosed "(" ends the scan, so neither it nor any later "(" becomes a figure start.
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
      // Figure starts are increasing, so only a figure at the group's very start would give an
      // empty leading part, and it is skipped.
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
