#include "common/number_format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace drovank {

namespace {

bool nonFinite(double x, std::string& out) {
  if (std::isnan(x)) {
    out = "NaN";
    return true;
  }
  if (std::isinf(x)) {
    out = x < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  return false;
}

// The exact decimal expansion of |x| cut to `decimals` digits, rounded half
// away from zero. A double has at most 1074 digits after the point, so asking
// for 1100 gives its exact expansion, which makes the tie test exact.
std::string roundMagnitude(double magnitude, int decimals) {
  static constexpr int kExactDigits = 1100;
  std::array<char, 1500> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed,
                           kExactDigits);
  std::string digits(buf.data(), res.ptr);
  if (decimals >= kExactDigits) {
    // Every digit past the exact expansion is a zero: nothing to round.
    digits.append(static_cast<std::size_t>(decimals - kExactDigits), '0');
    return digits;
  }
  const std::size_t point = digits.find('.');
  const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
  const bool roundUp = digits[cut] >= '5';
  std::string kept = digits.substr(0, decimals > 0 ? cut : point);
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[i] == '.') continue;
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  return kept;
}

}  // namespace

std::string formatFixed(double x, int decimals) {
  std::string out;
  if (nonFinite(x, out)) return out;
  if (decimals < 0) decimals = 0;
  out = roundMagnitude(std::fabs(x), decimals);
  if (std::signbit(x)) out.insert(out.begin(), '-');
  return out;
}

std::string formatShortest(double x) {
  std::string out;
  if (nonFinite(x, out)) return out;
  std::array<char, 64> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x);
  out.assign(buf.data(), res.ptr);
  if (out.find_first_of(".e") == std::string::npos) out += ".0";
  return out;
}

std::string formatWhole(std::int64_t n) {
  return std::to_string(n);
}

std::string formatNearestInt(double x) {
  std::string out;
  if (nonFinite(x, out)) return out;
  out = formatFixed(x, 0);
  // Integers have no negative zero.
  if (out == "-0") out = "0";
  return out;
}

}  // namespace drovank
