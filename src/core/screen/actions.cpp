#include "screen/actions.h"

namespace drovank::screen {

ActionEffect act(MyHomePageState&, std::string_view, const ActionValue&) {
  ActionEffect effect;
  effect.known = false;
  return effect;
}

}  // namespace drovank::screen
