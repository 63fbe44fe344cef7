#include "app/text_layout_hold.h"

#include <QByteArrayView>
#include <QMetaObject>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <utility>

namespace drovank {

namespace {

// Whether an item is complete: not one that QML is still making.
bool complete(const QQuickItem& item) {
  struct Completion : QQuickItem {
    using QQuickItem::isComponentComplete;
  };
  return (item.*(&Completion::isComponentComplete))();
}

}  // namespace

TextLayoutHold::Kind TextLayoutHold::kindOf(const QMetaObject& type) {
  bool text = false;
  bool control = false;
  Kind kind;
  for (const QMetaObject* m = &type; m != nullptr; m = m->superClass()) {
    const QByteArrayView name(m->className());
    kind.heldText = kind.heldText || name == "QQuickText";
    text = text || kind.heldText || name == "QQuickTextEdit" || name == "QQuickTextInput";
    control =
        control || name == "QQuickLabel" || name == "QQuickTextArea" || name == "QQuickTextField";
    kind.popup = kind.popup || name == "QQuickPopup";
  }
  kind.plainText = text && !control;
  return kind;
}

void TextLayoutHold::hold(QQuickItem& text) {
  if (!complete(text)) return;
  // (Our text items have neither states nor a layer, which their completion would set up
  // again.)
  static_cast<QQmlParserStatus&>(text).classBegin();
  held_.append(&text);
}

void TextLayoutHold::release() {
  for (const QPointer<QQuickItem>& text : std::exchange(held_, {})) {
    if (text) static_cast<QQmlParserStatus&>(*text).componentComplete();
  }
}

}  // namespace drovank
