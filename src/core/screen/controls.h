#pragma once

// Rows of the input and frame panels: titles, plain lines, sliders, dropdowns and cards. Each
// takes texts that are already translated.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen {

Row titleRow(FixedText id, std::string text);
Row textRow(FixedText id, std::string text, Rgb colour = 0x000000);

// The usual slider caption: "<translated key>: <value>" ("Lv: 80"). The value is the field's
// as it stands, so a value an imported build brought off the slider's grid shows as it is.
std::string valueLabel(const PanelContext& context, std::string_view key, std::int64_t value);

// A slider over an integer field: its bubble shows the field as a whole number; steps 0 is a
// continuous slider.
Row sliderRow(FixedText id, std::string label, std::int64_t field, FixedText action, double min,
              double max, int steps);

Row dropdownRow(FixedText id, std::string label, std::int64_t field, FixedText action,
                Options options);

// A picture card; an empty action makes it inert.
Row cardRow(FixedText id, std::string caption, std::string image, FixedText action);

}  // namespace drovank::screen
