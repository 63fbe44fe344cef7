#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace drovank::engine {

// Brings a sum formed in double back into one of the record's integer fields.
// Integer inputs can come from an imported build at any size, so their sums are
// formed in double (exact for every value the controls produce) and saturate
// here instead of overflowing. NaN, which no sum of finite values gives, is 0.
inline std::int64_t saturatingInt(double v) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(v)) return 0;
  if (v >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (v < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

}  // namespace drovank::engine
