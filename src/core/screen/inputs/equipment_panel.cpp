#include "screen/inputs/equipment_panel.h"

namespace drovank::screen {

Panel buildEquipmentPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
