/*
 * Maps a theme id through the roster to a Material swatch and shade, and keeps the current id in a
 * switcher. The switcher saves each switch to the preference store, validates what it reads back,
 * and emits themeChanged only on a real change.
 */
#include "services/theme_switcher.h"

#include "common/palette.h"
#include "services/preference_store.h"
#include "state/roster.h"

namespace drovank {
namespace {

// The Material style's own primary when no theme applies.
constexpr std::string_view kToolkitDefaultSwatch = "indigo";

// An unknown id takes the indigo swatch; a shade missing from the palette becomes RGB 0, which is
// black.
QColor shade(int themeId, int level) {
  const std::string_view swatch = themeSwatch(themeId).value_or(kToolkitDefaultSwatch);
  return QColor::fromRgb(materialColor(swatch, level).value_or(0));
}

}  // namespace

std::optional<std::string_view> themeSwatch(int themeId) {
  const game::RosterEntry* entry = game::rosterByTheme(themeId);
  if (!entry) return std::nullopt;
  return entry->swatch;
}

QColor themePrimaryColor(int themeId) {
  return shade(themeId, 500);
}
QColor themeLightPrimaryColor(int themeId) {
  return shade(themeId, 100);
}
QColor themeDarkPrimaryColor(int themeId) {
  return shade(themeId, 700);
}

ThemeSwitcher::ThemeSwitcher(PreferenceStore& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences) {}

void ThemeSwitcher::switchTheme(int themeId) {
  // Saved even when the id equals the current one, which then emits nothing.
  preferences_.setValue(kSettingsKey, themeId);
  apply(themeId);
}

void ThemeSwitcher::restoreSaved() {
  apply(validatedThemeId(preferences_.value(kSettingsKey)));
}

// Only integer types and strings of decimal digits are accepted: "3" gives 3, while a double 3.0,
// a bool, "abc" or an id at or past the roster's size gives 0.
int ThemeSwitcher::validatedThemeId(const QVariant& saved) {
  bool ok = false;
  qlonglong id = kDefaultThemeId;
  switch (saved.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      id = saved.toLongLong(&ok);
      break;
    case QMetaType::QString:  // what an ini-style store gives back
    case QMetaType::QByteArray:
      id = saved.toString().toLongLong(&ok, 10);
      break;
    default:
      break;
  }
  if (!ok || id < 0 || id >= static_cast<qlonglong>(game::kRoster.size())) return kDefaultThemeId;
  return static_cast<int>(id);
}

void ThemeSwitcher::apply(int themeId) {
  // themeId_ starts at 0, so restoring a saved 0 emits no themeChanged.
  if (themeId == themeId_) return;
  themeId_ = themeId;
  emit themeChanged(themeId_);
}

}  // namespace drovank
