/*
 * Declares the builder of the elemental reactions panel from a panel context.
 */
#pragma once

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

Panel buildElementalReactionsPanel(const PanelContext& context);

}  // namespace drovank::screen
