/*
 * Declares the builders of the enemy resistance panel and the enemy defence panel.
 */
#pragma once

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

Panel buildEnemyResistancePanel(const PanelContext& context);
Panel buildEnemyDefencePanel(const PanelContext& context);

}  // namespace drovank::screen
