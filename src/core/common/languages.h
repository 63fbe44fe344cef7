#pragma once

// The interface languages, in the drawer's order. Every list of languages (the drawer, the
// dispatcher, the localisation, the tools and the tests) reads this one.

#include <array>
#include <string_view>

namespace drovank {

struct Language {
  // The translation table's name (langs/<tag>.json) and what the language actions carry.
  std::string_view tag;
  std::string_view language;  // ISO 639-1
  // The script slot (Japanese carries "JP" there); may be empty. The saved preference
  // "locale" joins it to the language with "_".
  std::string_view script;
  std::string_view name;  // the language named in itself, never translated
};

inline constexpr std::array<Language, 3> kLanguages = {{
    {"en", "en", "", "English"},
    {"zh-Hans", "zh", "Hans", "简体中文"},
    {"ja-JP", "ja", "JP", "日本語"},
}};

// The language of a table tag; null when none is.
constexpr const Language* languageByTag(std::string_view tag) {
  for (const Language& language : kLanguages) {
    if (language.tag == tag) return &language;
  }
  return nullptr;
}

}  // namespace drovank
