#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class QQuickWindow;

namespace drovank::bench {

// Milliseconds since the process started. The runner stamps CLOCK_MONOTONIC into
// STARTUP_PROBE_T0_NS just before it spawns a probe, so the figure holds exec, the dynamic
// loader and static initialisers; run by hand, the kernel's start time of the process is used
// instead (10 ms steps).
double msSinceProcessStart();
// Which of the two the figures are measured from: "spawn" or "proc".
const char* processStartSource();
// The process's peak resident set so far, in MiB.
double peakRssMiB();
// The processor time of all the process's threads so far (user and system), in ms: it leaves
// out the time spent waiting for a processor on a shared machine.
double cpuMs();

// Waits for the first frame swapped with `ready()` true at its synchronisation, prints one line
//   first-frame: ms=... cpu_ms=... peak_mib=... frame=N width=W height=H renderer=... main_ms=...
//   app_ms=...
//                loaded_ms=... start=spawn|proc [detail]
// to stdout and quits the application. `ready()` runs on the gui thread before each frame's
// sync; frames before it holds are counted and the window is asked for the next one. Gives up
// with a line "first-frame: error ..." and exit status 1 after `timeoutMs`.
// With STARTUP_PROBE_SMAPS=FILE set, /proc/self/smaps at that frame is copied to FILE, to see
// which mappings the peak memory is made of (bench/gui/startup/smaps_summary.py sums it by kind).
class FirstFrameWatch : public QObject {
  Q_OBJECT

 public:
  FirstFrameWatch(QQuickWindow& window, std::function<bool()> ready, int timeoutMs = 30000);
  ~FirstFrameWatch() override;

  // Times since process start printed with the result: main() entered, the application object
  // made, the window loaded (its QML created, before any frame).
  void setMarks(double mainMs, double appMs, double loadedMs);
  // Extra text put at the end of the result line.
  void setDetail(QString detail) { detail_ = std::move(detail); }
  // The number of the check `ready()` is running (from 1), and the swap time of the frame that
  // check was made for (-1 when that frame was not swapped), with that frame's number.
  int checkNumber() const { return checks_; }
  double swapMsOfCheck(int check, int* frame = nullptr) const;
  // Run as the result is printed: may move the figure to an earlier frame's swap time and add
  // to the line; false prints the line as "first-frame: error <detail>" and exits with 1.
  void setHeadline(std::function<bool(double& ms, QString& detail)> headline) {
    headline_ = std::move(headline);
  }

 private:
  void report();
  void copyMemoryMap();

  QQuickWindow& window_;
  std::function<bool()> ready_;
  double marks_[3] = {0, 0, 0};
  QString detail_;
  // Written on the gui thread before the sync, read on the render thread at the swap.
  std::atomic<bool> readyNow_{false};
  std::atomic<bool> readyAtSync_{false};
  std::atomic<int> frames_{0};
  std::atomic<bool> done_{false};
  int checks_ = 0;  // gui thread
  std::atomic<int> checkAtSync_{0};
  // Each swapped frame's check and swap time; written on the render thread until done_.
  std::vector<std::pair<int, double>> swaps_;
  std::function<bool(double&, QString&)> headline_;
  double swapMs_ = 0;
  double cpuMs_ = 0;
  double peakMiB_ = 0;
};

}  // namespace drovank::bench
