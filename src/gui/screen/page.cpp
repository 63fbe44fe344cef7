#include "screen/page.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QtDebug>
#include <algorithm>
#include <array>
#include <string_view>

#include "common/palette.h"
#include "engine/rebuild.h"
#include "exchange/build_record.h"
#include "screen/action_value.h"
#include "screen/frame/layout.h"
#include "screen/page_driver.h"
#include "screen/panels.h"
#include "services/ad_service.h"
#include "services/localization.h"
#include "services/theme_switcher.h"
#include "services/url_launcher.h"

namespace drovank {
namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

QPointer<Page>& qmlInstance() {
  static QPointer<Page> page;
  return page;
}

// The labels QML reads from Page.texts: the window's selection menu, the menu button, the
// analysis button's tip, and the names assistive tools read for the artifact rows, the set
// cards, the two level sliders and the dialogs without a name of their own.
constexpr std::array<std::string_view, 13> kPublishedTextKeys = {"Copy",
                                                                 "Select All",
                                                                 "Close",
                                                                 "Menu",
                                                                 "Panel Analysis",
                                                                 "%1: star",
                                                                 "%1: level",
                                                                 "%1: sub-stats",
                                                                 "%1: main stat",
                                                                 "Set %1: %2",
                                                                 "Character level",
                                                                 "Weapon level",
                                                                 "Link to this build"};

}  // namespace

Page::Page(ThemeSwitcher& themes, Localization& localization, QObject* parent)
    : QObject(parent),
      themes_(themes),
      localization_(localization),
      translator_(loadTranslationTable(localization.locale())),
      themeId_(themes.themeId()),
      texts_(new QQmlPropertyMap(this)),
      messages_(std::make_unique<MessageHost>(this)),
      spoilerDetector_(screen::spoilerStrokes(),
                       [this](bool traced) { onSpoilerGesture(traced); }) {
  for (std::size_t i = 0; i < screen::panels().size(); ++i) {
    panels_.push_back(std::make_unique<KeyedListModel>(this));
  }
  connect(&themes_, &ThemeSwitcher::themeChanged, this, &Page::onThemeChanged);
  // Parked rows hold the old language: dropped before the new texts and fonts come, rather
  // than laid out again unseen.
  connect(&localization_, &Localization::localeSwitching, this, [this] {
    for (const auto& panel : panels_) panel->dropParkedRows();
  });
  connect(&localization_, &Localization::localeChanged, this, &Page::onLocaleChanged);
  connect(this, &Page::messageRequested, messages_.get(),
          [this](const QString& text, const QColor& colour) { messages_->show(text, colour); });
  published_ = collect();
  texts_->insert(QVariantHash(published_.texts.cbegin(), published_.texts.cend()));
}

Page::~Page() = default;

QObject* Page::textsObject() const {
  return texts_;
}

void Page::setQmlInstance(Page* page) {
  qmlInstance() = page;
}

Page* Page::create(QQmlEngine*, QJSEngine*) {
  Page* page = qmlInstance().data();
  if (!page) {
    qWarning("No page has been handed to QML");
    return nullptr;
  }
  QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
  return page;
}

void Page::setState(const std::function<void(MyHomePageState&)>& change) {
  change(state_);
  refresh();
}

void Page::refresh() {
  // The rebuild derives the current character from the theme id and recomputes everything.
  rebuild(state_, themeId_);
  ++rebuilds_;
  // Every rebuild hands the detector fresh strokes; a drag in progress keeps its place.
  spoilerDetector_.setGestures(screen::spoilerStrokes());
  publishPanels();
  publish();
  emit refreshed();
}

void Page::publishPanels() {
  const screen::PanelContext context{state_, translator_,
                                     localization_.locale().tag().toStdString()};
  const std::vector<screen::PanelDef>& defs = screen::panels();
  for (std::size_t i = 0; i < defs.size(); ++i) panels_[i]->setRows(defs[i].build(context).rows);
}

KeyedListModel* Page::panel(const QString& id) const {
  const std::vector<screen::PanelDef>& defs = screen::panels();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    if (id == QLatin1String(defs[i].id.data(), static_cast<qsizetype>(defs[i].id.size())))
      return panels_[i].get();
  }
  qWarning().noquote() << "Unknown panel" << id;
  return nullptr;
}

QVariantMap Page::gridLayout(double windowWidth, double windowHeight) const {
  const screen::PageLayout layout = screen::pageLayout(windowWidth, windowHeight);
  // Columns fill their line from the left in grid order.
  std::array<int, std::tuple_size_v<decltype(layout.columns)>> usedOnLine{};
  int lines = 0;
  QVariantList columns;
  for (const screen::ColumnPlacement& column : layout.columns) {
    int& used = usedOnLine.at(static_cast<std::size_t>(column.line));
    columns << QVariantMap{{"span", column.span},
                           {"line", column.line},
                           {"offset", used},
                           {"takesPanelHeight", column.panelHeight},
                           {"scrolls", column.scrolls}};
    used += column.span;
    lines = std::max(lines, column.line + 1);
  }
  return {{"panelHeight", layout.panelHeight},
          {"segments", screen::kGridSegments},
          {"lines", lines},
          {"columns", columns}};
}

void Page::onSpoilerGesture(bool traced) {
  // Called from inside the drag's own handling; the hidden mode's handler decides what a
  // finished sequence does.
  act(QStringLiteral("spoilergesture"), traced);
}

void Page::panStarted() {
  spoilerDetector_.panStart();
}
void Page::panMoved(double dx, double dy) {
  spoilerDetector_.panUpdate(dx, dy);
}
void Page::panEnded() {
  spoilerDetector_.panEnd();
}

Page::Published Page::collect() const {
  Published p;
  p.primaryColor = themePrimaryColor(themeId_);
  p.lightPrimaryColor = themeLightPrimaryColor(themeId_);
  p.dialogLabel = qs(state_.dialoglabel);
  p.bannerLoaded = state_.bannerloaded;
  for (std::string_view key : kPublishedTextKeys) {
    p.texts.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())),
                   translate(std::string(key)));
  }
  return p;
}

void Page::publish() {
  const Published before = std::exchange(published_, collect());
  const auto notify = [&](auto Published::*value, void (Page::*changed)()) {
    if (!(before.*value == published_.*value)) emit(this->*changed)();
  };
  notify(&Published::primaryColor, &Page::primaryColorChanged);
  notify(&Published::lightPrimaryColor, &Page::lightPrimaryColorChanged);
  notify(&Published::dialogLabel, &Page::dialogLabelChanged);
  notify(&Published::bannerLoaded, &Page::bannerLoadedChanged);
  // Only the texts that differ (a new language): each key wakes its own readers.
  if (before.texts == published_.texts) return;
  QVariantHash changedTexts;
  for (auto it = published_.texts.cbegin(); it != published_.texts.cend(); ++it) {
    if (before.texts.value(it.key()) != it.value()) changedTexts.insert(it.key(), it.value());
  }
  texts_->insert(changedTexts);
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

void Page::setUrlLauncher(UrlLauncher* launcher) {
  urlLauncher_ = launcher;
}

QColor Page::errorColour() {
  return QColor::fromRgb(materialColor("red", 500).value_or(0));
}

void Page::setSoftwareRenderer(bool software) {
  if (software == softwareRenderer_) return;
  softwareRenderer_ = software;
  emit softwareRendererChanged();
}

QString Page::translate(const std::string& key) const {
  return qs(translator_.tr(key));
}

bool Page::importRecord(const std::string& text) {
  const exchange::ImportResult imported = exchange::setbuild(state_, text);
  for (const std::string& line : imported.console) qInfo().noquote() << qs(line);
  if (!imported.ok) {
    // setbuild checks the whole record before it stores anything: nothing to rebuild.
    showExchangeError(imported.error);
    return false;
  }
  // The same way a character tile goes: the theme switch, then one rebuild.
  screen::ActionEffect effect;
  effect.themeId = imported.themeId;
  effect.rebuild = true;
  carryOut(effect);
  return true;
}

QString Page::localeName() const {
  return localization_.locale().storageName();
}

void Page::showExchangeError(const std::string& reason) {
  screen::ActionEffect effect;
  effect.errorMessage = "Error: " + reason;
  carryOut(effect);
}

QString Page::localeTag() const {
  return localization_.locale().tag();
}

void Page::setlanguage(const QString& localeTag) {
  const std::optional<AppLocale> locale = supportedLocaleByTag(localeTag);
  if (!locale) {
    qWarning().noquote() << "Unsupported locale" << localeTag;
    return;
  }
  localization_.setLocale(*locale);
}

void Page::act(const QString& action, const QVariant& value) {
  const std::optional<screen::ActionValue> converted = toActionValue(value);
  if (!converted) {
    qWarning().noquote() << "Action" << action << "takes no value of type" << value.typeName();
    return;
  }
  if (!apply(action.toStdString(), *converted).known) {
    qWarning().noquote() << "Unknown action" << action;
  }
}

screen::ActionEffect Page::apply(const std::string& action, const screen::ActionValue& value) {
  const screen::ActionEffect effect = screen::act(state_, action, value);
  if (effect.known) carryOut(effect);
  return effect;
}

void Page::carryOut(const screen::ActionEffect& effect) {
  const int before = rebuilds_;
  // Each of these rebuilds the page when it changes something.
  if (effect.themeId) themes_.switchTheme(*effect.themeId);
  if (effect.locale) setlanguage(qs(*effect.locale));
  if (effect.rebuild && rebuilds_ == before) refresh();

  if (effect.console) qInfo().noquote() << qs(*effect.console);
  // The link and the message come as translation keys (a table may map the website's address
  // to another); a text without an entry stays as it is.
  if (effect.openUrl) {
    const QUrl url(translate(*effect.openUrl));
    if (!urlLauncher_ || !urlLauncher_->launch(url)) {
      qWarning().noquote() << "Cannot open" << url.toString();
    }
  }
  if (effect.errorMessage) emit messageRequested(translate(*effect.errorMessage), errorColour());
  if (effect.subStatEditor) emit subStatEditorRequested(*effect.subStatEditor);
  if (effect.picker) emit pickerRequested(*effect.picker);
  if (effect.analysis) emit analysisRequested();
  if (effect.windowTask) emit windowTaskRequested(qs(*effect.windowTask));
}

void Page::onThemeChanged(int themeId) {
  themeId_ = themeId;
  refresh();
}

void Page::onLocaleChanged() {
  translator_ = loadTranslationTable(localization_.locale());
  refresh();
}

// ---- PageDriver: each call forwards to the member of the same name ----

const char* const PageDriver::refreshed = SIGNAL(refreshed());

QObject* PageDriver::object() const {
  return page_;
}
MyHomePageState& PageDriver::state() const {
  return page_->state();
}
void PageDriver::setState(const std::function<void(MyHomePageState&)>& change) const {
  page_->setState(change);
}
void PageDriver::refresh() const {
  page_->refresh();
}
void PageDriver::act(const QString& action, const QVariant& value) const {
  page_->act(action, value);
}
screen::ActionEffect PageDriver::apply(const std::string& action,
                                       const screen::ActionValue& value) const {
  return page_->apply(action, value);
}
void PageDriver::setlanguage(const QString& localeTag) const {
  page_->setlanguage(localeTag);
}
KeyedListModel* PageDriver::panel(const QString& id) const {
  return page_->panel(id);
}
const Translator& PageDriver::translator() const {
  return page_->translator();
}
MessageHost* PageDriver::messages() const {
  return page_->messages();
}
QColor PageDriver::primaryColor() const {
  return page_->primaryColor();
}
QColor PageDriver::lightPrimaryColor() const {
  return page_->lightPrimaryColor();
}
QString PageDriver::dialogLabel() const {
  return page_->dialogLabel();
}
QString PageDriver::localeTag() const {
  return page_->localeTag();
}
QColor PageDriver::errorColour() {
  return Page::errorColour();
}
void PageDriver::messageRequested(const QString& text, const QColor& colour) const {
  emit page_->messageRequested(text, colour);
}
QMetaObject::Connection PageDriver::onMessageRequested(
    QObject* context, std::function<void(const QString&, const QColor&)> take) const {
  return QObject::connect(page_, &Page::messageRequested, context, std::move(take));
}

}  // namespace drovank

// Page's meta-object code is compiled here rather than with the library's other moc files, so
// an edit of page.h recompiles this file and not all of them.
#include "moc_page.cpp"
