#pragma once

#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

#include "dialogs/pickers.h"

namespace drovank {

// The QML dialog of a picker.
QUrl pickerDialogUrl(dialogs::PickerKind kind);
// What the picker's dialog is opened with: its translated title, its options, the id of the
// current choice and, for a set picker, its slot ("A" or "B").
QVariantMap pickerDialogProperties(dialogs::PickerKind kind,
                                   const std::vector<dialogs::PickerOption>& options,
                                   const std::string& currentId, const Translator& tr);

// An option as QML reads it: {text, image, id}, the image as a qrc: URL (empty without one).
QVariantMap toVariant(const dialogs::PickerOption& option);
QVariantList toVariant(const std::vector<dialogs::PickerOption>& options);

}  // namespace drovank
