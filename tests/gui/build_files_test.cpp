// The tools column's "Import Data", "Export Data" and "Paste Build" in the real window: the
// real file dialogs driven from the keyboard offscreen, a good record switches the page to its
// character, every refused record shows the red "Error: " bar and leaves the whole build as it
// was, and an export writes exactly the record's bytes or says why it could not.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "app/app_root.h"
#include "common/palette.h"
#include "exchange/build_record.h"
#include "exchange/record_file.h"
#include "gui_test_support.h"
#include "items/hold_to_select.h"
#include "screen/page_driver.h"
#include "services/localization.h"
#include "services/theme_switcher.h"

using namespace drovank;
using drovank::testing::currentCharacter;
using drovank::testing::findItem;
using drovank::testing::sceneRect;

namespace {

QColor swatch(const char* name, int shade) {
  return QColor::fromRgb(materialColor(name, shade).value_or(0));
}

QByteArray hutaoRecord() {
  QFile file(DROVANK_GUI_TEST_DATA "/../../data/build_record_hutao.json");
  if (!file.open(QIODevice::ReadOnly)) qFatal("the hutao record is missing");
  return file.readAll();
}

QByteArray replaced(QByteArray text, const char* from, const char* to) {
  const QByteArray original = text;
  if (text.replace(from, to) == original) qFatal("%s is not in the record", from);
  return text;
}

std::string recordOf(const PageDriver& page) {
  return exchange::exportText(page.state()).text;
}

// A terminal with nothing to read: its other end is held open and never written.
class Terminal {
 public:
  Terminal() {
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (controller_ >= 0 && ::grantpt(controller_) == 0 && ::unlockpt(controller_) == 0) {
      path_ = QFile::decodeName(::ptsname(controller_));
    }
  }
  ~Terminal() {
    if (controller_ >= 0) ::close(controller_);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Empty when no terminal could be made.
  const QString& path() const { return path_; }

 private:
  int controller_ = -1;
  QString path_;
};

// What a file is swapped for after the import has checked its path: a terminal (linked to, as
// only the system makes terminals), or a named pipe with no writer when empty.
QString swapTarget;

void swapForTheTarget(const std::string& path) {
  const QString file = QFile::decodeName(path.c_str());
  if (!QFile::remove(file)) qFatal("cannot remove the checked file");
  const bool swapped =
      swapTarget.isEmpty() ? ::mkfifo(path.c_str(), 0600) == 0 : QFile::link(swapTarget, file);
  if (!swapped) qFatal("cannot swap the checked file");
}

// The shown items under `root` that `wanted` picks, the popups' included.
QList<QQuickItem*> shownItems(QQuickWindow* window,
                              const std::function<bool(QQuickItem*)>& wanted) {
  QList<QQuickItem*> found;
  for (QQuickItem* item : window->contentItem()->findChildren<QQuickItem*>()) {
    if (item->isVisible() && wanted(item)) found << item;
  }
  for (QObject* object : window->findChildren<QObject*>()) {
    if (!object->inherits("QQuickFileDialogImpl")) continue;
    auto* content = object->property("contentItem").value<QQuickItem*>();
    QQuickItem* popupItem = content ? content->parentItem() : nullptr;
    found << testing::findItems(
        popupItem, [&](QQuickItem* item) { return item->isVisible() && wanted(item); });
  }
  return found;
}

}  // namespace

class BuildFilesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<AppRoot> root_;
  QTemporaryDir folder_;

  PageDriver page() { return PageDriver(root_->page()); }
  QQuickWindow* window() { return root_->window(); }
  QObject* object(const char* name) { return window()->findChild<QObject*>(name); }
  QQuickItem* messageBar() { return findItem(window(), "messageBar"); }

  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
      qFatal("cannot write the test file");
    }
  }

  // A tools button pressed from the keyboard, as a player without a mouse does.
  void press(const char* rowId) {
    QQuickItem* button = findItem(window(), rowId);
    QVERIFY2(button, rowId);
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Space);
  }

  void expectErrorBar() {
    QVERIFY(messageBar()->isVisible());
    QVERIFY2(messageBar()->property("text").toString().startsWith("Error: "),
             qPrintable(messageBar()->property("text").toString()));
    QCOMPARE(messageBar()->property("color").value<QColor>(), swatch("red", 500));
  }

  // Opens Import Data on `folder`, holding two records (hutao.txt and raiden.txt).
  void openImportInTwoRecordFolder(const QTemporaryDir& folder) {
    writeFile(folder.filePath("hutao.txt"), hutaoRecord());
    writeFile(folder.filePath("raiden.txt"), hutaoRecord());
    press("tools.import");
    QObject* dialog = object("importDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
  }

  // Opens "Export Data" on `folder` and types a file name into the save dialog's field, which
  // keeps the keyboard's focus.
  void typeExportNameIn(const QTemporaryDir& folder, const char* fileName) {
    press("tools.export");
    QObject* dialog = object("exportDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    QQuickItem* name = findItem(window(), "fileNameTextField");
    QVERIFY(name);
    name->forceActiveFocus(Qt::TabFocusReason);
    for (char c : std::string(fileName)) QTest::keyClick(window(), c);
  }

 private slots:
  void initTestCase() {
    testing::usePrivateSettings();
    QVERIFY(folder_.isValid());
  }
  void init() {
    testing::clearSettings();
    testing::failOnWarnings();
    root_ = testing::startScreenApp();
  }
  void cleanup() {
    exchange::beforeImportFileOpens = nullptr;
    root_.reset();
    QGuiApplication::clipboard()->clear();
  }

  // The whole road of "Import Data" with the real dialog, from the keyboard: a cancelled pick
  // changes nothing; a picked file (its byte-order mark skipped) switches the page to the
  // record's character. The Quick file dialog needs run-time modules of its own (the folder
  // list among them): a machine without one fails here, not in the player's hands.
  void importThroughTheFileDialog() {
    QTest::failOnWarning(QRegularExpression("Dialogs|folderlistmodel|not installed"));
    QTemporaryDir folder;
    const QByteArray record = hutaoRecord();
    writeFile(folder.filePath("hutao.txt"), "\xEF\xBB\xBF" + record);
    const std::string before = recordOf(page());
    // The dialogs are made at the first press.
    QVERIFY(!object("importDialog"));

    press("tools.import");
    QObject* dialog = object("importDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("title").toString(), QString("Import Data"));
    QCOMPARE(dialog->property("nameFilters").toStringList(), QStringList{"*.txt"});
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(recordOf(page()), before);
    QVERIFY(!messageBar()->isVisible());
    // Back from a dialog the keyboard opened, the button shows where the keyboard is at once.
    QQuickItem* button = findItem(window(), "tools.import");
    QTRY_COMPARE(window()->activeFocusItem(), button);
    QVERIFY(button->property("keyFocus").toBool());

    press("tools.import");
    QTRY_VERIFY(dialog->property("visible").toBool());
    // The list fills asynchronously: until it shows the new folder, delegate 0 is the old
    // folder's first file.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    const QUrl file = QUrl::fromLocalFile(folder.filePath("hutao.txt"));
    QQuickItem* entry = nullptr;
    QTRY_VERIFY((entry = findItem(window(), "fileDialogDelegate0")) &&
                entry->property("fileUrl").toUrl() == file);
    entry->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_VERIFY(!dialog->property("visible").toBool());

    QCOMPARE(currentCharacter(page().state()), QString("hutao"));
    QCOMPARE(root_->themes().themeId(), 4);
    QCOMPARE(QByteArray::fromStdString(recordOf(page())), record);
    QCOMPARE(findItem(window(), "tools.import")->property("fill").value<QColor>(),
             themePrimaryColor(4));
    QVERIFY(!messageBar()->isVisible());
  }

  // "Export Data" offers the character's file name; a name typed into the real save dialog
  // gets exactly the record's bytes (the dialog hands a typed name back as a bare path).
  void exportThroughTheFileDialog() {
    QTest::failOnWarning(QRegularExpression("Dialogs|folderlistmodel|not installed"));
    QTemporaryDir folder;
    page().act("selectcharacter/hutao");

    press("tools.export");
    QObject* dialog = object("exportDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QCOMPARE(dialog->property("selectedFile").toUrl().fileName(), QString("hutao.txt"));
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());

    typeExportNameIn(folder, "mine.txt");
    if (QTest::currentTestFailed()) return;
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_VERIFY(!dialog->property("visible").toBool());

    QVERIFY(!messageBar()->isVisible());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"mine.txt"});
    QFile written(folder.filePath("mine.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QCOMPARE(bytes, QByteArray::fromStdString(recordOf(page())));
    QVERIFY(bytes.startsWith("{\"character\":\"hutao\"") && bytes.endsWith("}"));
  }

  // Return writes the file from the save dialog's file-name field and from its own accept
  // button, as Space does on the button.
  void returnExports_data() {
    QTest::addColumn<bool>("onButton");
    QTest::newRow("in the file-name field") << false;
    QTest::newRow("on the accept button") << true;
  }
  void returnExports() {
    QFETCH(bool, onButton);
    QTemporaryDir folder;
    page().act("selectcharacter/hutao");
    typeExportNameIn(folder, "mine.txt");
    if (QTest::currentTestFailed()) return;
    QObject* dialog = object("exportDialog");
    if (onButton) {
      const QString label = dialog->property("acceptLabel").toString();
      const QList<QQuickItem*> buttons = shownItems(window(), [&](QQuickItem* item) {
        return item->inherits("QQuickAbstractButton") && item->property("text") == label;
      });
      QCOMPARE(buttons.size(), 1);
      buttons.first()->forceActiveFocus(Qt::TabFocusReason);
    }
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_VERIFY(!dialog->property("visible").toBool());

    QVERIFY(!messageBar()->isVisible());
    QFile written(folder.filePath("mine.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray::fromStdString(recordOf(page())));
  }

  // In the save dialog, a screen reader hears the file-name field by the label the dialog draws
  // beside it.
  void theExportDialogsFileNameFieldIsNamedByItsLabel() {
    press("tools.export");
    QObject* dialog = object("exportDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    const QList<QQuickItem*> fields = shownItems(
        window(), [](QQuickItem* item) { return item->objectName() == "fileNameTextField"; });
    QCOMPARE(fields.size(), 1);
    // The label is Qt's own, with Qt's text: the dialog names it through its attached object.
    QQuickItem* label = nullptr;
    for (QObject* impl : window()->findChildren<QObject*>()) {
      if (!impl->inherits("QQuickFileDialogImpl")) continue;
      for (QObject* child : impl->children()) {
        if (child->inherits("QQuickFileDialogImplAttached")) {
          label = child->property("fileNameLabel").value<QQuickItem*>();
        }
      }
    }
    QVERIFY(label && label->isVisible());
    const QString text = label->property("text").toString();
    QVERIFY(!text.isEmpty());
    // A field nothing has named yet has no accessible node under the offscreen platform at all.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(fields.first());
    QCOMPARE(field ? field->text(QAccessible::Name) : QString("<no interface>"), text);
  }

  // The focus frame shows on the button each time a dialog that the keyboard opened hands the
  // focus back, not only the first time.
  void theFrameShowsAfterEveryKeyboardOpening_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("import") << "tools.import"
                            << "importDialog";
    QTest::newRow("export") << "tools.export"
                            << "exportDialog";
  }
  void theFrameShowsAfterEveryKeyboardOpening() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QQuickItem* tool = findItem(window(), button);
    QVERIFY(tool);
    tool->forceActiveFocus(Qt::TabFocusReason);
    int round = 0;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) {
      const QByteArray what = "round " + QByteArray::number(++round);
      QTest::keyClick(window(), key);
      QObject* popup = nullptr;
      QTRY_VERIFY2((popup = object(qPrintable(dialog))) && popup->property("visible").toBool(),
                   what);
      QTest::keyClick(window(), Qt::Key_Escape);
      QTRY_VERIFY2(!popup->property("visible").toBool(), what);
      QTRY_COMPARE(window()->activeFocusItem(), tool);
      QVERIFY2(tool->property("keyFocus").toBool(), what);
      const QQuickItem* ring = findItem(tool, "focusRing");
      QVERIFY2(ring && ring->isVisible(), what);
    }
  }

  // The pick dialog lists folders and the files its filter names, whatever their case: where it
  // first opens and in every folder it goes to after.
  void thePickerListsOnlyTextFiles() {
    const QString documents = QDir::home().filePath("Documents");
    QVERIFY(QDir().mkpath(documents + "/sub"));
    const auto removed = qScopeGuard([&] { QDir(documents).removeRecursively(); });
    for (const char* name : {"a.txt", "B.TXT", "b.md", "plain", "sub/c.txt", "sub/c.md"}) {
      writeFile(QDir(documents).filePath(name), hutaoRecord());
    }
    const auto listed = [this] {
      QStringList names;
      for (QQuickItem* row : shownItems(window(), [](QQuickItem* item) {
             return item->inherits("QQuickFileDialogDelegate");
           })) {
        names << row->property("fileName").toString();
      }
      names.sort();
      return names;
    };

    press("tools.import");
    QObject* dialog = object("importDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    QTRY_COMPARE(listed(), (QStringList{"B.TXT", "a.txt", "sub"}));
    QQuickItem* sub = nullptr;
    for (QQuickItem* row : shownItems(window(), [](QQuickItem* item) {
           return item->inherits("QQuickFileDialogDelegate") &&
                  item->property("fileName").toString() == "sub";
         })) {
      sub = row;
    }
    QVERIFY(sub);
    sub->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_COMPARE(listed(), QStringList{"c.txt"});
    QTRY_COMPARE(dialog->property("currentFolder").toUrl(),
                 QUrl::fromLocalFile(documents + "/sub"));
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());
  }

  // A press belongs to what stands on top: a press held on a crumb of the pick dialog's path, or
  // a right click on the empty part of its file list, selects none of the page's texts beneath
  // the dialog.
  void aPressOnTheFileDialogSelectsNoTextBeneath_data() {
    QTest::addColumn<bool>("onCrumb");  // else on the list's empty part
    QTest::newRow("held on a crumb") << true;
    QTest::newRow("right click on the list") << false;
  }
  void aPressOnTheFileDialogSelectsNoTextBeneath() {
    QFETCH(bool, onCrumb);
    QTemporaryDir folder;
    openImportInTwoRecordFolder(folder);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(findItem(window(), "fileDialogDelegate1"));
    const auto isText = [](QQuickItem* item) {
      return item->isVisible() &&
             item->metaObject()->indexOfMethod("startSelecting(QPointF,bool)") >= 0;
    };
    const QList<QQuickItem*> texts = testing::findItems(window()->contentItem(), isText);
    // Where the pointer goes: a crumb of the path, or the list below its two rows; a page text
    // is scrolled beneath it where none lies there.
    QList<QPoint> points;
    if (onCrumb) {
      for (QQuickItem* bar : shownItems(window(), [](QQuickItem* item) {
             return item->inherits("QQuickFolderBreadcrumbBar");
           })) {
        const auto* up = bar->property("upButton").value<QQuickItem*>();
        for (QQuickItem* crumb : testing::findItems(bar, [up](QQuickItem* item) {
               return item != up && item->isVisible() && item->inherits("QQuickAbstractButton");
             })) {
          points << testing::centreOf(crumb);
        }
      }
    } else {
      for (QQuickItem* list : shownItems(window(), [](QQuickItem* item) {
             return item->objectName() == "fileDialogListView";
           })) {
        points << QPointF(sceneRect(list).center().x(), sceneRect(list).bottom() - 20).toPoint();
      }
    }
    QVERIFY(!points.isEmpty());
    const QPoint at = points.first();
    QQuickItem* beneath = nullptr;
    for (QQuickItem* text : texts) {
      if (sceneRect(text).left() > at.x() || sceneRect(text).right() < at.x()) continue;
      testing::scrollTopTo(text, at.y() - text->height() / 2);
      if (sceneRect(text).contains(at)) {
        beneath = text;
        break;
      }
    }
    QVERIFY2(beneath, "no page text can lie beneath");

    // Held past the hold by the watcher's clock, which the release is judged by.
    HoldToSelect* hold = HoldToSelect::of(window());
    quint64 now = 100000;
    hold->setClock([&now](const QInputEvent&) { return now; });
    const auto restore = qScopeGuard([hold] { hold->setClock(nullptr); });
    const auto press = [&] {
      if (onCrumb) {
        QTest::mousePress(window(), Qt::LeftButton, {}, at);
        now += HoldToSelect::kHoldMs + 200;
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
      } else {
        QTest::mouseClick(window(), Qt::RightButton, {}, at);
      }
    };
    press();
    for (QQuickItem* text : texts) {
      QVERIFY2(!text->property("selecting").toBool(), qPrintable(text->objectName()));
    }

    // With the dialog gone, the same press selects the text.
    QObject* dialog = object("importDialog");
    QVERIFY(dialog);
    QMetaObject::invokeMethod(dialog, "reject");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY(sceneRect(beneath).contains(at));
    press();
    QVERIFY(beneath->property("selecting").toBool());
  }

  // In the pick dialog, every file row and the Up button have names.
  void theImportDialogsRowsAreNamedAndReadable() {
    QAccessible::setActive(true);  // as a screen reader on the bus makes it
    QTemporaryDir folder;
    openImportInTwoRecordFolder(folder);
    if (QTest::currentTestFailed()) return;
    QQuickItem* current = nullptr;
    QTRY_VERIFY((current = findItem(window(), "fileDialogDelegate0")) &&
                current->property("fileName") == "hutao.txt");
    QQuickItem* next = nullptr;
    QTRY_VERIFY((next = findItem(window(), "fileDialogDelegate1")) &&
                next->property("fileName") == "raiden.txt");

    const auto nameOf = [](QQuickItem* item) {
      QAccessibleInterface* a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
      return a ? a->text(QAccessible::Name) : QString("<no interface>");
    };
    QTRY_COMPARE(nameOf(current), QString("hutao.txt"));
    QCOMPARE(nameOf(next), QString("raiden.txt"));
    const QList<QQuickItem*> bars = shownItems(
        window(), [](QQuickItem* item) { return item->inherits("QQuickFolderBreadcrumbBar"); });
    QCOMPARE(bars.size(), 1);
    auto* up = bars.first()->property("upButton").value<QQuickItem*>();
    QVERIFY(up);
    QCOMPARE(nameOf(up), QString::fromStdString(page().translator().tr("Parent folder")));
    // The path field Ctrl+L shows has no label of its own.
    auto* path = bars.first()->property("textField").value<QQuickItem*>();
    QVERIFY(path);
    QCOMPARE(nameOf(path), QString::fromStdString(page().translator().tr("Path")));
  }

  // A path typed into the pick dialog's path field (Ctrl+L) that names no file is not dropped
  // without a word: the bar says it cannot be read, as for any file that cannot, and the build
  // stays as it was.
  void aTypedPathThatDoesNotExistShowsTheBar() {
    page().act("selectcharacter/raiden");
    const std::string before = recordOf(page());
    const QString path = folder_.filePath("nowhere/hutao.txt");
    press("tools.import");
    QObject* dialog = object("importDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    const QList<QQuickItem*> bars = shownItems(
        window(), [](QQuickItem* item) { return item->inherits("QQuickFolderBreadcrumbBar"); });
    QCOMPARE(bars.size(), 1);
    auto* field = bars.first()->property("textField").value<QQuickItem*>();
    QVERIFY(field);
    QTest::keyClick(window(), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(field->isVisible() && field->hasActiveFocus());
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    for (const QChar c : path) QTest::keyClick(window(), c.toLatin1());
    QCOMPARE(field->property("text").toString(), path);
    QTest::keyClick(window(), Qt::Key_Return);

    QTRY_VERIFY(messageBar()->isVisible());
    QCOMPARE(messageBar()->property("text").toString(),
             "Error: cannot read " + path + ": No such file or directory");
    expectErrorBar();
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(recordOf(page()), before);
    QCOMPARE(currentCharacter(page().state()), QString("raiden"));
  }

  // The pick dialog's current row, where the arrows leave it, is drawn readable: its darkest
  // (text) pixel stands at least 4.5:1 against the row's own background.
  void theImportDialogsCurrentRowIsReadable() {
    QTemporaryDir folder;
    openImportInTwoRecordFolder(folder);
    if (QTest::currentTestFailed()) return;
    QQuickItem* first = nullptr;
    QTRY_VERIFY((first = findItem(window(), "fileDialogDelegate0")) &&
                first->property("fileName") == "hutao.txt");
    first->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window(), Qt::Key_Down);
    QQuickItem* current = nullptr;
    QTRY_VERIFY((current = findItem(window(), "fileDialogDelegate1")) &&
                current->property("highlighted").toBool() && current->hasActiveFocus());
    // Past the row's press and focus animations.
    QTest::qWait(400);
    testing::drawNextFrame(window());
    const QImage shot = window()->grabWindow();
    const QRect row = testing::sceneRect(current).toAlignedRect().intersected(shot.rect());
    QVERIFY(!row.isEmpty());
    // The row's background is its most common colour; its text is the pixel farthest from it.
    QHash<QRgb, int> counts;
    for (int y = row.top(); y <= row.bottom(); ++y) {
      for (int x = row.left(); x <= row.right(); ++x) ++counts[shot.pixel(x, y) & 0xFFFFFF];
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      if (it.value() > counts.value(background)) background = it.key();
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      best = std::max(best, contrastRatio(it.key(), background));
    }
    QVERIFY2(best >= 4.5,
             qPrintable(QString("%1:1 against #%2").arg(best).arg(background, 6, 16, QChar('0'))));
  }

  void aPastedRecordSwitchesThePageToItsCharacter() {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(hutaoRecord()));
    press("tools.paste");
    QCOMPARE(currentCharacter(page().state()), QString("hutao"));
    QCOMPARE(root_->themes().themeId(), 4);
    QVERIFY(!messageBar()->isVisible());
  }

  void refusedRecordsShowTheBarAndChangeNothing_data() {
    // "file", "clipboard", "missing file", "pipe", "terminal", or a file "swapped for" a
    // terminal or a pipe between the check of its path and its opening
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray record = hutaoRecord();
    QTest::newRow("not JSON") << "clipboard" << QByteArray("{\"character\": hutao");
    QTest::newRow("text for an integer key")
        << "file" << replaced(record, "\"level\":90", "\"level\":\"90\"");
    QTest::newRow("unknown character")
        << "clipboard" << replaced(record, "\"character\":\"hutao\"", "\"character\":\"nobody\"");
    QTest::newRow("over 1 MiB") << "file"
                                << record + QByteArray(int(exchange::kMaxRecordBytes), ' ');
    QTest::newRow("not UTF-8") << "file" << replaced(record, "hutao", "hu\xFF\xFEtao");
    QTest::newRow("empty clipboard") << "clipboard" << QByteArray();
    QTest::newRow("unreadable file") << "missing file" << QByteArray();
    // Opening a named pipe waits for a writer: with none, the window would hang for ever.
    QTest::newRow("named pipe") << "pipe" << QByteArray();
    // So does reading a terminal with nothing typed; and a path checked as a regular file can
    // stand for a terminal or a pipe by the time it is opened.
    QTest::newRow("terminal") << "terminal" << QByteArray();
    QTest::newRow("swapped for a terminal") << "swapped for a terminal" << hutaoRecord();
    QTest::newRow("swapped for a pipe") << "swapped for a pipe" << hutaoRecord();
    // The system would open the part before the NUL, a file holding a good record.
    QTest::newRow("NUL in the path") << "NUL in the path" << hutaoRecord();
  }

  void refusedRecordsShowTheBarAndChangeNothing() {
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    // A build of another character than the record's, with a value off its default (step 3
    // of the 1 to 10 slider).
    page().act("selectcharacter/raiden");
    page().act("sliderchanged/statscale", 3);
    QCOMPARE(page().state().statscale, 4);
    const std::string before = recordOf(page());
    const int themeBefore = root_->themes().themeId();

    if (source == "clipboard") {
      QGuiApplication::clipboard()->setText(QString::fromUtf8(bytes));
      page().act("pastebuild");
    } else {
      const Terminal terminal;
      QString path = folder_.filePath(source + ".txt");
      if (source == "file") writeFile(path, bytes);
      if (source == "pipe") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      if (source.contains("terminal")) QVERIFY2(!terminal.path().isEmpty(), "no pseudo-terminal");
      if (source == "terminal") path = terminal.path();
      if (source.startsWith("swapped for")) {
        writeFile(path, bytes);
        swapTarget = source.contains("terminal") ? terminal.path() : QString();
        exchange::beforeImportFileOpens = swapForTheTarget;
      }
      if (source.startsWith("NUL")) writeFile(path, bytes);
      QUrl file = QUrl::fromLocalFile(path);
      if (source.startsWith("NUL")) file = QUrl(file.toString() + "%00.png");
      QMetaObject::invokeMethod(object("buildFiles"), "importFrom", Q_ARG(QUrl, file));
      exchange::beforeImportFileOpens = nullptr;
      // A pipe or a terminal gets the same words, whenever it is found.
      if (source == "pipe" || source.contains("terminal") || source.startsWith("swapped for")) {
        QCOMPARE(messageBar()->property("text").toString(),
                 "Error: cannot read " + path + ": it is not a regular file");
      }
      if (source.startsWith("NUL")) {
        QCOMPARE(messageBar()->property("text").toString(),
                 "Error: cannot read " + path + QChar(0x2026) + ": the path holds a NUL character");
      }
    }

    expectErrorBar();
    QCOMPARE(recordOf(page()), before);
    QCOMPARE(root_->themes().themeId(), themeBefore);
    QCOMPARE(currentCharacter(page().state()), QString("raiden"));
    QCOMPARE(page().state().statscale, 4);
  }

  // A name typed into Qt Quick's save dialog that is there already (a second export under the
  // same name) is replaced only once the player says so. The question names the file alone, in
  // the page's language, and the keyboard starts on "Cancel": Return there, or Escape, leaves
  // the file byte for byte, writes nothing beside it and shows no bar; Tab, then Return on
  // "Replace", writes the build over it. A name that is not there yet is written at once.
  // "Cancel" shows its mark when a key accepted the save dialog, and none after a click on the
  // dialog's Save button.
  void anExistingFileIsReplacedOnlyWhenThePlayerSaysSo_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("savedByClick");  // the second save dialog, with the name offered
    QTest::addColumn<QList<int>>("keys");    // pressed in the question
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Return on Cancel") << "en" << false << QList<int>{Qt::Key_Return} << false;
    QTest::newRow("Escape") << "en" << false << QList<int>{Qt::Key_Escape} << false;
    QTest::newRow("Return on Replace")
        << "en" << false << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
    QTest::newRow("ja-JP, Return on Replace")
        << "ja-JP" << false << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
    QTest::newRow("saved by a click, Escape")
        << "en" << true << QList<int>{Qt::Key_Escape} << false;
  }
  void anExistingFileIsReplacedOnlyWhenThePlayerSaysSo() {
    QFETCH(QString, language);
    QFETCH(bool, savedByClick);
    QFETCH(QList<int>, keys);
    QFETCH(bool, replaced);
    root_->localization().setLocale(*supportedLocaleByTag(language));
    // Where the exports go: a folder of the test's own, typed into; or, saved by a click, the
    // folder the dialog offers (in the test's own home), which this row leaves as it was.
    QTemporaryDir folder;
    QString dir = folder.path();
    const auto removeFromHome = qScopeGuard([&] {
      if (savedByClick) QFile::remove(QDir(dir).filePath("hutao.txt"));
    });
    const auto filesThere = [&] {
      return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    };
    const auto question = [&] { return object("replaceQuestion"); };
    const auto asking = [&] { return question() && question()->property("visible").toBool(); };
    const auto exportAs = [&](bool byClick) {
      if (byClick) {
        // The name offered, saved by a click on the dialog's Save button.
        press("tools.export");
        QObject* dialog = object("exportDialog");
        QTRY_VERIFY(dialog && dialog->property("visible").toBool());
        dir = dialog->property("currentFolder").toUrl().toLocalFile();
        QVERIFY(dir.startsWith(QDir::homePath()));
        QCOMPARE(findItem(window(), "fileNameTextField")->property("text").toString(),
                 QString("hutao.txt"));
        const QString label = dialog->property("acceptLabel").toString();
        const QList<QQuickItem*> save = shownItems(window(), [&](QQuickItem* item) {
          return item->inherits("QQuickAbstractButton") && item->property("text") == label;
        });
        QCOMPARE(save.size(), 1);
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
                          testing::sceneRect(save.first()).center().toPoint());
      } else {
        typeExportNameIn(folder, "hutao.txt");
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(window(), Qt::Key_Return);
      }
      QTRY_VERIFY(!object("exportDialog")->property("visible").toBool());
    };
    page().act("selectcharacter/hutao");

    exportAs(savedByClick);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!asking());
    const QByteArray first = QByteArray::fromStdString(recordOf(page()));
    QFile written(QDir(dir).filePath("hutao.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), first);
    written.close();

    // Another build of the same character, exported under the same name.
    page().act("sliderchanged/level", 3);
    const QByteArray second = QByteArray::fromStdString(recordOf(page()));
    QVERIFY(second != first);
    exportAs(savedByClick);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(asking() && question()->property("opened").toBool());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), first);  // not before the answer
    written.close();

    const QString text =
        QString::fromStdString(page().translator().tr("%1 already exists. Replace it?"))
            .arg("hutao.txt");
    QVERIFY(text.startsWith("hutao.txt"));
    QCOMPARE(findItem(window(), "replaceQuestionText")->property("text").toString(), text);
    if (language != "en") QVERIFY(!text.contains("already exists"));
    // Heard as a dialog named by its question, with two named buttons.
    QAccessibleInterface* dialog =
        QAccessible::queryAccessibleInterface(window()->activeFocusItem());
    while (dialog && dialog->role() != QAccessible::Dialog) dialog = dialog->parent();
    QVERIFY(dialog);
    QCOMPARE(dialog->text(QAccessible::Name), text);
    QQuickItem* cancel = findItem(window(), "replaceCancelButton");
    QQuickItem* replace = findItem(window(), "replaceButton");
    QVERIFY(cancel && replace);
    for (const auto& [button, key] : {std::pair(cancel, "Cancel"), std::pair(replace, "Replace")}) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
      QVERIFY(a);
      QCOMPARE(a->role(), QAccessible::Button);
      QCOMPARE(a->text(QAccessible::Name), QString::fromStdString(page().translator().tr(key)));
    }
    // The keyboard is on "Cancel", its mark showing as the press that saved says.
    QTRY_COMPARE(window()->activeFocusItem(), cancel);
    const QQuickItem* ring = findItem(cancel, "focusRing");
    QCOMPARE(ring && ring->isVisible(), !savedByClick);

    for (int key : keys) QTest::keyClick(window(), Qt::Key(key));
    QTRY_VERIFY(!asking());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), replaced ? second : first);
    QCOMPARE(filesThere(), QStringList{"hutao.txt"});
    QVERIFY(!messageBar()->isVisible());
    QTRY_COMPARE(window()->activeFocusItem(), findItem(window(), "tools.export"));
  }

  void anUnwritableFileShowsTheBar() {
    const QString path = folder_.filePath("no such folder/ganyu.txt");
    QMetaObject::invokeMethod(object("buildFiles"), "exportTo",
                              Q_ARG(QUrl, QUrl::fromLocalFile(path)));
    expectErrorBar();
    QVERIFY(!QFile::exists(path));
  }
};

QTEST_MAIN(BuildFilesTest)
#include "build_files_test.moc"
