#pragma once

#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <string_view>

#include "common/translator.h"
#include "state/state.h"

namespace drovank {

// The three modal pickers of the equipment cards: the weapon and the two artifact sets.
enum class PickerKind { Weapon, SetA, SetB };

// "weapon", "setA" or "setB" (the names QML uses); nothing for any other name.
std::optional<PickerKind> pickerKindByName(const QString& name);

// The QML dialog of a picker.
QUrl pickerDialogUrl(PickerKind kind);

// A picker's options in display order, each {text, image, id}: text is the translated display
// key, image the bundled picture (qrc:), id what the choice passes on. The weapon picker lists
// the weapon type of the current character; a type without options gives an empty list.
QVariantList pickerOptions(PickerKind kind, const MyHomePageState& s, const Translator& tr);

// The current choice of a picker as an option {text, image, id}. A weapon of another type (an
// imported build may bring one) is still named and pictured; an id without a name shows itself.
QVariantMap pickerChoice(PickerKind kind, const MyHomePageState& s, const Translator& tr);

// What tapping an option does to the state: weaponstatcontrol, or artifactstatcontrol on slot
// "A" or "B". No rebuild: the page is rebuilt once the dialog has closed.
void applyPick(PickerKind kind, MyHomePageState& s, std::string_view id);

}  // namespace drovank
