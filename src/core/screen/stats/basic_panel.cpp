#include "screen/stats/basic_panel.h"

namespace drovank::screen {

Panel buildBasicPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
