#pragma once

// The set bonuses of the reactions, as plain fractions (0.4 is 40 %). The reaction step adds them
// to the Elemental Mastery bonus; the reaction panel shows them.

#include "engine/term.h"
#include "state/state.h"

namespace drovank::engine {

// Thundering Fury 4-piece: Superconduct, Overloaded and Electro-Charged.
inline Term thunderingFuryReactionBonus(const MyHomePageState& s) {
  return Term{s.thunderbird4pOn, 0.4};
}
// Crimson Witch 4-piece: Overloaded.
inline Term witchOverloadBonus(const MyHomePageState& s) {
  return Term{s.witch4pOn, 0.4};
}
// Crimson Witch 4-piece: Vaporize and Melt.
inline Term witchAmplifyingBonus(const MyHomePageState& s) {
  return Term{s.witch4pOn, 0.15};
}

}  // namespace drovank::engine
