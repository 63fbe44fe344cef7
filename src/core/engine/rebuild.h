#pragma once

#include "state/state.h"

namespace drovank::engine {

// The compute half of a page rebuild: selects the character of the theme id
// (loading its default weapon on a change of character unless an import has
// just set manualset), then recomputes every derived field in the fixed stage
// order: head values, stats, damage bonuses, enemy resistances, talent
// multipliers, reactions, damage rows. It writes into the one long-lived state;
// nothing is cached between calls. A theme id that names no character keeps
// the current character.
void rebuild(MyHomePageState& s, int themeId);

}  // namespace drovank::engine

namespace drovank {
using engine::rebuild;
}  // namespace drovank
