/*
 * Writes JSON strings and doubles in compact form and checks UTF-8 input. appendJsonString copies
 * bytes through and escapes only the quotation mark, the backslash and control bytes.
 * sequenceLength validates one UTF-8 sequence, and isValidUtf8 steps through the text by the
 * lengths it returns. jsonDouble takes the shortest digits from to_chars in scientific form and
 * lays them out again as plain or exponent text.
 */
#include "exchange/compact_json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace drovank::exchange {

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (u < 0x20) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

namespace {

// The length of the well-formed UTF-8 sequence that starts at bytes[i], or 0 when none does.
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
  // The lead bytes 0x80 to 0xc1 and 0xf5 to 0xff are refused outright. 0xc0 and 0xc1 could only
  // start overlong two-byte forms.
  const auto b = static_cast<unsigned char>(bytes[i]);
  int extra = 0;
  std::uint32_t cp = 0;
  if (b < 0x80) {
    return 1;
  } else if (b >= 0xc2 && b <= 0xdf) {
    extra = 1;
    cp = b & 0x1fu;
  } else if (b >= 0xe0 && b <= 0xef) {
    extra = 2;
    cp = b & 0x0fu;
  } else if (b >= 0xf0 && b <= 0xf4) {
    extra = 3;
    cp = b & 0x07u;
  } else {
    return 0;
  }
  // All continuation bytes must lie inside the text; for example a 0xe2 lead byte that is second
  // to last gives 0.
  if (i + static_cast<std::size_t>(extra) >= bytes.size()) return 0;
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
    if ((c & 0xc0u) != 0x80u) return 0;
    cp = (cp << 6) | (c & 0x3fu);
  }
  // Overlong forms, surrogates and code points beyond U+10FFFF.
  if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10ffff)) ||
      (cp >= 0xd800 && cp <= 0xdfff)) {
    return 0;
  }
  return static_cast<std::size_t>(extra) + 1;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = sequenceLength(bytes, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Examples of the layout: 46.6 prints in scientific form as "4.66e+01", giving digits "466",
// exponent 1 and n = 3, which takes the middle branch and yields "46.6". 31 gives digits "31" and
// exponent 1, so exponent >= n - 1 and the result is "31.0". 0.005 gives "5e-03", which has no
// point to drop, so it becomes "0." + "00" + "5".
std::optional<std::string> jsonDouble(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  std::string out = std::signbit(x) ? "-" : "";
  const double m = std::fabs(x);
  if (m == 0) return out + "0.0";

  // The shortest digits come from to_chars in scientific form: "d.ddde±xx".
  std::array<char, 40> buf{};
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), m, std::chars_format::scientific);
  const std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const std::size_t e = sci.find('e');
  std::string digits(sci.substr(0, e));
  if (digits.size() > 1) digits.erase(1, 1);  // drop the point
  // atoi accepts the "+" or "-" sign of the exponent, so "+01" reads as 1.
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  const int n = static_cast<int>(digits.size());

  // Outside [1e-6, 1e21) the digits keep exponent form, so 1.5e21 is written as "1.5e+21".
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

}  // namespace drovank::exchange
