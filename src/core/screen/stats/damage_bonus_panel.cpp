#include "screen/stats/damage_bonus_panel.h"

namespace drovank::screen {

Panel buildDamageBonusPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
