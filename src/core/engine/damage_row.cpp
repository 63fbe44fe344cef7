#include "engine/damage_row.h"

namespace drovank::engine {

namespace {

// Integer inputs enter the arithmetic as doubles before any addition, so an
// imported extreme level cannot overflow.
double asReal(std::int64_t v) {
  return static_cast<double>(v);
}

}  // namespace

double defenceDenominator(const DefenceTerms& t) {
  return (1.0 - asReal(t.defReduction) / 100.0) * (asReal(t.enemyLevel) + 100.0) * t.scale + 100.0 +
         asReal(t.level);
}

double defenceFactor(const DefenceTerms& t) {
  const double denominator = defenceDenominator(t);
  if (!(denominator > 0.0)) return 0.0;
  return (asReal(t.level) + 100.0) / denominator;
}

double expectationCritRate(double critRate) {
  // Written so that NaN falls to 100 as well.
  return critRate < 100.0 ? critRate : 100.0;
}

double rowBase(double atk, double multiplierPercent, double scalePercent) {
  return atk * (multiplierPercent / 100.0) * (scalePercent / 100.0);
}

double bonusFactor(std::span<const double> bonusPercents) {
  double f = 1.0;
  for (double b : bonusPercents) f = f + b / 100.0;
  return f;
}

DamageTriple damageFromBase(double base, double bonusFactor, double resistance, double critRate,
                            double critDamage, const DefenceTerms& defence) {
  const double denominator = defenceDenominator(defence);
  // A denominator of zero or below cannot come from the controls (even DEF
  // reduction 130 at level 1 leaves it positive), and the terms read from a state
  // never make one (rows::defenceOf). Terms given otherwise can: rather than
  // dividing by zero or turning the damage negative, such a row deals no damage.
  if (!(denominator > 0.0)) return {};
  const double levelTerm = asReal(defence.level) + 100.0;
  DamageTriple t;
  t.c = base * (1.0 + critDamage / 100.0) * bonusFactor * levelTerm / denominator * resistance;
  t.nc = base * bonusFactor * levelTerm / denominator * resistance;
  t.exp = t.nc * (1.0 + (critDamage / 100.0 * expectationCritRate(critRate)) / 100.0);
  return t;
}

DamageTriple damageRow(const DamageRowInputs& in) {
  double base = rowBase(in.atk, in.multiplier, in.multiplierScale);
  for (double a : in.additions) base = base + a;
  return damageFromBase(base, bonusFactor(in.bonuses), in.resistance, in.critRate, in.critDamage,
                        in.defence);
}

}  // namespace drovank::engine
