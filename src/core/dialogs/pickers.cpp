/*
 * Turns the weapon and artifact-set tables into translated picker entries and maps a picked id
 * back onto the state. pickerOptions lists what a picker offers. pickerChoice names the current
 * selection even when no list holds it. applyPick hands the chosen id to the equipment stat
 * controls. pickerName and pickAction tie each kind to the strings the screen reports, and
 * pickerKindByName reverses that mapping.
 */
#include "dialogs/pickers.h"

#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "state/game_tables.h"

namespace drovank::dialogs {
namespace {

// Only the display key is translated; the id is copied as given, so the value a pick reports is
// the one applyPick later receives.
PickerOption option(const Translator& tr, std::string_view displayKey, std::string_view id,
                    std::string imagePath) {
  return PickerOption{tr.tr(displayKey), std::move(imagePath), std::string(id)};
}

// The current character's weapon type, or an empty view when the character table has no entry for
// it.
std::string_view currentWtype(const MyHomePageState& s) {
  const game::CharacterInfo* info = game::characterinfo().find(s.currentcharacter);
  return info ? std::string_view(info->wtype) : std::string_view();
}

template <typename Options>
std::vector<PickerOption> optionList(const Options& options, const Translator& tr) {
  std::vector<PickerOption> list;
  list.reserve(options.size());
  for (const auto& o : options) list.push_back(option(tr, o.displayKey, o.id, o.imagePath));
  return list;
}

// The entry from the current type's list is preferred. Otherwise a known weapon of another type
// shows its own display key. An id that has options of its own, meaning it is itself a weapon type
// name, shows as "Custom". Anything else uses the raw id as its translation key.
PickerOption weaponChoice(const MyHomePageState& s, const Translator& tr) {
  for (const auto& o : equipment::weaponOptions(currentWtype(s))) {
    if (o.id == s.weapon) return option(tr, o.displayKey, o.id, o.imagePath);
  }
  // A weapon type's own name is its "Custom" weapon.
  std::string_view key = s.weapon;
  if (const equipment::WeaponEntry* entry = equipment::findWeapon(s.weapon)) {
    key = entry->displayKey;
  } else if (!equipment::weaponOptions(s.weapon).empty()) {
    key = "Custom";
  }
  return option(tr, key, s.weapon, game::weaponimages().get(s.weapon));
}

PickerOption setChoice(const std::string& setId, const Translator& tr) {
  for (const auto& o : equipment::setOptions()) {
    if (o.id == setId) return option(tr, o.displayKey, o.id, o.imagePath);
  }
  // An unknown set id serves as its own translation key, with whatever picture the set image table
  // holds for it.
  return option(tr, setId, setId, game::artifactsetimages().get(setId));
}

}  // namespace

std::string_view pickerName(PickerKind kind) {
  switch (kind) {
    case PickerKind::Weapon:
      return "weapon";
    case PickerKind::SetA:
      return "setA";
    case PickerKind::SetB:
      return "setB";
  }
  return {};
}

std::optional<PickerKind> pickerKindByName(std::string_view name) {
  for (PickerKind kind : kPickerKinds) {
    if (pickerName(kind) == name) return kind;
  }
  return std::nullopt;
}

std::string pickAction(PickerKind kind) {
  return "pick/" + std::string(pickerName(kind));
}

std::vector<PickerOption> pickerOptions(PickerKind kind, const MyHomePageState& s,
                                        const Translator& tr) {
  // Both set pickers offer the same list; only the weapon list depends on the current character.
  if (kind == PickerKind::Weapon) return optionList(equipment::weaponOptions(currentWtype(s)), tr);
  return optionList(equipment::setOptions(), tr);
}

PickerOption pickerChoice(PickerKind kind, const MyHomePageState& s, const Translator& tr) {
  switch (kind) {
    case PickerKind::Weapon:
      return weaponChoice(s, tr);
    case PickerKind::SetA:
      return setChoice(s.artifactAselect, tr);
    case PickerKind::SetB:
      return setChoice(s.artifactBselect, tr);
  }
  return {};
}

void applyPick(PickerKind kind, MyHomePageState& s, std::string_view id) {
  switch (kind) {
    case PickerKind::Weapon:
      equipment::weaponstatcontrol(s, id);
      break;
    case PickerKind::SetA:
      equipment::artifactstatcontrol(s, "A", id);
      break;
    case PickerKind::SetB:
      equipment::artifactstatcontrol(s, "B", id);
      break;
  }
}

}  // namespace drovank::dialogs
