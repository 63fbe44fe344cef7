#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QVariant>
#include <cstddef>
#include <vector>

#include "models/option_list_model.h"
#include "view/list_kinds.h"
#include "view/view_model.h"

namespace drovank {

// One list of screen rows for QML, keyed by the rows' ids. setRows() diffs the new list
// against the shown one: vanished ids are removed, new ids inserted, ids that moved are moved,
// and a kept id whose fields changed gets one dataChanged naming exactly those roles. The model
// is never reset, so delegates live as long as their id does: bars animate from their old
// width, sections stay open, sliders keep their grab.
//
// A row's child lists (a block's entries and bars, a tile's header and body, ...) are child
// models of the same kind, made when QML first asks for them and kept for as long as the row's
// id stays; a change inside them signals only there. A child model names only the roles of the
// kinds its list holds (screen::listKinds): a view builds one property per role it is given, and
// a panel's own list would give it every field of every kind.
//
// Rows can be parked instead of removed, so that their delegates live on: they sit behind the
// shown rows, hidden (role "present" false), the most recently parked first, and a later row
// takes one over with one move and one dataChanged instead of a new delegate being made. count
// is the number of rows shown; rowCount() counts the parked ones too. How a list parks:
// - ForAnyRow: any new id takes a parked row, one of its own kind first. The child lists of
//   breakdown blocks and damage tiles, whose delegates hold no state of their own (legend
//   entries, bars, damage rows) and which a change of weapon or set empties and fills.
// - ForItsId: a vanished id's row waits for that id's return (a weapon's damage tile comes back
//   as it was when the weapon is chosen again, a character's chips with their labels laid out);
//   the last kKeptRows such rows wait for their own id alone. Up to kSpareRows older ones also
//   serve a new id of their kind, so that a round of characters takes over the tiles and damage
//   rows of the ones shown before instead of making them anew. The child lists of option
//   sections, and a panel's list where a view asks for it (keepsVanishedRows).
// Parked rows hold what they showed when they went; the page drops them all when the language
// changes. Parking is part of the list's one invariant (which rows are shown, which parked and
// what the view was told of each), so the model does it itself.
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
    // One role per named field of the rows (see screen::Field), named as the field: a kind's
    // delegate reads the roles of its own fields. A row of a kind without the field gives the
    // field's empty value. Child lists (entries, bars, header, body, columns, lines) are child
    // models of the same kind, naming the fields of their list's kinds only. As QML reads them:
    // a value line (valuePieces) is a list of pieces, each a list of runs {text, color}, color
    // left out for a run in the text's own colour; a slider's key stop (stepUp, stepDown) is -1
    // where there is none.
    FirstFieldRole,
    // False for a parked row: its delegate shows nothing and takes no room.
    PresentRole = FirstFieldRole + screen::kFieldCount,
    // A "damage" row's title cut where it may wrap (see titleParts): groups of parts, each
    // part a piece of one run {text}. Other kinds: none.
    TitlePiecesRole,
  };
  Q_ENUM(Role)

  // A list of rows of these kinds only. A panel's own list holds rows of every kind, drawn by
  // delegates that read the roles of all the kinds they draw.
  explicit KeyedListModel(QObject* parent = nullptr, screen::KindSet kinds = screen::kAnyKind);
  ~KeyedListModel() override;

  // Ids are meant to be unique within one list; a repeated id is shown as its own row.
  void setRows(const std::vector<screen::Row>& rows);

  // The rows shown (parked rows not counted).
  int count() const { return shown_; }
  // How many vanished rows a list that keeps them for their id's return holds for that id
  // alone, and how many older ones it holds besides for any new id of their kind.
  static constexpr int kKeptRows = 4;
  static constexpr int kSpareRows = 8;
  bool keepsVanishedRows() const { return parking_ == Parking::ForItsId; }
  void setKeepsVanishedRows(bool keeps);
  // Removes the parked rows, here and in the child lists (they hold the old language).
  void dropParkedRows();
  static constexpr int roleOf(screen::Field field) {
    return FirstFieldRole + static_cast<int>(field);
  }
  // The child model of one of a row's child lists (made on first use; null for a bad index or
  // a list the row's kind does not have).
  KeyedListModel* childModel(int index, screen::Field list) const;
  // A dropdown row's options, the `options` role (made on first use; null for a bad index or
  // a row without options). The row keeps it while only the options' texts change.
  OptionListModel* optionModel(int index) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();
  void keepsVanishedRowsChanged();

 private:
  struct Item {
    screen::Row row;
    // The child models of the row's lists, made lazily from const data(); owned by this model.
    mutable std::vector<std::pair<screen::Field, KeyedListModel*>> children;
    mutable OptionListModel* options = nullptr;
    // The view was told the row is parked (role "present" false). A row of a list for any id
    // parked and taken over within one update is never hidden: hiding and showing a delegate
    // walks all its items and takes its scene nodes out and back.
    bool hiddenInView = false;
    // The row's value line as QML reads it (role valuePieces), made on first read and kept
    // until the line changes: every row's line is read by its delegate and its tile's
    // measures, and a line's lists and maps cost more to make than the line's fields.
    mutable QVariant shownPieces;
  };

  // How the list keeps vanished rows (see the class comment).
  enum class Parking { None, ForAnyRow, ForItsId };
  // How the child lists of a row of this kind park their rows.
  static Parking childParking(const screen::Row& row);

  KeyedListModel* makeChildModel(const std::vector<screen::Row>& rows, Parking parking,
                                 screen::KindSet kinds) const;
  // Shows `row` at `index`: one dataChanged naming the roles that differ and `alsoChanged`.
  void updateItem(int index, const screen::Row& row, QList<int> alsoChanged = {});
  void insertItems(int first, const std::vector<screen::Row>& rows, size_t from, size_t to);
  // Vanished rows: parked where the list parks them, else removed.
  void dropItems(int first, int last);
  void removeItems(int first, int last);
  // Moves the rows [first, last] before row `to` (as beginMoveRows counts).
  void moveItems(int first, int last, int to);
  // Tells the view which of the rows [first, last] it hides (parked rows) or shows again (rows
  // taken back from them), where that differs from what it was told: one signal per run.
  void setHiddenInView(int first, int last, bool hidden);
  void hideParkedRows() { setHiddenInView(shown_, static_cast<int>(items_.size()) - 1, true); }
  // Whether the row at `index` already shows `row` as it is, child lists included.
  bool showsAlready(int index, const screen::Row& row) const;

  // Parking. Another mode than None keeps the rows parked now; None removes them.
  void setParking(Parking parking);
  // Moves the shown rows [first, last] behind the shown ones and hides them: rows kept for
  // their id at once, rows for any id when the update ends (those taken over in the meantime
  // never go out of sight). False when this list parks nothing: the caller removes them.
  bool park(int first, int last);
  // The parked row that can show `row` (its own id's, else one of its kind, else for any row
  // the first), or -1.
  int findParked(const screen::Row& row) const;
  // Shows rows[from] at `at` (a shown position, or the end of the shown rows) in a parked row
  // that can take it, and the rows after it up to `to` that come back as a run with it. The
  // number of rows shown; 0 when no parked row can take rows[from].
  int revive(int at, const screen::Rows& rows, std::size_t from, std::size_t to);
  // Removes the parked rows beyond the first (most recently parked) `kept`.
  void removeParked(int kept = 0);

  std::vector<Item> items_;
  // items_[0, shown_) are shown; the rest are parked, the most recently parked first.
  int shown_ = 0;
  // The kinds of rows the list can hold: roleNames() names their roles only. Set when made and
  // widened by the rows set before the names are first read; fixed after, as a view reads
  // them once.
  screen::KindSet kinds_ = screen::kAnyKind;
  mutable bool named_ = false;
  Parking parking_ = Parking::None;
};

}  // namespace drovank
