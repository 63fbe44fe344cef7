// The keyboard's mark on the controls that open something over the page (the equipment's
// cards, a dropdown, the floating analysis button, the menu button, the tool buttons and the
// drawer's video entry): when what a control opened closes and hands the focus back, the control
// shows its mark if a key closed it and not if the mouse did, however it was opened. The
// analysis opened from the keyboard marks its option at once; the drawer and a message bar's
// "×" hand the focus over marked as the press that opened or closed them says.

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QtTest>
#include <memory>

#include "app/app_root.h"
#include "canned_http_server.h"
#include "exchange/content_settings.h"
#include "gui_test_support.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::centreOf;
using drovank::testing::findItem;
using drovank::testing::sceneRect;

namespace {

// How a control draws its mark.
enum class Mark {
  Ring,        // an item of its own, named "focusRing" (a FocusFrame)
  CardBorder,  // the card's own border, wider
  RowBorder,   // a drawer entry's background border
};

// How the mouse closes what a control opened.
enum class MouseClose {
  Outside,      // a press on the dim beside the dialog or drawer
  CurrentItem,  // a click on the list's current item
  BackButton,   // a click on the video page's back button
  Cancel,       // a click on a file dialog's Cancel button
};

// A control that opens something, by the object name of the row that holds it and, where the
// control is an item inside that row, the control's own name.
struct Opener {
  const char* name;
  const char* row;
  const char* control;
  Mark mark;
  QList<Qt::Key> closingKeys;
  MouseClose mouseClose;
};

const Opener kOpeners[] = {
    {"weapon card",
     "card.equipment.weapon",
     nullptr,
     Mark::CardBorder,
     {Qt::Key_Escape, Qt::Key_Return},
     MouseClose::Outside},
    {"set card",
     "card.equipment.setA",
     nullptr,
     Mark::CardBorder,
     {Qt::Key_Escape},
     MouseClose::Outside},
    {"sub-stat card",
     "card.artifacts.flower.substats",
     nullptr,
     Mark::CardBorder,
     {Qt::Key_Escape},
     MouseClose::Outside},
    {"dropdown",
     "dropdown.artifacts.sands.mainstat",
     "dropdown",
     Mark::Ring,
     {Qt::Key_Escape, Qt::Key_Return},
     MouseClose::CurrentItem},
    {"analysis",
     "analysisButton",
     nullptr,
     Mark::Ring,
     {Qt::Key_Escape, Qt::Key_Return},
     MouseClose::Outside},
    {"menu", "menuButton", nullptr, Mark::Ring, {Qt::Key_Escape}, MouseClose::Outside},
    {"import", "tools.import", nullptr, Mark::Ring, {Qt::Key_Escape}, MouseClose::Cancel},
    {"export", "tools.export", nullptr, Mark::Ring, {Qt::Key_Escape}, MouseClose::Cancel},
    {"share", "tools.share", nullptr, Mark::Ring, {Qt::Key_Escape}, MouseClose::Outside},
    {"video entry",
     "drawer.video",
     "drawerEntry",
     Mark::RowBorder,
     {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter},
     MouseClose::BackButton},
};

const Opener* openerNamed(const QString& name) {
  for (const Opener& opener : kOpeners) {
    if (name == QLatin1String(opener.name)) return &opener;
  }
  return nullptr;
}

QString keyName(Qt::Key key) {
  return QKeySequence(key).toString();
}

}  // namespace

class FocusReturnTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  std::unique_ptr<http::CannedServer> server_;

  QQuickWindow* window() { return root_->window(); }
  PageDriver page() { return testing::pageOf(*root_); }

  // The control, made ready to open what it opens: the video entry in a Chinese page's drawer,
  // with the video list and the upload answered by the loopback server.
  QQuickItem* control(const Opener& opener) {
    if (QLatin1String(opener.row) == "drawer.video") {
      page().setlanguage("zh-Hans");
      QObject* drawer = testing::openDrawer(window());
      if (!drawer) return nullptr;
      QMetaObject::invokeMethod(findItem(window(), "drawerList"), "positionViewAtEnd");
      if (!QTest::qWaitFor([&] { return findItem(window(), opener.row); })) return nullptr;
    }
    QQuickItem* row = findItem(window(), opener.row);
    return opener.control ? findItem(row, opener.control) : row;
  }

  // Whether the control's mark shows.
  static bool marked(QQuickItem* control, Mark mark) {
    switch (mark) {
      case Mark::Ring: {
        const QQuickItem* ring = findItem(control, "focusRing");
        return ring && ring->isVisible();
      }
      case Mark::CardBorder:
        return QQmlProperty::read(control, "border.width").toReal() > 1;
      case Mark::RowBorder:
        return QQmlProperty::read(control->property("background").value<QQuickItem*>(),
                                  "border.width")
                   .toReal() > 0;
    }
    return false;
  }

  // Closes `popup` with the mouse, as the opener's row says.
  void closeByMouse(const Opener& opener, QObject* popup) {
    switch (opener.mouseClose) {
      case MouseClose::Outside:
        // A corner of the window that the popup leaves to its dim.
        QVERIFY2(testing::clickBesidePopup(window(), popup), "the popup covers the window");
        return;
      case MouseClose::CurrentItem: {
        auto* list = popup->property("contentItem").value<QQuickItem*>();
        QVERIFY(list);
        auto* current = list->property("currentItem").value<QQuickItem*>();
        QVERIFY(current);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(current));
        return;
      }
      case MouseClose::BackButton:
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                          centreOf(findItem(window(), "videoBack")));
        return;
      case MouseClose::Cancel: {
        auto* shown = popup->property("contentItem").value<QQuickItem*>()->parentItem();
        const QList<QQuickItem*> cancel = testing::findItems(shown, [](QQuickItem* item) {
          return item->inherits("QQuickAbstractButton") && item->isVisible() &&
                 item->property("text") == "Cancel";
        });
        QCOMPARE(cancel.size(), 1);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(cancel.first()));
        return;
      }
    }
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() {
    testing::clearSettings();
    server_ = std::make_unique<http::CannedServer>();
    QVERIFY(server_->listen());
    server_->setAnswer("/api/dbuilds/", http::Answer::json(200, R"({"data":{"id":42}})"));
    server_->setAnswer("/api/d-videos", http::Answer::json(200, R"({"data":[]})"));
    qputenv(kContentServiceEnv, server_->address().toUtf8());
    qputenv(kContentTokenEnv, QByteArray("0123456789abcdef").repeated(16));
    // Tall enough that every control here is in sight.
    root_ = testing::startApp(testing::englishDesktop({1400, 2400}));
  }
  void cleanup() {
    root_.reset();
    server_.reset();
  }

  // Every control, opened by a key or by the mouse, closed by each key that closes what it
  // opened or by the mouse.
  void theMarkShowsWhenAKeyClosed_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("openedByKey");
    QTest::addColumn<int>("closingKey");  // 0: the mouse
    for (const Opener& opener : kOpeners) {
      for (const bool byKey : {true, false}) {
        QList<int> closings{0};
        for (Qt::Key key : opener.closingKeys) closings << key;
        for (int key : closings) {
          const QString row =
              QString("%1, opened by %2, closed by %3")
                  .arg(opener.name, byKey ? "key" : "mouse", key ? keyName(Qt::Key(key)) : "mouse");
          QTest::newRow(qPrintable(row)) << QString(opener.name) << byKey << key;
        }
      }
    }
  }
  void theMarkShowsWhenAKeyClosed() {
    QFETCH(QString, opener);
    QFETCH(bool, openedByKey);
    QFETCH(int, closingKey);
    const Opener& o = *openerNamed(opener);
    QQuickItem* item = control(o);
    QVERIFY(item && item->isVisible());
    const QList<QObject*> before = testing::openPopups(window(), item);

    if (openedByKey) {
      item->forceActiveFocus(Qt::TabFocusReason);
      QTest::keyClick(window(), Qt::Key_Space);
    } else {
      QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(item));
    }
    QPointer<QObject> popup;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                               for (QObject* open : testing::openPopups(window(), item)) {
                                 if (!before.contains(open)) popup = open;
                               }
                               return !popup.isNull();
                             }()),
                             10000);

    if (closingKey == 0) {
      closeByMouse(o, popup);
      if (QTest::currentTestFailed()) return;
    } else {
      // The video page's keys are its back button's.
      if (QLatin1String(o.row) == "drawer.video") {
        findItem(window(), "videoBack")->forceActiveFocus(Qt::TabFocusReason);
      }
      QTest::keyClick(window(), Qt::Key(closingKey));
    }
    QTRY_VERIFY(!popup || !popup->property("visible").toBool());
    QTRY_COMPARE(window()->activeFocusItem(), item);
    QCOMPARE(marked(item, o.mark), closingKey != 0);
  }

  // The drawer hands the focus to the current character's entry as it opens: marked when a key
  // opened it, not after a click on the menu button; an arrow key marks the entry it moves to.
  void theDrawerMarksItsEntryAsItsOpeningPressSays_data() {
    QTest::addColumn<bool>("openedByKey");
    QTest::addColumn<bool>("thenDown");
    QTest::newRow("opened by a click") << false << false;
    QTest::newRow("opened by Return") << true << false;
    QTest::newRow("opened by a click, then Down") << false << true;
  }
  void theDrawerMarksItsEntryAsItsOpeningPressSays() {
    QFETCH(bool, openedByKey);
    QFETCH(bool, thenDown);
    QQuickItem* menu = findItem(window(), "menuButton");
    if (openedByKey) {
      menu->forceActiveFocus(Qt::TabFocusReason);
      QTest::keyClick(window(), Qt::Key_Return);
    } else {
      QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(menu));
    }
    QObject* drawer = window()->findChild<QObject*>("drawer");
    QTRY_VERIFY(drawer->property("opened").toBool());
    QQuickItem* current = nullptr;
    QTRY_VERIFY((current = window()->activeFocusItem()) && current->objectName() == "drawerEntry");
    QCOMPARE(current->parentItem()->objectName(), QString("drawer.character.ganyu"));
    if (thenDown) {
      QTest::keyClick(window(), Qt::Key_Down);
      QVERIFY(window()->activeFocusItem() != current);
      current = window()->activeFocusItem();
      QCOMPARE(current->objectName(), QString("drawerEntry"));
    }
    QCOMPARE(marked(current, Mark::RowBorder), openedByKey || thenDown);
  }

  // A message bar closed while its "×" holds the focus gives the focus back to the control Tab
  // left for "×" (the floating analysis button), marked when a key closed the bar and not after
  // a click, though Tab reached "×".
  void closingTheBarMarksTheControlBackAsItsPressSays_data() {
    QTest::addColumn<bool>("closedByKey");
    QTest::newRow("× clicked") << false;
    QTest::newRow("× pressed by Return") << true;
  }
  void closingTheBarMarksTheControlBackAsItsPressSays() {
    QFETCH(bool, closedByKey);
    QQuickItem* paste = findItem(window(), "tools.paste");
    QGuiApplication::clipboard()->setText("not a build");
    paste->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
    QQuickItem* bar = findItem(window(), "messageBar");
    QTRY_VERIFY(bar->isVisible());
    QQuickItem* close = findItem(bar, "messageBarClose");
    QQuickItem* before = testing::tabUntil(window(), close);
    QCOMPARE(window()->activeFocusItem(), close);
    QCOMPARE(before, findItem(window(), "analysisButton"));
    if (closedByKey) {
      QTest::keyClick(window(), Qt::Key_Return);
    } else {
      QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(close));
    }
    QTRY_VERIFY(!bar->isVisible());
    QCOMPARE(window()->activeFocusItem(), before);
    QCOMPARE(marked(before, Mark::Ring), closedByKey);
  }

  // The analysis's option shows the keyboard's mark from the moment the keyboard opens it, and
  // not when the mouse does.
  void theAnalysisOptionIsMarkedWhenTheKeyboardOpensIt_data() {
    QTest::addColumn<bool>("openedByKey");
    QTest::newRow("by key") << true;
    QTest::newRow("by mouse") << false;
  }
  void theAnalysisOptionIsMarkedWhenTheKeyboardOpensIt() {
    QFETCH(bool, openedByKey);
    QQuickItem* button = findItem(window(), "analysisButton");
    if (openedByKey) {
      button->forceActiveFocus(Qt::TabFocusReason);
      QTest::keyClick(window(), Qt::Key_Return);
    } else {
      QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centreOf(button));
    }
    QQuickItem* option = nullptr;
    QTRY_VERIFY((option = findItem(window(), "analysisOption")) && option->hasActiveFocus());
    const QQuickItem* frame = findItem(option, "analysisFocusFrame");
    QCOMPARE(frame && frame->isVisible(), openedByKey);
  }
};

QTEST_MAIN(FocusReturnTest)
#include "focus_return_test.moc"
