#pragma once

class QQuickWindow;

namespace drovank {

struct AppLocale;

// Gives every text of the window the locale's font families (see fontFamiliesFor): the
// application font for items made from now on, the window's font for its controls and
// popups (the drawer, the dialogs), which inherit it, and the plain text items that exist
// now, which keep the font they were made with. Only the families change; sizes and weights
// stay as each item has them.
void applyLocaleFont(QQuickWindow& window, const AppLocale& locale);

// The application font part of the above alone, for start-up before the window's QML is made:
// its text items then come with the locale's families, and applyLocaleFont has nothing to
// lay out again.
void applyApplicationFont(const AppLocale& locale);

}  // namespace drovank
