#include "services/theme_switcher.h"

#include <array>

#include "common/palette.h"
#include "services/preference_store.h"

namespace drovank {
namespace {

constexpr std::array<std::string_view, 10> kSwatches = {
    "blue",    // 0 ganyu
    "red",     // 1 yoimiya
    "blue",    // 2 ayaka
    "purple",  // 3 raiden
    "red",     // 4 hutao
    "blue",    // 5 eula
    "brown",   // 6 itto
    "green",   // 7 xiao
    "brown",   // 8 zhongli
    "purple",  // 9 yae
};

// The Material style's own primary when no theme applies.
constexpr std::string_view kToolkitDefaultSwatch = "indigo";

QColor shade(int themeId, int level) {
  const std::string_view swatch = themeSwatch(themeId).value_or(kToolkitDefaultSwatch);
  return QColor::fromRgb(materialColor(swatch, level).value_or(0));
}

}  // namespace

std::optional<std::string_view> themeSwatch(int themeId) {
  if (themeId < 0 || themeId >= static_cast<int>(kSwatches.size())) return std::nullopt;
  return kSwatches[static_cast<std::size_t>(themeId)];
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
  preferences_.setValue(kSettingsKey, themeId);
  apply(themeId);
}

void ThemeSwitcher::restoreSaved() {
  apply(validatedThemeId(preferences_.value(kSettingsKey)));
}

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
  if (!ok || id < 0 || id > 9) return kDefaultThemeId;
  return static_cast<int>(id);
}

void ThemeSwitcher::apply(int themeId) {
  if (themeId == themeId_) return;
  themeId_ = themeId;
  emit themeChanged(themeId_);
}

}  // namespace drovank
