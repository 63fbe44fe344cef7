#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace drovank {

// A quick hash for the short keys of the bundle's tables (translation keys, colour names):
// eight bytes at a time, mixed by one 64x64->128-bit multiplication each. Not meant for
// untrusted input at scale.
inline std::uint64_t quickHash(std::string_view key) {
  const auto mix = [](std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 product =
        static_cast<unsigned __int128>(a ^ 0x9E3779B97F4A7C15u) * (b ^ 0xD1B54A32D192ED03u);
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
  };
  const auto load = [](const char* p, std::size_t n) {
    std::uint64_t v = 0;
    if (n != 0) std::memcpy(&v, p, n);  // an empty view may hold no pointer
    return v;
  };
  const char* p = key.data();
  std::size_t n = key.size();
  std::uint64_t h = n;
  if (n < 8) return mix(h, load(p, n));
  for (; n > 8; n -= 8, p += 8) h = mix(h, load(p, 8));
  return mix(h, load(key.data() + key.size() - 8, 8));
}

// For unordered containers keyed by std::string and searched with a string_view.
struct QuickStringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return quickHash(s); }
};

}  // namespace drovank
