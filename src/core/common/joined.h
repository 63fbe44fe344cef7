#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace drovank {

// The pieces one after the other, in a string allocated once: ids and actions are made from a
// few pieces for every row of every rebuild, and `a + "." + std::string(b)` allocates for the
// temporary and may again for each `+`.
template <class... Piece>
std::string joined(const Piece&... pieces) {
  const std::array<std::string_view, sizeof...(Piece)> views{std::string_view(pieces)...};
  std::size_t size = 0;
  for (const std::string_view v : views) size += v.size();
  std::string out;
  out.reserve(size);
  for (const std::string_view v : views) out += v;
  return out;
}

}  // namespace drovank
