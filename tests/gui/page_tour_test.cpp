// The whole page toured as a demanding player would, every message Qt prints listened to: start,
// all ten characters in all three languages with every section and tile open, each picker, the
// sub-stat editors, a dropdown's list and the analysis. A warning from one of our QML files
// fails it; Qt's own warnings pass only when the list below names them, each with its reason.

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "gui_test_support.h"
#include "screen/page_driver.h"

using namespace drovank;
using drovank::testing::findItem;
using drovank::testing::findItems;

namespace {

// Qt's own warnings that the tour may print, and why they are no fault of ours.
struct AllowedWarning {
  const char* pattern;
  const char* reason;
};
const AllowedWarning kAllowedWarnings[] = {
    {"^QStandardPaths: XDG_RUNTIME_DIR not set",
     "a machine without a login session (a build server, a container) has no runtime folder: "
     "Qt says so whenever it is asked for one, and uses a folder in /tmp"},
};

bool fromOurQml(const QString& message, const QMessageLogContext& context) {
  return message.contains("qrc:/Drovank/") || QString(context.file).startsWith("qrc:/Drovank/");
}

bool allowed(const QString& message) {
  for (const AllowedWarning& a : kAllowedWarnings) {
    if (QRegularExpression(a.pattern).match(message).hasMatch()) return true;
  }
  return false;
}

// Collects, while it lives, every warning that is ours or not on the list; what Qt prints
// still goes on to the test's own handler.
class WarningLog {
 public:
  WarningLog() {
    current() = this;
    previous_ = qInstallMessageHandler(&WarningLog::handle);
  }
  ~WarningLog() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  const QStringList& faults() const { return faults_; }

 private:
  static WarningLog*& current() {
    static WarningLog* log = nullptr;
    return log;
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    WarningLog* log = current();
    if (log && type != QtDebugMsg && type != QtInfoMsg &&
        (fromOurQml(message, context) || !allowed(message))) {
      log->faults_.append(message);
    }
    if (log && log->previous_) log->previous_(type, context, message);
  }

  QtMessageHandler previous_ = nullptr;
  QStringList faults_;
};

bool isSection(QQuickItem* item) {
  return item->metaObject()->indexOfProperty("openedOnce") >= 0;
}

}  // namespace

class PageTourTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }

  void settle() { testing::drawNextFrame(window()); }

  // Opens every closed section and tile, and then those their contents brought.
  void openEverySection() {
    for (int round = 0; round < 4; ++round) {
      const QList<QQuickItem*> closed = findItems(window()->contentItem(), [](QQuickItem* i) {
        return isSection(i) && i->isVisible() && !i->property("open").toBool();
      });
      if (closed.isEmpty()) return;
      for (QQuickItem* section : closed) section->setProperty("open", true);
      settle();
    }
  }

  // Opens a dialog as its card or button does, waits until it is open, and closes it again.
  void openAndClose(const std::function<void()>& open, const QString& objectName) {
    open();
    QPointer<QObject> dialog = window()->contentItem()->findChild<QObject*>(objectName);
    QVERIFY2(dialog, qPrintable(objectName));
    QTRY_VERIFY(dialog->property("opened").toBool());
    settle();
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(dialog.isNull() || !dialog->property("visible").toBool());
  }

  // A chip's label takes two lines only when the chip is as wide as its line lets it be.
  void checkChipLabels(const char* where) {
    const QList<QQuickItem*> labels = findItems(window()->contentItem(), [](QQuickItem* i) {
      return i->objectName() == "chipLabel" && i->isVisible();
    });
    for (QQuickItem* label : labels) {
      QQuickItem* chip = label->parentItem()->parentItem();
      if (label->property("lineCount").toInt() <= 1) continue;
      QVERIFY2(chip->implicitWidth() >= chip->property("maxWidth").toReal() - 0.5,
               qPrintable(QString("%1: \"%2\" wraps in a chip %3 wide of %4")
                              .arg(where, label->property("text").toString())
                              .arg(chip->implicitWidth())
                              .arg(chip->property("maxWidth").toReal())));
    }
  }

 private slots:
  void initTestCase() { testing::usePrivateSettings(); }
  void init() { testing::clearSettings(); }
  void cleanup() { root_.reset(); }

  void tourPrintsNoWarningOfOurs_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone") << QSize(390, 844);
    QTest::newRow("desktop") << QSize(1400, 900);
  }
  void tourPrintsNoWarningOfOurs() {
    QFETCH(QSize, size);
    WarningLog log;
    root_ = testing::startApp(testing::englishDesktop(size));
    settle();

    for (const char* locale : {"en", "zh-Hans", "ja-JP"}) {
      page().setlanguage(locale);
      settle();
      for (const QString& character : testing::rosterCharacters()) {
        page().act(QString("selectcharacter/") + character);
        settle();
        openEverySection();
        checkChipLabels(qPrintable(QString("%1 %2").arg(locale, character)));
        if (QTest::currentTestFailed()) return;
      }
    }

    openAndClose([this] { page().act("_showSimpleDialogw"); }, "weaponPicker");
    openAndClose([this] { page().act("_showSimpleDialogasA"); }, "setPickerA");
    openAndClose([this] { page().act("_showSimpleDialogasB"); }, "setPickerB");
    if (QTest::currentTestFailed()) return;
    const std::function<void()> editors[] = {
        [this] { page().act("_showSimpleDialog"); },  [this] { page().act("_showSimpleDialog2"); },
        [this] { page().act("_showSimpleDialog3"); }, [this] { page().act("_showSimpleDialog4"); },
        [this] { page().act("_showSimpleDialog5"); },
    };
    for (const auto& editor : editors) {
      openAndClose(editor, "subStatEditor");
      if (QTest::currentTestFailed()) return;
    }
    openAndClose(
        [this] {
          QQuickItem* button = findItem(window(), "analysisButton");
          QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                            button->mapToScene(QPointF(28, 28)).toPoint());
        },
        "analysisDialog");
    if (QTest::currentTestFailed()) return;

    // A dropdown's list, made on its first opening.
    const QList<QQuickItem*> dropdowns = findItems(window()->contentItem(), [](QQuickItem* i) {
      return i->objectName() == "dropdown" && i->isVisible();
    });
    QVERIFY(!dropdowns.isEmpty());
    QObject* popup = dropdowns.first()->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());

    QVERIFY2(log.faults().isEmpty(), qPrintable(log.faults().join(u'\n')));
  }
};

QTEST_MAIN(PageTourTest)
#include "page_tour_test.moc"
