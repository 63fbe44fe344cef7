#pragma once

// Every panel of the screen, named once: the page, the benchmark, statedump and the
// translation-key test all walk this list.

#include <string_view>
#include <vector>

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

using PanelBuilder = Panel (*)(const PanelContext&);

struct PanelDef {
  std::string_view id;
  PanelBuilder build;
};

// In screen order: frame, input columns, stats column, damage column.
const std::vector<PanelDef>& panels();

// Every panel built from one state.
std::vector<Panel> buildAllPanels(const PanelContext& context);

}  // namespace drovank::screen
