#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "common/translator.h"

namespace drovank {

class PreferenceStore;

// A locale of the app: a language and a script slot. Japanese carries "JP" in the script
// slot; the table file and the saved preference are named after the parts.
struct AppLocale {
  QString language;
  QString script;

  QString tag() const;          // "en", "zh-Hans", "ja-JP": the table's file name
  QString storageName() const;  // "en", "zh_Hans", "ja_JP": the saved preference
  // The toolkit locale for number and text conventions.
  QLocale toQLocale() const;

  friend bool operator==(const AppLocale&, const AppLocale&) = default;
};

// The interface languages (kLanguages), in their order.
const std::vector<AppLocale>& supportedLocales();
const AppLocale& fallbackLocale();
std::optional<AppLocale> supportedLocaleByTag(const QString& tag);
// The saved preference, if it names a supported locale.
std::optional<AppLocale> parseSavedLocale(const QVariant& saved);
// The supported locale that matches the device's language, else English.
const AppLocale& localeForDevice(const QLocale& device);

// The translation table of a locale from the bundle (qrc:/langs/<tag>.json), parsed on first use
// and kept, so a change of language does not parse it again. A missing or broken table gives an
// empty one, so keys show as themselves. For the GUI thread.
Translator loadTranslationTable(const AppLocale& locale);

// The font families for a locale, most preferred first. Chinese and Japanese share code points
// but not glyph forms, so each takes its own CJK font before anything else; English keeps
// baseFamily (the toolkit's default) and falls back to a CJK font for the language names.
QStringList fontFamiliesFor(const AppLocale& locale, const QString& baseFamily);

using DeviceLocaleProvider = std::function<QLocale()>;

// Chooses the locale at start (the saved one, else the device's choice), and saves every
// later change; the page reloads its table and rebuilds on localeChanged.
class Localization : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kSettingsKey = "locale";

  explicit Localization(
      PreferenceStore& preferences,
      DeviceLocaleProvider deviceLocale = [] { return QLocale::system(); },
      QObject* parent = nullptr);

  // Restores the saved locale; a missing or unknown one gives the device's choice (not saved,
  // so a later change of the device language is still followed).
  void initialize();
  const AppLocale& locale() const { return locale_; }
  // Switches and saves; localeChanged also when the locale stays the same, as the page
  // rebuilds on every language tap.
  void setLocale(const AppLocale& locale);

 signals:
  // The new locale is set, before anyone retranslates.
  void localeSwitching();
  void localeChanged();

 private:
  PreferenceStore& preferences_;
  DeviceLocaleProvider deviceLocale_;
  AppLocale locale_ = fallbackLocale();
};

}  // namespace drovank
