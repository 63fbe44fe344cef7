#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <optional>
#include <string_view>

namespace drovank {

class PreferenceStore;

// The ten per-character themes: theme id (the character's "color") -> primary swatch of the
// Material palette. An id without an entry has none and gets the toolkit's default theme.
std::optional<std::string_view> themeSwatch(int themeId);
// Shade 500 of the theme's swatch (the toolkit's default primary for an unknown id).
QColor themePrimaryColor(int themeId);
// Shade 100 of the theme's swatch.
QColor themeLightPrimaryColor(int themeId);
// Shade 700 of the theme's swatch.
QColor themeDarkPrimaryColor(int themeId);

// Holds the current theme id, which is also the selected character. It starts on 0, saves
// every switch in the preference store and reads the saved id back at start.
class ThemeSwitcher : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDefaultThemeId = 0;
  static constexpr const char* kSettingsKey = "selectedThemeId";

  explicit ThemeSwitcher(PreferenceStore& preferences, QObject* parent = nullptr);

  int themeId() const { return themeId_; }

  // Switches to the theme and saves it; themeChanged only when the id changes.
  void switchTheme(int themeId);
  // Switches to the saved theme (without saving it again). Nothing saved, or anything but an
  // integer 0..9, gives the default.
  void restoreSaved();

  static int validatedThemeId(const QVariant& saved);

 signals:
  void themeChanged(int themeId);

 private:
  void apply(int themeId);

  PreferenceStore& preferences_;
  int themeId_ = kDefaultThemeId;
};

}  // namespace drovank
