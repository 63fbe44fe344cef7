#pragma once

// What the benchmarks of the real window share: offscreen rendering with the software renderer
// (unless the environment names others), preferences apart from the user's, and the app on a
// 1400×1000 Linux desktop in English, settled after start-up.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "app/app_root.h"

namespace drovank::bench {

// Before the application object is made.
inline void useOffscreenSoftwareRendering() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
}

// What the app's own event loop does between two events: the posted events and timers due
// within `maxMs`, then the objects given to deleteLater. The benchmarks drive the window from
// outside any event loop, where Qt deletes those only when asked: without this, every delegate
// a change gives up (an options section's rows beyond the ones it parks) would live until the
// run ends. QTest's waits do the same.
inline void processEvents(int maxMs = 0) {
  QCoreApplication::processEvents(QEventLoop::AllEvents, maxMs);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The started app, its window shown and its first frames drawn (they build every delegate:
// the benchmarks measure what comes after start-up).
class WindowApp {
 public:
  WindowApp() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
    AppRootOptions options;
    options.platform = Platform::Linux;
    options.deviceLocale = [] { return QLocale(QLocale::English); };
    options.windowSize = QSize(1400, 1000);
    root_ = std::make_unique<AppRoot>(options);
    if (!root_->start()) qFatal("the app did not start");
    root_->window()->show();
    QElapsedTimer warmUp;
    warmUp.start();
    // The panels below the fold are made after the first frame; under an instruction counter
    // that frame can come late, and a measurement must not begin before they are there.
    while (warmUp.elapsed() < 1500 || (laterPanelsPending() && warmUp.elapsed() < 120000))
      processEvents(20);
  }

  AppRoot& root() { return *root_; }

 private:
  bool laterPanelsPending() const {
    const QList<QQuickItem*> items = root_->window()->findChildren<QQuickItem*>();
    return std::any_of(items.cbegin(), items.cend(), [](const QQuickItem* item) {
      return item->property("laterPending").toBool();
    });
  }

  QTemporaryDir settings_;
  std::unique_ptr<AppRoot> root_;
};

inline int runBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace drovank::bench
