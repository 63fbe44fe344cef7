/*
 * Opens the page's dialogs through a DialogOpener when the page signals for a picker, the analysis
 * or the sub-stat editor. Every dialog's close callback goes to closedWith, which stores a present
 * result in dialoglabel through setState, so the page rebuilds. The sub-stat editor's rows live in
 * one model owned here. While an editor is open, that model is refilled after each page refresh.
 */
#include "screen/page_dialogs.h"

#include <QtDebug>

#include "dialogs/analysis.h"
#include "dialogs/analysis_dialog.h"
#include "dialogs/picker_dialogs.h"
#include "dialogs/substat_editor.h"
#include "models/keyed_list_model.h"
#include "screen/dialog_opener.h"
#include "screen/page.h"
#include "services/theme_switcher.h"
#include "view/panel_context.h"

namespace drovank {

PageDialogs::PageDialogs(Page& page, QObject* parent)
    : QObject(parent), page_(page), subStatEditor_(std::make_unique<KeyedListModel>(this)) {
  connect(&page_, &Page::pickerRequested, this, &PageDialogs::openPicker);
  connect(&page_, &Page::analysisRequested, this, &PageDialogs::openAnalysis);
  connect(&page_, &Page::subStatEditorRequested, this, &PageDialogs::openSubStatEditor);
  // Every rebuild redraws an open editor from the stored values.
  connect(&page_, &Page::refreshed, this, &PageDialogs::publishSubStatEditor);
}

PageDialogs::~PageDialogs() = default;

void PageDialogs::setOpener(DialogOpener* opener) {
  opener_ = opener;
}

QObject* PageDialogs::open(const QUrl& url, const QVariantMap& properties) {
  if (!opener_) {
    qWarning().noquote() << "No window to open" << url.toString() << "over";
    return nullptr;
  }
  // The callback captures this, so the dialog's result reaches closedWith whenever the dialog
  // closes.
  return opener_->open(url, properties, [this](std::optional<std::string> result) {
    closedWith(std::move(result));
  });
}

void PageDialogs::closedWith(std::optional<std::string> result) {
  if (!result) return;
  // setState runs the change and then refresh, so the page rebuilds and its refreshed signal also
  // refills an open sub-stat editor.
  page_.setState([&](MyHomePageState& s) { s.dialoglabel = std::move(*result); });
}

void PageDialogs::openPicker(dialogs::PickerKind kind) {
  open(pickerDialogUrl(kind),
       pickerDialogProperties(kind, dialogs::pickerOptions(kind, page_.state(), page_.translator()),
                              dialogs::pickerChoice(kind, page_.state(), page_.translator()).id,
                              page_.translator()));
}

void PageDialogs::openAnalysis() {
  open(analysisDialogUrl(),
       analysisDialogProperties(dialogs::analyse(page_.state(), page_.translator()),
                                themeDarkPrimaryColor(page_.themeId())));
}

void PageDialogs::openSubStatEditor(int slot) {
  if (!opener_) {
    qWarning("No window to open the sub-stat editor over");
    return;
  }
  // A slot of 0 means no editor is open, so a request that arrives while one is open is dropped.
  if (subStatEditorSlot_ != 0) return;  // the editor is modal: one at a time
  subStatEditorSlot_ = slot;
  publishSubStatEditor();  // the dialog's rows are there before it is made
  const QObject* dialog = opener_->open(
      QUrl("qrc:/Drovank/dialogs/qml/SubStatEditor.qml"),
      {{"titleText", QString::fromStdString(dialogs::subStatEditorTitle(context()))},
       {"accessibleName", QString::fromStdString(dialogs::subStatEditorName(context(), slot))},
       {"slot", slot},
       {"rows", QVariant::fromValue(subStatEditor_.get())}},
      [this](std::optional<std::string> result) {
        // The slot is cleared before closedWith, so the rebuild that closedWith causes no longer
        // refills the closed editor's rows.
        subStatEditorSlot_ = 0;
        closedWith(std::move(result));
      });
  // Resetting here keeps a dialog that could not be opened from leaving the slot set and refusing
  // every later editor request.
  if (!dialog) subStatEditorSlot_ = 0;
}

screen::PanelContext PageDialogs::context() const {
  return {page_.state(), page_.translator(), page_.localeTag().toStdString()};
}

void PageDialogs::publishSubStatEditor() {
  if (subStatEditorSlot_ == 0) return;  // no editor open: nothing to keep up to date
  // The rows are rebuilt from the page state as the last rebuild left it, for the slot whose
  // editor is open.
  subStatEditor_->setRows(dialogs::buildSubStatEditor(context(), subStatEditorSlot_).rows);
}

}  // namespace drovank
