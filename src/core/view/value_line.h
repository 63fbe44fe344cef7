#pragma once

// A row's value line as the screen shows it: a few pieces that wrap between each other, each
// made of runs of text, a run either in the text's own colour or in a colour of its own. Plain
// text and colours only: whoever draws the runs styles them (and escapes what its styling
// needs), so a caption or value is never read as markup.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "view/view_model.h"

namespace drovank::screen {

// Text in one colour; no colour: the text's own.
struct TextRun {
  std::string_view text;
  std::optional<Rgb> color;
  bool operator==(const TextRun&) const = default;
};

// One piece of a value line: a caption, its separator and the value in its colour. Runs that
// a piece does not need stay empty.
struct ValuePiece {
  std::array<TextRun, 3> runs{};
  const TextRun* begin() const { return runs.data(); }
  const TextRun* end() const { return runs.data() + runs.size(); }
  bool operator==(const ValuePiece&) const = default;
};

// A row's value line; no pieces for a kind without one. The runs view the row's own strings,
// so the line lives no longer than its row, and comparing two lines costs no allocation: the
// list model compares every row of every rebuild through it.
struct ValueLine {
  std::array<ValuePiece, 3> pieces{};
  std::size_t size = 0;
  const ValuePiece* begin() const { return pieces.data(); }
  const ValuePiece* end() const { return pieces.data() + size; }
  bool empty() const { return size == 0; }
  bool operator==(const ValueLine& o) const;
};

// The value line of a "line" row (its key, then its value in valueColor: one piece) or a
// "damage" row (each caption with ": " and its value in that value's colour: three pieces,
// non-crit, expectation, crit).
ValueLine valueLine(const Row& row);

// A title cut where it may wrap, as groups of parts that, joined in order, give the title back.
// A group ends at each " + " (its space stays with the group before, the "+ " opens the next);
// inside a group a part ends before each bracketed figure, a "(" whose ")" closes text that
// holds a digit ("Burst DMG:" | "(128.0%)"), never before a bracketed word ("(Affected by
// Cryo)"). The parts view the title's own characters.
std::vector<std::vector<std::string_view>> titleParts(std::string_view title);

}  // namespace drovank::screen
