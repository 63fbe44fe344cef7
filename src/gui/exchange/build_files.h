#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <string>

// The page property's type, complete where moc registers it.
Q_MOC_INCLUDE("screen/page.h")

namespace drovank {

class Page;

// The tools column's file and clipboard exchange of a build record: "Import Data" reads a
// picked file, "Export Data" writes the current record to a chosen file, "Paste Build" reads
// the clipboard. It answers only those three window tasks of its page. The file dialogs are
// the window's: it asks for them with pickRequested and saveRequested, and the window hands
// the chosen file back to importFrom or exportTo. Qt Quick's own save dialog writes over a file
// without a word: after it, a file that is there already is replaced only once the player has
// said so (replaceAsked, answered through replaceAnswered); a platform's native dialog asks by
// itself. Every refusal shows the page's red bar; a cancelled dialog or question does nothing.
class BuildFiles : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(drovank::Page* page READ page WRITE setPage NOTIFY pageChanged)
  // What the pick and the save dialog list: build records are text files.
  Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

 public:
  explicit BuildFiles(QObject* parent = nullptr);

  Page* page() const;
  void setPage(Page* page);
  QStringList nameFilters() const;

  // Reads the file as a build record and imports it. An empty file URL (no choice) does
  // nothing, here and in exportTo.
  Q_INVOKABLE void importFrom(const QUrl& file);
  // Writes the current build's record, exactly its bytes, to the file; or, after Qt Quick's
  // own save dialog, asks first (replaceAsked) when the file is there already.
  Q_INVOKABLE void exportTo(const QUrl& file);
  // The player's answer to replaceAsked: the record is written over the file, or nothing is.
  Q_INVOKABLE void replaceAnswered(bool replace);

 signals:
  void pageChanged();
  // Open a dialog for one file to import, in this folder.
  void pickRequested(const QString& title, const QUrl& folder);
  // Open a save dialog in this folder, offering this file.
  void saveRequested(const QString& title, const QUrl& folder, const QUrl& file);
  // Ask whether the chosen file, which is there already, is to be replaced: the question and
  // its two buttons' labels, in the page's language.
  void replaceAsked(const QString& question, const QString& replaceLabel,
                    const QString& cancelLabel);

 private:
  void onWindowTask(const QString& task);
  void requestPick();
  void requestSave();
  // Imports the clipboard's plain text.
  void paste();
  // Once the window has opened a file dialog: flat under the software renderer, and with the
  // keys and names Qt Quick's own dialog lacks. True when the dialog shown is Qt Quick's own.
  bool fitOpenedDialogs();
  // The current build's record text, or none after showing why there is none.
  std::optional<std::string> recordText();
  // Writes the record's bytes to the file at once, in one piece.
  void write(const QString& path, const std::string& record);
  // Imports an accepted text after printing a short form of it.
  void importText(const std::string& text);

  QPointer<Page> page_;
  // The last save dialog shown was Qt Quick's own, which does not ask before it replaces a file.
  bool askBeforeReplacing_ = false;
  // The file the open question asks about; empty while none is open.
  QString replacing_;
};

}  // namespace drovank
