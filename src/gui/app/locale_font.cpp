#include "app/locale_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "services/localization.h"

namespace drovank {

namespace {

// Text items that take their font from a control (labels, text fields) follow the window's
// font; only the plain ones need theirs set.
bool isPlainText(const QObject& item) {
  const bool text = item.inherits("QQuickText") || item.inherits("QQuickTextEdit") ||
                    item.inherits("QQuickTextInput");
  const bool control = item.inherits("QQuickLabel") || item.inherits("QQuickTextArea") ||
                       item.inherits("QQuickTextField");
  return text && !control;
}

void setFamilies(QQuickItem& item, const QStringList& families) {
  if (isPlainText(item)) {
    QFont font = item.property("font").value<QFont>();
    if (font.families() != families) {
      font.setFamilies(families);
      item.setProperty("font", font);
    }
  }
  for (QQuickItem* child : item.childItems()) setFamilies(*child, families);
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

  setFamilies(*window.contentItem(), families);
  // A closed popup's items are not in the scene.
  for (QObject* object : window.findChildren<QObject*>()) {
    if (!object->inherits("QQuickPopup")) continue;
    auto* content = object->property("contentItem").value<QQuickItem*>();
    if (content) setFamilies(*content, families);
  }
}

}  // namespace drovank
