// Artifact main-stat tables (star -> artifact level -> value) and the pictures
// of weapons and artifact sets. Flat HP, flat ATK and Elemental Mastery are
// integers, every percentage a double even when whole (9.0). Tables that share
// numbers are still separate objects.

#include "state/game_tables.h"

namespace drovank::game {

namespace {

// The artifact levels each row is keyed by, in ascending order; the nth value of a row belongs to
// the nth level here.
constexpr std::int64_t kArtifactLevels[] = {1, 4, 8, 12, 16, 20};

// One star rating's values at artifact levels 1, 4, 8, 12, 16, 20, in that order.
LevelMap byArtifactLevel(std::initializer_list<Num> values) {
  // Pairs are gathered in level order, then handed to LevelMap all at once.
  std::vector<LevelMap::Entry> entries;
  // The cursor walks the values in step with the levels.
  const Num* v = values.begin();
  for (std::int64_t level : kArtifactLevels) {
    // A short list stops early: four values give a map with only levels 1, 4, 8 and 12. Values
    // past the sixth are dropped, since the loop runs over the six levels.
    if (v == values.end()) break;
    entries.emplace_back(level, *v++);
  }
  return LevelMap(std::move(entries));
}

}  // namespace

// Flat HP: the star-5 row maps level 1 to 920 and level 20 to 4780. Every star-4 row in this file
// repeats its level-16 value at level 20 (3571 twice here).
const StarLevelMap& a1hpmap() {
  // A function-local static: the first call builds it, the language makes that first construction
  // thread-safe, and every later call reuses it.
  static const StarLevelMap table{
      {4, byArtifactLevel({828, 1377, 2108, 2839, 3571, 3571})},
      {5, byArtifactLevel({920, 1530, 2342, 3155, 3967, 4780})},
  };
  // The reference stays valid for the rest of the program, so callers may hold on to it.
  return table;
}

// Flat ATK: star 5 runs from 60 to 311, and star 4 stops rising at 232.
const StarLevelMap& a2atkmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({54, 90, 137, 185, 232, 232})},
      {5, byArtifactLevel({60, 100, 152, 205, 258, 311})},
  };
  return table;
}

// Percent values are written with a decimal point, so 9.0 at star 5 level 1 stays a double and
// does not become an int.
const StarLevelMap& a3HPpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({8.1, 13.4, 20.6, 27.7, 34.8, 34.8})},
      {5, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 46.6})},
  };
  return table;
}

// A star-4 piece at level 12 reads 27.7, and a star-5 piece at the same level reads 30.8.
const StarLevelMap& a3atkpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({8.1, 13.4, 20.6, 27.7, 34.8, 34.8})},
      {5, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 46.6})},
  };
  return table;
}

// DEF percent starts a step higher than HP and ATK percent: 11.2 against 9.0 at star 5 level 1.
const StarLevelMap& a3defpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({10.1, 16.8, 25.7, 34.6, 43.5, 43.5})},
      {5, byArtifactLevel({11.2, 18.6, 28.6, 38.5, 48.4, 58.3})},
  };
  return table;
}

// Star-5 values rise from 10.0 to 51.8; star 4 holds 38.7 at both level 16 and level 20.
const StarLevelMap& a3ERpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 38.7})},
      {5, byArtifactLevel({10.0, 16.6, 25.4, 34.2, 43.0, 51.8})},
  };
  return table;
}

// Integers, like the flat stats: star 5 level 20 reads 187.
const StarLevelMap& a3EMmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({32, 54, 82, 111, 139, 139})},
      {5, byArtifactLevel({36, 60, 91, 123, 155, 187})},
  };
  return table;
}

// The rows match a3HPpercentmap value for value; star 4 level 8 reads 20.6.
const StarLevelMap& a4HPpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({8.1, 13.4, 20.6, 27.7, 34.8, 34.8})},
      {5, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 46.6})},
  };
  return table;
}

// Star 5 level 4 reads 14.9, and star 4 level 4 reads 13.4.
const StarLevelMap& a4atkpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({8.1, 13.4, 20.6, 27.7, 34.8, 34.8})},
      {5, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 46.6})},
  };
  return table;
}

// Shares its numbers with a3defpercentmap and a4PhysicalDMGpercentmap; star 5 level 20 reads 58.3.
const StarLevelMap& a4defpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({10.1, 16.8, 25.7, 34.6, 43.5, 43.5})},
      {5, byArtifactLevel({11.2, 18.6, 28.6, 38.5, 48.4, 58.3})},
  };
  return table;
}

// Star 4 level 1 reads 32 and star 5 level 1 reads 36, both integers.
const StarLevelMap& a4EMmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({32, 54, 82, 111, 139, 139})},
      {5, byArtifactLevel({36, 60, 91, 123, 155, 187})},
  };
  return table;
}

// Uses the DEF-percent numbers, not the rows of a4ElementalDMGpercentmap: 58.3 against 46.6 at
// star 5 level 20.
const StarLevelMap& a4PhysicalDMGpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({10.1, 16.8, 25.7, 34.6, 43.5, 43.5})},
      {5, byArtifactLevel({11.2, 18.6, 28.6, 38.5, 48.4, 58.3})},
  };
  return table;
}

// The rows equal the HP and ATK percent rows: 46.6 at star 5 level 20.
const StarLevelMap& a4ElementalDMGpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({8.1, 13.4, 20.6, 27.7, 34.8, 34.8})},
      {5, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 46.6})},
  };
  return table;
}

// Same rows as the a3 and a4 HP percent tables; star 5 level 12 reads 30.8.
const StarLevelMap& a5HPpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({8.1, 13.4, 20.6, 27.7, 34.8, 34.8})},
      {5, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 46.6})},
  };
  return table;
}

// Star 4 reads 34.8 at both level 16 and level 20.
const StarLevelMap& a5atkpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({8.1, 13.4, 20.6, 27.7, 34.8, 34.8})},
      {5, byArtifactLevel({9.0, 14.9, 22.8, 30.8, 38.7, 46.6})},
  };
  return table;
}

// Star 5 level 8 reads 28.6, and star 4 level 8 reads 25.7.
const StarLevelMap& a5defpercentmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({10.1, 16.8, 25.7, 34.6, 43.5, 43.5})},
      {5, byArtifactLevel({11.2, 18.6, 28.6, 38.5, 48.4, 58.3})},
  };
  return table;
}

// Star 5 level 12 reads 123, and star 4 level 12 reads 111.
const StarLevelMap& a5EMmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({32, 54, 82, 111, 139, 139})},
      {5, byArtifactLevel({36, 60, 91, 123, 155, 187})},
  };
  return table;
}

// The smallest rows in the file: star 5 runs from 6.0 to 31.1, and star 4 stops at 23.2.
const StarLevelMap& a5CRmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({5.4, 9.0, 13.7, 18.5, 23.2, 23.2})},
      {5, byArtifactLevel({6.0, 9.9, 15.2, 20.5, 25.8, 31.1})},
  };
  return table;
}

// Star 5 runs from 12.0 to 62.2; at level 20 that is exactly twice a5CRmap's 31.1.
const StarLevelMap& a5CDmap() {
  static const StarLevelMap table{
      {4, byArtifactLevel({10.8, 17.9, 27.4, 36.9, 46.4, 46.4})},
      {5, byArtifactLevel({12.0, 19.9, 30.5, 41.0, 51.6, 62.2})},
  };
  return table;
}

// The weapons of the weapon table, bows that have a picture but no stats (the
// picker never lists them), and the five weapon types, whose picture is the
// type icon shown for that type's "Custom" weapon.
const TextMap& weaponimages() {
  // Keys are weapon ids and values are asset paths. Every defaultWeapon in kRoster has a key here,
  // and the type keys bow, sword, claymore, polearm and catalyst match the wtype values in
  // characterinfo. Keys and file names need not agree: "jadecutter" points at
  // Weapon_Primordial_Jade_Cutter.png.
  static const TextMap table{
      {"amos", "images/weapon/Weapon_Amos.png"},
      {"skywardharp", "images/weapon/Weapon_Skyward_Harp.png"},
      {"alleyhunter", "images/weapon/Weapon_Alley_Hunter.png"},
      {"blackcliffwarbow", "images/weapon/Weapon_Blackcliff_Warbow.png"},
      {"compoundbow", "images/weapon/Weapon_Compound_Bow.png"},
      {"elegyfortheend", "images/weapon/Weapon_Elegy_for_the_End.png"},
      {"favoniuswarbow", "images/weapon/Weapon_Favonius_Warbow.png"},
      {"prototypecrescent", "images/weapon/Weapon_Prototype_Crescent.png"},
      {"rust", "images/weapon/Weapon_Rust.png"},
      {"sacrificialbow", "images/weapon/Weapon_Sacrificial_Bow.png"},
      {"thestringless", "images/weapon/Weapon_The_Stringless.png"},
      {"theviridescenthunt", "images/weapon/Weapon_The_Viridescent_Hunt.png"},
      {"windblumeode", "images/weapon/Weapon_Windblume_Ode.png"},
      {"slingshot", "images/weapon/Weapon_Slingshot.png"},
      {"sharpshooteroath", "images/weapon/Weapon_Sharpshooter_Oath.png"},
      {"recurvebow", "images/weapon/Weapon_Recurve_Bow.png"},
      {"messenger", "images/weapon/Weapon_Messenger.png"},
      {"ebonybow", "images/weapon/Weapon_Ebony_Bow.png"},
      {"thunderingpulse", "images/weapon/Weapon_Thundering_Pulse.png"},
      {"mistsplitterreforged", "images/weapon/Weapon_Mistsplitter_Reforged.png"},
      {"skywardblade", "images/weapon/Weapon_Skyward_Blade.png"},
      {"amenomakageuchi", "images/weapon/Weapon_Amenoma_Kageuchi.png"},
      {"blackclifflongsword", "images/weapon/Weapon_Blackcliff_Longsword.png"},
      {"theblacksword", "images/weapon/Weapon_The_Black_Sword.png"},
      {"jadecutter", "images/weapon/Weapon_Primordial_Jade_Cutter.png"},
      {"engulfinglightning", "images/weapon/Weapon_Engulfing_Lightning.png"},
      {"skywardspine", "images/weapon/Weapon_Skyward_Spine.png"},
      {"catch", "images/weapon/Weapon_The_Catch.png"},
      {"homa", "images/weapon/Weapon_Staff_of_Homa.png"},
      {"deathmatch", "images/weapon/Weapon_Deathmatch.png"},
      {"primordialjadewingedspear", "images/weapon/Weapon_Primordial_Jade_Winged_Spear.png"},
      {"dragonsbane", "images/weapon/Weapon_Dragons_Bane.png"},
      {"brokenpines", "images/weapon/Weapon_Song_of_Broken_Pines.png"},
      {"redhorn", "images/weapon/ittobis.png"},
      {"wolf", "images/weapon/Weapon_Wolfs_Gravestone.png"},
      {"sealord", "images/weapon/Weapon_Luxurious_Sea-Lord.png"},
      {"serpent", "images/weapon/Weapon_Serpent_Spine.png"},
      {"snowtomb", "images/weapon/Weapon_Snow-Tombed_Starsilver.png"},
      {"unforged", "images/weapon/Weapon_The_Unforged.png"},
      {"skywardpride", "images/weapon/Weapon_Skyward_Pride.png"},
      {"bow", "images/weapon/Icon_Bow.png"},
      {"sword", "images/weapon/Icon_Sword.png"},
      {"claymore", "images/weapon/Icon_Claymore.png"},
      {"polearm", "images/weapon/Icon_Polearm.png"},
      {"polarstar", "images/weapon/Weapon_Polar_Star.png"},
      {"hamayumi", "images/weapon/Weapon_Hamayumi.png"},
      {"blacktassel", "images/weapon/Weapon_Black_Tassel.png"},
      {"favoniuslance", "images/weapon/Weapon_Favonius_Lance.png"},
      {"vortex", "images/weapon/Weapon_Vortex_Vanquisher.png"},
      {"kagura", "images/weapon/yaebis.png"},
      {"whitetassel", "images/weapon/Weapon_White_Tassel.png"},
      {"dragonspine", "images/weapon/Weapon_Dragonspine_Spear.png"},
      {"crescentpike", "images/weapon/Weapon_Crescent_Pike.png"},
      {"catalyst", "images/weapon/Icon_Catalyst.png"},
      {"memoryofdust", "images/weapon/Weapon_Memory_of_Dust.png"},
      {"lostprayer", "images/weapon/Weapon_Lost_Prayer_to_the_Sacred_Winds.png"},
      {"skywardatlas", "images/weapon/Weapon_Skyward_Atlas.png"},
      {"widsith", "images/weapon/Weapon_The_Widsith.png"},
  };
  // Ids not listed here have no picture in this table.
  return table;
}

// One flower piece per set, in the order of the set pickers.
const TextMap& artifactsetimages() {
  // Keys are set ids, not item names: "pale" maps to Item_Stainless_Bloom.png. All 17 keys are
  // distinct.
  static const TextMap table{
      {"blizzard", "images/Item_Snowswept_Memory.png"},
      {"troupe", "images/Item_Troupes_Dawnlight.png"},
      {"royal", "images/Item_Royal_Flora.png"},
      {"gladiator", "images/Item_Gladiator_Nostalgia.png"},
      {"maiden", "images/Item_Maiden's_Distant_Love.png"},
      {"thunderbird", "images/Item_Thunderbird's_Mercy.png"},
      {"thundersoother", "images/Item_Thundersoother's_Heart.png"},
      {"reminiscenceofshime", "images/Item_Reminiscence_of_Shime.png"},
      {"witch", "images/Item_Witch's_Flower_of_Blaze.png"},
      {"tsuba", "images/Item_Magnificent_Tsuba.png"},
      {"pale", "images/Item_Stainless_Bloom.png"},
      {"husk", "images/Item_Bloom_Times.png"},
      {"blood", "images/Item_Bloodstained_Flower_of_Iron.png"},
      {"viridescent", "images/Item_In_Remembrance_of_Viridescent_Fields.png"},
      {"archaic", "images/Item_Flower_of_Creviced_Cliff.png"},
      {"tenacity", "images/Item_Flower_of_Accolades.png"},
      {"bolide", "images/Item_Summer_Night_Bloom.png"},
  };
  return table;
}

}  // namespace drovank::game
