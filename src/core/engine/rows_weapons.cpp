// Extra hits that some weapons deal on their own: Physical damage on total ATK
// with a percentage set by the refinement, no attack-kind bonus.

#include <array>

#include "engine/damage_rows.h"
#include "engine/row_support.h"

namespace drovank::engine {

using rows::atkRow;

void computeWeaponRows(MyHomePageState& s) {
  // Refinement arithmetic in doubles: an imported refinement cannot overflow.
  const double r = static_cast<double>(s.weaponref);
  const std::array bonus{s.bonusPhysicalDMGpercent, s.bonusDMGpercent};
  const double res = s.enemyPhysicalres;
  const double cr = s.allCR;
  const double cd = s.allCD;
  auto proc = [&](double percent) { return atkRow(s, {percent, {}, bonus, res, cr, cd}); };

  DROVANK_STORE(s, echoingballaddmg, proc(125.0));
  if (s.weapon == "skywardpride") DROVANK_STORE(s, vacuumbladedmg, proc(20.0 * r + 60.0));
  if (s.weapon == "skywardatlas") {
    // The weapon's own all-damage bonus does not reach its proc.
    const std::array atlasBonus{s.bonusPhysicalDMGpercent, s.bonusDMGpercent, -(3.0 * r + 9.0)};
    DROVANK_STORE(s, atlasdmg, atkRow(s, {40.0 * r + 120.0, {}, atlasBonus, res, cr, cd}));
  }
  if (s.weapon == "sealord") DROVANK_STORE(s, tunadmg, proc(25.0 * r + 75.0));
  if (s.weapon == "crescentpike") DROVANK_STORE(s, crescentpike, proc(5.0 * r + 15.0));
  if (s.weapon == "dragonspine") {
    DROVANK_STORE(s, dragonspine, proc(15.0 * r + 65.0));
    DROVANK_STORE(s, dragonspineice, proc(40.0 * r + 160.0));
  }
  if (s.weapon == "snowtomb") {
    DROVANK_STORE(s, everfrostdmg, proc(15.0 * r + 65.0));
    DROVANK_STORE(s, everfrosticedmg, proc(40.0 * r + 160.0));
  }
  DROVANK_STORE(s, skypiercingfangdmg, proc(5.0 * r + 15.0));
  DROVANK_STORE(s, blackwingdmg, proc(15.0 * r + 25.0));
}

}  // namespace drovank::engine
