#pragma once

#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <utility>

#include "app/text_layout_hold.h"
#include "models/option_list_model.h"

class QQuickItem;
class QQuickWindow;

namespace drovank {

struct AppLocale;
class FontRoles;

// Gives every text of a window the locale's font families (see fontFamiliesFor): the
// application font for items made from now on, the window's font for its controls and
// popups (the drawer, the dialogs), which inherit it, and the plain text items that exist
// now, which keep the font they were made with. Only the families change; sizes and weights
// stay as each item has them. A child of the window.
class LocaleFonts : public QObject {
 public:
  // For a window made under the locale's application font.
  LocaleFonts(QQuickWindow& window, const AppLocale& locale);

  // A change of language: prepare before the page retranslates, apply after.
  void prepare(const AppLocale& locale);
  void apply();

 private:
  void setWindowFont();
  // What a walk over the items found: the shown plain texts, with their font property, and
  // the hidden items under shown ones.
  struct Found {
    QList<std::pair<QQuickItem*, QMetaProperty>> plain;
    QList<QQuickItem*> hidden;
  };
  // Finds the texts under item. With hold, every text item under it, shown or not, waits
  // until apply() to lay itself out.
  void collect(QQuickItem& item, FontRoles& roles, bool hold, Found& found);
  // Gives the shown plain texts found the families; the hidden ones when they show.
  void applyTo(const Found& found);
  void applyWhenShown(QQuickItem& item);

  QQuickWindow& window_;
  QStringList families_;
  // Hidden items (parked rows, closed sections and popups) take the families when they show:
  // a text laid out unseen would be laid out for nothing. (A hidden text that measures words
  // for others binds its font to a shown one's, as a chip's does.) Each waits on one connection,
  // kept here so that a later change does not add another.
  QHash<QQuickItem*, QPointer<QQuickItem>> waiting_;
  // Texts whose layout waits from prepare() to apply(), when they have their words and font.
  TextLayoutHold texts_;
  // The dropdowns' new options are measured when the window's font has come, in apply().
  std::optional<OptionListModel::TextsHeld> optionTextsHeld_;
};

// The application font part of the above alone, for start-up before the window's QML is made:
// its text items then come with the locale's families, and LocaleFonts has nothing to lay out
// again.
void applyApplicationFont(const AppLocale& locale);

}  // namespace drovank
