#include "screen/view_model_json.h"

#include <cstdio>
#include <optional>

#include "screen/panels.h"

namespace drovank::screen {

using Json = nlohmann::ordered_json;

std::string colourText(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffffu));
  return text;
}

namespace {

// Fields at their defaults are left out, so a row shows only what it holds.
void put(Json& j, std::string_view key, const std::string& v) {
  if (!v.empty()) j[std::string(key)] = v;
}
void put(Json& j, std::string_view key, const FixedText& v) {
  if (!v.empty()) j[std::string(key)] = v.view();
}
void put(Json& j, std::string_view key, Rgb v) {
  if (v != 0) j[std::string(key)] = colourText(v);
}
// `v != 0` is true for NaN, so a NaN width is kept (and written null).
void put(Json& j, std::string_view key, double v) {
  if (v != 0) j[std::string(key)] = v;
}
void put(Json& j, std::string_view key, int v) {
  if (v != 0) j[std::string(key)] = v;
}
// A stop that is there is written, 0 included.
void put(Json& j, std::string_view key, const std::optional<int>& v) {
  if (v) j[std::string(key)] = *v;
}
void put(Json& j, std::string_view key, const std::optional<double>& v) {
  if (v) j[std::string(key)] = *v;
}
void put(Json& j, std::string_view key, bool v) {
  if (v) j[std::string(key)] = true;
}
void put(Json& j, std::string_view key, const SharedList<std::string>& v) {
  if (!v.empty()) j[std::string(key)] = v.items();
}
// A value line as its pieces, each a list of its runs {text, color}: a run in the text's own
// colour has no color, and a run with neither text nor colour of its own is left out.
void put(Json& j, std::string_view key, const ValuePieces& v) {
  if (v.empty()) return;
  Json pieces = Json::array();
  for (const ValuePiece& piece : v) {
    Json runs = Json::array();
    for (const TextRun& run : piece) {
      if (run.text.empty() && !run.color) continue;
      Json shown{{"text", run.text}};
      if (run.color) shown["color"] = colourText(*run.color);
      runs.push_back(std::move(shown));
    }
    pieces.push_back(std::move(runs));
  }
  j[std::string(key)] = std::move(pieces);
}
void put(Json& j, std::string_view key, const Options& v) {
  if (v.empty()) return;
  Json options = Json::array();
  for (const Option& o : v) options.push_back(Json{{"text", o.text}, {"value", o.value}});
  j[std::string(key)] = std::move(options);
}
void put(Json& j, std::string_view key, const Rows& v) {
  if (v.empty()) return;
  Json list = Json::array();
  for (const Row& r : v) list.push_back(rowToJson(r));
  j[std::string(key)] = std::move(list);
}

}  // namespace

Json rowToJson(const Row& row) {
  Json j = Json::object();
  j["id"] = row.id;
  j["kind"] = row.kind();
  std::visit(
      [&j](const auto& body) {
        using K = std::decay_t<decltype(body)>;
        forEachField<K>([&](const auto& f) { put(j, fieldName(f.field), body.*f.member); });
      },
      row.body);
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
