#pragma once

// The stages of the rebuild's compute half, in the order rebuild() runs them.
// Each reads inputs, tables and what earlier stages of the same rebuild wrote,
// and writes its derived fields with plain assignments.

#include "state/state.h"

namespace drovank::engine {

// Head of the rebuild: the talent values that the aggregation, the bonus sums
// and the resistances need (Itto's DEF-to-ATK share and Xiao's burst bonus for
// every character, Raiden's burst buff and Eula's RES decrease for their own).
void readHeadTalentValues(MyHomePageState& s);

// ER, HP, DEF, ATK, EM, CRIT Rate (with the burst-only rate), CRIT DMG, shield.
void aggregateStats(MyHomePageState& s);

// Attack-type and all-damage bonuses, the Frostflake Bloom charged bonus, then
// the seven element bonuses.
void sumDamageBonuses(MyHomePageState& s);

// Effective enemy resistances and their damage multipliers.
void computeEnemyResistances(MyHomePageState& s);

// The current character's talent multipliers at the current talent levels.
void copyTalentValues(MyHomePageState& s);

// Elemental Mastery reaction bonuses and transformative reaction damage.
void computeReactions(MyHomePageState& s);

}  // namespace drovank::engine
