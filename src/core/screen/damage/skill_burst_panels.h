#pragma once

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

// The current character's elemental skill: its attacks, their reactions, and the HP of a
// construct or the absorption of a shield.
Panel buildSkillPanel(const PanelContext& context);

// The current character's elemental burst. No rows at all for a character without one
// ("itto", "xiao"): the panel is not shown.
Panel buildBurstPanel(const PanelContext& context);

}  // namespace drovank::screen
