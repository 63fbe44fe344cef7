#include "screen/damage/elemental_reactions_panel.h"

namespace drovank::screen {

Panel buildElementalReactionsPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
