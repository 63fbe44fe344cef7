// drovank_screenshot: starts the app offscreen and writes a PNG of its window.
//
//   drovank_screenshot --out page.png [--size 1280x800] [--locale en|zh-Hans|ja-JP]
//                      [--theme 0..9] [--frames 5] [--drawer] [--dialog weapon|setA|setB]
//
// The locale may also be given in its saved form (zh_Hans, ja_JP). A bad argument is named
// with the values it accepts, and the tool exits with status 2.
//
// Runs with preferences of its own in a temporary folder (never the user's, nor a running
// test's): the locale and theme are written there first, so the app's own restore path
// applies them.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <iostream>
#include <optional>

#include "app/app_root.h"
#include "app/localization.h"
#include "app/theme_switcher.h"
#include "dialogs/pickers.h"
#include "screen/page.h"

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
void openPicker(drovank::Page& page, drovank::PickerKind kind) {
  switch (kind) {
    case drovank::PickerKind::Weapon:
      page._showSimpleDialogw();
      break;
    case drovank::PickerKind::SetA:
      page._showSimpleDialogasA();
      break;
    case drovank::PickerKind::SetB:
      page._showSimpleDialogasB();
      break;
  }
}

// Refuses a bad argument: names it and what it accepts.
int refuse(const QString& option, const QString& value, const char* accepted) {
  std::cerr << "--" << option.toStdString() << " " << value.toStdString() << ": expected "
            << accepted << '\n';
  return 2;
}

// A whole number in [low, high] written only with digits, else nullopt.
std::optional<int> wholeNumberIn(const QString& text, int low, int high) {
  static const QRegularExpression digits("^[0-9]{1,9}$");
  if (!digits.match(text).hasMatch()) return std::nullopt;
  const int n = text.toInt();
  if (n < low || n > high) return std::nullopt;
  return n;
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
      {"locale", "en, zh-Hans or ja-JP; zh_Hans and ja_JP too (default en).", "locale", "en"},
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
  const std::optional<int> width = wholeNumberIn(size.value(0), 1, 16384);
  const std::optional<int> height = wholeNumberIn(size.value(1), 1, 16384);
  if (size.size() != 2 || !width || !height) {
    return refuse("size", parser.value("size"),
                  "WIDTHxHEIGHT, each a whole number from 1 to 16384 (e.g. 1280x800)");
  }
  // The app writes tags with a hyphen and saves them with an underscore: take both.
  const std::optional<drovank::AppLocale> locale =
      drovank::supportedLocaleByTag(QString(parser.value("locale")).replace('_', '-'));
  if (!locale) {
    return refuse("locale", parser.value("locale"), "en, zh-Hans (zh_Hans) or ja-JP (ja_JP)");
  }
  if (parser.isSet("theme") && !wholeNumberIn(parser.value("theme"), 0, 9)) {
    return refuse("theme", parser.value("theme"), "a theme id from 0 to 9");
  }
  const std::optional<int> frames = wholeNumberIn(parser.value("frames"), 1, 1000);
  if (!frames) return refuse("frames", parser.value("frames"), "a whole number from 1 to 1000");
  const std::optional<drovank::PickerKind> picker =
      drovank::pickerKindByName(parser.value("dialog"));
  if (parser.isSet("dialog") && !picker) {
    return refuse("dialog", parser.value("dialog"), "weapon, setA or setB");
  }

  {
    QSettings settings("Drovank", "Drovank");
    settings.setValue(drovank::Localization::kSettingsKey, locale->storageName());
    if (parser.isSet("theme")) {
      settings.setValue(drovank::ThemeSwitcher::kSettingsKey, parser.value("theme"));
    }
  }

  drovank::AppRootOptions options;
  options.windowSize = QSize(*width, *height);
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
  if (!waitForFrames(*window, *frames)) {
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
