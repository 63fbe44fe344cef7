#pragma once

#include <string_view>

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

// The drawer lists "Recommended Video" only when the current table translates it to exactly this.
inline constexpr std::string_view kVideoEntryText = "推荐视频&专栏";

Panel buildDrawerPanel(const PanelContext& context);
Panel buildAppBarPanel(const PanelContext& context);
Panel buildToolsPanel(const PanelContext& context);

}  // namespace drovank::screen
