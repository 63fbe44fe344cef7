#pragma once

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

// The current character's normal, charged and plunging attacks, their Melt and Vaporize rows and
// the equipped weapon's own hits.
Panel buildNormalAttackPanel(const PanelContext& context);

}  // namespace drovank::screen
