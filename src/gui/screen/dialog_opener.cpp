/*
 * Creates a QML dialog from a URL, opens it modally over an overlay item and hands its text result
 * to a callback once it closes. open() builds the dialog in two steps, beginCreate() then
 * completeCreate(), so that parent, modality and initial properties are set before the dialog's
 * bindings complete. A DialogSession, parented to the dialog, listens for its closed() signal,
 * reads the result through resultOf() and schedules the dialog's deletion. The caller owns nothing
 * afterwards: the dialog lives until it closes, or until the overlay item that parents it goes.
 */
#include "screen/dialog_opener.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

namespace drovank {
namespace {

// Waits for one dialog's closed() signal; connected by name, as Popup's class is private.
class DialogSession : public QObject {
  Q_OBJECT

 public:
  DialogSession(QObject* dialog, DialogOpener::ResultHandler onClosed)
      : QObject(dialog), dialog_(dialog), onClosed_(std::move(onClosed)) {}

 public slots:
  // Runs the handler at most once: a second closed() finds onClosed_ empty and returns.
  void finish() {
    if (!onClosed_) return;
    // The handler is moved out first, so it still runs after the dialog, and with it this session,
    // is deleted.
    auto handler = std::move(onClosed_);
    onClosed_ = nullptr;
    // The result is read before deletion is scheduled; deleteLater() is used because this runs
    // inside the dialog's own signal.
    const std::optional<std::string> result = DialogOpener::resultOf(*dialog_);
    dialog_->deleteLater();
    handler(result);
  }

 private:
  QObject* dialog_;
  DialogOpener::ResultHandler onClosed_;
};

}  // namespace

DialogOpener::DialogOpener(QQmlEngine& engine, QQuickItem& overlayParent, QObject* parent)
    : QObject(parent), engine_(engine), overlayParent_(&overlayParent) {}

QObject* DialogOpener::open(const QUrl& url, const QVariantMap& properties,
                            ResultHandler onClosed) {
  // overlayParent_ is a QPointer, so it is null once the overlay item has been destroyed.
  if (!overlayParent_) return nullptr;
  QQmlComponent component(&engine_, url);
  QObject* dialog = component.isReady() ? component.beginCreate(engine_.rootContext()) : nullptr;
  if (!dialog) {
    qWarning().noquote() << "Cannot open dialog" << url.toString() << component.errorString();
    return nullptr;
  }
  // C++ ownership keeps the JavaScript garbage collector from deleting the dialog while it is
  // open; its QObject parent deletes it with the overlay.
  QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
  dialog->setParent(overlayParent_);
  dialog->setProperty("parent", QVariant::fromValue<QQuickItem*>(overlayParent_));
  dialog->setProperty("modal", true);
  // As initial properties, so that they also fill the dialog's required properties.
  component.setInitialProperties(dialog, properties);
  component.completeCreate();
  if (component.isError()) {  // a required property left out, above all
    qWarning().noquote() << "Cannot open dialog" << url.toString() << component.errorString();
    delete dialog;
    return nullptr;
  }

  auto* session = new DialogSession(dialog, std::move(onClosed));
  // The string-based connect() returns false when the object has no closed() signal, which is how
  // a non-popup is caught.
  if (!connect(dialog, SIGNAL(closed()), session, SLOT(finish()))) {
    qWarning().noquote() << "Dialog" << url.toString() << "is not a popup";
    delete dialog;
    return nullptr;
  }
  QMetaObject::invokeMethod(dialog, "open");
  return dialog;
}

std::optional<std::string> DialogOpener::resultOf(const QObject& dialog) {
  QVariant value = dialog.property("dialogResult");
  // A `property var` hands back a QJSValue, so a string held in one is unwrapped; a plain QString
  // property is accepted too.
  if (value.metaType() == QMetaType::fromType<QJSValue>()) {
    const QJSValue js = value.value<QJSValue>();
    if (!js.isString()) return std::nullopt;
    return js.toString().toStdString();
  }
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString().toStdString();
}

}  // namespace drovank

#include "dialog_opener.moc"
