/*
 * Declares the builder of the reaction panel from a panel context.
 */
#pragma once

#include "screen/panel_context.h"
#include "screen/view_model.h"

namespace drovank::screen {

Panel buildReactionPanel(const PanelContext& context);

}  // namespace drovank::screen
