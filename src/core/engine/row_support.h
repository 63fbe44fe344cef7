#pragma once

// Shared pieces of the damage-row blocks: the flat additions that several
// characters' rows put on their base, the step from a row's inputs in the
// state to its stored triple, and the own normal, charged and plunging attacks
// of the characters whose attacks take an element of their own.

#include <optional>
#include <span>

#include "engine/damage_row.h"
#include "state/state.h"

namespace drovank::engine::rows {

// Inputs of one row that vary from row to row; the rest (ATK, levels, enemy DEF
// reduction) comes from the state.
struct RowSpec {
  double multiplier = 0.0;
  std::span<const double> additions{};
  std::span<const double> bonuses{};
  double resistance = 1.0;
  double critRate = 0.0;
  double critDamage = 0.0;
  double defScale = 1.0;
  double multiplierScale = 100.0;
};

// The DEF terms of a row: the levels and the DEF reduction the state holds, wherever they leave
// the level term and the denominator positive; otherwise each brought within the range the
// controls reach.
DefenceTerms defenceOf(const MyHomePageState& s, double scale = 1.0);

// The triple of a row scaled on the current total ATK.
DamageTriple atkRow(const MyHomePageState& s, const RowSpec& row);

// Flat additions; each is 0 while its condition is off.
double redhornAddition(const MyHomePageState& s);
double zhongliHpAddition(const MyHomePageState& s, double percent);
double yunjinAddition(const MyHomePageState& s);
double shenheSkillAddition(const MyHomePageState& s);

// Writes a row's triple in the order crit, non-crit, expectation.
inline void store(double& c, double& nc, double& exp, const DamageTriple& t) {
  c = t.c;
  nc = t.nc;
  exp = t.exp;
}

// Adds up stored triples of one row kind by kind: weights[i] times rows[i],
// left to right.
DamageTriple weightedSum(std::span<const DamageTriple> rows, std::span<const double> weights);

// The three fields a row is stored in.
struct StoredRow {
  double MyHomePageState::*c;
  double MyHomePageState::*nc;
  double MyHomePageState::*exp;
};

// Where a character's own normal, charged and plunging attacks are stored: its hits from the
// first on, as many as it has; its charged attack, unless its charged rows are its own
// business; its three plunges.
struct OwnAttackRows {
  std::span<const StoredRow> hits;
  std::optional<StoredRow> charged;
  StoredRow plunge;
  StoredRow lowPlunge;
  StoredRow highPlunge;
};

// Computes and stores a character's own attacks, all of one element (its damage bonus and
// the enemy's resistance to it), on the talent's generic multipliers (hit N, the charged
// attack, the three plunges). Each hit adds hitAdditions; the others add nothing.
void storeOwnAttacks(MyHomePageState& s, const OwnAttackRows& rows, double elementBonus,
                     double resistance, std::span<const double> hitAdditions);

// The stored triple of a row prefix, read back.
#define DROVANK_TRIPLE_OF(s, prefix) \
  (::drovank::engine::DamageTriple{(s).prefix##nc, (s).prefix##exp, (s).prefix##c})
// Stores a triple under a row prefix (crit, non-crit, expectation).
#define DROVANK_STORE(s, prefix, triple) \
  ::drovank::engine::rows::store((s).prefix##c, (s).prefix##nc, (s).prefix##exp, (triple))
// The fields of a row prefix, as a StoredRow.
#define DROVANK_STORED_ROW(prefix)                                                   \
  ::drovank::engine::rows::StoredRow {                                               \
    &::drovank::MyHomePageState::prefix##c, &::drovank::MyHomePageState::prefix##nc, \
        &::drovank::MyHomePageState::prefix##exp                                     \
  }

}  // namespace drovank::engine::rows
