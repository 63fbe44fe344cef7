// The real app's start-up to its first complete frame at 1400x900: started as main() starts it
// (same AppRoot, same QML), with preferences of its own so it shows the default build. Prints
// the time from process start to the first frame in which every panel's content exists, and
// the peak memory by then, the same way bare_window_probe does for a bare window, and exits.
//
// "Every panel's content exists" is checked on the scene before each frame's sync:
// - every Repeater has made a delegate for each row of its model;
// - every panel model but the closed drawer's is drawn by such a Repeater (directly or
//   through a filter model);
// - every panel card named panel.<id> is there, and every Image has loaded.
// The line ends with what was counted, and the first frame is counted as frame=1.
//
// With STARTUP_PROBE_MODE=above-fold the figure is instead the first frame in which the panels
// that lie in sight in the complete frame are complete (with everything outside a panel card
// and the panels drawn without one), provided every panel is complete within the next 200 ms;
// otherwise the probe reports an error. The line then ends with mode=above-fold, all_ms (the
// complete frame), rest_ms (the time between the two), the panels in sight, and fold_frame, the
// number of the frame taken (under callgrind each frame's swap dumps the counts so far).
//
// With STARTUP_PROBE_KINDS set, it also lists the complete frame's items by class, most first.

#include <QAbstractProxyModel>
#include <QGuiApplication>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/app_root.h"
#include "app/process_heap.h"
#include "first_frame.h"
#include "models/keyed_list_model.h"
#include "models/row_filter_model.h"
#include "screen/page_driver.h"
#include "screen/panels.h"

namespace {

// The panels the frame draws outside a panel card, or not at all until opened.
bool hasCard(std::string_view id) {
  return id != "drawer" && id != "appbar" && id != "tools" && id != "artifacts";
}

struct SceneCount {
  int items = 0;
  int repeaters = 0;
  int delegates = 0;
  int images = 0;
  QStringList missing;       // what is not there yet
  QSet<QString> incomplete;  // the panels with something missing ("" outside a panel card)
  QSet<const QAbstractItemModel*> drawnModels;
  QHash<QByteArray, int> kinds;  // items by class, with STARTUP_PROBE_KINDS set

  void miss(const QString& panel, const QString& what) {
    missing << what;
    incomplete.insert(panel);
  }
};

constexpr double kRestWithinMs = 200;

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
  if (root->objectName() == objectName) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, objectName)) return found;
  }
  return nullptr;
}

const QAbstractItemModel* sourceOf(const QAbstractItemModel* model) {
  while (true) {
    const QAbstractItemModel* source = nullptr;
    if (auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
      source = proxy->sourceModel();
    } else if (auto* filter = qobject_cast<const drovank::RowFilterModel*>(model)) {
      source = filter->sourceModel();
    }
    if (!source) return model;
    model = source;
  }
}

// Whether any of the item is in sight: inside the window and inside every clipping item
// above it.
bool inSight(QQuickItem* item) {
  if (!item->isVisible()) return false;
  QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  shown &= QRectF(QPointF(0, 0), item->window()->size());
  for (QQuickItem* up = item->parentItem(); up && !shown.isEmpty(); up = up->parentItem()) {
    if (up->clip()) shown &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
  }
  return !shown.isEmpty();
}

void countScene(QQuickItem* item, SceneCount& count, QString panel = {}) {
  ++count.items;
  static const bool kinds = qEnvironmentVariableIsSet("STARTUP_PROBE_KINDS");
  if (kinds) ++count.kinds[item->metaObject()->className()];
  if (item->objectName().startsWith("panel.")) panel = item->objectName().mid(6);
  if (item->inherits("QQuickRepeater")) {
    ++count.repeaters;
    const int made = item->property("count").toInt();
    auto* model = qvariant_cast<QAbstractItemModel*>(item->property("model"));
    if (model) {
      if (model->rowCount() != made) {
        count.miss(panel, QString("repeater %1/%2 in %3")
                              .arg(made)
                              .arg(model->rowCount())
                              .arg(item->parentItem() ? item->parentItem()->objectName() : ""));
      }
      count.drawnModels.insert(sourceOf(model));
    }
    for (int i = 0; i < made; ++i) {
      QQuickItem* delegate = nullptr;
      QMetaObject::invokeMethod(item, "itemAt", Q_RETURN_ARG(QQuickItem*, delegate), Q_ARG(int, i));
      if (delegate) {
        ++count.delegates;
      } else {
        count.miss(panel, QString("delegate %1 of a repeater").arg(i));
      }
    }
  } else if (item->inherits("QQuickImage")) {
    ++count.images;
    // QQuickImageBase::Status: Null (no source) 0, Ready 1, Loading 2, Error 3.
    const int status = item->property("status").toInt();
    if (status == 2 || status == 3) {
      count.miss(panel, "image " + item->property("source").toString());
    }
  }
  for (QQuickItem* child : item->childItems()) countScene(child, count, panel);
}

}  // namespace

int main(int argc, char* argv[]) {
  const double mainMs = drovank::bench::msSinceProcessStart();
  // As main() starts the app.
  drovank::prepareProcessHeap();
  QGuiApplication app(argc, argv);
  const double appMs = drovank::bench::msSinceProcessStart();
  // Preferences of its own: the default build, whatever the user has saved.
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

  drovank::AppRootOptions options;
  options.deviceLocale = [] { return QLocale(QLocale::English); };
  options.windowSize = QSize(1400, 900);
  drovank::AppRoot root(options);
  if (!root.start()) {
    std::printf("first-frame: error the app did not start\n");
    return 1;
  }
  QQuickWindow& window = *root.window();
  const drovank::PageDriver page(root.page());

  const bool aboveFold = qgetenv("STARTUP_PROBE_MODE") == "above-fold";
  // Each check's incomplete panels, and at the complete check the panel cards in sight.
  std::vector<std::pair<int, QSet<QString>>> incompleteAt;
  QStringList inSightIds;
  QStringList firstMissing;  // at the first check that failed
  int checks = 0;
  double checkMs = 0;  // the checks run inside the frames and are part of the figure
  drovank::bench::FirstFrameWatch* watchPtr = nullptr;
  const auto ready = [&] {
    const double start = drovank::bench::msSinceProcessStart();
    SceneCount count;
    countScene(window.contentItem(), count);
    for (const drovank::screen::PanelDef& def : drovank::screen::panels()) {
      const QString id = QString::fromUtf8(def.id.data(), static_cast<qsizetype>(def.id.size()));
      if (def.id == "drawer") continue;
      const drovank::KeyedListModel* model = page.panel(id);
      if (model && model->rowCount() > 0 && !count.drawnModels.contains(model)) {
        count.miss(id, "rows of " + id);
      }
      if (hasCard(def.id) && !findItem(window.contentItem(), "panel." + id)) {
        count.miss(id, "card panel." + id);
      }
    }
    if (firstMissing.isEmpty()) firstMissing = count.missing;
    if (count.missing.isEmpty() && !count.kinds.isEmpty()) {
      std::vector<std::pair<int, QByteArray>> byCount;
      for (auto it = count.kinds.begin(); it != count.kinds.end(); ++it) {
        byCount.emplace_back(it.value(), it.key());
      }
      std::sort(byCount.rbegin(), byCount.rend());
      for (const auto& [made, kind] : byCount) std::fprintf(stderr, "%6d %s\n", made, kind.data());
    }
    if (aboveFold) {
      incompleteAt.emplace_back(watchPtr->checkNumber(), count.incomplete);
      if (count.missing.isEmpty()) {
        for (const drovank::screen::PanelDef& def : drovank::screen::panels()) {
          const QString id =
              QString::fromUtf8(def.id.data(), static_cast<qsizetype>(def.id.size()));
          QQuickItem* card = findItem(window.contentItem(), "panel." + id);
          if (card && inSight(card)) inSightIds << id;
        }
      }
    }
    ++checks;
    checkMs += drovank::bench::msSinceProcessStart() - start;
    watchPtr->setDetail(
        QString("items=%1 repeaters=%2 delegates=%3 images=%4 checks=%5 check_ms=%6")
            .arg(count.items)
            .arg(count.repeaters)
            .arg(count.delegates)
            .arg(count.images)
            .arg(checks)
            .arg(checkMs, 0, 'f', 2));
    return count.missing.isEmpty();
  };
  drovank::bench::FirstFrameWatch watch(window, ready);
  watchPtr = &watch;
  if (aboveFold) {
    watch.setHeadline([&](double& ms, QString& detail) {
      // The first check at which every panel in sight, every panel without a card and
      // everything outside the cards was complete.
      const auto needed = [&](const QString& id) {
        if (id.isEmpty() || inSightIds.contains(id)) return true;
        for (const drovank::screen::PanelDef& def : drovank::screen::panels()) {
          if (QString::fromUtf8(def.id.data(), static_cast<qsizetype>(def.id.size())) == id) {
            return !hasCard(def.id);
          }
        }
        return true;
      };
      double foldMs = -1;
      int foldFrame = 0;
      for (const auto& [check, incomplete] : incompleteAt) {
        if (std::none_of(incomplete.begin(), incomplete.end(), needed)) {
          foldMs = watch.swapMsOfCheck(check, &foldFrame);
          break;
        }
      }
      if (foldMs < 0) {
        detail = "the panels in sight were never complete before the whole page";
        return false;
      }
      const double restMs = ms - foldMs;
      detail = QString("mode=above-fold fold_frame=%4 all_ms=%1 rest_ms=%2 in_sight=%3")
                   .arg(ms, 0, 'f', 2)
                   .arg(restMs, 0, 'f', 2)
                   .arg(inSightIds.join(','))
                   .arg(foldFrame);
      if (restMs > kRestWithinMs) {
        detail = QString("the rest took over %1 ms: ").arg(kRestWithinMs) + detail;
        return false;
      }
      ms = foldMs;
      return true;
    });
  }
  watch.setMarks(mainMs, appMs, drovank::bench::msSinceProcessStart());
  const int status = QGuiApplication::exec();
  if (!firstMissing.isEmpty()) {
    std::fprintf(stderr, "missing at the first check: %s\n", qPrintable(firstMissing.join("; ")));
  }
  return status;
}
