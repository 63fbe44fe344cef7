#pragma once

#include <QObject>
#include <QSize>
#include <QUrl>
#include <memory>

#include "services/backend_service.h"
#include "services/localization.h"
#include "services/platform.h"

class QQmlAbstractUrlInterceptor;
class QQmlApplicationEngine;
class QQuickWindow;

namespace drovank {

class AdService;
class ContentClient;
class DialogOpener;
class Page;
class PageDialogs;
class PreferenceStore;
class ThemeSwitcher;
class UrlLauncher;

// What start-up may be given instead of the platform's own services (tests, tools).
struct AppRootOptions {
  Platform platform = hostPlatform();
  BackendService* backend = nullptr;      // default: DefaultBackendService
  BackendOptionsProvider backendOptions;  // default: DefaultBackendOptions for the platform
  DeviceLocaleProvider deviceLocale;      // default: the system locale
  AdService* ads = nullptr;               // default: PlatformAdService for the platform
  UrlLauncher* urlLauncher = nullptr;     // default: DesktopUrlLauncher
  QSize windowSize;                       // empty: the window's own size
  QUrl mainQml = QUrl("qrc:/Drovank/screen/qml/Main.qml");
};

// The application root and the start-up after the toolkit: the backend (phones only), the
// localisation, the theme switcher, the page with its one state, and the window.
class AppRoot : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kApplicationTitle = "Drovank";

  explicit AppRoot(AppRootOptions options = {}, QObject* parent = nullptr);
  ~AppRoot() override;

  // Runs start-up. An error of the backend step propagates (start-up stops there); false when
  // the window cannot be created.
  bool start();

  PreferenceStore& preferences() { return *preferences_; }
  ThemeSwitcher& themes() { return *themes_; }
  Localization& localization() { return *localization_; }
  Page& page() { return *page_; }
  PageDialogs& dialogs() { return *dialogs_; }
  ContentClient& content() { return *content_; }
  QQmlApplicationEngine* engine() { return engine_.get(); }
  QQuickWindow* window() const { return window_; }

 private:
  AppRootOptions options_;
  std::unique_ptr<BackendService> ownBackend_;
  std::unique_ptr<AdService> ownAds_;
  std::unique_ptr<UrlLauncher> ownUrlLauncher_;
  // Before the services that keep their choices in it: it writes what is pending last.
  std::unique_ptr<PreferenceStore> preferences_;
  std::unique_ptr<ThemeSwitcher> themes_;
  std::unique_ptr<Localization> localization_;
  std::unique_ptr<Page> page_;
  // Opens the dialogs the page's actions ask for, once the window is there.
  std::unique_ptr<PageDialogs> dialogs_;
  // Shares builds and opens the video page when the page asks for it.
  std::unique_ptr<ContentClient> content_;
  // Picks the style's files of Qt Quick's own dialogs; the engine holds it without owning it.
  std::unique_ptr<QQmlAbstractUrlInterceptor> dialogStyleFiles_;
  // Declared after the page: the QML goes first, as it binds to the page.
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<DialogOpener> dialogOpener_;
  QQuickWindow* window_ = nullptr;
};

}  // namespace drovank
