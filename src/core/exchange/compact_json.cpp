#include "exchange/compact_json.h"

#include <cmath>
#include <cstdint>

#include "common/number_format.h"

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

std::string jsonErrorMessage(const std::exception& e) {
  std::string_view what = e.what();
  const std::size_t end = what.find("] ");
  if (what.starts_with("[json.exception") && end != std::string_view::npos) {
    what.remove_prefix(end + 2);
  }
  // The message quotes the bytes last read, which can end inside a character.
  std::string out;
  out.reserve(what.size());
  for (std::size_t i = 0; i < what.size();) {
    const std::size_t n = sequenceLength(what, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
      ++i;
    } else {
      out += what.substr(i, n);
      i += n;
    }
  }
  return out;
}

std::optional<std::string> jsonDouble(double x) {
  // The record's numbers read as the screen shows them.
  if (!std::isfinite(x)) return std::nullopt;
  return formatShortest(x);
}

}  // namespace drovank::exchange
