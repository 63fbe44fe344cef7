/*
 * Builds, once, a name-indexed list of MyHomePageState fields from the macro file
 * state/fields.def. Each entry holds a pointer-to-member, or a rendering function for game tables.
 * Reads and writes go through those pointers for bool, int, double and text fields, accepting only
 * the exact variant type. Game tables and the state's curve turn into JSON through the toJson
 * overloads.
 */
#include "state/field_registry.h"

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "state/game_tables.h"

namespace drovank {

namespace {

using Json = nlohmann::ordered_json;

std::string keyText(const std::string& key) {
  return key;
}
std::string keyText(std::int64_t key) {
  return std::to_string(key);
}

// An integral number is written as a JSON integer and any other as a JSON float.
Json toJson(const Num& n) {
  return n.isInt ? Json(n.asInt()) : Json(n.v);
}
Json toJson(const std::string& s) {
  return Json(s);
}

Json toJson(const game::CharacterInfo& c) {
  Json o = Json::object();
  o.emplace("iconimage", c.iconimage);
  o.emplace("splashimage", c.splashimage);
  o.emplace("element", c.element);
  o.emplace("wtype", c.wtype);
  o.emplace("color", c.color);
  o.emplace("en", c.en);
  o.emplace("energy", c.energy);
  return o;
}

// A map's values may themselves be maps, which gives nested objects.
template <class K, class V>
Json toJson(const OrderedMap<K, V>& map) {
  Json o = Json::object();
  // Integer keys become decimal text, and emplace keeps the first value if two keys give the same
  // text.
  for (const auto& [key, value] : map) o.emplace(keyText(key), toJson(value));
  return o;
}

std::vector<FieldInfo> buildRegistry() {
  std::vector<FieldInfo> r;
  r.reserve(1024);
// The default argument `d` is not used here; only the name and type of each field are registered.
#define FIELD_BOOL(n, d) \
  r.push_back({.name = #n, .kind = FieldKind::Bool, .boolMember = &MyHomePageState::n});
#define FIELD_INT(n, d) \
  r.push_back({.name = #n, .kind = FieldKind::Int, .intMember = &MyHomePageState::n});
#define FIELD_DOUBLE(n, d) \
  r.push_back({.name = #n, .kind = FieldKind::Double, .doubleMember = &MyHomePageState::n});
#define FIELD_TEXT(n, d) \
  r.push_back({.name = #n, .kind = FieldKind::Text, .textMember = &MyHomePageState::n});
#define FIELD_CURVE(n) \
  r.push_back({.name = #n, .kind = FieldKind::Curve, .curveMember = &MyHomePageState::n});
// The capture-free lambda converts to the plain function pointer, and the table is read each time
// it is rendered.
#define FIELD_TABLE(n) \
  r.push_back(         \
      {.name = #n, .kind = FieldKind::Table, .renderTable = [] { return toJson(game::n()); }});
#define FIELD_BANNER(n) \
  r.push_back({.name = #n, .kind = FieldKind::Banner, .bannerMember = &MyHomePageState::n});
#include "state/fields.def"
#undef FIELD_BOOL
#undef FIELD_INT
#undef FIELD_DOUBLE
#undef FIELD_TEXT
#undef FIELD_CURVE
#undef FIELD_TABLE
#undef FIELD_BANNER
  return r;
}

}  // namespace

const std::vector<FieldInfo>& fieldRegistry() {
  // Built on first call under the language's thread-safe static initialization and never changed
  // afterwards.
  static const std::vector<FieldInfo> registry = buildRegistry();
  return registry;
}

const FieldInfo* findField(std::string_view name) {
  // Names are string literals, so the views stay valid for the program's life.
  static const std::unordered_map<std::string_view, const FieldInfo*> index = [] {
    std::unordered_map<std::string_view, const FieldInfo*> m;
    const auto& registry = fieldRegistry();
    m.reserve(registry.size());
    for (const FieldInfo& f : registry) m.emplace(f.name, &f);
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

std::optional<FieldValue> getField(const MyHomePageState& state, std::string_view name) {
  const FieldInfo* f = findField(name);
  if (f == nullptr) return std::nullopt;
  switch (f->kind) {
    case FieldKind::Bool:
      // Each case returns a copy of the member's value.
      return FieldValue(state.*(f->boolMember));
    case FieldKind::Int:
      return FieldValue(state.*(f->intMember));
    case FieldKind::Double:
      return FieldValue(state.*(f->doubleMember));
    case FieldKind::Text:
      return FieldValue(state.*(f->textMember));
    case FieldKind::Curve:
    case FieldKind::Table:
    case FieldKind::Banner:
      break;
  }
  return std::nullopt;
}

bool setField(MyHomePageState& state, std::string_view name, const FieldValue& value) {
  const FieldInfo* f = findField(name);
  if (f == nullptr) return false;
  switch (f->kind) {
    case FieldKind::Bool:
      // An exact type match is required: an int64 value for a double field returns false and
      // leaves the state unchanged.
      if (const bool* v = std::get_if<bool>(&value)) {
        state.*(f->boolMember) = *v;
        return true;
      }
      return false;
    case FieldKind::Int:
      if (const std::int64_t* v = std::get_if<std::int64_t>(&value)) {
        state.*(f->intMember) = *v;
        return true;
      }
      return false;
    case FieldKind::Double:
      if (const double* v = std::get_if<double>(&value)) {
        state.*(f->doubleMember) = *v;
        return true;
      }
      return false;
    case FieldKind::Text:
      if (const std::string* v = std::get_if<std::string>(&value)) {
        state.*(f->textMember) = *v;
        return true;
      }
      return false;
    case FieldKind::Curve:
    case FieldKind::Table:
    case FieldKind::Banner:
      break;
  }
  return false;
}

std::optional<nlohmann::ordered_json> tableJson(const MyHomePageState& state,
                                                std::string_view name) {
  const FieldInfo* f = findField(name);
  if (f == nullptr) return std::nullopt;
  // A table does not depend on the state.
  if (f->kind == FieldKind::Table) return f->renderTable();
  if (f->kind == FieldKind::Curve) {
    const LevelMap* curve = state.*(f->curveMember);
    // A null curve pointer renders as the empty level map.
    return toJson(curve ? *curve : emptyLevelMap());
  }
  return std::nullopt;
}

}  // namespace drovank
