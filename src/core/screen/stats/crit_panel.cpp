#include "screen/stats/crit_panel.h"

namespace drovank::screen {

Panel buildCritPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
