/*
 * Turns a picker's data into what its QML dialog is opened with: the dialog's URL by kind, and a
 * map of the options as variant maps, the current id, the pick action and a translated title. Any
 * kind but the two sets takes the weapon's QML and title; a set kind also adds its slot.
 */
#include "dialogs/picker_dialogs.h"

#include "services/bundled_images.h"

namespace drovank {

QUrl pickerDialogUrl(dialogs::PickerKind kind) {
  return QUrl(kind == dialogs::PickerKind::Weapon ? "qrc:/Drovank/dialogs/qml/WeaponPicker.qml"
                                                  : "qrc:/Drovank/dialogs/qml/SetPicker.qml");
}

QVariantMap pickerDialogProperties(dialogs::PickerKind kind,
                                   const std::vector<dialogs::PickerOption>& options,
                                   const std::string& currentId, const Translator& tr) {
  // The weapon's key is the default; one tr call after the branch translates whichever key was
  // chosen.
  const char* titleKey = "Select Weapon:";
  QVariantMap properties{{"options", toVariant(options)},
                         {"currentId", QString::fromStdString(currentId)},
                         {"pickAction", QString::fromStdString(dialogs::pickAction(kind))}};
  if (kind == dialogs::PickerKind::SetA) {
    titleKey = "Select Artifact 2-Set A:";
    properties.insert("slot", "A");
  } else if (kind == dialogs::PickerKind::SetB) {
    titleKey = "Select Artifact 2-Set B:";
    properties.insert("slot", "B");
  }
  properties.insert("titleText", QString::fromStdString(tr.tr(titleKey)));
  return properties;
}

QVariantMap toVariant(const dialogs::PickerOption& option) {
  return QVariantMap{
      {"text", QString::fromStdString(option.text)},
      {"image", option.imagePath.empty() ? QUrl() : bundledImageUrl(option.imagePath)},
      {"id", QString::fromStdString(option.id)},
  };
}

QVariantList toVariant(const std::vector<dialogs::PickerOption>& options) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(options.size()));
  for (const dialogs::PickerOption& option : options) list << toVariant(option);
  return list;
}

}  // namespace drovank
