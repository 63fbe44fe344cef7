#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ordered_table.h"
#include "state/state.h"

namespace drovank::equipment {

// The one stat besides base ATK that a weapon grants; it decides which
// current-weapon curve the weapon's secondary curve goes into.
enum class SecondaryStat {
  AtkPercent,
  CritRate,
  CritDmg,
  EnergyRecharge,
  ElementalMastery,
  PhysicalDmgPercent,
  HpPercent,
};

// What choosing a weapon does to one of its own passive switches. Choosing any
// other weapon always turns the switch off.
enum class SwitchOnPick { On, Off, Keep };

struct PassiveSwitch {
  bool MyHomePageState::*field;
  SwitchOnPick onPick;
};

struct WeaponEntry {
  std::string_view id;
  std::string_view wtype;       // the character weapon type whose picker lists it
  std::string_view displayKey;  // picker label, also its translation key
  const LevelMap* baseAtk;
  SecondaryStat stat;
  const LevelMap* statCurve;
  std::vector<PassiveSwitch> switches;  // empty for weapons without a switch
};

// The 39 weapons with stats, in the order weaponstatcontrol tests them.
const std::vector<WeaponEntry>& weaponTable();

// The row of a weapon id (exact, case-sensitive), or nullptr: type names and
// anything an imported build brings have no row.
const WeaponEntry* findWeapon(std::string_view id);

// The current-weapon curve field that holds a secondary stat.
const LevelMap* MyHomePageState::*curveFieldOf(SecondaryStat stat);

// Base ATK 0 at all 19 weapon levels: the curve of a weapon without stats.
const LevelMap& zeroBaseAtkCurve();

// Makes weaponId the current weapon: stores it in `weapon`, resets every
// current-weapon curve and weapon stat, then fills the curves and writes all
// weapon-passive switches from the table. Stack counts and the other weapon
// options are left alone. Unknown ids give a weapon with base ATK 0 and no
// switch on.
void weaponstatcontrol(MyHomePageState& s, std::string_view weaponId);

// One entry of the weapon picker.
struct WeaponOption {
  std::string_view displayKey;  // translation key of the shown name
  std::string_view id;          // passed to weaponstatcontrol
  std::string imagePath;
};

// The weapon picker's entries for a weapon type ("bow", "sword", "claymore",
// "polearm", "catalyst") in display order, ending with the type's "Custom"
// entry, whose id is the type name. Any other type has no entries.
const std::vector<WeaponOption>& weaponOptions(std::string_view wtype);

}  // namespace drovank::equipment
