#include "common/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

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
  std::string special;
  if (nonFinite(x, special)) return special;
  std::string out = std::signbit(x) ? "-" : "";
  const double m = std::fabs(x);
  if (m == 0) return out + "0.0";

  // The shortest digits come from to_chars in scientific form: "d.ddde±xx". Its plain form
  // (to_chars without a format) would pick the exponent whenever that is shorter: "1e+05".
  std::array<char, 40> buf{};
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), m, std::chars_format::scientific);
  const std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const std::size_t e = sci.find('e');
  std::string digits(sci.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);  // drop the point
  int exponent = 0;
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exponent);
  const int n = static_cast<int>(digits.size());

  if (m < 1e-6 || m >= 1e21) {
    out += digits[0];
    if (n > 1) out += '.' + digits.substr(1);
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(exponent));
  } else if (exponent >= n - 1) {
    out += digits + std::string(static_cast<std::size_t>(exponent - n + 1), '0') + ".0";
  } else if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent + 1);
    out += digits.substr(0, whole) + '.' + digits.substr(whole);
  } else {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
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
