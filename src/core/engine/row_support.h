#pragma once

// Shared pieces of the damage-row blocks: the flat additions that several
// characters' rows put on their base, and the step from a row's inputs in the
// state to its stored triple.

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

// The stored triple of a row prefix, read back.
#define DROVANK_TRIPLE_OF(s, prefix) \
  (::drovank::engine::DamageTriple{(s).prefix##nc, (s).prefix##exp, (s).prefix##c})
// Stores a triple under a row prefix (crit, non-crit, expectation).
#define DROVANK_STORE(s, prefix, triple) \
  ::drovank::engine::rows::store((s).prefix##c, (s).prefix##nc, (s).prefix##exp, (triple))

}  // namespace drovank::engine::rows
