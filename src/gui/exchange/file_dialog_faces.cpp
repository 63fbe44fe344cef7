#include "exchange/file_dialog_faces.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

#include "items/attached_object.h"

namespace drovank {
namespace {

// The items a Qt Quick container holds (a button box, the path's bar of crumbs), in order.
QList<QQuickItem*> itemsOf(QQuickItem* container) {
  QList<QQuickItem*> items;
  const int count = container ? container->property("count").toInt() : 0;
  for (int i = 0; i < count; ++i) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(container, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
    if (item) items.append(item);
  }
  return items;
}

// The item a view lays its delegates in (a ListView's contentItem).
QQuickItem* delegatesOf(QQuickItem* view) {
  return itemOf(view, "contentItem");
}

// Marks a control that has its face.
constexpr char kFaced[] = "drovankFaced";

// The faces of one dialog, which owns it.
class FileDialogFaces : public QObject {
  Q_OBJECT

 public:
  FileDialogFaces(QObject* dialog, const QObject* attached, QQmlEngine& engine)
      : QObject(dialog),
        maker_(&engine, QUrl(QStringLiteral("qrc:/Drovank/exchange/qml/FileDialogHighlight.qml"))) {
    if (maker_.isError()) qWarning().noquote() << maker_.errorString();
    crumbs_ = itemOf(attached, "breadcrumbBar");
    upButton_ = itemOf(crumbs_, "upButton");
    buttonBox_ = itemOf(attached, "buttonBox");
    filter_ = itemOf(attached, "nameFiltersComboBox");
    rows_ = delegatesOf(itemOf(attached, "fileDialogListView"));
    // The Filter's list, made here if not yet, whose entries are made as it first opens.
    auto* filterList = filter_ ? filter_->property("popup").value<QObject*>() : nullptr;
    filterEntries_ = delegatesOf(itemOf(filterList, "contentItem"));
    for (QQuickItem* container : {crumbs_.data(), buttonBox_.data()}) {
      if (container) connect(container, SIGNAL(countChanged()), this, SLOT(faceSoon()));
    }
    for (QQuickItem* delegates : {rows_.data(), filterEntries_.data()}) {
      if (delegates) connect(delegates, SIGNAL(childrenChanged()), this, SLOT(faceSoon()));
    }
    face();
  }

 private slots:
  // Once, after a change of folder or of the list has made all its items.
  void faceSoon() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          pending_ = false;
          face();
        },
        Qt::QueuedConnection);
  }

 private:
  void face() {
    give(upButton_);
    give(filter_);
    // The crumbs stand between separators, which are no buttons.
    for (QQuickItem* crumb : itemsOf(crumbs_)) {
      if (crumb->inherits("QQuickAbstractButton")) give(crumb);
    }
    for (QQuickItem* button : itemsOf(buttonBox_)) give(button);
    if (rows_) {
      for (QQuickItem* row : rows_->childItems()) {
        if (row->inherits("QQuickFileDialogDelegate")) give(row);
      }
    }
    if (filterEntries_) {
      for (QQuickItem* entry : filterEntries_->childItems()) {
        if (entry->inherits("QQuickMenuItem")) give(entry);
      }
    }
  }

  // Made with the control as its owner, so that it goes with the control (a crumb of a folder
  // left, a row scrolled away).
  void give(QQuickItem* control) {
    if (!control || control->property(kFaced).toBool() || !maker_.isReady()) return;
    control->setProperty(kFaced, true);
    QObject* face = maker_.createWithInitialProperties(
        {{QStringLiteral("control"), QVariant::fromValue(control)}});
    if (face) {
      face->setParent(control);
    } else {
      qWarning().noquote() << maker_.errorString();
    }
  }

  QQmlComponent maker_;
  QPointer<QQuickItem> crumbs_;
  QPointer<QQuickItem> upButton_;
  QPointer<QQuickItem> buttonBox_;
  QPointer<QQuickItem> filter_;
  QPointer<QQuickItem> rows_;
  QPointer<QQuickItem> filterEntries_;
  bool pending_ = false;
};

}  // namespace

void faceFileDialogs(QQuickWindow& window) {
  // The dialog's popup is made by Qt when it first opens, as a child of the window.
  for (QObject* dialog : window.findChildren<QObject*>()) {
    if (!dialog->inherits("QQuickFileDialogImpl")) continue;
    if (dialog->findChild<FileDialogFaces*>(QString(), Qt::FindDirectChildrenOnly)) continue;
    const QObject* attached = attachedOf(dialog, "QQuickFileDialogImplAttached");
    QQmlEngine* engine = qmlEngine(dialog);
    if (attached && engine) new FileDialogFaces(dialog, attached, *engine);
  }
}

}  // namespace drovank

#include "file_dialog_faces.moc"
