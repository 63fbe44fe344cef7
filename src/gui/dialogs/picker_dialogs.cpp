#include "dialogs/picker_dialogs.h"

namespace drovank {

QUrl pickerDialogUrl(dialogs::PickerKind kind) {
  return QUrl(kind == dialogs::PickerKind::Weapon ? "qrc:/qml/WeaponPicker.qml"
                                                  : "qrc:/qml/SetPicker.qml");
}

QVariantMap toVariant(const dialogs::PickerOption& option) {
  return QVariantMap{
      {"text", QString::fromStdString(option.text)},
      {"image", option.imagePath.empty()
                    ? QUrl()
                    : QUrl("qrc:/" + QString::fromStdString(option.imagePath))},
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
