// The baseline of the start-up comparison: a bare Qt Quick Material window of 1400x900 with
// one label. Prints the time from process start to its first frame and the peak memory by
// then, the same way app_first_frame_probe does for the real app, and exits.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  const double mainMs = drovank::bench::msSinceProcessStart();
  QGuiApplication app(argc, argv);
  const double appMs = drovank::bench::msSinceProcessStart();
  QQuickStyle::setStyle("Material");
  QQmlApplicationEngine engine;
  engine.load(QUrl("qrc:/BareProbe/BareWindow.qml"));
  auto* window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects()[0]);
  if (!window) {
    std::printf("first-frame: error no window\n");
    return 1;
  }
  drovank::bench::FirstFrameWatch watch(*window, [] { return true; });
  watch.setMarks(mainMs, appMs, drovank::bench::msSinceProcessStart());
  return QGuiApplication::exec();
}
