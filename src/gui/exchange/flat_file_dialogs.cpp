#include "exchange/flat_file_dialogs.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include "items/attached_object.h"

namespace drovank {
namespace {

// Written as QML writes it, which also ends the style's binding (which would turn the layer on
// again as the dropdown is enabled again).
void dropShadowLayer(QQuickItem* background) {
  if (background) QQmlProperty::write(background, QStringLiteral("layer.enabled"), false);
}

}  // namespace

void flattenFileDialogs(QQuickWindow& window) {
  // The dialog's popup is made by Qt when it first opens, as a child of the window.
  for (QObject* popup : window.findChildren<QObject*>()) {
    if (!popup->inherits("QQuickFileDialogImpl")) continue;
    dropShadowLayer(itemOf(popup, "background"));
    // The Filter dropdown, whose background has a shadow too (its highlight goes with it), and
    // its list (made here if not yet, as the dropdown's popup).
    QQuickItem* filter =
        itemOf(attachedOf(popup, "QQuickFileDialogImplAttached"), "nameFiltersComboBox");
    dropShadowLayer(itemOf(filter, "background"));
    dropShadowLayer(
        itemOf(filter ? filter->property("popup").value<QObject*>() : nullptr, "background"));
  }
}

}  // namespace drovank
