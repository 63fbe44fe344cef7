#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <vector>

#include "screen/view_model.h"

namespace drovank {

// One list of screen rows for QML, keyed by the rows' ids. setRows() diffs the new list
// against the shown one: vanished ids are removed, new ids inserted, ids that moved are moved,
// and a kept id whose fields changed gets one dataChanged naming exactly those roles. The model
// is never reset, so delegates live as long as their id does: bars animate from their old
// width, sections stay open, sliders keep their grab.
//
// A row's entries and bars are child models of the same kind, made when QML first asks for
// them and kept for as long as the row's id stays; a change inside them signals only there.
//
// Rows can be parked instead of removed: a vanished id's row moves behind the shown ones,
// hidden (role "present" false), and a later row takes it over with one move and one
// dataChanged instead of a new delegate being made. count is the number of rows shown;
// rowCount() counts the parked ones too.
// - The child lists of breakdown blocks and option sections park always, and any new id takes
//   a parked row (one of its own kind first): their delegates hold no state of their own
//   (legend entries, bars, chips), and a change of weapon or set takes some away and brings
//   others.
// - A view may ask a panel's list to keep vanished rows for their own id's return
//   (keepsVanishedRows): a weapon's damage tile comes back as it was when the weapon is
//   chosen again. The last few such rows are kept; older ones are removed.
// Parked rows hold what they showed when they went; the page drops them all when the language
// changes (dropParkedRows).
class KeyedListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Page hands out the screen's models")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(bool keepsVanishedRows READ keepsVanishedRows WRITE setKeepsVanishedRows NOTIFY
                 keepsVanishedRowsChanged)

 public:
  enum Role {
    RowIdRole = Qt::UserRole + 1,
    KindRole,
    TextRole,
    ValueRole,
    Value2Role,
    Value3Role,
    ColorRole,
    Color2Role,
    Color3Role,
    Color4Role,
    ValueColorRole,
    WidthRole,
    Width2Role,
    Width3Role,
    ActionRole,
    NumberRole,
    MinRole,
    MaxRole,
    StepsRole,
    CheckedRole,
    ImageRole,
    OptionsRole,
    EntriesRole,
    BarsRole,
    // The row's image as the plain name it is, for rows whose image names an icon (a button's
    // "upload") rather than a bundled picture.
    IconRole,
    // What a "damage" or "line" row shows on its value line, made here once per change rather
    // than by a binding that a change of each of its parts would run again: the labels each
    // followed by its value in the value's colour, as styled text, and the same words plain,
    // for assistive tools. Other kinds: empty.
    ValueLineRole,
    ValueLineNameRole,
    // The same line cut into its parts (a label with its value), styled and plain: a damage row
    // lays them out as pieces that wrap between each other, never inside one.
    ValuePartsRole,
    ValuePartNamesRole,
    // False for a parked row: its delegate shows nothing and takes no room.
    PresentRole,
  };
  Q_ENUM(Role)

  explicit KeyedListModel(QObject* parent = nullptr);
  ~KeyedListModel() override;

  // Ids are meant to be unique within one list; a repeated id is shown as its own row.
  void setRows(const std::vector<screen::Row>& rows);

  // The rows shown (parked rows not counted).
  int count() const { return shown_; }
  // How many vanished rows a list that keeps them for their id's return holds at most.
  static constexpr int kKeptRows = 4;
  bool keepsVanishedRows() const { return parking_ == Parking::ForItsId; }
  void setKeepsVanishedRows(bool keeps);
  // Removes the parked rows, here and in the child lists.
  void dropParkedRows();
  // The child model of a row's entries or bars (made on first use; null for a bad index).
  KeyedListModel* entriesModel(int index) const;
  KeyedListModel* barsModel(int index) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();
  void keepsVanishedRowsChanged();

 private:
  struct Item {
    screen::Row row;
    // Made lazily from const data(); owned by this model.
    mutable KeyedListModel* entries = nullptr;
    mutable KeyedListModel* bars = nullptr;
  };

  KeyedListModel* childModel(KeyedListModel*& model, const std::vector<screen::Row>& rows,
                             bool recycles) const;
  // Shows `row` at `index`: one dataChanged naming the roles that differ and `alsoChanged`.
  void updateItem(int index, const screen::Row& row, QList<int> alsoChanged = {});
  void insertItems(int first, const std::vector<screen::Row>& rows, size_t from, size_t to);
  void dropItems(int first, int last);
  // Removes the parked rows beyond the first `kept` (the most recently parked).
  void removeParked(int kept);
  void removeItems(int first, int last);
  void moveItem(int from, int to);
  int parkedFor(const screen::Row& row) const;

  // What becomes of a vanished id's row: removed, parked for any later row, or parked for the
  // same id's return.
  enum class Parking { None, ForAnyRow, ForItsId };

  std::vector<Item> items_;
  // items_[0, shown_) are shown; the rest are parked, the most recently parked first.
  int shown_ = 0;
  Parking parking_ = Parking::None;
};

}  // namespace drovank
