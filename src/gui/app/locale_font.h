#pragma once

class QQuickWindow;

namespace drovank {

struct AppLocale;

// Gives every text of the window the locale's font families (see fontFamiliesFor; the first
// by name, the rest as its substitutes): the application font for items made from now on, and
// the window's font, which its controls and popups (the drawer, the dialogs) inherit and which
// the plain text items follow through Theme.fontFamily. Only the families change; sizes and
// weights stay as each item has them. Nothing here visits the items: a change of language
// sets these two fonts and no more.
void applyLocaleFont(QQuickWindow& window, const AppLocale& locale);

// The application font part of the above alone, for start-up before the window's QML is made:
// its text items then come with the locale's families, and applyLocaleFont has nothing to
// lay out again.
void applyApplicationFont(const AppLocale& locale);

}  // namespace drovank
