/*
 * Declares the builder of the panel of artifact slot rows.
 */
#pragma once

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

Panel buildArtifactRows(const PanelContext& context);

}  // namespace drovank::screen
