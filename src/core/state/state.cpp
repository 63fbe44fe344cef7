#include "state/state.h"

#include "equipment/weapon_curves.h"

namespace drovank {

// Every scalar starts at its member initialiser. The page opens with the bow "amos", so its
// base-ATK and ATK% curves are in place before the first rebuild loads the character's weapon.
MyHomePageState::MyHomePageState()
    : weaponatkmap(&equipment::baseAtkCurve(1)),
      weaponatkpercentmap(&equipment::secondaryCurve(1)) {}

}  // namespace drovank
