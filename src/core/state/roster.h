#pragma once

// The ten characters the screen offers, one line each: the theme id (the drawer's order, the
// saved "selectedThemeId" and what every rebuild is handed), the swatch of the character's
// colour theme and the weapon the character starts with. The dispatcher, the rebuild, the theme
// switcher, the game table characterindex and the tests all read this one list.

#include <array>
#include <cstddef>
#include <string_view>

namespace drovank::game {

struct RosterEntry {
  int themeId;
  std::string_view character;
  std::string_view swatch;         // a Material swatch, as the palette names it
  std::string_view defaultWeapon;  // loaded whenever the character becomes the current one
};

inline constexpr std::array<RosterEntry, 10> kRoster = {{
    {0, "ganyu", "blue", "amos"},
    {1, "yoimiya", "red", "thunderingpulse"},
    {2, "ayaka", "blue", "mistsplitterreforged"},
    {3, "raiden", "purple", "engulfinglightning"},
    {4, "hutao", "red", "homa"},
    {5, "eula", "blue", "brokenpines"},
    {6, "itto", "brown", "redhorn"},
    {7, "xiao", "green", "primordialjadewingedspear"},
    {8, "zhongli", "brown", "homa"},
    {9, "yae", "purple", "kagura"},
}};

// A theme id is its entry's place in the list.
constexpr bool rosterInThemeOrder() {
  for (std::size_t i = 0; i < kRoster.size(); ++i) {
    if (kRoster[i].themeId != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(rosterInThemeOrder());

// The entry of a theme id; null outside 0..9.
constexpr const RosterEntry* rosterByTheme(int themeId) {
  if (themeId < 0 || themeId >= static_cast<int>(kRoster.size())) return nullptr;
  return &kRoster[static_cast<std::size_t>(themeId)];
}

// The entry of a character id; null for an id that is not one of the ten.
constexpr const RosterEntry* rosterByCharacter(std::string_view character) {
  for (const RosterEntry& entry : kRoster) {
    if (entry.character == character) return &entry;
  }
  return nullptr;
}

}  // namespace drovank::game
