#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/translator.h"
#include "state/state.h"

namespace drovank::dialogs {

// The three modal pickers of the equipment cards: the weapon and the two artifact sets.
enum class PickerKind { Weapon, SetA, SetB };

inline constexpr PickerKind kPickerKinds[] = {PickerKind::Weapon, PickerKind::SetA,
                                              PickerKind::SetB};

// "weapon", "setA" or "setB" (the names the screen uses); nothing for any other name.
std::optional<PickerKind> pickerKindByName(std::string_view name);
std::string_view pickerName(PickerKind kind);

// The action a pick in the picker reports, with the option's id: "pick/<name>".
std::string pickAction(PickerKind kind);

// One entry of a picker as shown: the translated name, the bundled picture (a path inside the
// bundle such as "images/weapon/Weapon_Amos'_Bow.png", empty when there is none) and the id
// the choice passes on.
struct PickerOption {
  std::string text;
  std::string imagePath;
  std::string id;

  friend bool operator==(const PickerOption&, const PickerOption&) = default;
};

// A picker's options in display order. The weapon picker lists the weapon type of the current
// character, "Custom" last; a character without a known type gives an empty list.
std::vector<PickerOption> pickerOptions(PickerKind kind, const MyHomePageState& s,
                                        const Translator& tr);

// The current choice of a picker. A choice the list does not hold (an imported build may bring
// one) is still named and pictured: a weapon of another type by its own name, another type's
// custom weapon as "Custom" with that type's icon; an id known nowhere shows itself, with the
// picture the image tables give it (if any).
PickerOption pickerChoice(PickerKind kind, const MyHomePageState& s, const Translator& tr);

// What tapping an option does to the state: weaponstatcontrol, or artifactstatcontrol on slot
// "A" or "B". No rebuild: the page is rebuilt once the dialog has closed.
void applyPick(PickerKind kind, MyHomePageState& s, std::string_view id);

}  // namespace drovank::dialogs
