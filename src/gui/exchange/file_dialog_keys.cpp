#include "exchange/file_dialog_keys.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include "items/attached_object.h"

namespace drovank {
namespace {

// The dialog's own items are reached through Qt's attached objects (attachedOf) and through
// their class and property names (itemOf): Qt's dialog has no public C++ interface.

void collectButtons(QQuickItem* item, QList<QQuickItem*>& found) {
  if (item->inherits("QQuickAbstractButton")) found.append(item);
  for (QQuickItem* child : item->childItems()) collectButtons(child, found);
}

// Sets the item's accessible name through its Accessible attached object, which this makes
// where the item has none yet (only then do assistive tools find the item at all).
void setAccessibleName(QQuickItem* item, const QString& name) {
  QQmlProperty property(item, QStringLiteral("Accessible.name"), qmlContext(item));
  if (property.read().toString() != name) property.write(name);
}

bool isEnterPress(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A button box's role of the accept button (QPlatformDialogHelper::AcceptRole).
constexpr int kAcceptRole = 0;

// The fitting of one dialog, which owns it.
class FileDialogKeys : public QObject {
  Q_OBJECT

 public:
  FileDialogKeys(QObject* dialog, const QObject* attached) : QObject(dialog), dialog_(dialog) {
    buttonBox_ = itemOf(attached, "buttonBox");
    fileName_ = itemOf(attached, "fileNameTextField");
    fileNameLabel_ = itemOf(attached, "fileNameLabel");
    list_ = itemOf(attached, "fileDialogListView");
    upButton_ = itemOf(itemOf(attached, "breadcrumbBar"), "upButton");
    pathField_ = itemOf(itemOf(attached, "breadcrumbBar"), "textField");
    if (fileName_) fileName_->installEventFilter(this);
    if (pathField_) pathField_->installEventFilter(this);
    if (buttonBox_) {
      QList<QQuickItem*> buttons;
      collectButtons(buttonBox_, buttons);
      for (QQuickItem* button : buttons) button->installEventFilter(this);
    }
    if (QQuickItem* rows = itemOf(list_, "contentItem")) {
      connect(rows, SIGNAL(childrenChanged()), this, SLOT(nameRowsSoon()));
    }
    // After the dialog's own binding has taken the newly selected filter.
    connect(dialog, SIGNAL(filterSelected(QString)), this, SLOT(filterPicksSoon()));
  }

  void refit(const FileDialogFitting& fitting) {
    fitting_ = fitting;
    if (upButton_) setAccessibleName(upButton_, fitting_.upName);
    if (pathField_) setAccessibleName(pathField_, fitting_.pathName);
    // The save dialog's file-name field is heard by the label the dialog draws beside it.
    if (fileName_ && fileNameLabel_) {
      setAccessibleName(fileName_, fileNameLabel_->property("text").toString());
    }
    nameRows();
    filterPicks();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!isEnterPress(event)) return false;
    if (watched == fileName_) {
      // After the field has taken its text as the file's name.
      pressSoon(acceptButton());
      return false;
    }
    if (watched == pathField_) {
      // After the dialog has taken the path, which it does only for one that exists.
      acceptMissingSoon(pathField_->property("text").toString());
      return false;
    }
    if (auto* button = qobject_cast<QQuickItem*>(watched); button && button->isEnabled()) {
      QMetaObject::invokeMethod(button, "clicked");
      return true;
    }
    return false;
  }

 private slots:
  void filterPicksSoon() {
    QMetaObject::invokeMethod(
        this, [this] { filterPicks(); }, Qt::QueuedConnection);
  }

  void nameRowsSoon() {
    if (namePending_) return;
    namePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          namePending_ = false;
          nameRows();
        },
        Qt::QueuedConnection);
  }

 private:
  // Every row is named by its file's name (the row draws the name itself and has no text), and
  // drawn readable when current.
  void nameRows() {
    QQuickItem* rows = itemOf(list_, "contentItem");
    if (!rows) return;
    for (QQuickItem* row : rows->childItems()) {
      if (!row->inherits("QQuickFileDialogDelegate")) continue;
      if (!row->property("drovankNamed").toBool()) {
        row->setProperty("drovankNamed", true);
        connect(row, SIGNAL(fileNameChanged()), this, SLOT(nameRowsSoon()));
      }
      setAccessibleName(row, row->property("fileName").toString());
      // The current row is drawn on a pale tint of the highlight, where the palette's
      // highlighted text (white) can hardly be seen: it keeps the plain rows' text colour.
      QQmlProperty highlightedText(row, QStringLiteral("palette.highlightedText"));
      const QVariant text = QQmlProperty::read(row, QStringLiteral("palette.text"));
      if (text.isValid() && highlightedText.read() != text) highlightedText.write(text);
    }
  }

  // The save dialog shows its file-name field; the pick dialog does not.
  bool picking() const { return !(fileName_ && fileName_->isVisible()); }

  // Qt Quick's dialog reads a filter's patterns only from between parentheses ("Text (*.txt)"),
  // so under a Filter of bare patterns ("*.txt") its list shows every file. The pick dialog's
  // list is given the selected filter's patterns here, matched whatever the case of a name
  // ("B.TXT" is a text file too), again whenever a filter is selected; folders stay listed. What
  // a player types as a path is taken as before.
  void filterPicks() {
    QObject* folder = list_ ? list_->property("model").value<QObject*>() : nullptr;
    if (!dialog_ || !folder || !picking()) return;
    const QStringList filters = dialog_->property("nameFilters").toStringList();
    const auto* selected = dialog_->property("selectedNameFilter").value<QObject*>();
    const int index = selected ? selected->property("index").toInt() : 0;
    const QStringList patterns =
        patternsOf(filters.value(index >= 0 && index < filters.size() ? index : 0));
    folder->setProperty("caseSensitive", false);
    if (folder->property("nameFilters").toStringList() != patterns) {
      folder->setProperty("nameFilters", patterns);
    }
  }

  // The patterns of a name filter: those between its parentheses, or the whole filter.
  static QStringList patternsOf(const QString& filter) {
    const qsizetype open = filter.lastIndexOf(u'(');
    const qsizetype close = filter.lastIndexOf(u')');
    const QString patterns =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    return patterns.split(u' ', Qt::SkipEmptyParts);
  }

  QQuickItem* acceptButton() const {
    if (!buttonBox_) return nullptr;
    QList<QQuickItem*> buttons;
    collectButtons(buttonBox_, buttons);
    for (QQuickItem* button : buttons) {
      const QObject* role = attachedOf(button, "QQuickDialogButtonBoxAttached");
      if (role && role->property("buttonRole").toInt() == kAcceptRole) return button;
    }
    return nullptr;
  }

  void pressSoon(QQuickItem* button) {
    if (!button) return;
    QMetaObject::invokeMethod(
        this,
        [button = QPointer<QQuickItem>(button)] {
          if (button && button->isEnabled()) QMetaObject::invokeMethod(button, "clicked");
        },
        Qt::QueuedConnection);
  }

  // The pick dialog drops a typed path that names nothing without a word and stays open (it
  // refuses such a path as its choice). It is closed instead and the path handed to the
  // fitting's missingPath, which says what is wrong with it. (The save dialog, which shows its
  // file-name field, takes any path itself.)
  void acceptMissingSoon(const QString& typed) {
    if (typed.isEmpty() || (fileName_ && fileName_->isVisible())) return;
    QMetaObject::invokeMethod(
        this,
        [this, typed] {
          if (!dialog_ || !dialog_->property("visible").toBool()) return;  // taken
          if (QFileInfo(typed).exists()) return;  // a folder it has gone into
          QMetaObject::invokeMethod(dialog_, "reject");
          if (fitting_.missingPath) fitting_.missingPath(QUrl::fromLocalFile(typed));
        },
        Qt::QueuedConnection);
  }

  QPointer<QObject> dialog_;
  QPointer<QQuickItem> buttonBox_;
  QPointer<QQuickItem> fileName_;
  QPointer<QQuickItem> fileNameLabel_;
  QPointer<QQuickItem> upButton_;
  QPointer<QQuickItem> pathField_;
  QPointer<QQuickItem> list_;
  FileDialogFitting fitting_;
  bool namePending_ = false;
};

}  // namespace

bool fitFileDialogs(QQuickWindow& window, const FileDialogFitting& fitting) {
  bool showing = false;
  // The dialog's popup is made by Qt when it first opens, as a child of the window.
  for (QObject* dialog : window.findChildren<QObject*>()) {
    if (!dialog->inherits("QQuickFileDialogImpl")) continue;
    auto* keys = dialog->findChild<FileDialogKeys*>(QString(), Qt::FindDirectChildrenOnly);
    if (!keys) {
      const QObject* attached = attachedOf(dialog, "QQuickFileDialogImplAttached");
      if (!attached) continue;
      keys = new FileDialogKeys(dialog, attached);
    }
    keys->refit(fitting);
    showing = showing || dialog->property("visible").toBool();
  }
  return showing;
}

}  // namespace drovank

#include "file_dialog_keys.moc"
