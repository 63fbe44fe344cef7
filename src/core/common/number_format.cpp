#include "common/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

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

// Digits after the point of the longest exact expansion of a double (2^-1074's).
constexpr int kExactDigits = 1074;

// A non-negative finite double as mantissa * 2^exponent, the mantissa below 2^53.
struct BinaryParts {
  std::uint64_t mantissa;
  int exponent;
};

BinaryParts binaryParts(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const auto biased = static_cast<int>(bits >> 52);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// Whether |x| lies exactly halfway between two numbers of `decimals` decimals. With |x| =
// m * 2^p, m odd, |x| * 10^decimals = m * 5^decimals * 2^(p + decimals): its fraction is a half
// exactly when p + decimals = -1, as m * 5^decimals is odd.
bool isDecimalTie(double magnitude, int decimals) {
  if (magnitude == 0.0) return false;
  const auto [mantissa, exponent] = binaryParts(magnitude);
  return exponent + std::countr_zero(mantissa) == -(decimals + 1);
}

// |x| with at most four decimals, and its sign when negative, by integer arithmetic, when
// |x| * 10^decimals stays below 2^64 (the screen's numbers): with |x| = m * 2^e (m < 2^53),
// m * 10^decimals is exact in 128 bits, and shifting it right by -e leaves the integer part and a
// remainder that tells a half exactly. Empty otherwise.
std::optional<std::string> roundSmall(double magnitude, int decimals, bool negative) {
  static constexpr std::array<std::uint64_t, 5> kPowers{1, 10, 100, 1000, 10000};
  if (decimals > 4 || !(magnitude < 1e15)) return std::nullopt;  // 1e15 * 10^4 < 2^64
  const auto [mantissa, exponent] = binaryParts(magnitude);
  const int shift = -exponent;  // positive: below 1e15 < 2^52 every value has a fraction bit
  const unsigned __int128 scaled =
      static_cast<unsigned __int128>(mantissa) * kPowers[static_cast<std::size_t>(decimals)];
  std::uint64_t units = 0;
  if (shift < 128) {
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    const unsigned __int128 rest = scaled & ((half << 1) - 1);
    units = static_cast<std::uint64_t>(scaled >> shift) + (rest >= half ? 1 : 0);
  }  // else scaled < 2^67 is far below half a unit: zero

  // The sign, leading zeros so that one digit stands before the point, 20 digits, the point.
  std::array<char, 32> buf;
  char* const digits = buf.data() + 5;
  std::fill(buf.data() + 1, digits, '0');
  char* end = std::to_chars(digits, buf.data() + buf.size() - 1, units).ptr;
  char* first = std::min(digits, end - decimals - 1);
  if (decimals > 0) {
    char* const point = end - decimals;
    std::copy_backward(point, end, end + 1);
    *point = '.';
    ++end;
  }
  if (negative) *--first = '-';
  return std::string(first, end);
}

// |x| with `decimals` digits after the point, rounded half away from zero. to_chars rounds the
// exact binary value to nearest, which is the answer unless |x| is an exact tie (to_chars then
// goes to even); a tie has exactly decimals + 1 digits, the last a 5, so it is written in full
// and rounded up by hand.
std::string roundMagnitude(double magnitude, int decimals) {
  // The integer part (at most 309 digits), the point, the exact digits.
  std::array<char, 309 + 1 + kExactDigits> buf;
  const int shown = std::min(decimals, kExactDigits);
  if (!isDecimalTie(magnitude, shown)) {
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::fixed, shown);
    std::string digits(buf.data(), res.ptr);
    // Every digit past the exact expansion is a zero.
    digits.append(static_cast<std::size_t>(decimals - shown), '0');
    return digits;
  }
  // A tie has at most kExactDigits digits, so decimals + 1 <= kExactDigits here.
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                 std::chars_format::fixed, decimals + 1);
  // Without the final 5, and without the point when no decimal is kept.
  std::string kept(buf.data(), res.ptr - (decimals > 0 ? 1 : 2));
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
  return kept;
}

}  // namespace

std::string formatFixed(double x, int decimals) {
  std::string out;
  if (nonFinite(x, out)) return out;
  if (decimals < 0) decimals = 0;
  const bool negative = std::signbit(x);
  if (std::optional<std::string> small = roundSmall(std::fabs(x), decimals, negative))
    return *std::move(small);
  out = roundMagnitude(std::fabs(x), decimals);
  if (negative) out.insert(out.begin(), '-');
  return out;
}

std::string formatShortest(double x) {
  std::string special;
  if (nonFinite(x, special)) return special;
  const bool negative = std::signbit(x);
  const double m = std::fabs(x);
  if (m == 0) return negative ? "-0.0" : "0.0";

  // The shortest digits come from to_chars in scientific form: "d.ddde±xx". Its plain form
  // (to_chars without a format) would pick the exponent whenever that is shorter: "1e+05".
  std::array<char, 40> sci;
  const char* const sciEnd =
      std::to_chars(sci.data(), sci.data() + sci.size(), m, std::chars_format::scientific).ptr;
  const char* const e = std::find(static_cast<const char*>(sci.data()), sciEnd, 'e');
  std::array<char, 20> digits;  // at most 17 significant digits
  int n = 0;
  for (const char* p = sci.data(); p != e; ++p) {
    if (*p != '.') digits[static_cast<std::size_t>(n++)] = *p;
  }
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), sciEnd, exponent);
  const char* const d = digits.data();

  // Plain decimals run to 21 digits before the point or 6 zeros after it, plus 17 digits.
  std::array<char, 64> buf;
  char* o = buf.data();
  if (negative) *o++ = '-';
  if (m < 1e-6 || m >= 1e21) {
    *o++ = d[0];
    if (n > 1) {
      *o++ = '.';
      o = std::copy(d + 1, d + n, o);
    }
    *o++ = 'e';
    *o++ = exponent < 0 ? '-' : '+';
    o = std::to_chars(o, buf.data() + buf.size(), std::abs(exponent)).ptr;
  } else if (exponent >= n - 1) {
    o = std::copy(d, d + n, o);
    o = std::fill_n(o, exponent - n + 1, '0');
    *o++ = '.';
    *o++ = '0';
  } else if (exponent >= 0) {
    o = std::copy(d, d + exponent + 1, o);
    *o++ = '.';
    o = std::copy(d + exponent + 1, d + n, o);
  } else {
    *o++ = '0';
    *o++ = '.';
    o = std::fill_n(o, -exponent - 1, '0');
    o = std::copy(d, d + n, o);
  }
  return std::string(buf.data(), o);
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
