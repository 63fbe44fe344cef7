#pragma once

#include <cstdint>
#include <string_view>

#include "common/ordered_table.h"

namespace drovank::game {

// The talent table of a character id ("ganyu", "yae", ...), or nullptr for an
// id that has none (an imported build can name anything).
const NamedLevelMap* talentTableFor(std::string_view characterId);

// The value of a talent row at a talent level, as a double. A missing label or
// a level outside 1..15 gives 0.0; never throws, never inserts.
double talentValue(const NamedLevelMap& table, std::string_view label, std::int64_t level);

}  // namespace drovank::game
