#pragma once

// One builder per section of the options panel; each returns its "section" row.

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen::options {

Row characterSection(const PanelContext& context);
Row weaponSection(const PanelContext& context);
Row artifactSection(const PanelContext& context);
Row buffSection(const PanelContext& context);
Row manualSection(const PanelContext& context);

}  // namespace drovank::screen::options
