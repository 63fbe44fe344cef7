/*
 * Turns table entries into the text the artwork prints. initialsOf applies the capitalised-word
 * rule to any name. weaponName takes a weapon's name from the weapon table or, failing that, from
 * the file name of its picture in the game's image table. setName scans the set options for a
 * matching id.
 */
#include "labels.h"

#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "state/game_tables.h"

namespace drovank::artwork {

namespace {

bool isUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

char toUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string initialsOf(std::string_view name) {
  std::string out;
  bool wordStart = true;
  for (char c : name) {
    if (c == ' ') {
      wordStart = true;
      continue;
    }
    if (wordStart && isUpper(c)) out += c;
    wordStart = false;
  }
  // No capitalised word: the first non-space character, upper-cased, is used, e.g. "rust" -> "R";
  // a name of only spaces gives "?".
  if (out.empty()) {
    const auto first = name.find_first_not_of(' ');
    return first == std::string_view::npos ? "?" : std::string(1, toUpper(name[first]));
  }
  return out;
}

std::string weaponName(std::string_view id) {
  if (const equipment::WeaponEntry* w = equipment::findWeapon(id)) {
    return std::string(w->displayKey);
  }
  static constexpr std::string_view kPrefix = "images/weapon/Weapon_";
  static constexpr std::string_view kSuffix = ".png";
  const std::string path = game::weaponimages().get(std::string(id));
  // Only a path of prefix, name and suffix gives a name, e.g. "images/weapon/Weapon_Rust.png" ->
  // "Rust"; any other path gives an empty name.
  if (!path.starts_with(kPrefix) || !path.ends_with(kSuffix)) return {};
  std::string words = path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
  for (char& c : words) {
    if (c == '_') c = ' ';
  }
  return words;
}

std::string setName(std::string_view id) {
  for (const equipment::SetOption& option : equipment::setOptions()) {
    if (option.id == id) return std::string(option.displayKey);
  }
  return {};
}

}  // namespace drovank::artwork
