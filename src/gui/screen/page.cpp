#include "screen/page.h"

#include <QtDebug>

#include "dialogs/picker_dialogs.h"
#include "engine/rebuild.h"
#include "screen/dialog_opener.h"
#include "services/ad_service.h"
#include "services/localization.h"
#include "services/theme_switcher.h"
#include "state/game_tables.h"

namespace drovank {
namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

Page::Page(ThemeSwitcher& themes, Localization& localization, QObject* parent)
    : QObject(parent),
      themes_(themes),
      localization_(localization),
      translator_(loadTranslationTable(localization.locale())),
      themeId_(themes.themeId()) {
  connect(&themes_, &ThemeSwitcher::themeChanged, this, &Page::onThemeChanged);
  connect(&localization_, &Localization::localeChanged, this, &Page::onLocaleChanged);
}

Page::~Page() = default;

void Page::setState(const std::function<void(MyHomePageState&)>& change) {
  change(state_);
  refresh();
}

void Page::refresh() {
  // The rebuild derives the current character from the theme id and recomputes everything.
  rebuild(state_, themeId_);
  ++revision_;
  emit refreshed();
}

void Page::_setLabel(std::optional<std::string> result) {
  if (!result) return;
  setState([&](MyHomePageState& s) { s.dialoglabel = std::move(*result); });
}

void Page::initState(AdService& ads) {
  const std::optional<std::string> unit = ads.bannerAdUnitId();
  if (!unit) return;  // no ads on this platform: no banner is requested
  BannerListener listener;
  listener.onLoaded = [this] { setState([](MyHomePageState& s) { s.bannerloaded = true; }); };
  listener.onFailedToLoad = [this](BannerAd& banner, const std::string& message) {
    qInfo().noquote() << QString("Failed to load a banner ad: ") + qs(message);
    state_.bannerloaded = false;  // no refresh: nothing on screen changes
    banner.dispose();
    if (state_.bannerad.get() == &banner) {
      // The banner is still inside its own callback: release it once that has returned.
      QMetaObject::invokeMethod(
          this, [dropped = std::move(state_.bannerad)] {}, Qt::QueuedConnection);
    }
  };
  state_.bannerad = ads.createBanner(BannerRequest{*unit, 320, 50}, std::move(listener));
  if (state_.bannerad) state_.bannerad->load();
}

void Page::setDialogOpener(DialogOpener* opener) {
  dialogOpener_ = opener;
}

QString Page::translate(const std::string& key) const {
  return qs(translator_.tr(key));
}

QString Page::title() const {
  return translate("title");
}
QString Page::characterId() const {
  return qs(state_.currentcharacter);
}
QString Page::characterName() const {
  return translate(state_.currentcharacter);
}

QString Page::characterEnglishName() const {
  const game::CharacterInfo* info = game::characterinfo().find(state_.currentcharacter);
  return info ? qs(info->en) : QString();
}

QUrl Page::characterIcon() const {
  const game::CharacterInfo* info = game::characterinfo().find(state_.currentcharacter);
  if (!info || info->iconimage.empty()) return {};
  return QUrl("qrc:/" + qs(info->iconimage));
}

QColor Page::primaryColor() const {
  return themePrimaryColor(themeId_);
}
QColor Page::lightPrimaryColor() const {
  return themeLightPrimaryColor(themeId_);
}
QString Page::localeTag() const {
  return localization_.locale().tag();
}
QString Page::dialogLabel() const {
  return qs(state_.dialoglabel);
}

QStringList Page::characterIds() const {
  QStringList ids;
  for (const auto& [themeId, id] : game::characterindex()) ids << qs(id);
  return ids;
}

QVariantList Page::languages() const {
  // Each language is named in itself, untranslated.
  static const char* const kNames[] = {"English", "简体中文", "日本語"};
  QVariantList list;
  const auto& locales = supportedLocales();
  for (std::size_t i = 0; i < locales.size() && i < std::size(kNames); ++i) {
    list << QVariantMap{{"tag", locales[i].tag()}, {"name", QString::fromUtf8(kNames[i])}};
  }
  return list;
}

QString Page::tr(const QString& key, int) const {
  return translate(key.toStdString());
}

void Page::selectcharacter(const QString& characterId) {
  const game::CharacterInfo* info = game::characterinfo().find(characterId.toStdString());
  if (!info) {
    qWarning().noquote() << "Unknown character" << characterId;
    return;
  }
  state_.currentcharacter = characterId.toStdString();
  const int before = themes_.themeId();
  themes_.switchTheme(static_cast<int>(info->color));  // a change refreshes through the signal
  if (themes_.themeId() == before) refresh();
}

void Page::setlanguage(const QString& localeTag) {
  const std::optional<AppLocale> locale = supportedLocaleByTag(localeTag);
  if (!locale) {
    qWarning().noquote() << "Unsupported locale" << localeTag;
    return;
  }
  localization_.setLocale(*locale);
}

void Page::setLabel(const QVariant& result) {
  if (result.typeId() == QMetaType::QString) {
    _setLabel(result.toString().toStdString());
  } else {
    _setLabel(std::nullopt);
  }
}

void Page::openDialog(const QUrl& url, const QVariantMap& properties) {
  if (!dialogOpener_) {
    qWarning().noquote() << "No window to open" << url.toString() << "over";
    return;
  }
  dialogOpener_->open(url, properties,
                      [this](std::optional<std::string> result) { _setLabel(std::move(result)); });
}

void Page::act(const QString& action, const QVariant&) {
  // The screen's handlers are dispatched from here as the panels arrive.
  qWarning().noquote() << "Unknown action" << action;
}

void Page::_showSimpleDialogw() {
  openDialog(pickerDialogUrl(dialogs::PickerKind::Weapon));
}
void Page::_showSimpleDialogasA() {
  openDialog(pickerDialogUrl(dialogs::PickerKind::SetA), {{"slot", "A"}});
}
void Page::_showSimpleDialogasB() {
  openDialog(pickerDialogUrl(dialogs::PickerKind::SetB), {{"slot", "B"}});
}

QVariantList Page::pickerOptions(const QString& picker) const {
  const auto kind = dialogs::pickerKindByName(picker.toStdString());
  return kind ? toVariant(dialogs::pickerOptions(*kind, state_, translator_)) : QVariantList();
}

QVariantMap Page::pickerChoice(const QString& picker, int) const {
  const auto kind = dialogs::pickerKindByName(picker.toStdString());
  return kind ? toVariant(dialogs::pickerChoice(*kind, state_, translator_)) : QVariantMap();
}

void Page::pick(const QString& picker, const QString& id) {
  const auto kind = dialogs::pickerKindByName(picker.toStdString());
  if (!kind) {
    qWarning().noquote() << "Unknown picker" << picker;
    return;
  }
  dialogs::applyPick(*kind, state_, id.toStdString());
}

void Page::onThemeChanged(int themeId) {
  themeId_ = themeId;
  refresh();
}

void Page::onLocaleChanged() {
  translator_ = loadTranslationTable(localization_.locale());
  refresh();
}

}  // namespace drovank
