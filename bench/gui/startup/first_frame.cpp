/*
 * Measures the time from process start to the first frame a caller's check accepts, with peak
 * memory and processor time by then, and prints one result line. The start is read once, from the
 * runner's stamp or from /proc/self/stat, so every figure shares one origin and clock.
 * FirstFrameWatch runs the check on the gui thread after animating, latches its answer at
 * beforeSynchronizing, and at each swap either asks for another frame or records the figures and
 * queues report. report prints on the gui thread and ends the event loop, and a single-shot timer
 * ends it with status 1 when no ready frame comes.
 */
#include "first_frame.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <cstdio>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without the valgrind header the per-frame dump expands to nothing, so the watch runs the same
// outside callgrind.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace drovank::bench {

namespace {

double nowNs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// The spawn stamp, or the start time in clock ticks since boot (field 22 of /proc/self/stat,
// counted after the command name's closing parenthesis, which may hold spaces).
struct Start {
  double ns = 0;
  clockid_t clock = CLOCK_MONOTONIC;
  const char* source = "spawn";
};

Start readStart() {
  Start start;
  const QByteArray stamp = qgetenv("STARTUP_PROBE_T0_NS");
  bool ok = false;
  start.ns = stamp.toDouble(&ok);
  // A stamp that is missing, unparsable or not above zero falls through to /proc.
  if (ok && start.ns > 0) return start;
  QFile stat("/proc/self/stat");
  if (stat.open(QIODevice::ReadOnly)) {
    const QByteArray text = stat.readAll();
    // Adding 2 skips the closing parenthesis and the space after it, so fields[0] is the state
    // whatever the name holds.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // After the name: state is field 3, so start time (field 22) is at index 19.
    if (fields.size() > 19) {
      // With 100 ticks per second, a start time of 12345 ticks gives 123.45 s, as 1.2345e11 ns
      // since boot.
      start.ns = fields[19].toDouble() * 1e9 / static_cast<double>(sysconf(_SC_CLK_TCK));
      // The /proc start time counts from boot, so later readings must use the boot clock for the
      // difference to mean anything.
      start.clock = CLOCK_BOOTTIME;
      start.source = "proc";
    }
  }
  return start;
}

const Start& processStart() {
  // A function-local static initialises once and thread-safely, which matters because both the gui
  // and the render thread call msSinceProcessStart.
  static const Start start = readStart();
  return start;
}

QString renderer(QQuickWindow& window) {
  const QSGRendererInterface* ri = window.rendererInterface();
  if (!ri) return "unknown";
  switch (ri->graphicsApi()) {
    case QSGRendererInterface::Software:
      return "software";
    case QSGRendererInterface::OpenGL:
      return "opengl";
    case QSGRendererInterface::Vulkan:
      return "vulkan";
    default:
      return "other";
  }
}

}  // namespace

double msSinceProcessStart() {
  const Start& start = processStart();
  return (nowNs(start.clock) - start.ns) / 1e6;
}

const char* processStartSource() {
  return processStart().source;
}

double peakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

double cpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

FirstFrameWatch::FirstFrameWatch(QQuickWindow& window, std::function<bool()> ready, int timeoutMs)
    : window_(window), ready_(std::move(ready)) {
  processStart();  // read before anything else can run late
  // Gui thread, before the frame's polish and sync.
  connect(&window, &QQuickWindow::afterAnimating, this, [this] {
    ++checks_;
    // Once done_ is set the check no longer runs and the answer stays false.
    readyNow_ = !done_ && ready_();
  });
  // Render thread (or the gui thread with the basic and software loops), gui thread blocked.
  connect(
      &window, &QQuickWindow::beforeSynchronizing, this,
      [this] {
        // The gui thread is blocked here, so the swap judges this frame by the check made for it,
        // even if the next check runs before the swap.
        readyAtSync_ = readyNow_.load();
        checkAtSync_ = checks_;
      },
      Qt::DirectConnection);
  connect(
      &window, &QQuickWindow::frameSwapped, this,
      [this] {
        if (done_) return;
        ++frames_;
        swaps_.emplace_back(checkAtSync_.load(), msSinceProcessStart());
        // Under callgrind, one dump per frame: the instructions up to frame N are the sum of
        // the first N dumps.
        CALLGRIND_DUMP_STATS_AT("frame swapped");
        if (!readyAtSync_) {
          // Queued, so the request reaches the window on its own thread rather than from the
          // render thread.
          QMetaObject::invokeMethod(&window_, "requestUpdate", Qt::QueuedConnection);
          return;
        }
        swapMs_ = msSinceProcessStart();
        cpuMs_ = cpuMs();
        peakMiB_ = peakRssMiB();
        copyMemoryMap();
        done_ = true;
        // Queued so the printing and exit run on the gui thread, after this render-thread handler
        // returns.
        QMetaObject::invokeMethod(this, &FirstFrameWatch::report, Qt::QueuedConnection);
      },
      Qt::DirectConnection);
  QTimer::singleShot(timeoutMs, this, [this] {
    if (done_) return;
    // Setting done_ also stops any later swap from recording or reporting.
    done_ = true;
    std::printf("first-frame: error no ready frame after %d frames\n", frames_.load());
    std::fflush(stdout);
    QCoreApplication::exit(1);
  });
}

FirstFrameWatch::~FirstFrameWatch() {
  QObject::disconnect(&window_, nullptr, this, nullptr);
}

void FirstFrameWatch::copyMemoryMap() {
  const QString target = qEnvironmentVariable("STARTUP_PROBE_SMAPS");
  if (target.isEmpty()) return;
  QFile map("/proc/self/smaps");
  QFile out(target);
  if (map.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    out.write(map.readAll());
  }
}

void FirstFrameWatch::setMarks(double mainMs, double appMs, double loadedMs) {
  marks_[0] = mainMs;
  marks_[1] = appMs;
  marks_[2] = loadedMs;
}

double FirstFrameWatch::swapMsOfCheck(int check, int* frame) const {
  for (std::size_t i = 0; i < swaps_.size(); ++i) {
    if (swaps_[i].first != check) continue;
    // Frames count from 1, matching frames_, so swaps_[0] is frame 1.
    if (frame) *frame = static_cast<int>(i) + 1;
    return swaps_[i].second;
  }
  return -1;
}

void FirstFrameWatch::report() {
  QString extra;
  // The headline may move swapMs_ to an earlier swap; false turns the line into an error with
  // status 1.
  if (headline_ && !headline_(swapMs_, extra)) {
    std::printf("first-frame: error %s\n", qPrintable(extra));
    std::fflush(stdout);
    QCoreApplication::exit(1);
    return;
  }
  // Each arg fills the lowest placeholder left, so cpuMs_, passed last, lands in %7 though it
  // prints second.
  QString line =
      QString("first-frame: ms=%1 cpu_ms=%7 peak_mib=%2 frame=%3 width=%4 height=%5 renderer=%6")
          .arg(swapMs_, 0, 'f', 2)
          .arg(peakMiB_, 0, 'f', 2)
          .arg(frames_.load())
          .arg(window_.width())
          .arg(window_.height())
          .arg(renderer(window_))
          .arg(cpuMs_, 0, 'f', 2);
  line += QString(" main_ms=%1 app_ms=%2 loaded_ms=%3 start=%4")
              .arg(marks_[0], 0, 'f', 2)
              .arg(marks_[1], 0, 'f', 2)
              .arg(marks_[2], 0, 'f', 2)
              .arg(processStartSource());
  if (!detail_.isEmpty()) line += " " + detail_;
  if (!extra.isEmpty()) line += " " + extra;
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

}  // namespace drovank::bench
