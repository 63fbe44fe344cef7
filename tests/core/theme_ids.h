#pragma once

#include "state/roster.h"

// Theme ids of the ten characters: the id the page hands to every rebuild.
namespace drovank::test {

constexpr int themeOf(std::string_view character) {
  return game::rosterByCharacter(character)->themeId;
}

inline constexpr int kGanyu = themeOf("ganyu");
inline constexpr int kYoimiya = themeOf("yoimiya");
inline constexpr int kAyaka = themeOf("ayaka");
inline constexpr int kRaiden = themeOf("raiden");
inline constexpr int kHutao = themeOf("hutao");
inline constexpr int kEula = themeOf("eula");
inline constexpr int kItto = themeOf("itto");
inline constexpr int kXiao = themeOf("xiao");
inline constexpr int kZhongli = themeOf("zhongli");
inline constexpr int kYae = themeOf("yae");

}  // namespace drovank::test
