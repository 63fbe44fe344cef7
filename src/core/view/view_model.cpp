#include "view/view_model.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace drovank::screen {

std::string_view fieldName(Field field) {
  static constexpr std::array<std::string_view, kFieldCount> kNames = {
#define DROVANK_ROW_FIELD_NAME(name) #name,
      DROVANK_ROW_FIELDS(DROVANK_ROW_FIELD_NAME)
#undef DROVANK_ROW_FIELD_NAME
  };
  return kNames[static_cast<std::size_t>(field)];
}

ValuePieces::ValuePieces(std::initializer_list<ValuePiece> pieces) {
  const std::size_t count = std::min(pieces.size(), kMaxPieces);
  const ValuePiece* const first = pieces.begin();
  std::size_t length = 0;
  for (const ValuePiece* p = first; p != first + count; ++p) {
    for (const TextRun& run : *p) length += run.text.size();
  }
  if (length > kInline) spill_.resize(length);
  char* const to = length > kInline ? spill_.data() : inline_.data();
  std::size_t at = 0;
  for (std::size_t i = 0; i < count * kRuns; ++i) {
    const TextRun& run = first[i / kRuns].runs[i % kRuns];
    if (!run.text.empty()) std::memcpy(to + at, run.text.data(), run.text.size());
    at += run.text.size();
    runs_[i] = {static_cast<std::uint32_t>(at), run.color.value_or(0)};
    if (run.color) coloured_ = static_cast<std::uint16_t>(coloured_ | (1u << i));
  }
  size_ = static_cast<std::uint8_t>(count);
}

std::string_view ValuePieces::texts() const {
  if (!spill_.empty()) return spill_;
  return {inline_.data(), size_ == 0 ? 0 : runs_[size_ * kRuns - 1].end};
}

ValuePiece ValuePieces::operator[](std::size_t i) const {
  const std::string_view all = texts();
  ValuePiece piece;
  std::size_t from = i == 0 ? 0 : runs_[i * kRuns - 1].end;
  for (std::size_t k = 0; k < kRuns; ++k) {
    const std::size_t at = i * kRuns + k;
    const RunEnd& run = runs_[at];
    piece.runs[k].text = all.substr(from, run.end - from);
    if (coloured_ & (1u << at)) piece.runs[k].color = run.color;
    from = run.end;
  }
  return piece;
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
