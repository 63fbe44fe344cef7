// The hover, press and key-focus highlight of the controls whose style draws it as a ripple (the
// menu button, a message bar's "×", the video page's back button, a dropdown and the entries of
// its list, a text menu's entries, the sub-stat editor's check boxes, and in Qt Quick's own file
// dialog its Up button, path crumbs, buttons, Filter and file rows), in the real window under the
// software renderer: each stands on its own control, where that renderer drew the style's ripple at
// the window's corner, or nowhere.

#include <QQmlProperty>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/app_root.h"
#include "common/palette.h"
#include "gui_test_support.h"
#include "items/attached_object.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::centreOf;
using drovank::testing::findItem;
using drovank::testing::sceneRect;

namespace {

// The box of the pixels in `within` that differ between two pictures of one size; empty where
// none does.
QRect changedBox(const QImage& before, const QImage& after, QRect within) {
  within &= before.rect();
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The first pixel of `after` that differs from `before` outside `allowed`, described; empty
// where there is none.
QString changedOutside(const QImage& before, const QImage& after, const QRegion& allowed) {
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (!allowed.contains(QPoint(x, y)) && before.pixel(x, y) != after.pixel(x, y)) {
        QStringList boxes;
        for (const QRect& box : allowed) {
          boxes << QString("%1,%2 %3x%4")
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height());
        }
        return QString("%1,%2 changed, outside %3").arg(x).arg(y).arg(boxes.join(" + "));
      }
    }
  }
  return {};
}

// The whole pixels an item covers, and 1 px around them, where its edges may blend.
QRegion spread(const QRectF& item) {
  return item.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The rings that show on `root` or under it: unfilled rectangles with a border (the frame the
// keyboard's focus draws on a control, apart from its highlight).
QList<QQuickItem*> shownRings(QQuickItem* root) {
  return testing::findItems(root, [](QQuickItem* item) {
    if (!item->inherits("QQuickRectangle") || !item->isVisible()) return false;
    const auto* border = item->property("border").value<QObject*>();
    return item->property("color").value<QColor>().alpha() == 0 && border &&
           border->property("width").toReal() > 0;
  });
}

// The whole pixels inside a ring, clear of its border and its rounded corners.
QRect insideRing(const QQuickItem* ring) {
  const qreal border = ring->property("border").value<QObject*>()->property("width").toReal();
  const qreal in = border + ring->property("radius").toReal() * (1 - M_SQRT1_2) + 1;
  const QRectF inner = sceneRect(ring).adjusted(in, in, -in, -in);
  return QRect(QPoint(std::ceil(inner.left()), std::ceil(inner.top())),
               QPoint(std::floor(inner.right()) - 1, std::floor(inner.bottom()) - 1));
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
  QTemporaryDir folder_;

  QQuickWindow* window() { return root_->window(); }
  PageDriver page() { return PageDriver(root_->page()); }

  // The control a row lights, made to show and to answer the pointer's hover (offscreen, a
  // control follows hover only when told to); the item its highlight is centred on where the
  // style centres it (a tool button, a check box's box); for an entry of a dropdown's open list
  // or of a text's menu, the list or menu and its entries, one of which may give the highlight
  // up.
  struct Target {
    QQuickItem* control = nullptr;
    QQuickItem* centre = nullptr;
    QList<QQuickItem*> entries = {};
    QObject* list = nullptr;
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
    found.list = popup;
    return found;
  }

  static Target centred(QQuickItem* button) { return {.control = button, .centre = button}; }

  // Qt Quick's own pick dialog, opened by "Import Data" on a folder holding one record, once
  // its list shows that folder: the attached object that reaches its items.
  QObject* importDialogOpen() {
    const QString file = folder_.filePath("build.txt");
    if (QFile record(file); !record.open(QIODevice::WriteOnly)) return nullptr;
    page().act("importbuildfile");
    auto* dialog = window()->findChild<QObject*>("importDialog");
    if (!dialog || !QTest::qWaitFor([dialog] { return dialog->property("visible").toBool(); })) {
      return nullptr;
    }
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder_.path()));
    // The list fills asynchronously.
    const bool filled = QTest::qWaitFor([&] {
      QQuickItem* row = findItem(window(), "fileDialogDelegate0");
      return row && row->property("fileUrl").toUrl() == QUrl::fromLocalFile(file);
    });
    for (QObject* shown : window()->findChildren<QObject*>()) {
      if (filled && shown->inherits("QQuickFileDialogImpl") &&
          shown->property("visible").toBool()) {
        return attachedOf(shown, "QQuickFileDialogImplAttached");
      }
    }
    return nullptr;
  }

  static QQuickItem* itemOf(const QObject* object, const char* property) {
    return object ? object->property(property).value<QQuickItem*>() : nullptr;
  }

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
    if (name == "upButton") {
      return centred(itemOf(itemOf(importDialogOpen(), "breadcrumbBar"), "upButton"));
    }
    if (name == "filter") return {.control = itemOf(importDialogOpen(), "nameFiltersComboBox")};
    if (name == "fileRow") {
      return {.control = importDialogOpen() ? findItem(window(), "fileDialogDelegate0") : nullptr};
    }
    if (name == "cancelButton" || name == "crumb") {
      // "Cancel", or the crumb of the folder shown (the last, made as the folder changed).
      const QObject* dialog = importDialogOpen();
      const QList<QQuickItem*> buttons = testing::findItems(
          itemOf(dialog, name == "crumb" ? "breadcrumbBar" : "buttonBox"), [](QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && item->isVisible();
          });
      if (name == "crumb") return {.control = buttons.value(buttons.size() - 1)};
      const auto cancel = std::find_if(buttons.begin(), buttons.end(), [](QQuickItem* button) {
        return button->property("text") == "Cancel";
      });
      return {.control = cancel == buttons.end() ? nullptr : *cancel};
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
    if (name == "listEntry" || name == "lastListEntry") {
      // The second entry of a dropdown's list opened by a click (the box hands its hover on to
      // its entries), or the last of a list opened without the pointer, where the entry the list
      // opens on holds the highlight each time it opens and the last has never been lit.
      QQuickItem* box = dropdownInSight();
      if (!box) return {};
      box->setProperty("hoverEnabled", true);
      auto* popup = box->property("popup").value<QObject*>();
      if (name == "listEntry") {
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(box));
        return entryOf(popup, [](QQuickItem* entry) { return entry->property("index") == 1; });
      }
      QMetaObject::invokeMethod(popup, "open");
      const int last = box->property("count").toInt() - 1;
      return entryOf(popup, [last](QQuickItem* entry) { return entry->property("index") == last; });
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
    return entryOf(menu, [](QQuickItem* entry) { return entry->objectName() == "selectAllItem"; });
  }

  Target target(const QString& name) {
    const Target found = find(name);
    if (found.control) found.control->setProperty("hoverEnabled", true);
    return found;
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() {
    testing::clearSettings();
    testing::failOnWarnings();
  }
  void cleanup() {
    // A row may end with the button held, or a finger.
    if (root_) QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    if (root_ && fingerDown_) QTest::touchEvent(window(), finger()).release(0, *fingerDown_);
    fingerDown_.reset();
    root_.reset();
  }

  // A highlight lit by the pointer over the control, by a held press of the mouse or of a
  // finger, by the keyboard's focus (inside the ring the control shows then, which alone would
  // change its pixels), or for a list's entry lit while its list is closed, as the list opens,
  // changes pixels on the control and none beside it (1 px allowed; for an entry of a dropdown's
  // list or of a text's menu, none beside it and the entry that held the highlight before, so
  // that a highlight spilling over its neighbours shows); on a tool button it is centred on the
  // button, on a check box on its box. Each control has a ripple of the style's to take over.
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
    const QList<std::pair<QString, QString>> fileDialogControls{
        {"file dialog's Cancel", "cancelButton"},
        {"file dialog's Up", "upButton"},
        {"file dialog's file row", "fileRow"}};
    for (const auto& [label, name] : fileDialogControls) {
      for (const char* by : {"hover", "press"}) {
        QTest::newRow(qPrintable(label + ", " + by)) << name << by;
      }
    }
    QTest::newRow("file dialog's path crumb, hover") << "crumb"
                                                     << "hover";
    QTest::newRow("file dialog's Filter, hover") << "filter"
                                                 << "hover";
    QTest::newRow("list entry, hover") << "listEntry"
                                       << "hover";
    QTest::newRow("list entry, lit before its list shows") << "lastListEntry"
                                                           << "lit hidden";
    QTest::newRow("text menu entry, hover") << "menuEntry"
                                            << "hover";
  }
  void aHighlightStandsOnItsControl() {
    QFETCH(QString, control);
    QFETCH(QString, by);
    QTest::failOnWarning(QRegularExpression("HighlightFace:"));
    root_ = testing::startApp(testing::englishDesktop({1400, 1800}));
    const Target lit = target(control);
    QVERIFY2(lit.control && lit.control->isVisible(), qPrintable(control));
    const QRectF on = sceneRect(lit.control);

    testing::parkPointer(window());
    const QImage before = testing::settledGrab(window());
    // An entry takes the list's highlight from the one that holds it. As a list or menu opens,
    // the software renderer may leave its texts drawn twice over (darker) until they are drawn
    // again: the other entries' texts may change, nothing else of theirs.
    QRegion mayChange = spread(on);
    for (QQuickItem* entry : lit.entries) {
      if (entry->property("highlighted").toBool()) {
        mayChange |= spread(sceneRect(entry));
      } else if (auto* text = entry->property("contentItem").value<QQuickItem*>()) {
        mayChange |= spread(sceneRect(text));
      }
    }
    const QList<QQuickItem*> ringsBefore = shownRings(lit.control);
    const QPoint middle = on.center().toPoint();
    if (by == "hover") {
      QTest::mouseMove(window(), middle);
    } else if (by == "press") {
      QTest::mouseMove(window(), middle);
      QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, middle);
    } else if (by == "finger") {
      QTest::touchEvent(window(), finger()).press(0, middle);
      fingerDown_ = middle;
    } else if (by == "key") {
      lit.control->forceActiveFocus(Qt::TabFocusReason);
    } else {
      // Lit while its list is closed, as the list's keys may leave it, and shown as the list
      // opens again.
      QMetaObject::invokeMethod(lit.list, "close");
      QTRY_VERIFY(!lit.list->property("visible").toBool());
      QVERIFY(QQmlProperty::write(lit.control, "highlighted", true));
      QMetaObject::invokeMethod(lit.list, "open");
      QTRY_VERIFY(lit.list->property("opened").toBool());
    }
    const QImage after = testing::settledGrab(window());

    const QString outside = changedOutside(before, after, mayChange);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    // Where the keyboard's focus draws a ring too, the highlight is looked for inside it: the
    // ring alone would change the control's pixels, centred on it.
    QRect lookIn = on.toAlignedRect();
    for (QQuickItem* ring : shownRings(lit.control)) {
      if (!ringsBefore.contains(ring)) lookIn &= insideRing(ring);
    }
    const QRect changed = changedBox(before, after, lookIn);
    QVERIFY2(!changed.isEmpty(), "nothing shows on the control");
    if (lit.centre) {
      const QPointF off = QRectF(changed).center() - sceneRect(lit.centre).center();
      QVERIFY2(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2,
               qPrintable(QString("the changed pixels are centred %1,%2 off where they belong")
                              .arg(off.x())
                              .arg(off.y())));
    }
  }

  // A control that declares a highlight where the style draws no ripple to take over (as a
  // later Qt might) says so on the console, naming the control, once however often it lights.
  void aControlWithNoRippleSaysSoOnce() {
    root_ = testing::startApp(testing::englishDesktop({800, 900}));
    QQmlComponent component(root_->engine());
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls.Material
        import Drovank
        Button {
            id: plain
            objectName: "plainButton"
            background: Rectangle {}
            HighlightFace {
                control: plain
                pressed: plain.pressed
            }
        })",
                      QUrl());
    std::unique_ptr<QQuickItem> button(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(button, qPrintable(component.errorString()));
    const QRegularExpression said("HighlightFace: no ripple .* on \"plainButton\"$");
    QTest::ignoreMessage(QtWarningMsg, said);
    QTest::failOnWarning(said);
    button->setParentItem(window()->contentItem());
    button->setZ(1);
    testing::drawNextFrame(window());
    // Pressed twice: lit twice.
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(button.get()));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(button.get()));
  }

  // The open list of the file dialog's Filter draws its background: the dropdown's arrow, which
  // the list covers, does not show through it.
  void theFileDialogsFilterListHasItsBackground() {
    root_ = testing::startApp(testing::englishDesktop({1400, 1800}));
    QQuickItem* filter = itemOf(importDialogOpen(), "nameFiltersComboBox");
    QVERIFY(filter);
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(filter));
    auto* list = filter->property("popup").value<QObject*>();
    QTRY_VERIFY(list->property("opened").toBool());
    testing::parkPointer(window());
    const QImage shown = testing::settledGrab(window());

    const QRect arrow = sceneRect(itemOf(filter, "indicator")).toAlignedRect();
    QVERIFY(sceneRect(itemOf(list, "background")).contains(arrow));
    const QRgb covered = shown.pixel(arrow.topLeft());
    for (int y = arrow.top(); y <= arrow.bottom(); ++y) {
      for (int x = arrow.left(); x <= arrow.right(); ++x) {
        QVERIFY2(shown.pixel(x, y) == covered,
                 qPrintable(QString("the arrow shows through the list at %1,%2").arg(x).arg(y)));
      }
    }
  }
};

QTEST_MAIN(HighlightTest)
#include "highlight_test.moc"
