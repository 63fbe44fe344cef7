#pragma once

// Rows and panels as JSON, for tools and tests that show or compare what the screen shows.
// A row always carries "id" and "kind"; every other field only when it differs from its default
// (empty text, 0, false, no entries), so a row shows just what its kind uses. Colours are
// written "#rrggbb"; a width that is not finite is written null.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

std::string colourText(Rgb colour);

nlohmann::ordered_json rowToJson(const Row& row);

// The panel's rows in order.
nlohmann::ordered_json panelToJson(const Panel& panel);

// Every panel of the panel list built from one state: one object keyed by the list's panel ids,
// in screen order.
nlohmann::ordered_json allPanelsToJson(const PanelContext& context);

}  // namespace drovank::screen
