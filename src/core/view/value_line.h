#pragma once

// What a damage or stat line shows on its value line, and where a damage row's title may wrap.

#include <string_view>
#include <vector>

#include "view/view_model.h"

namespace drovank::screen {

// The value line of a "line" row: its key, then its value in valueColor (one piece). Its runs
// are copies of the row's texts: the row keeps the line in its valuePieces, filled where it is
// built.
ValuePieces valueLine(const kinds::Line& line);
// The value line of a "damage" row: each caption with ": " and its value in that value's
// colour (three pieces: non-crit, expectation, crit); a missing caption is empty.
ValuePieces valueLine(const kinds::Damage& damage);

// A title cut where it may wrap, as groups of parts that, joined in order, give the title back.
// A group ends at each " + " (its space stays with the group before, the "+ " opens the next);
// inside a group a part ends before each bracketed figure, a "(" whose ")" closes text that
// holds a digit ("Burst DMG:" | "(128.0%)"), never before a bracketed word ("(Affected by
// Cryo)"). The parts view the title's own characters.
std::vector<std::vector<std::string_view>> titleParts(std::string_view title);

}  // namespace drovank::screen
