#pragma once

// The Elemental Mastery terms that are not stored fields of their own. The aggregation adds them
// to the bonus; the reaction panel shows them one by one. r is the weapon's refinement.

#include "engine/term.h"
#include "state/state.h"

namespace drovank::engine {

Term troupe2pEmBonus(const MyHomePageState& s);
Term widsithEmBonus(const MyHomePageState& s, double r);  // the third song
Term manualEmBonus(const MyHomePageState& s);

}  // namespace drovank::engine
