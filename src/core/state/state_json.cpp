/*
 * Walks the field registry in order and reads each field through the pointer-to-member its kind
 * selects, so the object's keys come out in registry order.
 */
#include "state/state_json.h"

#include "state/field_registry.h"

namespace drovank {

nlohmann::ordered_json stateToJson(const MyHomePageState& state) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const FieldInfo& f : fieldRegistry()) {
    const std::string key(f.name);
    switch (f.kind) {
      case FieldKind::Bool:
        out[key] = state.*f.boolMember;
        break;
      case FieldKind::Int:
        out[key] = state.*f.intMember;
        break;
      case FieldKind::Double:
        out[key] = state.*f.doubleMember;
        break;
      case FieldKind::Text:
        out[key] = state.*f.textMember;
        break;
      case FieldKind::Curve:
      case FieldKind::Table:
        // Curves and game tables are looked up by name; when tableJson returns nothing, the key
        // gets an empty object rather than null.
        out[key] = tableJson(state, f.name).value_or(nlohmann::ordered_json::object());
        break;
      case FieldKind::Banner:
        out[key] = static_cast<bool>(state.*f.bannerMember);
        break;
    }
  }
  return out;
}

}  // namespace drovank
