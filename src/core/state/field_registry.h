#pragma once

// Name-based access to the fields of MyHomePageState, generated from state/fields.def. It serves
// the build record, the GUI bridge and tests; everything else uses the members directly.

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/ordered_table.h"
#include "state/banner.h"
#include "state/state.h"

namespace drovank {

enum class FieldKind { Bool, Int, Double, Text, Curve, Table, Banner };

// One registered field. Exactly the member matching `kind` is set; a table has no member (it lives
// in drovank::game) but a renderer instead.
struct FieldInfo {
  std::string_view name;
  FieldKind kind;
  bool MyHomePageState::*boolMember = nullptr;
  std::int64_t MyHomePageState::*intMember = nullptr;
  double MyHomePageState::*doubleMember = nullptr;
  std::string MyHomePageState::*textMember = nullptr;
  const LevelMap* MyHomePageState::*curveMember = nullptr;
  std::shared_ptr<BannerAd> MyHomePageState::*bannerMember = nullptr;
  nlohmann::ordered_json (*renderTable)() = nullptr;
};

// Every field in declaration order, game tables included.
const std::vector<FieldInfo>& fieldRegistry();

// The field called `name` (exact, case-sensitive), or nullptr.
const FieldInfo* findField(std::string_view name);

using FieldValue = std::variant<bool, std::int64_t, double, std::string>;

// The value of a bool, int, double or text field; nullopt for an unknown name and for curves,
// tables and the banner.
std::optional<FieldValue> getField(const MyHomePageState& state, std::string_view name);

// Stores `value` when the field exists, is writable and has exactly the value's type (an int is
// never stored into a double field or the other way round). Returns whether it stored.
bool setField(MyHomePageState& state, std::string_view name, const FieldValue& value);

// A game table or a current-weapon curve as nested JSON objects: keys as text (integers in
// decimal), integral numbers as JSON integers, others as JSON floats. nullopt for other fields.
// Callers include <nlohmann/json.hpp>.
std::optional<nlohmann::ordered_json> tableJson(const MyHomePageState& state,
                                                std::string_view name);

namespace detail {

template <class T>
T MyHomePageState::*memberOf(const FieldInfo& f) {
  if constexpr (std::is_same_v<T, bool>) {
    return f.boolMember;
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return f.intMember;
  } else if constexpr (std::is_same_v<T, double>) {
    return f.doubleMember;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return f.textMember;
  } else if constexpr (std::is_same_v<T, const LevelMap*>) {
    return f.curveMember;
  } else if constexpr (std::is_same_v<T, std::shared_ptr<BannerAd>>) {
    return f.bannerMember;
  } else {
    static_assert(!sizeof(T), "no state field has this type");
  }
}

}  // namespace detail

// The member behind `name` when its type is T; nullptr for an unknown name or another type.
template <class T>
T* fieldPtr(MyHomePageState& state, std::string_view name) {
  const FieldInfo* f = findField(name);
  if (f == nullptr) return nullptr;
  T MyHomePageState::*m = detail::memberOf<T>(*f);
  return m ? &(state.*m) : nullptr;
}

template <class T>
const T* fieldPtr(const MyHomePageState& state, std::string_view name) {
  const FieldInfo* f = findField(name);
  if (f == nullptr) return nullptr;
  T MyHomePageState::*m = detail::memberOf<T>(*f);
  return m ? &(state.*m) : nullptr;
}

}  // namespace drovank
