#include "exchange/flat_file_dialogs.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace drovank {

void flattenFileDialogs(QQuickWindow& window) {
  // The dialog's popup is made by Qt when it first opens, as a child of the window.
  for (QObject* popup : window.findChildren<QObject*>()) {
    if (!popup->inherits("QQuickFileDialogImpl")) continue;
    auto* background = popup->property("background").value<QQuickItem*>();
    auto* layer = background ? background->property("layer").value<QObject*>() : nullptr;
    if (layer) layer->setProperty("enabled", false);
  }
}

}  // namespace drovank
