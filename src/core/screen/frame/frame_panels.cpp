#include "screen/frame/frame_panels.h"

namespace drovank::screen {

Panel buildDrawerPanel(const PanelContext&) {
  return Panel{};
}

Panel buildAppBarPanel(const PanelContext&) {
  return Panel{};
}

Panel buildToolsPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
