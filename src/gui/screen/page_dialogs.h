#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/pickers.h"
#include "view/panel_context.h"

namespace drovank {

class DialogOpener;
class KeyedListModel;
class Page;

// The page's dialogs: the pickers, the panel analysis and the sub-stat editor open over the
// window when the page's actions ask for them, and a result a dialog closes with comes back
// to the page as its refresh. The page knows nothing of this class: it only signals.
class PageDialogs : public QObject {
  Q_OBJECT

 public:
  explicit PageDialogs(Page& page, QObject* parent = nullptr);
  ~PageDialogs() override;

  // The window's opener; until there is one, no dialog opens (a warning says so).
  void setOpener(DialogOpener* opener);

  // Opens the QML dialog; its result is handed to closedWith. Returns the dialog (owned by the
  // window, gone once closed), or null when it cannot be opened.
  QObject* open(const QUrl& url, const QVariantMap& properties = {});

  // The dialogs' page refresh: a present result (the empty text too) is stored in the page's
  // dialoglabel and rebuilds the page; an absent one (a dismissed dialog) changes nothing.
  void closedWith(std::optional<std::string> result);

  // The open sub-stat editor's rows (empty while none is open); the dialog gets the model.
  KeyedListModel* subStatEditor() const { return subStatEditor_.get(); }
  // The slot whose editor is open; 0 when none is.
  int subStatEditorSlot() const { return subStatEditorSlot_; }

 private:
  void openPicker(dialogs::PickerKind kind);
  // The panel analysis of the current character, built from the state as the last rebuild
  // left it; pressing its option refreshes the page, dismissing it does not.
  void openAnalysis();
  // The editor is modal: one at a time. Its controls act on the slot's fields at once, each
  // change rebuilding the page and, through it, the editor's rows.
  void openSubStatEditor(int slot);
  void publishSubStatEditor();
  // What the editor's builders read: the page's state, table and locale.
  screen::PanelContext context() const;

  Page& page_;
  QPointer<DialogOpener> opener_;
  std::unique_ptr<KeyedListModel> subStatEditor_;
  int subStatEditorSlot_ = 0;
};

}  // namespace drovank
