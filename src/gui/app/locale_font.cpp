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

// A QML text can name one family only (Theme.fontFamily), so every font of the app names
// just the first of its language's list, and the rest of each list reaches it as that
// family's substitutes, which the font lookup tries in the same order as a list's later
// families. Registered once, for every language at the same time. With one family everywhere,
// a plain text's font and a control's of the same size and weight are the same font, and share
// their font engines and glyph caches.
QStringList familyFor(const AppLocale& locale) {
  static const bool registered = [] {
    for (const AppLocale& each : supportedLocales()) {
      const QStringList families = familiesFor(each);
      QFont::insertSubstitutions(families.first(), families.mid(1));
    }
    return true;
  }();
  (void)registered;
  return {familiesFor(locale).first()};
}

}  // namespace

void applyApplicationFont(const AppLocale& locale) {
  const QStringList family = familyFor(locale);
  QFont appFont = QGuiApplication::font();
  if (appFont.families() == family) return;
  appFont.setFamilies(family);
  QGuiApplication::setFont(appFont);
}

void applyLocaleFont(QQuickWindow& window, const AppLocale& locale) {
  applyApplicationFont(locale);
  // Only the family is set here, so the style's sizes still reach the controls. The plain
  // text items follow through Theme.fontFamily, which Main.qml binds to this font's family.
  QFont windowFont;
  windowFont.setFamilies(familyFor(locale));
  window.setProperty("font", windowFont);
}

}  // namespace drovank
