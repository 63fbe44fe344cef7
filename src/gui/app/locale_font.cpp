#include "app/locale_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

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
      text = text || name == "QQuickText" || name == "QQuickTextEdit" || name == "QQuickTextInput";
      control =
          control || name == "QQuickLabel" || name == "QQuickTextArea" || name == "QQuickTextField";
      role.popup = role.popup || name == "QQuickPopup";
    }
    role.plainText = text && !control;
    if (role.plainText) role.font = type->property(type->indexOfProperty("font"));
    roles_.insert(type, role);
    return role;
  }

 private:
  QHash<const QMetaObject*, FontRole> roles_;
};

void setFamilies(QQuickItem& item, const QStringList& families, FontRoles& roles) {
  if (const FontRole role = roles.of(item); role.plainText) {
    QFont font = role.font.read(&item).value<QFont>();
    if (font.families() != families) {
      font.setFamilies(families);
      role.font.write(&item, font);
    }
  }
  for (QQuickItem* child : item.childItems()) setFamilies(*child, families, roles);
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

void applyLocaleFont(QQuickWindow& window, const AppLocale& locale) {
  const QStringList families = familiesFor(locale);
  applyApplicationFont(locale);

  // Only the families are set here, so the style's sizes still reach the controls.
  QFont windowFont;
  windowFont.setFamilies(families);
  window.setProperty("font", windowFont);

  FontRoles roles;
  setFamilies(*window.contentItem(), families, roles);
  // A closed popup's items are not in the scene.
  for (QObject* object : window.findChildren<QObject*>()) {
    if (!roles.of(*object).popup) continue;
    auto* content = object->property("contentItem").value<QQuickItem*>();
    if (content) setFamilies(*content, families, roles);
  }
}

}  // namespace drovank
