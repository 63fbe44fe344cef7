#include "items/expandable.h"

#include <QtQml/qqml.h>

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <array>

#include "items/attached_object.h"
#include "items/press_watch.h"

namespace drovank {

namespace {

// The item's `Accessible` attached object.
QObject* accessibleOf(const QQuickItem* item) {
  return attachedOf(item, "QQuickAccessibleAttached");
}

// The accessible items under an item, as Qt Quick lists an item's children: each child that
// has an interface, and the accessible items under those that have none.
void accessibleItemsUnder(const QQuickItem* item, QList<QQuickItem*>& found) {
  for (QQuickItem* child : item->childItems()) {
    if (QAccessible::queryAccessibleInterface(child))
      found.append(child);
    else
      accessibleItemsUnder(child, found);
  }
}

// An item with an `Expandable`, as Qt Quick's own interface presents it (role, name,
// description and state from its `Accessible`, its accessible children, the actions its
// `Accessible` answers), with the expandable, expanded and collapsed state bits besides.
class ExpandableAccessible : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  explicit ExpandableAccessible(QQuickItem* item) : QAccessibleObject(item) {}

  QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

  QWindow* window() const override { return item()->window(); }

  QAccessibleInterface* parent() const override {
    QQuickWindow* const window = item()->window();
    QQuickItem* const root = window ? window->contentItem() : nullptr;
    for (QQuickItem* up = item()->parentItem(); up; up = up->parentItem()) {
      if (up == root) return QAccessible::queryAccessibleInterface(window);
      if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(up)) return found;
    }
    return nullptr;
  }

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> items = children();
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index])
                                              : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(children().indexOf(qobject_cast<QQuickItem*>(child->object())))
                 : -1;
  }

  QRect rect() const override {
    const QQuickItem* i = item();
    if (!i->window() || !i->isVisible() || qFuzzyIsNull(i->opacity())) return {};
    const QPoint at = i->window()->mapToGlobal(i->mapToScene(QPointF(0, 0)).toPoint());
    return {at, QSize(static_cast<int>(i->width()), static_cast<int>(i->height()))};
  }

  QAccessible::Role role() const override {
    const QObject* accessible = accessibleOf(item());
    bool ok = false;
    const int role = accessible ? accessible->property("role").toInt(&ok) : 0;
    return ok && role != QAccessible::NoRole ? static_cast<QAccessible::Role>(role)
                                             : QAccessible::Client;
  }

  QString text(QAccessible::Text t) const override {
    const QObject* accessible = accessibleOf(item());
    if (!accessible) return {};
    if (t == QAccessible::Name) return accessible->property("name").toString();
    if (t == QAccessible::Description) return accessible->property("description").toString();
    return {};
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    const QObject* accessible = accessibleOf(item());
    const auto flag = [accessible](const char* name) {
      return accessible && accessible->property(name).toBool();
    };
    s.checkable = flag("checkable");
    s.checked = flag("checked");
    s.editable = flag("editable");
    s.focusable = flag("focusable");
    s.focused = flag("focused");
    s.multiLine = flag("multiLine");
    s.readOnly = flag("readOnly");
    s.selected = flag("selected");
    s.selectable = flag("selectable");
    s.pressed = flag("pressed");
    s.checkStateMixed = flag("checkStateMixed");
    s.defaultButton = flag("defaultButton");
    s.passwordEdit = flag("passwordEdit");
    s.selectableText = flag("selectableText");
    s.searchEdit = flag("searchEdit");

    const QQuickItem* i = item();
    const QWindow* shownIn = i->window();
    const QRect view =
        shownIn ? QRect(shownIn->mapToGlobal(QPoint(0, 0)), shownIn->size()) : QRect();
    const QRect area = rect();
    if (view.isNull() || area.isNull() || !shownIn->isVisible() || !i->isVisible() ||
        qFuzzyIsNull(i->opacity())) {
      s.invisible = true;
    }
    if (!view.intersects(area)) s.offscreen = true;
    if (i->activeFocusOnTab()) s.focusable = true;
    if (i->hasActiveFocus()) s.focused = true;
    if (!i->isEnabled()) {
      s.focusable = false;
      s.disabled = true;
    }

    const Expandable* expandable = Expandable::of(i);
    const bool open = expandable && expandable->expanded();
    s.expandable = true;
    s.expanded = open;
    s.collapsed = !open;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
  }

  // The actions the item's `Accessible` answers with a handler of its own (onPressAction, ...),
  // and taking the focus.
  QStringList actionNames() const override {
    QStringList names;
    if (const QObject* accessible = accessibleOf(item())) {
      for (const Signal& s : signalsOf()) {
        if (answers(accessible, s.signal)) names << s.action();
      }
    }
    if (state().focusable) names << setFocusAction();
    return names;
  }

  void doAction(const QString& action) override {
    if (action == setFocusAction()) {
      // An assistive tool moves the focus as Tab would: the page follows it into view, and the
      // header shows where the focus went.
      PressWatch::noteKeyInput(item()->window());
      item()->forceActiveFocus(Qt::TabFocusReason);
      return;
    }
    QObject* accessible = accessibleOf(item());
    if (!accessible) return;
    for (const Signal& s : signalsOf()) {
      if (s.action() == action) QMetaObject::invokeMethod(accessible, s.signal);
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  struct Signal {
    const char* signal;
    const QString& (*action)();
  };
  static const std::array<Signal, 4>& signalsOf() {
    static const std::array<Signal, 4> all{{
        {"pressAction", &QAccessibleActionInterface::pressAction},
        {"toggleAction", &QAccessibleActionInterface::toggleAction},
        {"increaseAction", &QAccessibleActionInterface::increaseAction},
        {"decreaseAction", &QAccessibleActionInterface::decreaseAction},
    }};
    return all;
  }

  // Whether a handler is connected to the attached object's signal of this name (as Qt
  // Quick's own interface asks, through QObject's protected member).
  struct Peek : QObject {
    using QObject::isSignalConnected;
  };
  static bool answers(const QObject* accessible, const char* signal) {
    const QMetaObject* meta = accessible->metaObject();
    const int index = meta->indexOfSignal(QByteArray(signal) + "()");
    return index >= 0 && (accessible->*(&Peek::isSignalConnected))(meta->method(index));
  }

  QList<QQuickItem*> children() const {
    QList<QQuickItem*> found;
    accessibleItemsUnder(item(), found);
    return found;
  }
};

QAccessibleInterface* expandableAccessible(const QString&, QObject* object) {
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item || !Expandable::of(item) || !accessibleOf(item)) return nullptr;
  return new ExpandableAccessible(item);
}

}  // namespace

Expandable::Expandable(QObject* parent) : QObject(parent) {}

void Expandable::setExpanded(bool expanded) {
  if (expanded_ == expanded) return;
  expanded_ = expanded;
  emit expandedChanged();
  if (QAccessible::isActive()) {
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(parent(), changed);
    QAccessible::updateAccessibility(&event);
  }
}

Expandable* Expandable::of(const QObject* object) {
  return qobject_cast<Expandable*>(qmlAttachedPropertiesObject<Expandable>(object, false));
}

Expandable* Expandable::qmlAttachedProperties(QObject* object) {
  // Ours is asked before Qt Quick's, which was installed when its library was loaded.
  static const bool installed = [] {
    QAccessible::installFactory(&expandableAccessible);
    return true;
  }();
  Q_UNUSED(installed);
  auto* expandable = new Expandable(object);
  // The item may have been given Qt Quick's interface while it was being made, before this
  // object was attached: let the next one asked for be ours.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
      made && !dynamic_cast<ExpandableAccessible*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  return expandable;
}

}  // namespace drovank
