#pragma once

#include "common/ordered_table.h"

namespace drovank::game {

// The shared weapon curves, keyed by weapon level 1, 5, 10, ..., 90.
// Base ATK curves 1..9 (integers) and secondary-stat curves 1..18 (doubles,
// except curve 11, Elemental Mastery, which holds integers). An index out of
// range gives the empty map.
const LevelMap& baseAtkCurve(int index);
const LevelMap& secondaryCurve(int index);

}  // namespace drovank::game
