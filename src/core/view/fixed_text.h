#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "common/joined.h"

namespace drovank::screen {

// A text of the program's own that is never translated: a row's id ("skill.hit") or action
// ("sliderchanged/enemylv"). The same few hundred come back on every rebuild, so each is kept
// once for the life of the program and a row holds a view of that copy instead of a string of
// its own. Made from any text; joined() makes one from pieces without building a string for a
// text already kept.
class FixedText {
 public:
  FixedText() = default;
  FixedText(std::string_view text) : text_(keep(text)) {}
  FixedText(const char* text) : FixedText(std::string_view(text)) {}
  FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

  template <class... Piece>
  static FixedText joined(const Piece&... pieces) {
    const std::array<std::string_view, sizeof...(Piece)> views{std::string_view(pieces)...};
    std::size_t size = 0;
    for (const std::string_view v : views) size += v.size();
    std::array<char, 128> buffer;
    if (size > buffer.size()) return FixedText(::drovank::joined(pieces...));
    char* out = buffer.data();
    for (const std::string_view v : views) out = std::copy(v.begin(), v.end(), out);
    return FixedText(std::string_view(buffer.data(), size));
  }

  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.text_ == b.text_; }
  template <class T>
  requires std::convertible_to<const T&, std::string_view>
  friend bool operator==(const FixedText& a, const T& b) { return a.text_ == std::string_view(b); }

 private:
  static std::string_view keep(std::string_view text);

  std::string_view text_;
};

std::ostream& operator<<(std::ostream& out, const FixedText& text);

}  // namespace drovank::screen
