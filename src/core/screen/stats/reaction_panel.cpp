#include "screen/stats/reaction_panel.h"

namespace drovank::screen {

Panel buildReactionPanel(const PanelContext&) {
  return Panel{};
}

}  // namespace drovank::screen
