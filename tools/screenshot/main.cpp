// drovank_screenshot: starts the app offscreen and writes a PNG of its window.
//
//   drovank_screenshot --out page.png [--size 1280x800] [--locale en|zh-Hans|ja-JP]
//                      [--theme 0..9] [--frames 5] [--drawer] [--dialog weapon|setA|setB]
//
// Runs with preferences of its own in a temporary folder (never the user's, nor a running
// test's): the locale and theme are written there first, so the app's own restore path
// applies them.

#include <QtQml/qqmlextensionplugin.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>

#include "app/app_root.h"
#include "dialogs/pickers.h"
#include "screen/page.h"

Q_IMPORT_QML_PLUGIN(DrovankPlugin)
#include "services/localization.h"
#include "services/theme_switcher.h"

namespace {

bool waitForFrames(QQuickWindow& window, int frames) {
  int swapped = 0;
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
    if (++swapped >= frames) loop.quit();
    window.update();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  window.update();
  loop.exec();
  return swapped >= frames;
}

// Lets an opening transition (drawer, dialog) run its course.
void settle() {
  QEventLoop loop;
  QTimer::singleShot(600, &loop, &QEventLoop::quit);
  loop.exec();
}

// Opens one of the pickers the way its card does.
void openPicker(drovank::Page& page, drovank::dialogs::PickerKind kind) {
  switch (kind) {
    case drovank::dialogs::PickerKind::Weapon:
      page._showSimpleDialogw();
      break;
    case drovank::dialogs::PickerKind::SetA:
      page._showSimpleDialogasA();
      break;
    case drovank::dialogs::PickerKind::SetB:
      page._showSimpleDialogasB();
      break;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  QStandardPaths::setTestModeEnabled(true);
  QGuiApplication app(argc, argv);
  QTemporaryDir preferences;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());

  QCommandLineParser parser;
  parser.setApplicationDescription("Writes a PNG of the app's window, rendered offscreen.");
  parser.addHelpOption();
  parser.addOptions({
      {"out", "PNG file to write.", "file"},
      {"size", "Window size WxH (default 1280x800).", "size", "1280x800"},
      {"locale", "en, zh-Hans or ja-JP (default en).", "locale", "en"},
      {"theme", "Theme id 0..9 (default: none saved).", "id"},
      {"frames", "Frames to wait before grabbing (default 5).", "n", "5"},
      {"drawer", "Open the side drawer first."},
      {"dialog", "Open a picker first: weapon, setA or setB.", "picker"},
  });
  parser.process(app);

  if (!parser.isSet("out")) {
    std::cerr << "--out is required\n";
    return 2;
  }
  const QStringList size = parser.value("size").split('x');
  const int width = size.value(0).toInt();
  const int height = size.value(1).toInt();
  const std::optional<drovank::AppLocale> locale =
      drovank::supportedLocaleByTag(parser.value("locale"));
  if (size.size() != 2 || width <= 0 || height <= 0 || !locale) {
    std::cerr << "bad --size or --locale\n";
    return 2;
  }
  const std::optional<drovank::dialogs::PickerKind> picker =
      drovank::dialogs::pickerKindByName(parser.value("dialog").toStdString());
  if (parser.isSet("dialog") && !picker) {
    std::cerr << "bad --dialog\n";
    return 2;
  }

  {
    QSettings settings("Drovank", "Drovank");
    settings.setValue(drovank::Localization::kSettingsKey, locale->storageName());
    if (parser.isSet("theme")) {
      settings.setValue(drovank::ThemeSwitcher::kSettingsKey, parser.value("theme"));
    }
  }

  drovank::AppRootOptions options;
  options.windowSize = QSize(width, height);
  drovank::AppRoot root(options);
  if (!root.start()) return 1;
  QQuickWindow* window = root.window();
  window->show();
  if (parser.isSet("drawer")) {
    if (QObject* drawer = window->findChild<QObject*>("drawer")) {
      QMetaObject::invokeMethod(drawer, "open");
      settle();
    }
  }
  if (picker) {
    openPicker(root.page(), *picker);
    settle();
  }
  if (!waitForFrames(*window, parser.value("frames").toInt())) {
    std::cerr << "the window rendered no frames\n";
    return 1;
  }
  const QImage image = window->grabWindow();
  if (image.isNull() || !image.save(parser.value("out"), "PNG")) {
    std::cerr << "cannot write " << parser.value("out").toStdString() << '\n';
    return 1;
  }
  std::cout << parser.value("out").toStdString() << " " << image.width() << "x" << image.height()
            << '\n';
  return 0;
}
