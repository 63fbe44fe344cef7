#pragma once

#include <QList>
#include <QPointer>

struct QMetaObject;
class QQuickItem;

namespace drovank {

// The one place that leans on how Qt Quick's text items work inside, past what Qt documents:
//  - which of Qt's types show text, known by their C++ class names, which are no public API;
//  - that a complete text item told its making has begun again (QQmlParserStatus::classBegin,
//    which QML calls while it makes an object) takes new words and a new font without laying
//    itself out, and lays itself out once, for all of them, when told its making is complete.
// A change of language uses both to lay every text out once, not once for its new words and
// again for its new font. The documented ways lay each text out twice: setting each font
// without the hold costs a change 12 % more instructions to its frame (29 % more in the action
// itself), and binding every text's family to one property costs more than that. A Qt update
// may break either without a compile error; text_layout_hold_test then fails.
class TextLayoutHold {
 public:
  // What an item of a type is to a change of font.
  struct Kind {
    // A Text, a control's label included: the kind hold() takes.
    bool heldText = false;
    // A Text, TextEdit or TextInput that is not a control's (a Label, TextArea or TextField
    // takes the window's font): its font is its own to set.
    bool plainText = false;
    // A Popup (a drawer, a dialog): its items are not in the window's scene while it is closed.
    bool popup = false;
  };
  static Kind kindOf(const QMetaObject& type);

  // A text item (Kind::heldText) waits from here to release() to lay itself out, whatever
  // changes. One still being made is left to QML, which completes it.
  void hold(QQuickItem& text);
  // Lays each held text that still exists out once.
  void release();

 private:
  QList<QPointer<QQuickItem>> held_;
};

}  // namespace drovank
