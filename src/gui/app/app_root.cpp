#include "app/app_root.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQmlFileSelector>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtDebug>

#include "app/locale_font.h"
#include "exchange/content_client.h"
#include "exchange/video_thumbnails.h"
#include "items/hold_to_select.h"
#include "screen/dialog_opener.h"
#include "screen/page.h"
#include "screen/page_dialogs.h"
#include "services/ad_service.h"
#include "services/bundled_images.h"
#include "services/preference_store.h"
#include "services/theme_switcher.h"
#include "services/url_launcher.h"

namespace drovank {
namespace {

// Qt Quick's own dialogs (the file dialog that Import and Export open on a desktop without a
// platform dialog) come as one QML file per style, "+Material/FileDialog.qml" beside the plain
// "FileDialog.qml", and only a file selector picks the style's. The engine runs without one
// (start() says why): this picks the style's file for the dialogs' QML alone, and leaves every
// other URL as it is. Without it the dialog is drawn as no style's: its rows lack the style's
// highlight, and the software renderer's highlight faces find nothing to stand in for.
class DialogStyleFiles : public QQmlAbstractUrlInterceptor {
 public:
  explicit DialogStyleFiles(const QString& style) : style_(style) {}

  QUrl intercept(const QUrl& url, DataType type) override {
    static const QString folder =
        QStringLiteral("/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/");
    if (type != QmlFile || url.scheme() != QLatin1String("qrc")) return url;
    const QString path = url.path();
    // A file in the folder itself; a style's file is in a folder of its own below it.
    if (!path.startsWith(folder) || path.indexOf(u'/', folder.size()) >= 0) return url;
    const QString styled = folder + u'+' + style_ + u'/' + path.mid(folder.size());
    if (!QFile::exists(u':' + styled)) return url;
    QUrl chosen = url;
    chosen.setPath(styled);
    return chosen;
  }

 private:
  const QString style_;
};

}  // namespace

AppRoot::AppRoot(AppRootOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  // The preference store is keyed by these names.
  QCoreApplication::setOrganizationName("Drovank");
  QCoreApplication::setApplicationName("Drovank");
  QGuiApplication::setApplicationDisplayName(kApplicationTitle);

  if (!options_.backend) {
    ownBackend_ = std::make_unique<DefaultBackendService>();
    options_.backend = ownBackend_.get();
  }
  if (!options_.backendOptions) {
    options_.backendOptions = [platform = options_.platform] {
      return DefaultBackendOptions::forPlatform(platform);
    };
  }
  if (!options_.deviceLocale) options_.deviceLocale = [] { return QLocale::system(); };
  if (!options_.ads) {
    ownAds_ = std::make_unique<PlatformAdService>(options_.platform);
    options_.ads = ownAds_.get();
  }
  if (!options_.urlLauncher) {
    ownUrlLauncher_ = std::make_unique<DesktopUrlLauncher>();
    options_.urlLauncher = ownUrlLauncher_.get();
  }
  preferences_ = std::make_unique<PreferenceStore>();
  themes_ = std::make_unique<ThemeSwitcher>(*preferences_);
  localization_ = std::make_unique<Localization>(*preferences_, options_.deviceLocale);
}

AppRoot::~AppRoot() {
  dialogOpener_.reset();
  engine_.reset();
}

bool AppRoot::start() {
  initializeBackend(options_.platform, *options_.backend, options_.backendOptions);
  localization_->initialize();

  page_ = std::make_unique<Page>(*themes_, *localization_);
  page_->setUrlLauncher(options_.urlLauncher);
  page_->initState(*options_.ads);
  dialogs_ = std::make_unique<PageDialogs>(*page_);
  content_ = std::make_unique<ContentClient>(*page_, *dialogs_, *preferences_);
  page_->refresh();         // first rebuild, on theme 0
  themes_->restoreSaved();  // a saved character rebuilds the page once more

  // The style can be chosen once per process, before any control is loaded.
  if (QQuickStyle::name() != "Material") QQuickStyle::setStyle("Material");
  // Material's elevation shadows are shader effects, which the software renderer lacks. The
  // renderer is known for sure once the scene graph is up; until then the requests tell.
  page_->setSoftwareRenderer(qEnvironmentVariable("QT_QUICK_BACKEND") ==
                                 QLatin1String("software") ||
                             QQuickWindow::sceneGraphBackend() == QLatin1String("software"));
  Page::setQmlInstance(page_.get());
  // Text items made with the locale's font families are laid out once, not twice.
  applyApplicationFont(localization_->locale());
  engine_ = std::make_unique<QQmlApplicationEngine>();
  // The application engine puts a file selector before every URL it loads (QML files, images)
  // to look for "+selector" variants: a few resource lookups per URL, 3 % of the start-up's
  // instructions. The app ships no variants, so it goes. The engine makes its selector on the
  // first load; asking for it makes it now, everything else of that set-up included.
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QQmlFileSelector::get(engine_.get());
  QT_WARNING_POP
  for (QQmlAbstractUrlInterceptor* interceptor : engine_->urlInterceptors()) {
    engine_->removeUrlInterceptor(interceptor);
  }
  dialogStyleFiles_ = std::make_unique<DialogStyleFiles>(QQuickStyle::name());
  engine_->addUrlInterceptor(dialogStyleFiles_.get());
  engine_->addImportPath("qrc:/");
  engine_->addImageProvider(QString::fromLatin1(BundledImages::kProviderId), new BundledImages);
  engine_->addImageProvider(QString::fromLatin1(VideoThumbnails::kProviderId), new VideoThumbnails);
  // A window asked for at a size is made at it: resized after loading, the page would be laid
  // out, and its pictures decoded, once more for the new width.
  if (!options_.windowSize.isEmpty()) {
    engine_->setInitialProperties({{QStringLiteral("width"), options_.windowSize.width()},
                                   {QStringLiteral("height"), options_.windowSize.height()}});
  }
  engine_->load(options_.mainQml);
  const QList<QObject*> roots = engine_->rootObjects();
  window_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
  if (!window_) {
    qWarning().noquote() << "Cannot create the window from" << options_.mainQml.toString();
    return false;
  }
  // Press and hold, or a right click, over a text makes it selectable.
  new HoldToSelect(window_);
  connect(
      window_, &QQuickWindow::sceneGraphInitialized, this,
      [this] {
        const QSGRendererInterface* renderer = window_->rendererInterface();
        page_->setSoftwareRenderer(renderer &&
                                   renderer->graphicsApi() == QSGRendererInterface::Software);
      },
      Qt::QueuedConnection);
  // The CJK glyph forms follow the chosen language, not the system's.
  auto* fonts = new LocaleFonts(*window_, localization_->locale());
  // The application font and the plain texts' fonts before the page retranslates: painted
  // texts and items made for the new texts shape them in the new font at once. The window's
  // font after (the page's own handler comes first); every text waits in between, and the
  // dropdowns hear of their new options only once the font has come, so each text and each
  // dropdown's options are measured once, in the new font.
  connect(localization_.get(), &Localization::localeSwitching, window_,
          [this, fonts] { fonts->prepare(localization_->locale()); });
  connect(localization_.get(), &Localization::localeChanged, window_, [fonts] { fonts->apply(); });
  dialogOpener_ = std::make_unique<DialogOpener>(*engine_, *window_->contentItem());
  dialogs_->setOpener(dialogOpener_.get());
  return true;
}

}  // namespace drovank
