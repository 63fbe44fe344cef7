#include "screen/view_model_json.h"

#include <cstdio>

#include "screen/panels.h"

namespace drovank::screen {

using Json = nlohmann::ordered_json;

std::string colourText(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffffu));
  return text;
}

Json rowToJson(const Row& row) {
  Json j = Json::object();
  j["id"] = row.id;
  j["kind"] = row.kind;
  auto text = [&j](const char* key, const std::string& v) {
    if (!v.empty()) j[key] = v;
  };
  auto colour = [&j](const char* key, Rgb v) {
    if (v != 0) j[key] = colourText(v);
  };
  // `v != 0` is true for NaN, so a NaN width is kept (and written null).
  auto number = [&j](const char* key, double v) {
    if (v != 0) j[key] = v;
  };
  text("text", row.text);
  text("value", row.value);
  text("value2", row.value2);
  text("value3", row.value3);
  colour("color", row.color);
  colour("color2", row.color2);
  colour("color3", row.color3);
  colour("color4", row.color4);
  colour("valueColor", row.valueColor);
  number("width", row.width);
  number("width2", row.width2);
  number("width3", row.width3);
  text("action", row.action);
  number("number", row.number);
  number("min", row.min);
  number("max", row.max);
  if (row.steps != 0) j["steps"] = row.steps;
  if (row.checked) j["checked"] = true;
  text("image", row.image);
  if (!row.options.empty()) {
    Json options = Json::array();
    for (const Option& o : row.options)
      options.push_back(Json{{"text", o.text}, {"value", o.value}});
    j["options"] = std::move(options);
  }
  auto nested = [&j](const char* key, const std::vector<Row>& rows) {
    if (rows.empty()) return;
    Json list = Json::array();
    for (const Row& r : rows) list.push_back(rowToJson(r));
    j[key] = std::move(list);
  };
  nested("entries", row.entries);
  nested("bars", row.bars);
  return j;
}

Json panelToJson(const Panel& panel) {
  Json rows = Json::array();
  for (const Row& r : panel.rows) rows.push_back(rowToJson(r));
  return rows;
}

Json allPanelsToJson(const PanelContext& context) {
  Json all = Json::object();
  for (const PanelDef& def : panels()) all[std::string(def.id)] = panelToJson(def.build(context));
  return all;
}

}  // namespace drovank::screen
