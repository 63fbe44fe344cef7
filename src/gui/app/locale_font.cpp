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

}  // namespace

void applyLocaleFont(QQuickWindow& window, const AppLocale& locale) {
  // The toolkit's own choice, taken before the first change replaces it.
  static const QString baseFamily = QGuiApplication::font().family();
  const QStringList families = fontFamiliesFor(locale, baseFamily);

  QFont appFont = QGuiApplication::font();
  appFont.setFamilies(families);
  QGuiApplication::setFont(appFont);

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
