#include "state/state.h"

#include "state/weapon_curves.h"

namespace drovank {

// Every scalar starts at its member initialiser. The page opens with the bow "amos", so its
// base-ATK and ATK% curves are in place before the first rebuild loads the character's weapon.
MyHomePageState::MyHomePageState()
    : weaponatkmap(&game::baseAtkCurve(1)), weaponatkpercentmap(&game::secondaryCurve(1)) {}

}  // namespace drovank
