/*
 * Builds the plain rows of the input and frame panels, each a kind wrapped in a Row with its id.
 * Sliders and dropdowns carry the integer field converted to double as their current number; the
 * slider also shows the field as a whole-number bubble and passes through withTrack before it is
 * wrapped.
 */
#include "screen/controls.h"

#include "common/number_format.h"
#include "view/slider_track.h"

namespace drovank::screen {

Row titleRow(FixedText id, std::string text) {
  return {std::move(id), kinds::Title{std::move(text)}};
}

Row textRow(FixedText id, std::string text, Rgb colour) {
  return {std::move(id), kinds::Text{.text = std::move(text), .color = colour}};
}

std::string valueLabel(const PanelContext& context, std::string_view key, std::int64_t value) {
  // Example: key "Lv" and value 80 give the translation of "Lv" followed by ": 80".
  return context.tr(key) + ": " + formatWhole(value);
}

Row sliderRow(FixedText id, std::string label, std::int64_t field, FixedText action, double min,
              double max, int steps) {
  // withTrack receives the fully filled slider, including its min, max and steps.
  return {std::move(id), withTrack(kinds::Slider{.label = std::move(label),
                                                 .bubble = formatWhole(field),
                                                 .action = action,
                                                 .number = static_cast<double>(field),
                                                 .min = min,
                                                 .max = max,
                                                 .steps = steps})};
}

Row dropdownRow(FixedText id, std::string label, std::int64_t field, FixedText action,
                Options options) {
  return {std::move(id), kinds::Dropdown{.label = std::move(label),
                                         .action = action,
                                         .number = static_cast<double>(field),
                                         .options = std::move(options)}};
}

Row cardRow(FixedText id, std::string caption, std::string image, FixedText action) {
  return {
      std::move(id),
      kinds::Card{
          .caption = std::move(caption), .image = std::move(image), .action = action, .lines = {}}};
}

}  // namespace drovank::screen
