#include "screen/enemy/enemy_panels.h"

namespace drovank::screen {

Panel buildEnemyResistancePanel(const PanelContext&) {
  return Panel{};
}

Panel buildEnemyDefencePanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
