#pragma once

#include <cstdint>
#include <span>

namespace drovank::engine {

// One attack's damage: without a critical hit, the expectation, the critical hit.
struct DamageTriple {
  double nc = 0.0;
  double exp = 0.0;
  double c = 0.0;
};

// The level terms of the DEF multiplier. scale is the share of the enemy's DEF that
// counts (0.4 when an effect ignores 60 % of it).
struct DefenceTerms {
  std::int64_t level = 0;         // the character's level
  std::int64_t enemyLevel = 0;    // the enemy's level
  std::int64_t defReduction = 0;  // enemy DEF removed, in percent (may exceed 100)
  double scale = 1.0;
};

// (1 - d/100) * (E + 100) * K + 100 + L, left to right, in doubles.
double defenceDenominator(const DefenceTerms& t);

// (L + 100) / denominator: the DEF multiplier as the breakdowns and the analysis
// show it. A denominator that is not positive gives 0, the same as dealing no
// damage; terms read from a state never make one (rows::defenceOf).
double defenceFactor(const DefenceTerms& t);

// The crit rate the expectation uses: the rate itself below 100, else 100; a rate
// that is not a number also counts as 100. There is no lower bound.
double expectationCritRate(double critRate);

// atk * (multiplier / 100) * (scale / 100). The second factor is exactly 1 for the
// default scale of 100; only a multiplier that is itself scaled by another
// percentage (a skill that powers up normal attacks) passes another value.
double rowBase(double atk, double multiplierPercent, double scalePercent = 100.0);

// 1 + b1/100 + b2/100 + ...: each term divided on its own, summed left to right.
double bonusFactor(std::span<const double> bonusPercents);

// Everything one damage row needs. Additions are flat amounts added to the base
// in the given order; bonuses are damage-bonus percentages in the given order.
struct DamageRowInputs {
  double atk = 0.0;
  double multiplier = 0.0;  // percent of ATK
  double multiplierScale = 100.0;
  std::span<const double> additions{};
  std::span<const double> bonuses{};
  double resistance = 1.0;  // resistance multiplier, a plain factor
  double critRate = 0.0;    // percent
  double critDamage = 0.0;  // percent
  DefenceTerms defence;
};

// The damage triple of a row whose base and bonus factor are already formed.
DamageTriple damageFromBase(double base, double bonusFactor, double resistance, double critRate,
                            double critDamage, const DefenceTerms& defence);

// The damage triple of one row.
DamageTriple damageRow(const DamageRowInputs& in);

}  // namespace drovank::engine
