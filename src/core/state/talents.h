#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/ordered_table.h"

namespace drovank::game {

// The talent table of a character id ("ganyu", "yae", ...), or nullptr for an
// id that has none (an imported build can name anything).
const NamedLevelMap* talentTableFor(std::string_view characterId);

// The level a talent table is read at: the talent level itself from 1 to 15, the nearer of
// them for a level outside (only an imported build stores one, and keeps it). Read at 0, a
// talent would deal no damage, and every quotient over its damage would be 0 / 0.
constexpr std::int64_t talentTableLevel(std::int64_t level) {
  return std::clamp<std::int64_t>(level, 1, 15);
}

// The value of a talent row at a talent level (read at talentTableLevel), as a double. A
// missing label gives 0.0; never throws, never inserts.
double talentValue(const NamedLevelMap& table, std::string_view label, std::int64_t level);

// One row of a talent table, found by its label once, so that reading it on every rebuild is
// an index instead of a string scan. The tables never change, so a row may be kept for the
// program's life. Reads as talentValue does: at talentTableLevel, and a row the table lacks, or
// a level it lacks, gives 0.0.
class TalentRow {
 public:
  TalentRow() = default;
  TalentRow(const NamedLevelMap& table, std::string_view label);

  double at(std::int64_t level) const;

 private:
  const LevelMap* levels_ = nullptr;
  // Whether the row holds levels 1..n in that order (every shipped table does): then a
  // level's entry is at index level - 1 and cannot appear earlier.
  bool dense_ = false;
};

}  // namespace drovank::game
