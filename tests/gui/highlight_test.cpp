// The hover, press and key-focus highlight of the controls whose style draws it as a ripple (the
// menu button, a message bar's "×", the video page's back button, a dropdown and the entries of
// its list, a text menu's entries, the sub-stat editor's check boxes), in the real window under
// the software renderer: each stands on its own control, where that renderer drew the style's
// ripple at the window's corner, or nowhere.

#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/app_root.h"
#include "common/palette.h"
#include "gui_test_support.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::centreOf;
using drovank::testing::findItem;
using drovank::testing::sceneRect;

namespace {

// The box of the pixels that differ between two pictures of one size; empty where none does.
QRect changedBox(const QImage& before, const QImage& after) {
  QRect box;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The first pixel of `after` that differs from `before` outside `allowed`, described; empty
// where there is none.
QString changedOutside(const QImage& before, const QImage& after, const QRect& allowed) {
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (!allowed.contains(x, y) && before.pixel(x, y) != after.pixel(x, y)) {
        return QString("%1,%2 changed, outside %3,%4 %5x%6")
            .arg(x)
            .arg(y)
            .arg(allowed.x())
            .arg(allowed.y())
            .arg(allowed.width())
            .arg(allowed.height());
      }
    }
  }
  return {};
}

// The touch screen the rows hold a finger on.
QPointingDevice* finger() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return device;
}

}  // namespace

class HighlightTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  std::optional<QPoint> fingerDown_;

  QQuickWindow* window() { return root_->window(); }
  PageDriver page() { return PageDriver(root_->page()); }

  // The control a row lights, made to show and to answer the pointer's hover (offscreen, a
  // control follows hover only when told to); the item its highlight is centred on where the
  // style centres it (a tool button, a check box's box); for an entry of a dropdown's open
  // list, the list's entries, one of which gives the highlight up; for an entry of a text's
  // menu, the menu, where more may change (as the menu opens, the software renderer may leave
  // its texts drawn twice over until they are drawn again).
  struct Target {
    QQuickItem* control = nullptr;
    QQuickItem* centre = nullptr;
    QList<QQuickItem*> entries = {};
    QQuickItem* area = nullptr;
  };

  // The first dropdown wholly in sight.
  QQuickItem* dropdownInSight() {
    const QRectF shown(QPointF(), window()->size());
    const QList<QQuickItem*> found =
        testing::findItems(window()->contentItem(), [&](QQuickItem* item) {
          return item->objectName() == "dropdown" && item->isVisible() &&
                 shown.contains(sceneRect(item));
        });
    return found.value(0);
  }

  QObject* openedPopup(const char* name) { return testing::openedPopup(window(), name); }

  // The entry of an open list or menu that `wanted` picks, with all its entries.
  static Target entryOf(QObject* popup, const std::function<bool(QQuickItem*)>& wanted) {
    if (!popup || !QTest::qWaitFor([popup] { return popup->property("opened").toBool(); })) {
      return {};
    }
    const QList<QQuickItem*> entries = testing::findItems(
        popup->property("contentItem").value<QQuickItem*>(),
        [](QQuickItem* item) { return item->inherits("QQuickMenuItem") && item->isVisible(); });
    const auto entry = std::find_if(entries.begin(), entries.end(), wanted);
    Target found{.control = entry == entries.end() ? nullptr : *entry};
    found.entries = entries;
    return found;
  }

  static Target centred(QQuickItem* button) { return {.control = button, .centre = button}; }

  Target find(const QString& name) {
    if (name == "menuButton") return centred(findItem(window(), name));
    if (name == "dropdown") return {.control = dropdownInSight()};
    if (name == "messageBarClose") {
      emit page().messageRequested("Nothing to paste",
                                   QColor::fromRgb(materialColor("red", 500).value_or(0)));
      return centred(findItem(window(), name));
    }
    if (name == "videoBack") {
      page().act("openvideopage");
      QObject* video = openedPopup("videoPage");
      auto* feed = video ? video->property("feed").value<QObject*>() : nullptr;
      // Still, with nothing turning: the list has come, or failed to.
      if (!feed || !QTest::qWaitFor([feed] { return !feed->property("loading").toBool(); })) {
        return {};
      }
      return centred(findItem(window(), name));
    }
    if (name == "checkBox") {
      page().act("_showSimpleDialog2");
      if (!openedPopup("subStatEditor")) return {};
      QQuickItem* box = testing::findItems(window()->contentItem(), [](QQuickItem* item) {
                          return item->objectName().startsWith("check.") && item->isVisible();
                        }).value(0);
      return {.control = box,
              .centre = box ? box->property("indicator").value<QQuickItem*>() : nullptr};
    }
    if (name == "listEntry") {
      // The second entry of a dropdown's open list; the box hands its hover on to its entries.
      QQuickItem* box = dropdownInSight();
      if (!box) return {};
      box->setProperty("hoverEnabled", true);
      QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(box));
      auto* popup = box->property("popup").value<QObject*>();
      return entryOf(popup, [](QQuickItem* entry) { return entry->property("index") == 1; });
    }
    // "Select all" in the menu of a text in sight, opened by a right click.
    const QRectF shown(QPointF(), window()->size());
    QQuickItem* text =
        testing::findItems(window()->contentItem(), [&](QQuickItem* item) {
          return QByteArray(item->metaObject()->className()).startsWith("SelectableText") &&
                 item->isVisible() && shown.contains(sceneRect(item));
        }).value(0);
    if (!text) return {};
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, centreOf(text));
    auto* menu = text->property("menu").value<QObject*>();
    Target found =
        entryOf(menu, [](QQuickItem* entry) { return entry->objectName() == "selectAllItem"; });
    found.entries.clear();
    found.area = menu ? menu->property("background").value<QQuickItem*>() : nullptr;
    return found;
  }

  Target target(const QString& name) {
    const Target found = find(name);
    if (found.control) found.control->setProperty("hoverEnabled", true);
    return found;
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() { testing::clearSettings(); }
  void cleanup() {
    // A row may end with the button held, or a finger.
    if (root_) QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    if (root_ && fingerDown_) QTest::touchEvent(window(), finger()).release(0, *fingerDown_);
    fingerDown_.reset();
    root_.reset();
  }

  // A highlight lit by the pointer over the control, by a held press of the mouse or of a
  // finger, or by the keyboard's focus (where the control shows its ring then) changes pixels on
  // the control and none beside it (1 px allowed; for an entry of a dropdown's list, none beside
  // it and the entry that held the list's highlight before, so that a highlight spilling over its
  // neighbours shows; for a text menu's entry, none outside the menu); on a tool button it is
  // centred on the button, on a check box on its box.
  void aHighlightStandsOnItsControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("by");
    const QStringList ways{"hover", "press", "finger", "key"};
    const QList<std::pair<QString, QString>> controls{{"menu button", "menuButton"},
                                                      {"message bar's ×", "messageBarClose"},
                                                      {"video page's back", "videoBack"},
                                                      {"dropdown", "dropdown"}};
    for (const auto& [label, name] : controls) {
      for (const QString& by : ways) {
        QTest::newRow(qPrintable(label + ", " + by)) << name << by;
      }
    }
    for (const QString& by : ways) {
      QTest::newRow(qPrintable("sub-stat check box, " + by)) << "checkBox" << by;
    }
    QTest::newRow("list entry, hover") << "listEntry"
                                       << "hover";
    QTest::newRow("text menu entry, hover") << "menuEntry"
                                            << "hover";
  }
  void aHighlightStandsOnItsControl() {
    QFETCH(QString, control);
    QFETCH(QString, by);
    root_ = testing::startApp(testing::englishDesktop({1400, 1800}));
    const Target lit = target(control);
    QVERIFY2(lit.control && lit.control->isVisible(), qPrintable(control));
    const QRectF on = sceneRect(lit.control);

    testing::parkPointer(window());
    const QImage before = testing::settledGrab(window());
    // An entry takes the list's highlight from the one that holds it.
    QRectF mayChange = lit.area ? sceneRect(lit.area) : on;
    for (QQuickItem* entry : lit.entries) {
      if (entry->property("highlighted").toBool()) mayChange |= sceneRect(entry);
    }
    const QPoint middle = on.center().toPoint();
    if (by == "hover") {
      QTest::mouseMove(window(), middle);
    } else if (by == "press") {
      QTest::mouseMove(window(), middle);
      QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, middle);
    } else if (by == "finger") {
      QTest::touchEvent(window(), finger()).press(0, middle);
      fingerDown_ = middle;
    } else {
      lit.control->forceActiveFocus(Qt::TabFocusReason);
    }
    const QImage after = testing::settledGrab(window());

    const QRect allowed = mayChange.toAlignedRect().adjusted(-1, -1, 1, 1);
    const QString outside = changedOutside(before, after, allowed);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    const QRect changed = changedBox(before, after) & on.toAlignedRect();
    QVERIFY2(!changed.isEmpty(), "nothing shows on the control");
    if (lit.centre) {
      const QPointF off = QRectF(changed).center() - sceneRect(lit.centre).center();
      QVERIFY2(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2,
               qPrintable(QString("the changed pixels are centred %1,%2 off where they belong")
                              .arg(off.x())
                              .arg(off.y())));
    }
  }
};

QTEST_MAIN(HighlightTest)
#include "highlight_test.moc"
