/*
 * Each term pairs a condition from the state with its EM amount; the third Widsith song at
 * refinement r gives 60r + 180.
 */
#include "engine/em_terms.h"

namespace drovank::engine {

Term troupe2pEmBonus(const MyHomePageState& s) {
  return Term{s.troupe2pOn, 80};
}

Term widsithEmBonus(const MyHomePageState& s, double r) {
  return Term{s.weapon == "widsith" && s.widsithsong == 3, 60 * r + 180};
}

Term manualEmBonus(const MyHomePageState& s) {
  return Term{s.manualEMOn, static_cast<double>(s.manualEM)};
}

}  // namespace drovank::engine
