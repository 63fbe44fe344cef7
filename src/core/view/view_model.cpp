#include "view/view_model.h"

#include <array>

namespace drovank::screen {

std::string_view fieldName(Field field) {
  static constexpr std::array<std::string_view, kFieldCount> kNames = {
#define DROVANK_ROW_FIELD_NAME(name) #name,
      DROVANK_ROW_FIELDS(DROVANK_ROW_FIELD_NAME)
#undef DROVANK_ROW_FIELD_NAME
  };
  return kNames[static_cast<std::size_t>(field)];
}

std::string_view Row::kind() const {
  return std::visit([](const auto& b) { return std::decay_t<decltype(b)>::kKind; }, body);
}

std::string_view actionOf(const Row& row) {
  return std::visit(
      [](const auto& b) -> std::string_view {
        if constexpr (requires { b.action; }) {
          return b.action;
        } else {
          return {};
        }
      },
      row.body);
}

}  // namespace drovank::screen
