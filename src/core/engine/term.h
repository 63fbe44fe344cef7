#pragma once

namespace drovank::engine {

// One term of a bonus sum: whether its condition holds, and what it adds then. The sums and the
// breakdown panels read the same terms, so a panel shows exactly what its sum added.
struct Term {
  bool on = false;
  double amount = 0.0;
};

inline void addTerm(double& sum, const Term& term) {
  if (term.on) sum += term.amount;
}

// For sums that always add the term, as 0 while its condition does not hold.
inline double amountOrZero(const Term& term) {
  return term.on ? term.amount : 0.0;
}

}  // namespace drovank::engine
