#include "screen/controls.h"

#include "common/number_format.h"

namespace drovank::screen {

Row titleRow(std::string id, std::string text) {
  Row r;
  r.id = std::move(id);
  r.kind = "title";
  r.text = std::move(text);
  return r;
}

Row textRow(std::string id, std::string text, Rgb colour) {
  Row r;
  r.id = std::move(id);
  r.kind = "text";
  r.text = std::move(text);
  r.color = colour;
  return r;
}

std::string valueLabel(const PanelContext& context, std::string_view key, std::int64_t value) {
  return context.tr(key) + ": " + formatWhole(value);
}

Row sliderRow(std::string id, std::string label, std::int64_t field, std::string action, double min,
              double max, int steps) {
  Row r;
  r.id = std::move(id);
  r.kind = "slider";
  r.text = std::move(label);
  r.value = formatWhole(field);
  r.action = std::move(action);
  r.number = static_cast<double>(field);
  r.min = min;
  r.max = max;
  r.steps = steps;
  return r;
}

Row dropdownRow(std::string id, std::string label, std::int64_t field, std::string action,
                std::vector<Option> options) {
  Row r;
  r.id = std::move(id);
  r.kind = "dropdown";
  r.text = std::move(label);
  r.action = std::move(action);
  r.number = static_cast<double>(field);
  r.options = std::move(options);
  return r;
}

Row cardRow(std::string id, std::string caption, std::string image, std::string action) {
  Row r;
  r.id = std::move(id);
  r.kind = "card";
  r.text = std::move(caption);
  r.image = std::move(image);
  r.action = std::move(action);
  return r;
}

}  // namespace drovank::screen
