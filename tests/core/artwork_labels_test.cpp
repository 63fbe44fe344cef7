#include <gtest/gtest.h>

#include <string>

#include "artgen/labels.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "state/game_tables.h"

namespace drovank::artwork {
namespace {

TEST(ArtworkLabels, InitialsTakeEveryCapitalisedWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"Song of Broken Pines", "SBP"},
      {"Lost Prayer to the Sacred Winds", "LPSW"},
      {"Amos' Bow", "AB"},
      {"Gladiator's Finale", "GF"},
      {"Primordial Jade Winged-Spear", "PJW"},  // a hyphen joins
      {"The Catch", "TC"},
      {"Rust", "R"},
      {"  Hu  Tao ", "HT"},
      {"lower case", "L"},
      {"", "?"},
      {"   ", "?"},
  };
  for (const auto& [name, initials] : cases) EXPECT_EQ(initialsOf(name), initials) << name;
}

// The pictures once took their initials from the flower's file name
// (Blizzard Strayer showed "SM") or from the id ("Re", "Ka").
TEST(ArtworkLabels, PicturesNameWhatTheTablesName) {
  const std::pair<const char*, const char*> sets[] = {
      {"blizzard", "BS"}, {"royal", "NO"}, {"gladiator", "GF"}, {"thunderbird", "TF"}};
  for (const auto& [id, initials] : sets) EXPECT_EQ(initialsOf(setName(id)), initials) << id;
  const std::pair<const char*, const char*> weapons[] = {
      {"redhorn", "RS"}, {"kagura", "KV"},         {"amos", "AB"}, {"brokenpines", "SBP"},
      {"rust", "R"},     {"alleyhunter", "AH"},  // picture only
      {"catch", "TC"},   {"elegyfortheend", "EE"},
  };
  for (const auto& [id, initials] : weapons) {
    EXPECT_EQ(initialsOf(weaponName(id)), initials) << id;
  }
  EXPECT_EQ(weaponName("bow"), "");  // a type id has no name: its picture is the bare icon
  EXPECT_EQ(weaponName("nothing"), "");
  EXPECT_EQ(setName("nothing"), "");
}

TEST(ArtworkLabels, EverySetAndWeaponIsLabelledByItsOwnName) {
  for (const auto& option : equipment::setOptions()) {
    EXPECT_EQ(setName(option.id), option.displayKey) << option.id;
  }
  for (const auto& weapon : equipment::weaponTable()) {
    EXPECT_EQ(weaponName(weapon.id), weapon.displayKey) << weapon.id;
  }
  // Every weapon picture but the five type icons carries a name.
  int unnamed = 0;
  for (const auto& [id, path] : game::weaponimages()) {
    if (weaponName(id).empty()) ++unnamed;
  }
  EXPECT_EQ(unnamed, 5);
  for (const auto& [id, path] : game::artifactsetimages()) EXPECT_NE(setName(id), "") << id;
}

}  // namespace
}  // namespace drovank::artwork
