#pragma once

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

// The options panel: its title and five collapsible sections (character, weapon, artifact
// sets, party buffs, manual adjustments) holding the chips, sliders, dropdowns and digit
// fields of the inputs no other panel shows.
Panel buildOptionsPanel(const PanelContext& context);

}  // namespace drovank::screen
