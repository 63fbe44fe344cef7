#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <string>

class QQmlEngine;
class QQuickItem;

namespace drovank {

// Opens a QML dialog modally over the page and reports how it ended. A dialog is a QML Popup
// (usually a Dialog) with a `property var dialogResult`: a text when it closes with a result,
// left undefined when it is dismissed (a tap outside, the back action). (Dialog's own `result`
// is its accept/reject code.) Its contents bind to the page's properties, so it refreshes
// itself while it is open.
class DialogOpener : public QObject {
  Q_OBJECT

 public:
  using ResultHandler = std::function<void(std::optional<std::string> result)>;

  DialogOpener(QQmlEngine& engine, QQuickItem& overlayParent, QObject* parent = nullptr);

  // Creates the dialog from url with the given initial properties (required ones included)
  // and opens it; onClosed runs once, when it closes. Returns the dialog, or nullptr (and a
  // warning) when it cannot be created.
  QObject* open(const QUrl& url, const QVariantMap& properties, ResultHandler onClosed);

  // The dialog's result as a text; none for anything else (undefined, null, a number).
  static std::optional<std::string> resultOf(const QObject& dialog);

 private:
  QQmlEngine& engine_;
  QPointer<QQuickItem> overlayParent_;
};

}  // namespace drovank
