#include "app/locale_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>

#include "services/localization.h"

namespace drovank {

namespace {

// The families for the locale over the toolkit's own choice, taken before the first change
// replaces it.
QStringList familiesFor(const AppLocale& locale) {
  static const QString baseFamily = QGuiApplication::font().family();
  return fontFamiliesFor(locale, baseFamily);
}

// A QML text names one family (Theme.fontFamily, the first of its language's list); the rest
// of each list reaches it as that family's substitutes, which the font lookup tries in the
// same order as a list's later families. Registered once, for every language at the same time.
void registerSubstitutes() {
  static const bool registered = [] {
    for (const AppLocale& locale : supportedLocales()) {
      const QStringList families = familiesFor(locale);
      QFont::insertSubstitutions(families.first(), families.mid(1));
    }
    return true;
  }();
  (void)registered;
}

}  // namespace

void applyApplicationFont(const AppLocale& locale) {
  registerSubstitutes();
  const QStringList families = familiesFor(locale);
  QFont appFont = QGuiApplication::font();
  if (appFont.families() == families) return;
  appFont.setFamilies(families);
  QGuiApplication::setFont(appFont);
}

void applyLocaleFont(QQuickWindow& window, const AppLocale& locale) {
  applyApplicationFont(locale);
  // Only the families are set here, so the style's sizes still reach the controls. The plain
  // text items follow through Theme.fontFamily, which Main.qml binds to this font's family.
  QFont windowFont;
  windowFont.setFamilies(familiesFor(locale));
  window.setProperty("font", windowFont);
}

}  // namespace drovank
