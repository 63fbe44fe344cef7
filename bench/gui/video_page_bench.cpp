// The video page with long lists from a loopback service (in a thread of its own, so its work
// is not the app's). Each iteration opens the page in the real window, rendered offscreen with
// the software renderer, and closes it again.
//
// BM_OpenAndScrollToEnd/0: 2,000 videos, each with a 320×180 thumbnail of its own address.
// BM_OpenAndScrollToEnd/1: 200 videos whose thumbnails are 20 MB each (a picture's header, then
//   filler): the app reads a thumbnail only so far, and memory stays bounded.
// Both scroll the page to its end one view height per 16 ms, as a player dragging the scroll
// bar down would. Figures:
//   max_gap_ms    the longest gap between two ticks of a 0 ms timer, from the opening to the
//                 end: the longest the window did not answer (target: under 100); of which
//   open_gap_ms   the longest while opening and
//   scroll_gap_ms the longest while scrolling
//   open_ms       from the opening to the first row of cards on screen
//   scroll_ms     from there to the last row on screen at the end of the list
//   rss_start_mb  resident memory before the first opening (the app after start-up, and
//                 whatever an earlier benchmark of this run left)
//   rss_growth_mb the peak of resident memory over rss_start_mb (target: at most 50)
//   rows_made     the rows of cards alive at the end (in view, in the cache and kept for reuse)
// BM_OpenListOfEmptyElements: a 4 MiB list of 233,000 elements with empty attributes, each
//   printed as a console line: max_gap_ms from the opening until the list is read and the
//   first row is on screen (target: under 100), and open_ms.
// Run it with QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software (set by default) and the
// console sent to a file (2>file); pinned to one core (taskset -c 3 video_page_bench) the
// figures are the steadier ones.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "app/app_root.h"
#include "app/process_heap.h"
#include "canned_http_server.h"
#include "exchange/content_settings.h"
#include "screen/page_driver.h"
#include "thumbnail.h"
#include "window_app.h"

namespace {

using drovank::http::Answer;
using drovank::http::Request;

constexpr int kVideos = 2000;
constexpr int kDistinctImages = 16;
constexpr int kHeavyVideos = 200;
constexpr qint64 kHeavyThumbnailBytes = 20'000'000;
constexpr int kEmptyElements = 233'000;

// The lists the service gives, one at a time.
enum Catalogue { kThumbnails = 0, kHeavyThumbnails = 1, kEmptyElementList = 2 };

drovank::AppRoot* gRoot = nullptr;

double residentMegabytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// `count` videos of every kind of card, each thumbnail at an address of its own under `folder`
// (so each is loaded and decoded on its own, as different videos' would be).
QByteArray videoList(const QString& address, int count, const QString& folder) {
  QJsonArray data;
  for (int i = 0; i < count; ++i) {
    QJsonObject attributes{
        {"title", QString("Video %1: a rotation explained, step by step").arg(i)},
        {"user", QString("User %1").arg(i % 37)},
        {"videolink", QString("https://v.example/%1").arg(i)},
        {"videoimagelink", QString("%1/%2/%3.png").arg(address, folder).arg(i)}};
    if (i % 3 != 1) attributes["dbuildlink"] = QString("https://b.example/build.html?id=%1").arg(i);
    if (i % 2 == 0) {
      attributes["description"] =
          QString("Build notes for video %1: weapon, artifacts and the party around it.").arg(i);
    }
    data.append(QJsonObject{{"id", i + 1}, {"attributes", attributes}});
  }
  return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

// Elements whose attributes are all absent: the most elements a list within its size limit
// holds.
QByteArray emptyElementList() {
  QByteArray list = R"({"data":[)";
  for (int i = 0; i < kEmptyElements; ++i)
    list += i ? R"(,{"attributes":{}})" : R"({"attributes":{}})";
  return list + "]}";
}

// The loopback service in a thread of its own.
class ServiceThread {
 public:
  ServiceThread() {
    for (int n = 0; n < kDistinctImages; ++n) {
      images_.push_back(drovank::http::thumbnailPng(
          QSize(320, 180), QColor::fromHsv(n * 360 / kDistinctImages, 180, 200),
          QString("A rotation explained, part %1").arg(n + 1), QString("video %1").arg(n + 1)));
    }
    server_ = std::make_unique<drovank::http::CannedServer>();
    thread_.start();
    server_->moveToThread(&thread_);
    bool listening = false;
    QMetaObject::invokeMethod(
        server_.get(), [&] { listening = server_->listen(); }, Qt::BlockingQueuedConnection);
    if (!listening) qFatal("the loopback service cannot listen");
    lists_[kThumbnails] = videoList(server_->address(), kVideos, "thumbnails");
    lists_[kHeavyThumbnails] = videoList(server_->address(), kHeavyVideos, "heavy");
    lists_[kEmptyElementList] = emptyElementList();
    // Read-only from here on but for the catalogue: the handler runs in the service's thread.
    server_->setHandler([this](const Request& request) {
      if (request.path() == "/api/d-videos") return Answer::json(200, lists_[catalogue_.load()]);
      const QByteArray name = request.path().mid(request.path().lastIndexOf('/') + 1);
      const QByteArray& image = images_[name.toInt() % kDistinctImages];
      if (request.path().startsWith("/heavy/")) {
        return Answer::reply(200, "image/png", image)
            .withFiller(kHeavyThumbnailBytes - image.size());
      }
      return Answer::reply(200, "image/png", image);
    });
  }
  ~ServiceThread() {
    // Deleted in its own thread, before that thread ends.
    server_.release()->deleteLater();
    thread_.quit();
    thread_.wait();
  }
  QString address() const { return server_ ? server_->address() : QString(); }
  void serve(Catalogue catalogue) { catalogue_ = catalogue; }

 private:
  std::vector<QByteArray> images_;
  QByteArray lists_[3];
  std::atomic<int> catalogue_ = kThumbnails;
  QThread thread_;
  std::unique_ptr<drovank::http::CannedServer> server_;
};

ServiceThread* gService = nullptr;

QObject* videoPage() {
  return gRoot->window()->findChild<QObject*>("videoPage");
}

// The row of the grid at `row` (a negative row counts from the end) when it is made and inside
// the body's view, else null.
QQuickItem* rowInView(QQuickItem* body, int row) {
  if (!body) return nullptr;
  const int rows = body->property("count").toInt();
  QQuickItem* item = nullptr;
  QMetaObject::invokeMethod(body, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                            Q_ARG(int, row < 0 ? rows + row : row));
  if (!item || !item->isVisible()) return nullptr;
  const QRectF shown = item->mapRectToItem(body, QRectF(0, 0, item->width(), item->height()));
  return shown.bottom() > 0 && shown.top() < body->height() ? item : nullptr;
}

// Opens the video page and waits for its first row of cards on screen: the list's body, or
// null when none came within a minute of `clock`.
QQuickItem* openPage(const QElapsedTimer& clock) {
  drovank::PageDriver(gRoot->page()).act(QStringLiteral("openvideopage"));
  const qint64 until = clock.elapsed() + 60000;
  while (clock.elapsed() < until) {
    QQuickItem* body = videoPage() ? videoPage()->findChild<QQuickItem*>("videoBody") : nullptr;
    if (rowInView(body, 0)) return body;
    drovank::bench::processEvents(5);
  }
  return nullptr;
}

void closePage(const QElapsedTimer& clock) {
  QMetaObject::invokeMethod(videoPage(), "close");
  const qint64 until = clock.elapsed() + 10000;
  while (videoPage() && clock.elapsed() < until) {
    drovank::bench::processEvents(5);
  }
}

void BM_OpenAndScrollToEnd(benchmark::State& bench) {
  gService->serve(static_cast<Catalogue>(bench.range(0)));
  const double rssStart = residentMegabytes();
  double gaps[2] = {0, 0};  // opening, scrolling
  int phase = 0;
  double rssPeak = rssStart;
  std::vector<double> opens;
  std::vector<double> scrolls;
  int rowsMade = 0;
  for (auto _ : bench) {
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 lastSample = 0;
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      gaps[phase] = std::max(gaps[phase], static_cast<double>(now - lastTick) / 1e6);
      lastTick = now;
      if (now - lastSample > 10'000'000) {
        rssPeak = std::max(rssPeak, residentMegabytes());
        lastSample = now;
      }
    });
    ticks.start();

    phase = 0;
    QQuickItem* body = openPage(clock);
    const qint64 opened = clock.nsecsElapsed();
    if (!body) {
      bench.SkipWithError("no card came");
      break;
    }
    // Scroll one view height per 16 ms until the last row is on screen.
    phase = 1;
    QTimer scroller;
    scroller.setInterval(16);
    QObject::connect(&scroller, &QTimer::timeout, [&] {
      const qreal end = body->property("contentHeight").toReal() - body->height() +
                        body->property("originY").toReal();
      const qreal y = body->property("contentY").toReal();
      body->setProperty("contentY", std::min(end, y + body->height()));
    });
    scroller.start();
    while (!rowInView(body, -1) && clock.elapsed() < 120000) {
      drovank::bench::processEvents(5);
    }
    scroller.stop();
    const qint64 scrolled = clock.nsecsElapsed();
    if (!rowInView(body, -1)) {
      bench.SkipWithError("the end of the list was not reached");
      break;
    }
    ticks.stop();
    rowsMade =
        static_cast<int>(body->property("contentItem").value<QQuickItem*>()->childItems().size());
    opens.push_back(static_cast<double>(opened) / 1e6);
    scrolls.push_back(static_cast<double>(scrolled - opened) / 1e6);
    bench.SetIterationTime(static_cast<double>(scrolled) / 1e9);

    closePage(clock);
  }
  const auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
  };
  bench.counters["max_gap_ms"] = std::max(gaps[0], gaps[1]);
  bench.counters["open_gap_ms"] = gaps[0];
  bench.counters["scroll_gap_ms"] = gaps[1];
  bench.counters["open_ms"] = median(opens);
  bench.counters["scroll_ms"] = median(scrolls);
  bench.counters["rss_start_mb"] = rssStart;
  bench.counters["rss_growth_mb"] = rssPeak - rssStart;
  bench.counters["rows_made"] = rowsMade;
}

// The longest gap between two ticks of a 0 ms timer from the opening of the page until its
// first row is on screen.
void BM_OpenListOfEmptyElements(benchmark::State& bench) {
  gService->serve(kEmptyElementList);
  double gap = 0;
  std::vector<double> opens;
  for (auto _ : bench) {
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      gap = std::max(gap, static_cast<double>(now - lastTick) / 1e6);
      lastTick = now;
    });
    ticks.start();
    const QQuickItem* body = openPage(clock);
    ticks.stop();
    if (!body) {
      bench.SkipWithError("no card came");
      break;
    }
    opens.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    bench.SetIterationTime(opens.back() / 1e3);
    closePage(clock);
  }
  std::sort(opens.begin(), opens.end());
  bench.counters["max_gap_ms"] = gap;
  bench.counters["open_ms"] = opens.empty() ? 0.0 : opens[opens.size() / 2];
}

int iterations() {
  const int asked = qEnvironmentVariableIntValue("DROVANK_BENCH_ITERATIONS");
  return asked > 0 ? asked : 3;
}

BENCHMARK(BM_OpenAndScrollToEnd)
    ->Arg(kThumbnails)
    ->Arg(kHeavyThumbnails)
    ->UseManualTime()
    ->Iterations(iterations())
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListOfEmptyElements)
    ->UseManualTime()
    ->Iterations(iterations())
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  drovank::prepareProcessHeap();  // as main() starts the app
  drovank::bench::useOffscreenSoftwareRendering();
  QGuiApplication app(argc, argv);
  ServiceThread service;
  gService = &service;
  qputenv(drovank::kContentServiceEnv, service.address().toUtf8());
  drovank::bench::WindowApp window;
  gRoot = &window.root();
  return drovank::bench::runBenchmarks(argc, argv);
}
