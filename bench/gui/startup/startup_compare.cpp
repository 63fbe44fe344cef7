// Start-up of the real app against a bare Qt Quick Material window, side by side in one run:
// runs bare_window_probe and app_first_frame_probe in turn (the order flips every pair), N
// counted runs each after a warm-up, and prints the medians of the time from process start to
// the first complete frame and of the peak memory, with the ratio and the difference.
//
//   startup_compare [--runs 15] [--warmup 1] [--bare PROBE] [--app PROBE] [--verbose]
//
// --bare and --app replace a probe by another program that prints the same line, e.g. a copy
// of app_first_frame_probe from before a change, to set two builds of the app side by side.
//
// The platform is the caller's: without QT_QPA_PLATFORM it runs offscreen with the software
// renderer. On an X server in memory (OpenGL by Mesa): bench/gui/startup/xvfb-compare.
//
// Each probe is given the runner's CLOCK_MONOTONIC just before its spawn, so its figure holds
// exec, the dynamic loader and the static initialisers too. Peak memory is the probe's own
// peak resident set at that frame, and processor time its threads' user and system time by
// then (getrusage), which leaves out time spent waiting for a processor.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  std::map<std::string, std::string> fields;  // key=value pairs of the result line
  std::string output;                         // all the probe printed
  bool ok = false;

  double number(const std::string& key) const {
    const auto it = fields.find(key);
    return it == fields.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
  }
};

long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

Run runProbe(const std::string& path) {
  Run run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "STARTUP_PROBE_T0_NS=", 20) != 0) env.emplace_back(*e);
  }
  env.emplace_back();  // the stamp, last, filled just before the spawn
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};

  env.back() = "STARTUP_PROBE_T0_NS=" + std::to_string(monotonicNs());
  envp[env.size() - 1] = env.back().data();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    run.output = path + ": " + std::strerror(spawned);
    return run;
  }
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, got);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);

  std::istringstream lines(run.output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("first-frame: ", 0) != 0) continue;
    std::istringstream words(line.substr(13));
    std::string word;
    while (words >> word) {
      const auto eq = word.find('=');
      if (eq != std::string::npos) run.fields[word.substr(0, eq)] = word.substr(eq + 1);
    }
  }
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.fields.count("ms") > 0;
  return run;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> column(const std::vector<Run>& runs, const std::string& key) {
  std::vector<double> values;
  for (const Run& run : runs) values.push_back(run.number(key));
  return values;
}

std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

void printRow(const char* name, const std::vector<double>& values, const char* unit) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  std::printf("  %-28s median %8.2f %s   min %8.2f   max %8.2f\n", name, median(values), unit, *low,
              *high);
}

std::string here(const char* argv0) {
  std::string self = argv0;
  char resolved[4096];
  const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
  if (n > 0) self.assign(resolved, n);
  const auto slash = self.rfind('/');
  return slash == std::string::npos ? "." : self.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = here(argv[0]);
  std::string bare = dir + "/bare_window_probe";
  std::string app = dir + "/app_first_frame_probe";
  int runs = 15;
  int warmup = 1;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--runs" || arg == "--warmup") && i + 1 < argc) {
      const int value = std::atoi(argv[++i]);
      if (value < (arg == "--runs" ? 1 : 0) || value > 1000) {
        std::cerr << arg << " " << argv[i] << ": expected a count from "
                  << (arg == "--runs" ? 1 : 0) << " to 1000\n";
        return 2;
      }
      (arg == "--runs" ? runs : warmup) = value;
    } else if ((arg == "--bare" || arg == "--app") && i + 1 < argc) {
      (arg == "--bare" ? bare : app) = argv[++i];
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      std::cerr << "usage: startup_compare [--runs N] [--warmup N] [--bare PROBE] [--app PROBE] "
                   "[--verbose]\n";
      return 2;
    }
  }
  if (!std::getenv("QT_QPA_PLATFORM")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("QT_QUICK_BACKEND")) setenv("QT_QUICK_BACKEND", "software", 1);
  }

  const std::string loadBefore = loadAverage();
  std::vector<Run> bareRuns;
  std::vector<Run> appRuns;
  for (int i = 0; i < warmup + runs; ++i) {
    const bool counted = i >= warmup;
    // Alternate which goes first, so neither always gets the warmer caches.
    for (int k = 0; k < 2; ++k) {
      const bool isApp = (k == 0) == (i % 2 == 1);
      Run run = runProbe(isApp ? app : bare);
      if (!run.ok) {
        std::cerr << (isApp ? app : bare) << " failed:\n" << run.output << '\n';
        return 1;
      }
      if (verbose) {
        std::cout << (counted ? "" : "(warm-up) ") << (isApp ? "app  " : "bare ") << run.output;
      }
      if (counted) (isApp ? appRuns : bareRuns).push_back(std::move(run));
    }
  }
  const std::string loadAfter = loadAverage();

  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* backend = std::getenv("QT_QUICK_BACKEND");
  std::printf(
      "Start-up to the first complete frame at %sx%s, %d runs each (+%d warm-up), "
      "alternating\n",
      appRuns[0].fields["width"].c_str(), appRuns[0].fields["height"].c_str(), runs, warmup);
  std::printf("platform %s, QT_QUICK_BACKEND=%s, renderer %s (bare: %s), start from %s\n", platform,
              backend ? backend : "(unset)", appRuns[0].fields["renderer"].c_str(),
              bareRuns[0].fields["renderer"].c_str(), appRuns[0].fields["start"].c_str());
  std::printf("load average before %s, after %s, %ld processors\n", loadBefore.c_str(),
              loadAfter.c_str(), sysconf(_SC_NPROCESSORS_ONLN));

  for (int p = 0; p < 2; ++p) {
    const std::vector<Run>& set = p == 0 ? bareRuns : appRuns;
    std::printf("%s (%s)\n", p == 0 ? "bare window" : "app", (p == 0 ? bare : app).c_str());
    printRow("first frame", column(set, "ms"), "ms");
    printRow("processor time by then", column(set, "cpu_ms"), "ms");
    printRow("peak memory", column(set, "peak_mib"), "MiB");
    printRow("  until main()", column(set, "main_ms"), "ms");
    printRow("  until application made", column(set, "app_ms"), "ms");
    printRow("  until window loaded", column(set, "loaded_ms"), "ms");
    std::vector<double> toFrame;
    for (const Run& run : set) toFrame.push_back(run.number("ms") - run.number("loaded_ms"));
    printRow("  loaded to first frame", toFrame, "ms");
    printRow("  frame index reported", column(set, "frame"), "");
  }
  std::printf(
      "app scene at that frame: items=%s repeaters=%s delegates=%s images=%s, "
      "check_ms median %.2f (included above)\n",
      appRuns[0].fields["items"].c_str(), appRuns[0].fields["repeaters"].c_str(),
      appRuns[0].fields["delegates"].c_str(), appRuns[0].fields["images"].c_str(),
      median(column(appRuns, "check_ms")));

  std::vector<double> ratios;
  std::vector<double> memoryDiffs;
  for (std::size_t i = 0; i < appRuns.size(); ++i) {
    ratios.push_back(appRuns[i].number("ms") / bareRuns[i].number("ms"));
    memoryDiffs.push_back(appRuns[i].number("peak_mib") - bareRuns[i].number("peak_mib"));
  }
  const double appMs = median(column(appRuns, "ms"));
  const double bareMs = median(column(bareRuns, "ms"));
  const double appMiB = median(column(appRuns, "peak_mib"));
  const double bareMiB = median(column(bareRuns, "peak_mib"));
  std::printf(
      "app / bare first frame: %.2fx (medians %.1f / %.1f ms, difference %+.1f ms); "
      "median of the pairs' ratios %.2fx\n",
      appMs / bareMs, appMs, bareMs, appMs - bareMs, median(ratios));
  const double appCpu = median(column(appRuns, "cpu_ms"));
  const double bareCpu = median(column(bareRuns, "cpu_ms"));
  std::printf("app / bare processor time: %.2fx (medians %.1f / %.1f ms, difference %+.1f ms)\n",
              appCpu / bareCpu, appCpu, bareCpu, appCpu - bareCpu);
  std::printf(
      "app - bare peak memory: %+.1f MiB (medians %.1f - %.1f MiB; %+.1f MB); "
      "median of the pairs' differences %+.1f MiB\n",
      appMiB - bareMiB, appMiB, bareMiB, (appMiB - bareMiB) * 1.048576, median(memoryDiffs));
  return 0;
}
