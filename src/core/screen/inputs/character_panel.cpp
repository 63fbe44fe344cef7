#include "screen/inputs/character_panel.h"

namespace drovank::screen {

Panel buildCharacterPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
