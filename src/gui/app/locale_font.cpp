#include "app/locale_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QMetaProperty>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <utility>

#include "services/localization.h"

namespace drovank {

namespace {

// What a change of language does to an object of a type. The window holds a few dozen types
// over some two thousand objects, so each type is looked at once per change (its class names up
// the chain, which QObject::inherits would compare for every object and every name). Only for
// one change: a QML type's meta-object lives as long as its engine.
struct FontRole {
  // Text items that take their font from a control (labels, text fields) follow the window's
  // font; only the plain ones need theirs set, through this property.
  bool plainText = false;
  // A QQuickText: its layout waits while it is not complete.
  bool text = false;
  bool popup = false;
  QMetaProperty font;
};

class FontRoles {
 public:
  FontRole of(const QObject& object) {
    const QMetaObject* type = object.metaObject();
    if (const auto it = roles_.constFind(type); it != roles_.constEnd()) return *it;
    bool text = false;
    bool control = false;
    FontRole role;
    for (const QMetaObject* m = type; m != nullptr; m = m->superClass()) {
      const QByteArrayView name(m->className());
      role.text = role.text || name == "QQuickText";
      text = text || role.text || name == "QQuickTextEdit" || name == "QQuickTextInput";
      control =
          control || name == "QQuickLabel" || name == "QQuickTextArea" || name == "QQuickTextField";
      role.popup = role.popup || name == "QQuickPopup";
    }
    role.plainText = text && !control;
    role.text = role.text && role.plainText;
    if (role.plainText) role.font = type->property(type->indexOfProperty("font"));
    roles_.insert(type, role);
    return role;
  }

 private:
  QHash<const QMetaObject*, FontRole> roles_;
};

// Visits the shown plain texts under item; a hidden item is left, with all it holds, in hidden.
template <typename Visit>
void forEachShownPlainText(QQuickItem& item, FontRoles& roles, QList<QQuickItem*>& hidden,
                           const Visit& visit) {
  if (!item.isVisible()) {
    hidden.append(&item);
    return;
  }
  if (const FontRole role = roles.of(item); role.plainText) visit(item, role);
  for (QQuickItem* child : item.childItems()) forEachShownPlainText(*child, roles, hidden, visit);
}

// Whether an item is complete: not one that QML is still making.
bool complete(const QQuickItem& item) {
  struct Completion : QQuickItem {
    using QQuickItem::isComponentComplete;
  };
  return (item.*(&Completion::isComponentComplete))();
}

QFont fontOf(const QQuickItem& text, const FontRole& role) {
  return role.font.read(&text).value<QFont>();
}

// The families for the locale over the toolkit's own choice, taken before the first change
// replaces it.
QStringList familiesFor(const AppLocale& locale) {
  static const QString baseFamily = QGuiApplication::font().family();
  return fontFamiliesFor(locale, baseFamily);
}

}  // namespace

void applyApplicationFont(const AppLocale& locale) {
  const QStringList families = familiesFor(locale);
  QFont appFont = QGuiApplication::font();
  if (appFont.families() == families) return;
  appFont.setFamilies(families);
  QGuiApplication::setFont(appFont);
}

LocaleFonts::LocaleFonts(QQuickWindow& window, const AppLocale& locale)
    : QObject(&window), window_(window), families_(familiesFor(locale)) {
  // The window's items were made under the locale's application font (applyApplicationFont
  // before the QML): only the controls, which take the style's font, are left.
  setWindowFont();
}

void LocaleFonts::prepare(const AppLocale& locale) {
  families_ = familiesFor(locale);
  applyApplicationFont(locale);
  waiting_.removeIf([](const auto& entry) { return entry.value().isNull(); });
  // The plain texts take the families now, before the page retranslates: a text whose words
  // change as well would otherwise be laid out twice, for its words and for its font. Each
  // waits, as one being made does, until apply() completes it. (Our text items have neither
  // states nor a layer, which their completion would set up again.) Items the page makes
  // from here on come with the application font.
  applyTo(*window_.contentItem(), &held_);
  // A closed popup's items are not in the scene.
  FontRoles roles;
  for (QObject* object : window_.findChildren<QObject*>()) {
    if (!roles.of(*object).popup) continue;
    auto* content = object->property("contentItem").value<QQuickItem*>();
    if (content) applyTo(*content, &held_);
  }
}

void LocaleFonts::apply() {
  setWindowFont();
  for (const QPointer<QQuickItem>& text : std::exchange(held_, {})) {
    if (text) static_cast<QQmlParserStatus&>(*text).componentComplete();
  }
}

void LocaleFonts::setWindowFont() {
  // Only the families are set here, so the style's sizes still reach the controls.
  QFont windowFont;
  windowFont.setFamilies(families_);
  window_.setProperty("font", windowFont);
}

void LocaleFonts::applyTo(QQuickItem& item, QList<QPointer<QQuickItem>>* hold) {
  FontRoles roles;
  QList<QQuickItem*> hidden;
  forEachShownPlainText(item, roles, hidden, [&](QQuickItem& text, const FontRole& role) {
    QFont font = fontOf(text, role);
    if (font.families() == families_) return;
    if (hold && role.text && complete(text)) {
      static_cast<QQmlParserStatus&>(text).classBegin();
      hold->append(&text);
    }
    font.setFamilies(families_);
    role.font.write(&text, font);
  });
  for (QQuickItem* unseen : hidden) applyWhenShown(*unseen);
}

void LocaleFonts::applyWhenShown(QQuickItem& item) {
  if (const auto it = waiting_.constFind(&item); it != waiting_.constEnd() && !it->isNull()) return;
  waiting_.insert(&item, &item);
  auto shown = std::make_shared<QMetaObject::Connection>();
  *shown = connect(&item, &QQuickItem::visibleChanged, this, [this, &item, shown] {
    if (!item.isVisible()) return;
    disconnect(*shown);
    waiting_.remove(&item);
    applyTo(item);
  });
}

}  // namespace drovank
