/*
 * Holds the weapon catalogue and applies a picked weapon to the record. weaponstatcontrol stores
 * the id, points the base-ATK curve at an all-zero curve and every secondary curve at the empty
 * map, and zeroes the weapon stats. It then walks weaponTable: the matching row sets the base-ATK
 * curve and the one curve its SecondaryStat names, while every other row's switches go off. Curves
 * are shared by pointer with the game tables or with function-local statics. weaponOptions groups
 * the same entries per weapon type in pickerOrder and ends each list with a Custom entry.
 */
#include "equipment/weapon_table.h"

#include <array>
#include <cstdint>
#include <utility>

#include "state/game_tables.h"
#include "state/weapon_curves.h"

namespace drovank::equipment {

namespace {

using S = MyHomePageState;
using enum SecondaryStat;
using enum SwitchOnPick;

// A shared curve with one level's value replaced: a few weapons differ from
// the curve they otherwise follow at exactly one level.
LevelMap curveWithEntry(const LevelMap& base, std::int64_t level, Num value) {
  // Works on a copy, and every entry at that level is replaced. A level not in the curve returns
  // an unchanged copy.
  std::vector<LevelMap::Entry> entries = base.entries();
  for (auto& e : entries) {
    if (e.first == level) e.second = value;
  }
  return LevelMap(std::move(entries));
}

const LevelMap& prototypecrescentAtk() {
  // Example: the third base-ATK curve with its level-55 value set to 306.
  static const LevelMap curve = curveWithEntry(game::baseAtkCurve(3), 55, 306);
  return curve;
}

const LevelMap& prototypecrescentAtkPercent() {
  static const LevelMap curve = curveWithEntry(game::secondaryCurve(3), 75, 35.7);
  return curve;
}

// Example: the seventh secondary curve with its level-1 value set to 9.0.
const LevelMap& deathmatchCritRate() {
  static const LevelMap curve = curveWithEntry(game::secondaryCurve(7), 1, 9.0);
  return curve;
}

// a and sc return addresses of the shared game curves, which WeaponEntry stores as pointers,
// keeping each table row short.
const LevelMap* a(int i) {
  return &game::baseAtkCurve(i);
}
const LevelMap* sc(int i) {
  return &game::secondaryCurve(i);
}

// The picker order of each weapon type; the "Custom" entry is appended.
struct TypeOrder {
  std::string_view wtype;
  std::vector<std::string_view> ids;
};

// An id listed here with no weaponTable row still appears in its picker, showing the id itself as
// its display key.
const std::vector<TypeOrder>& pickerOrder() {
  static const std::vector<TypeOrder> order{
      {"bow",
       {"amos", "skywardharp", "thunderingpulse", "prototypecrescent", "rust", "polarstar",
        "hamayumi"}},
      {"sword",
       {"mistsplitterreforged", "jadecutter", "skywardblade", "amenomakageuchi",
        "blackclifflongsword", "theblacksword"}},
      {"claymore",
       {"brokenpines", "redhorn", "wolf", "sealord", "serpent", "snowtomb", "unforged",
        "skywardpride"}},
      {"polearm",
       {"engulfinglightning", "skywardspine", "catch", "homa", "primordialjadewingedspear",
        "deathmatch", "dragonsbane", "vortex", "favoniuslance", "blacktassel", "dragonspine",
        "crescentpike", "whitetassel"}},
      {"catalyst", {"kagura", "memoryofdust", "skywardatlas", "lostprayer", "widsith"}},
  };
  return order;
}

// Every current-weapon curve; all but the base-ATK curve start empty.
constexpr std::array<const LevelMap * S::*, 14> kSecondaryCurveFields{
    &S::weaponatkpercentmap,
    &S::weapondefpercentmap,
    &S::weaponERpercentmap,
    &S::weaponPhysicalDMGpercentmap,
    &S::weaponPyroDMGpercentmap,
    &S::weaponHydroDMGpercentmap,
    &S::weaponCryoDMGpercentmap,
    &S::weaponElectroDMGpercentmap,
    &S::weaponAnemoDMGpercentmap,
    &S::weaponGeoDMGpercentmap,
    &S::weaponHPpercentmap,
    &S::weaponEMmap,
    &S::weaponCRmap,
    &S::weaponCDmap,
};

// Every one of these is reset to 0.0 on each pick. Nothing in this file writes them afterwards.
constexpr std::array<double S::*, 16> kWeaponStatFields{
    &S::weaponatkpercent,
    &S::weaponatkpercentstat,
    &S::weaponHPpercent,
    &S::weaponHPpercentstat,
    &S::weapondefpercent,
    &S::weapondefpercentstat,
    &S::weaponERpercent,
    &S::weaponCR,
    &S::weaponCD,
    &S::weaponPhysicalDMGpercent,
    &S::weaponPyroDMGpercent,
    &S::weaponHydroDMGpercent,
    &S::weaponCryoDMGpercent,
    &S::weaponElectroDMGpercent,
    &S::weaponAnemoDMGpercent,
    &S::weaponGeoDMGpercent,
};

}  // namespace

// Built once, on first call. findWeapon and weaponstatcontrol compare ids exactly. A switch marked
// On turns on when its weapon is picked, Off turns off, and Keep leaves its value unchanged.
const std::vector<WeaponEntry>& weaponTable() {
  static const std::vector<WeaponEntry> table{
      {"amos", "bow", "Amos' Bow", a(1), AtkPercent, sc(1), {{&S::amos1On, On}, {&S::amos2On, On}}},
      {"skywardharp", "bow", "Skyward Harp", a(2), CritRate, sc(2), {{&S::skywardharpOn, On}}},
      {"prototypecrescent",
       "bow",
       "Prototype Crescent",
       &prototypecrescentAtk(),
       AtkPercent,
       &prototypecrescentAtkPercent(),
       {{&S::prototypecrescentOn, On}}},
      {"thunderingpulse",
       "bow",
       "Thundering Pulse",
       a(1),
       CritDmg,
       sc(4),
       {{&S::thunderingpulse1On, On}, {&S::thunderingpulse2On, On}}},
      {"kagura", "catalyst", "Kagura's Verity", a(1), CritDmg, sc(4), {}},
      {"rust", "bow", "Rust", a(3), AtkPercent, sc(3), {{&S::rustOn, On}}},
      {"mistsplitterreforged",
       "sword",
       "Mistsplitter Reforged",
       a(2),
       CritDmg,
       sc(5),
       {{&S::mistsplitter1On, On}, {&S::mistsplitter2On, On}}},
      {"jadecutter",
       "sword",
       "Primordial Jade Cutter",
       a(4),
       CritRate,
       sc(5),
       {{&S::jadecutterOn, On}}},
      {"skywardblade",
       "sword",
       "Skyward Blade",
       a(1),
       EnergyRecharge,
       sc(6),
       {{&S::skywardblade1On, On}, {&S::skywardblade2On, On}}},
      {"amenomakageuchi",
       "sword",
       "Amenoma Kageuchi",
       a(5),
       AtkPercent,
       sc(6),
       {{&S::amenomakageuchiOn, On}}},
      {"blackclifflongsword",
       "sword",
       "Blackcliff Longsword",
       a(6),
       CritDmg,
       sc(7),
       {{&S::blackcliffOn, On}}},
      {"theblacksword",
       "sword",
       "The Black Sword",
       a(3),
       CritRate,
       sc(8),
       {{&S::theblackswordOn, On}}},
      {"engulfinglightning",
       "polearm",
       "Engulfing Lightning",
       a(1),
       EnergyRecharge,
       sc(6),
       {{&S::engulfing1On, On}, {&S::engulfing2On, On}}},
      {"catch", "polearm", "The Catch", a(3), EnergyRecharge, sc(9), {}},
      {"skywardspine",
       "polearm",
       "Skyward Spine",
       a(2),
       EnergyRecharge,
       sc(7),
       {{&S::skywardspine1On, On}, {&S::skywardspine2On, On}}},
      {"favoniuslance", "polearm", "Favonius Lance", a(6), EnergyRecharge, sc(10), {}},
      {"homa", "polearm", "Staff of Homa", a(1), CritDmg, sc(4), {}},
      {"primordialjadewingedspear",
       "polearm",
       "Primordial Jade Winged-Spear",
       a(2),
       CritRate,
       sc(2),
       {{&S::jadespear1On, On}, {&S::jadespear2On, Off}}},
      {"deathmatch",
       "polearm",
       "Deathmatch",
       a(5),
       CritRate,
       &deathmatchCritRate(),
       {{&S::deathmatch1On, On}, {&S::deathmatch2On, Off}}},
      {"dragonsbane",
       "polearm",
       "Dragon's Bane",
       a(5),
       ElementalMastery,
       sc(11),
       {{&S::dragonsbaneOn, On}}},
      {"dragonspine", "polearm", "Dragon Spine", a(5), PhysicalDmgPercent, sc(12), {}},
      {"crescentpike", "polearm", "Crescent Pike", a(6), PhysicalDmgPercent, sc(13), {}},
      {"brokenpines",
       "claymore",
       "Song of Broken Pines",
       a(7),
       PhysicalDmgPercent,
       sc(14),
       {{&S::brokenpines2On, On}}},
      {"redhorn", "claymore", "Redhorn Stonethresher", a(4), CritDmg, sc(15), {}},
      {"wolf", "claymore", "Wolf's Gravestone", a(1), AtkPercent, sc(1), {{&S::wolf2On, Keep}}},
      {"sealord", "claymore", "Luxurious Sea-Lord", a(5), AtkPercent, sc(6), {}},
      {"hamayumi", "bow", "Hamayumi", a(5), AtkPercent, sc(6), {}},
      {"serpent", "claymore", "Serpent Spine", a(3), CritRate, sc(8), {}},
      {"widsith", "catalyst", "The Widsith", a(3), CritDmg, sc(6), {}},
      {"polarstar", "bow", "Polar Star", a(1), CritRate, sc(16), {}},
      {"lostprayer", "catalyst", "Lost Prayer to the Sacred Winds", a(1), CritRate, sc(16), {}},
      {"blacktassel", "polearm", "Black Tassel", a(8), HpPercent, sc(17), {}},
      {"whitetassel", "polearm", "White Tassel", a(9), CritRate, sc(18), {}},
      {"snowtomb", "claymore", "Snow-Tombed Starsilver", a(6), PhysicalDmgPercent, sc(13), {}},
      {"vortex", "polearm", "Vortex Vanquisher", a(1), AtkPercent, sc(1), {}},
      {"unforged", "claymore", "The Unforged", a(1), AtkPercent, sc(1), {}},
      {"memoryofdust", "catalyst", "Memory of Dust", a(1), AtkPercent, sc(1), {}},
      {"skywardpride", "claymore", "Skyward Pride", a(2), EnergyRecharge, sc(7), {}},
      {"skywardatlas", "catalyst", "Skyward Atlas", a(2), AtkPercent, sc(16), {}},
  };
  return table;
}

// Linear search that returns the first row with the id, or nullptr for an unknown id.
const WeaponEntry* findWeapon(std::string_view id) {
  for (const auto& w : weaponTable()) {
    if (w.id == id) return &w;
  }
  return nullptr;
}

// Names the record field that receives the chosen weapon's secondary curve. The final return is
// reached only for a value outside the enumerators and falls back to the ATK% curve.
const LevelMap* MyHomePageState::*curveFieldOf(SecondaryStat stat) {
  switch (stat) {
    case AtkPercent:
      return &S::weaponatkpercentmap;
    case CritRate:
      return &S::weaponCRmap;
    case CritDmg:
      return &S::weaponCDmap;
    case EnergyRecharge:
      return &S::weaponERpercentmap;
    case ElementalMastery:
      return &S::weaponEMmap;
    case PhysicalDmgPercent:
      return &S::weaponPhysicalDMGpercentmap;
    case HpPercent:
      return &S::weaponHPpercentmap;
  }
  return &S::weaponatkpercentmap;
}

// Nineteen levels (1, then 5 to 90 in steps of 5), all zero. It is the base-ATK curve whenever no
// row matches the picked id.
const LevelMap& zeroBaseAtkCurve() {
  static const LevelMap curve{{1, 0},  {5, 0},  {10, 0}, {15, 0}, {20, 0}, {25, 0}, {30, 0},
                              {35, 0}, {40, 0}, {45, 0}, {50, 0}, {55, 0}, {60, 0}, {65, 0},
                              {70, 0}, {75, 0}, {80, 0}, {85, 0}, {90, 0}};
  return curve;
}

void weaponstatcontrol(MyHomePageState& s, std::string_view weaponId) {
  s.weapon.assign(weaponId);  // reuses the buffer: no allocation once it is large enough

  // The reset comes before the loop, so an id with no row, such as a Custom entry's type id "bow",
  // leaves zero base ATK and empty secondary curves.
  s.weaponatkmap = &zeroBaseAtkCurve();
  for (auto field : kSecondaryCurveFields) s.*field = &emptyLevelMap();

  for (auto field : kWeaponStatFields) s.*field = 0.0;
  s.weaponEM = 0;

  // Every row is visited: the chosen weapon's switches take their listed
  // values and every other weapon's switches go off.
  for (const auto& w : weaponTable()) {
    // Compares with the stored s.weapon, which holds the same text as weaponId.
    const bool chosen = w.id == s.weapon;
    if (chosen) {
      s.weaponatkmap = w.baseAtk;
      s.*curveFieldOf(w.stat) = w.statCurve;
    }
    // Example: picking "deathmatch" turns deathmatch1On on and deathmatch2On off. Picking "wolf"
    // leaves wolf2On as it was, since its mark is Keep. Switches of every other row are set false.
    for (const auto& sw : w.switches) {
      if (!chosen) {
        s.*sw.field = false;
      } else if (sw.onPick != Keep) {
        s.*sw.field = sw.onPick == On;
      }
    }
  }
}

// The per-type lists are built once. An unknown wtype gets the static empty list. Each list ends
// with Custom, whose id and image key are the type name.
const std::vector<WeaponOption>& weaponOptions(std::string_view wtype) {
  static const std::vector<std::vector<WeaponOption>> byType = [] {
    std::vector<std::vector<WeaponOption>> lists;
    const TextMap& images = game::weaponimages();
    for (const auto& type : pickerOrder()) {
      std::vector<WeaponOption> options;
      for (auto id : type.ids) {
        const WeaponEntry* w = findWeapon(id);
        // With no catalogue row for the id, the id itself serves as the display key.
        options.push_back({w ? w->displayKey : id, id, images.get(id)});
      }
      options.push_back({"Custom", type.wtype, images.get(type.wtype)});
      lists.push_back(std::move(options));
    }
    return lists;
  }();
  static const std::vector<WeaponOption> none;
  const auto& order = pickerOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i].wtype == wtype) return byType[i];
  }
  return none;
}

}  // namespace drovank::equipment
