#pragma once

// What the artwork writes on a picture: the initials of the name the tables
// give. Kept free of Qt so that the core tests check it against the tables.

#include <string>
#include <string_view>

namespace drovank::artwork {

// The first letter of every word that starts with a capital letter, in order:
// "Song of Broken Pines" -> "SBP", "Amos' Bow" -> "AB", "Rust" -> "R". Words
// in lower case ("of", "the") are left out and a hyphen does not split a word
// ("Primordial Jade Winged-Spear" -> "PJW"). A name without a capitalised word
// gives its first letter in upper case; an empty name gives "?".
std::string initialsOf(std::string_view name);

// The name a weapon's picture carries: the weapon table's name. The bows that
// have a picture but no row in the table are known only by their picture's
// file name ("images/weapon/Weapon_Alley_Hunter.png" -> "Alley Hunter"). Empty
// for the weapon-type ids ("bow") and for ids without a picture.
std::string weaponName(std::string_view id);

// The set table's name of an artifact set; empty for an unknown id.
std::string setName(std::string_view id);

}  // namespace drovank::artwork
