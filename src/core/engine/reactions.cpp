// Reactions: the two Elemental Mastery bonuses, the transformative reactions'
// bonus percents and damage, and the amplifying reactions' percents.

#include "common/ordered_table.h"
#include "engine/reaction_terms.h"
#include "engine/stages.h"
#include "state/game_tables.h"

namespace drovank::engine {
namespace {

// numerator / denominator for the Elemental Mastery bonuses. The denominators
// (9·EM + 12600 and EM + 2000) reach zero or below only for an imported total
// EM of −1400 or −2000 and less; such a total then gives no bonus, as EM 0 does,
// rather than an infinite or sign-flipped one.
double masteryBonus(double numerator, double denominator) {
  return denominator > 0 ? numerator / denominator : 0.0;
}

}  // namespace

void computeReactions(MyHomePageState& s) {
  // EM is formed in double: 25·EM overflows an int64 long before it overflows
  // a double, and for every EM the controls produce the two agree exactly.
  const double em = static_cast<double>(s.allEM);
  const double base = lookupNum(game::reactionbasemap(), s.level);
  const double thunder = amountOrZero(thunderingFuryReactionBonus(s));
  const double witch4 = amountOrZero(witchOverloadBonus(s));
  const double witch15 = amountOrZero(witchAmplifyingBonus(s));

  s.basicmeltpercent = masteryBonus(25 * em, 9 * em + 12600);
  s.basicsuperconductpercent = masteryBonus(16 * em, em + 2000);
  const double transformative = s.basicsuperconductpercent;

  s.superconductDMGpercent = (1 + transformative + thunder) * 100;
  s.superconductDMG = base * s.superconductDMGpercent / 100 * s.enemyCryores;

  s.overloadDMGpercent = (1 + transformative + thunder + witch4) * 100;
  s.overloadDMG = base * 4 * s.overloadDMGpercent / 100 * s.enemyPyrores;

  s.electrochargedDMGpercent = (1 + transformative + thunder) * 100;
  s.electrochargedDMG = base * 2.4 * s.electrochargedDMGpercent / 100 * s.enemyElectrores;

  s.shatteredDMGpercent = (1 + transformative) * 100;
  s.shatteredDMG = base * 3 * s.shatteredDMGpercent / 100 * s.enemyPhysicalres;

  s.vaporizeDMGpercent = 100 * (1 + s.basicmeltpercent + witch15);
  s.meltDMGpercent = 100 * (1 + s.basicmeltpercent + witch15);

  s.swirlDMGpercent = (1 + transformative) * 100;
  s.swirlDMGonHydro = base * 1.2 * s.swirlDMGpercent / 100 * s.enemyHydrores;
  s.swirlDMGonPyro = base * 1.2 * s.swirlDMGpercent / 100 * s.enemyPyrores;
  s.swirlDMGonElectro = base * 1.2 * s.swirlDMGpercent / 100 * s.enemyElectrores;
  s.swirlDMGonCryo = base * 1.2 * s.swirlDMGpercent / 100 * s.enemyCryores;
}

}  // namespace drovank::engine
