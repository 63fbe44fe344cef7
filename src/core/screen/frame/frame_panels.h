#pragma once

#include "screen/panel_context.h"
#include "screen/view_model.h"

namespace drovank::screen {

Panel buildDrawerPanel(const PanelContext& context);
Panel buildAppBarPanel(const PanelContext& context);
Panel buildToolsPanel(const PanelContext& context);

}  // namespace drovank::screen
