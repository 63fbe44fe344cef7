/*
 * Maps the language list to app locales and converts each one to its tag, its saved name and a
 * toolkit locale. It parses and caches each locale's translation table and orders the font
 * families per language. Localization takes its start locale from the preference store, else from
 * the device language. setLocale saves the choice before emitting localeSwitching and then
 * localeChanged.
 */
#include "services/localization.h"

#include <QFile>
#include <QHash>
#include <QtDebug>

#include "common/languages.h"
#include "services/preference_store.h"

namespace drovank {

QString AppLocale::tag() const {
  // An empty script gives the bare language; otherwise the parts are joined by a hyphen here and
  // by an underscore in storageName.
  return script.isEmpty() ? language : language + "-" + script;
}

QString AppLocale::storageName() const {
  return script.isEmpty() ? language : language + "_" + script;
}

QLocale AppLocale::toQLocale() const {
  // Only zh and ja are told apart; every other language maps to US English conventions.
  if (language == "zh")
    return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
  if (language == "ja") return QLocale(QLocale::Japanese, QLocale::Japan);
  return QLocale(QLocale::English, QLocale::UnitedStates);
}

const std::vector<AppLocale>& supportedLocales() {
  // Built once on the first call, in kLanguages order, so fallbackLocale is the first entry of
  // kLanguages.
  static const std::vector<AppLocale> locales = [] {
    std::vector<AppLocale> list;
    for (const Language& l : kLanguages) {
      list.push_back({QString::fromUtf8(l.language.data(), qsizetype(l.language.size())),
                      QString::fromUtf8(l.script.data(), qsizetype(l.script.size()))});
    }
    return list;
  }();
  return locales;
}

const AppLocale& fallbackLocale() {
  return supportedLocales().front();
}

std::optional<AppLocale> supportedLocaleByTag(const QString& tag) {
  for (const AppLocale& l : supportedLocales()) {
    if (l.tag() == tag) return l;
  }
  return std::nullopt;
}

std::optional<AppLocale> parseSavedLocale(const QVariant& saved) {
  // Only string or byte-array values are considered; any other type, an invalid variant included,
  // gives none.
  if (saved.typeId() != QMetaType::QString && saved.typeId() != QMetaType::QByteArray) {
    return std::nullopt;
  }
  const QString name = saved.toString();
  for (const AppLocale& l : supportedLocales()) {
    if (l.storageName() == name) return l;
  }
  return std::nullopt;
}

const AppLocale& localeForDevice(const QLocale& device) {
  for (const AppLocale& l : supportedLocales()) {
    // Compares the language alone, in list order, so a Chinese device in any region or script
    // picks the first locale whose toQLocale is Chinese.
    if (l.toQLocale().language() == device.language()) return l;
  }
  return fallbackLocale();
}

Translator loadTranslationTable(const AppLocale& locale) {
  // The bundle cannot change while the app runs: each table is parsed once, and every later
  // change to that language shares it (copies of a Translator share their table).
  static QHash<QString, Translator> parsed;
  const QString tag = locale.tag();
  // Cached per tag, failures included: a missing or unparsable table is stored as it stands and
  // never read again.
  if (const auto it = parsed.constFind(tag); it != parsed.constEnd()) return *it;

  const QString path = ":/langs/" + tag + ".json";
  Translator translator;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning().noquote() << "Translation table" << path << "is missing";
  } else {
    const QByteArray text = file.readAll();
    if (!translator.loadFromText(std::string_view(text.constData(), text.size()))) {
      qWarning().noquote() << "Translation table" << path << "is not a JSON object";
    }
  }
  parsed.insert(tag, translator);
  return translator;
}

QStringList fontFamiliesFor(const AppLocale& locale, const QString& baseFamily) {
  // Noto Sans CJK and Source Han Sans are the same design under two names; distributions
  // ship one or the other.
  if (locale.language == "zh") {
    return {"Noto Sans CJK SC", "Source Han Sans SC", "Source Han Sans CN", baseFamily};
  }
  if (locale.language == "ja") {
    return {"Noto Sans CJK JP", "Source Han Sans JP", "Source Han Sans", baseFamily};
  }
  return {baseFamily, "Noto Sans CJK SC", "Source Han Sans SC"};
}

Localization::Localization(PreferenceStore& preferences, DeviceLocaleProvider deviceLocale,
                           QObject* parent)
    : QObject(parent), preferences_(preferences), deviceLocale_(std::move(deviceLocale)) {}

void Localization::initialize() {
  // Until initialize runs, locale_ holds fallbackLocale(), so it must run before locale() reflects
  // the saved choice.
  if (auto saved = parseSavedLocale(preferences_.value(kSettingsKey))) {
    locale_ = *saved;
  } else {
    locale_ = localeForDevice(deviceLocale_());
  }
}

void Localization::setLocale(const AppLocale& locale) {
  locale_ = locale;
  // The new name is saved before either signal, so a handler that reads the preferences already
  // sees it.
  preferences_.setValue(kSettingsKey, locale_.storageName());
  emit localeSwitching();
  emit localeChanged();
}

}  // namespace drovank
