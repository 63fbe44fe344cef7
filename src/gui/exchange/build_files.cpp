#include "exchange/build_files.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtDebug>
#include <optional>
#include <string>
#include <utility>

#include "exchange/build_record.h"
#include "exchange/content_service.h"
#include "exchange/file_dialog_faces.h"
#include "exchange/file_dialog_keys.h"
#include "exchange/flat_file_dialogs.h"
#include "exchange/record_file.h"
#include "screen/page.h"

namespace drovank {
namespace {

std::string utf8(const QString& s) {
  return s.toStdString();
}

// Where the file dialogs open: the documents folder, or home where there is none (the dialog
// would show its working folder's files under a folder that does not exist).
QString recordFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The local path a dialog's file stands for, or empty. Qt Quick's save dialog hands back a
// typed name as a bare absolute path, without the file: scheme.
QString localPath(const QUrl& file) {
  if (file.isLocalFile()) return file.toLocalFile();
  return file.scheme().isEmpty() && QDir::isAbsolutePath(file.path()) ? file.path() : QString();
}

}  // namespace

BuildFiles::BuildFiles(QObject* parent) : QObject(parent) {}

Page* BuildFiles::page() const {
  return page_;
}

void BuildFiles::setPage(Page* page) {
  if (page == page_) return;
  if (page_) disconnect(page_, nullptr, this, nullptr);
  page_ = page;
  if (page_) connect(page_, &Page::windowTaskRequested, this, &BuildFiles::onWindowTask);
  emit pageChanged();
}

QStringList BuildFiles::nameFilters() const {
  return {QStringLiteral("*.txt")};
}

void BuildFiles::onWindowTask(const QString& task) {
  // The page's other window tasks belong to other handlers.
  if (!page_) return;
  if (task == QLatin1String("importbuildfile")) {
    requestPick();
  } else if (task == QLatin1String("exportbuildfile")) {
    requestSave();
  } else if (task == QLatin1String("pastebuild")) {
    paste();
  }
}

void BuildFiles::requestPick() {
  emit pickRequested(page_->translate("Import Data"), QUrl::fromLocalFile(recordFolder()));
  fitOpenedDialogs();
}

void BuildFiles::requestSave() {
  // A build with no record text is refused at the press, before the player picks a file.
  if (!recordText()) return;
  const QString folder = recordFolder();
  const QString name =
      QString::fromStdString(exchange::exportFileName(page_->state().currentcharacter));
  emit saveRequested(page_->translate("Export Data"), QUrl::fromLocalFile(folder),
                     QUrl::fromLocalFile(QDir(folder).filePath(name)));
  askBeforeReplacing_ = fitOpenedDialogs();
}

bool BuildFiles::fitOpenedDialogs() {
  // This object lives in the window's QML, under an item of the window.
  const auto* item = qobject_cast<QQuickItem*>(parent());
  if (!item || !item->window()) return false;
  if (page_->softwareRenderer()) {
    flattenFileDialogs(*item->window());
    faceFileDialogs(*item->window());
  }
  return fitFileDialogs(*item->window(),
                        {.upName = page_->translate("Parent folder"),
                         .pathName = page_->translate("Path"),
                         .missingPath = [this](const QUrl& file) { importFrom(file); }});
}

std::optional<std::string> BuildFiles::recordText() {
  exchange::WrittenText record = exchange::exportText(page_->state());
  if (!record.ok()) {
    page_->showExchangeError(record.error);
    return std::nullopt;
  }
  return std::move(record.text);
}

void BuildFiles::exportTo(const QUrl& file) {
  if (!page_ || file.isEmpty()) return;  // no file chosen: as if cancelled
  const std::optional<std::string> record = recordText();
  if (!record) return;
  const QString path = localPath(file);
  if (path.isEmpty()) {
    page_->showExchangeError("cannot write " + utf8(file.toDisplayString()) + ": not a local file");
    return;
  }
  // Decided as the file is about to be written: whatever is there now is what would be lost.
  // (A folder of that name is no file to replace: the write says why it cannot.)
  const QFileInfo target(path);
  if (askBeforeReplacing_ && target.exists() && !target.isDir()) {
    replacing_ = path;
    emit replaceAsked(page_->translate("%1 already exists. Replace it?").arg(target.fileName()),
                      page_->translate("Replace"), page_->translate("Cancel"));
    return;
  }
  write(path, *record);
}

void BuildFiles::replaceAnswered(bool replace) {
  const QString path = std::exchange(replacing_, QString());
  if (!page_ || path.isEmpty() || !replace) return;
  if (const std::optional<std::string> record = recordText()) write(path, *record);
}

void BuildFiles::write(const QString& path, const std::string& record) {
  // The record's bytes and nothing else: no byte-order mark, no line end. The file is replaced
  // whole or not at all: a failed write leaves an existing file as it was.
  QSaveFile out(path);
  const QByteArray bytes = QByteArray::fromStdString(record);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
    page_->showExchangeError("cannot write " + utf8(QDir::toNativeSeparators(path)) + ": " +
                             utf8(out.errorString()));
  }
}

void BuildFiles::importFrom(const QUrl& file) {
  if (!page_ || file.isEmpty()) return;  // no file chosen: as if cancelled
  const QString path = localPath(file);
  if (path.isEmpty()) {
    page_->showExchangeError("cannot read " + utf8(file.toDisplayString()) + ": not a local file");
    return;
  }
  // Only a regular file: a pipe or a terminal would hold the window until someone writes to it.
  // A byte-order mark and one byte past the limit are all the check needs to refuse a file
  // that is too large; a huge file is never loaded whole.
  constexpr std::size_t kByteOrderMark = 3;
  const exchange::ImportFileBytes bytes = exchange::readImportFile(
      QFile::encodeName(path).toStdString(), exchange::kMaxRecordBytes + kByteOrderMark + 1);
  if (!bytes.ok()) {
    page_->showExchangeError(bytes.error);
    return;
  }
  const exchange::DecodedText text = exchange::recordTextFromFile(bytes.bytes);
  if (!text.ok()) {
    page_->showExchangeError(text.error);
    return;
  }
  importText(text.text);
}

void BuildFiles::paste() {
  if (!page_) return;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  std::optional<std::string> content;
  if (clipboard) content = utf8(clipboard->text());
  const exchange::DecodedText text = exchange::recordTextFromClipboard(content);
  if (!text.ok()) {
    page_->showExchangeError(text.error);
    return;
  }
  importText(text.text);
}

void BuildFiles::importText(const std::string& text) {
  qInfo().noquote() << "Build record:" << QString::fromStdString(exchange::consoleSummary(text));
  page_->importRecord(text);
}

}  // namespace drovank

// The meta-object code needs Page's header for the page property (Q_MOC_INCLUDE): compiled here,
// where that header is included anyway, rather than with the library's other moc files.
#include "moc_build_files.cpp"
