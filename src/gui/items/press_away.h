#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

namespace drovank {

// Whether `object` is `owner` or one of its QObject descendants (a menu made with the owner as
// its parent, that menu's item and entries).
bool ownedBy(const QObject* object, const QObject* owner);

// Says when a press lands away from an item: a press of any mouse button, or a touch, in the
// item's window, outside the item and outside the popups the item owns (a menu it opened is the
// item's; a dialog that holds the item, its dim, and any other popup are not). A selecting text
// ends its selection at such a press. It watches from an event filter on the application while
// it has an item in a window, so the press is seen before any item, popup or filter of the
// window takes it, the press that closes an open menu included.
class PressAway : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)

 public:
  explicit PressAway(QObject* parent = nullptr);
  ~PressAway() override;

  QQuickItem* item() const { return item_; }
  void setItem(QQuickItem* item);

 signals:
  void itemChanged();
  // A press away from the item.
  void pressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QQuickWindow* window);

  QPointer<QQuickItem> item_;
  QPointer<QQuickWindow> window_;
  QMetaObject::Connection windowChange_;
};

}  // namespace drovank
