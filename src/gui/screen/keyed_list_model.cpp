/*
 * Turns lists of screen rows into a QML list model and keeps it in step with new lists by diffing
 * on row ids rather than resetting. setRows() tallies the wanted ids, drops or parks shown rows
 * that are no longer wanted, then walks the new order, updating, moving up or inserting rows. Each
 * update goes through updateItem(), which uses changedRoles() to name only the roles that differ.
 * It also passes changed entries and bars on to child models of the same class, which childModel()
 * creates lazily. Parking and reviving are handed to pool_, whose mode decides whether a vanished
 * row is removed or kept for reuse.
 */
#include "screen/keyed_list_model.h"

#include <QColor>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "screen/slider_steps.h"
#include "services/bundled_images.h"
#include "view/value_line.h"

namespace drovank {

using screen::Row;

namespace {

// A NaN width stays the same NaN width: no signal for it on every rebuild.
bool same(double a, double b) {
  // NaN never equals itself, so without the isnan check every rebuild would report a NaN width as
  // changed.
  return a == b || (std::isnan(a) && std::isnan(b));
}

QString text(const std::string& s) {
  return QString::fromStdString(s);
}
QColor rgb(screen::Rgb c) {
  return QColor(QRgb(c));
}

// A value line's pieces for QML: lists of runs, each {text, color}; a run in the text's own
// colour has none.
QVariantList valuePieces(const Row& r) {
  QVariantList pieces;
  for (const screen::ValuePiece& piece : screen::valueLine(r)) {
    QVariantList runs;
    for (const screen::TextRun& run : piece) {
      QVariantMap shown{
          {"text", QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()))}};
      if (run.color) shown.insert("color", rgb(*run.color));
      runs.append(shown);
    }
    pieces.append(QVariant(runs));
  }
  return pieces;
}

// A slider row's track as the slider rules see it.
screen::SliderDef sliderOf(const Row& r) {
  return {.min = r.min, .max = r.max, .divisions = r.steps};
}

double sliderPosition(const Row& r) {
  // Rows that are not sliders report position 0.
  return r.kind == "slider" ? screen::sliderPosition(sliderOf(r), r.number) : 0;
}

int keyStop(const Row& r, bool up) {
  if (r.kind != "slider") return -1;
  const std::optional<std::int64_t> stop = screen::keyStop(sliderOf(r), r.number, up);
  // -1 stands for "no stop": a row that is not a slider, or a slider the rule gives no stop for in
  // that direction.
  return stop ? static_cast<int>(*stop) : -1;
}

// The roles whose values differ between two rows of the same id. Fields are compared
// directly: most rows of a rebuild are unchanged and must cost no conversions.
QList<int> changedRoles(const Row& a, const Row& b) {
  QList<int> roles;
  const auto check = [&roles](bool differs, int role) {
    if (differs) roles.append(role);
  };
  using R = KeyedListModel;
  check(a.kind != b.kind, R::KindRole);
  check(a.text != b.text, R::TextRole);
  check(a.value != b.value, R::ValueRole);
  check(a.value2 != b.value2, R::Value2Role);
  check(a.value3 != b.value3, R::Value3Role);
  check(a.color != b.color, R::ColorRole);
  check(a.color2 != b.color2, R::Color2Role);
  check(a.color3 != b.color3, R::Color3Role);
  check(a.color4 != b.color4, R::Color4Role);
  check(a.valueColor != b.valueColor, R::ValueColorRole);
  check(!same(a.width, b.width), R::WidthRole);
  check(!same(a.width2, b.width2), R::Width2Role);
  check(!same(a.width3, b.width3), R::Width3Role);
  check(a.action != b.action, R::ActionRole);
  check(!same(a.number, b.number), R::NumberRole);
  check(!same(a.min, b.min), R::MinRole);
  check(!same(a.max, b.max), R::MaxRole);
  check(a.steps != b.steps, R::StepsRole);
  check(a.checked != b.checked, R::CheckedRole);
  check(a.image != b.image, R::ImageRole);
  // The icon role is the same image field shown as a plain name, so it changes exactly when the
  // image does.
  check(a.image != b.image, R::IconRole);
  check(a.options != b.options, R::OptionsRole);
  // Derived roles are compared on their derived values, since each depends on several fields and
  // can change when any of them does.
  check(!(screen::valueLine(a) == screen::valueLine(b)), R::ValuePiecesRole);
  check(!same(sliderPosition(a), sliderPosition(b)), R::PositionRole);
  check(keyStop(a, true) != keyStop(b, true), R::StepUpRole);
  check(keyStop(a, false) != keyStop(b, false), R::StepDownRole);
  return roles;
}

// Declared ahead because sameRow() and sameRows() call each other to compare nested entries and
// bars.
bool sameRows(const std::vector<Row>& a, const std::vector<Row>& b);

bool sameRow(const Row& a, const Row& b) {
  return a.id == b.id && changedRoles(a, b).isEmpty() && sameRows(a.entries, b.entries) &&
         sameRows(a.bars, b.bars);
}

bool sameRows(const std::vector<Row>& a, const std::vector<Row>& b) {
  // The four-iterator std::equal also fails on lists of different length.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameRow);
}

QVariantList optionList(const std::vector<screen::Option>& options) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(options.size()));
  for (const screen::Option& option : options) {
    list.append(
        QVariantMap{{"text", text(option.text)}, {"value", static_cast<qlonglong>(option.value)}});
  }
  return list;
}

}  // namespace

KeyedListModel::KeyedListModel(QObject* parent) : QAbstractListModel(parent) {}

KeyedListModel::~KeyedListModel() = default;

void KeyedListModel::setRows(const std::vector<Row>& rows) {
  const int oldCount = count();

  // True only when the shown rows carry exactly the new ids in the same order and number; then
  // every row is simply updated in place.
  const bool sameIds =
      std::equal(items_.begin(), items_.begin() + shown_, rows.begin(), rows.end(),
                 [](const Item& item, const Row& row) { return item.row.id == row.id; });
  if (!sameIds) {
    // How many rows of each id the new list wants, and how many of them the shown list still
    // holds from the current position on. Keys view the ids of `rows`, which outlive this call.
    struct Tally {
      int wanted = 0;
      int held = 0;
    };
    std::unordered_map<std::string_view, Tally> tally;
    tally.reserve(rows.size());
    // Every id of `rows` gets an entry here, which the walk below relies on when it looks ids up
    // without checking.
    for (const Row& row : rows) ++tally[row.id].wanted;

    // Drop vanished ids (and surplus repeats), back to front in runs: one signal per run.
    std::vector<bool> keep(static_cast<size_t>(shown_));
    for (size_t i = 0; i < keep.size(); ++i) {
      const auto found = tally.find(items_[i].row.id);
      // Only as many rows of one id as are wanted are kept, first ones first. For example, with
      // shown ids [a, b, a, c] and new ids [a, c], the second a is dropped along with b.
      keep[i] = found != tally.end() && found->second.held < found->second.wanted;
      if (keep[i]) ++found->second.held;
    }
    // Runs are dropped from the back so that the indices of runs still ahead stay valid; in the
    // example above, rows 1 and 2 go as one run.
    for (int last = shown_ - 1; last >= 0;) {
      if (keep[static_cast<size_t>(last)]) {
        --last;
        continue;
      }
      int first = last;
      while (first > 0 && !keep[static_cast<size_t>(first - 1)]) --first;
      dropItems(first, last);
      last = first - 1;
    }

    // Walk the new order: a matching row is updated, a held id further down is moved up, and
    // a run of ids not held is inserted at once.
    for (size_t i = 0; i < rows.size();) {
      Tally& at = tally.find(rows[i].id)->second;
      const int index = static_cast<int>(i);
      // Here held counts the matching rows still shown at or below position i. For example, with
      // shown [a, c] and new [c, a, d], step 0 moves c up from 1, step 1 finds a in place, and
      // step 2 inserts d.
      if (index < shown_ && items_[i].row.id == rows[i].id) {
        --at.held;
        updateItem(index, rows[i]);
        ++i;
      } else if (at.held > 0) {
        size_t from = i + 1;
        while (items_[from].row.id != rows[i].id) ++from;
        // Moves are always from further down to index, so moveItems() takes its first > to branch.
        moveItems(static_cast<int>(from), static_cast<int>(from), index);
        --at.held;
        updateItem(index, rows[i]);
        ++i;
      } else {
        size_t end = i + 1;
        while (end < rows.size() && tally.find(rows[end].id)->second.held == 0) ++end;
        insertItems(index, rows, i, end);
        i = end;
      }
    }
  } else {
    for (size_t i = 0; i < rows.size(); ++i) updateItem(static_cast<int>(i), rows[i]);
  }

  // count reports the shown rows only, so it is signalled when shown_ changes, not when parked
  // rows come or go.
  if (count() != oldCount) emit countChanged();
}

KeyedListModel* KeyedListModel::entriesModel(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  const Item& item = items_[static_cast<size_t>(index)];
  return childModel(item.entries, item.row.entries,
                    item.row.kind == "block" || item.row.kind == "section");
}

KeyedListModel* KeyedListModel::barsModel(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  const Item& item = items_[static_cast<size_t>(index)];
  return childModel(item.bars, item.row.bars, item.row.kind == "block");
}

KeyedListModel* KeyedListModel::childModel(KeyedListModel*& model, const std::vector<Row>& rows,
                                           bool recycles) const {
  if (!model) {
    // The child is parented to this model so it is deleted with it, and given C++ ownership so
    // QML's garbage collector leaves it alone after data() hands it out.
    model = new KeyedListModel(const_cast<KeyedListModel*>(this));
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    // The mode is set before the first setRows(), so the child recycles from its first rebuild on.
    if (recycles) model->pool_.setMode(DelegatePool::Mode::ForAnyRow);
    model->setRows(rows);
  }
  return model;
}

void KeyedListModel::updateItem(int index, const Row& row, QList<int> alsoChanged) {
  Item& item = items_[static_cast<size_t>(index)];
  QList<int> roles = changedRoles(item.row, row);
  // A parked row taken over by another id shows that id.
  if (item.row.id != row.id) roles.prepend(RowIdRole);
  roles.append(alsoChanged);
  const bool sameEntries = sameRows(item.row.entries, row.entries);
  const bool sameBars = sameRows(item.row.bars, row.bars);
  // Nothing is signalled or stored when the row, its entries and its bars are all unchanged.
  if (roles.isEmpty() && sameEntries && sameBars) return;

  // The row is stored before the children are touched, so a child model made later from item.row
  // starts from the new rows.
  item.row = row;
  if (item.entries && !sameEntries) item.entries->setRows(row.entries);
  if (item.bars && !sameBars) item.bars->setRows(row.bars);
  if (!roles.isEmpty()) {
    const QModelIndex at = createIndex(index, 0);
    emit dataChanged(at, at, roles);
  }
}

void KeyedListModel::setKeepsVanishedRows(bool keeps) {
  // Child lists that recycle for any row keep that mode whatever a view asks.
  if (keeps == keepsVanishedRows() || pool_.mode() == DelegatePool::Mode::ForAnyRow) return;
  pool_.setMode(keeps ? DelegatePool::Mode::ForItsId : DelegatePool::Mode::None);
  emit keepsVanishedRowsChanged();
}

void KeyedListModel::dropParkedRows() {
  pool_.drop();
  for (const Item& item : items_) {
    if (item.entries) item.entries->dropParkedRows();
    if (item.bars) item.bars->dropParkedRows();
  }
}

void KeyedListModel::insertItems(int first, const std::vector<Row>& rows, size_t from, size_t to) {
  while (from < to) {
    // A parked row that can take the next row moves to its place and shows it.
    if (pool_.revive(first, rows[from])) {
      ++from;
      ++first;
      continue;
    }
    // The rest of the run up to the next row a parked one can take is made at once.
    size_t end = from + 1;
    while (end < to && !pool_.canRevive(rows[end])) ++end;
    const int made = static_cast<int>(end - from);
    beginInsertRows(QModelIndex(), first, first + made - 1);
    std::vector<Item> added(end - from);
    for (size_t i = from; i < end; ++i) added[i - from].row = rows[i];
    items_.insert(items_.begin() + first, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
    shown_ += made;
    endInsertRows();
    first += made;
    from = end;
  }
}

void KeyedListModel::dropItems(int first, int last) {
  // The pool decides whether the rows can be parked; if it declines, they are removed outright.
  if (!pool_.park(first, last)) removeItems(first, last);
}

void KeyedListModel::presentChanged(int first, int last) {
  emit dataChanged(createIndex(first, 0), createIndex(last, 0), {PresentRole});
}

void KeyedListModel::removeItems(int first, int last) {
  beginRemoveRows(QModelIndex(), first, last);
  const auto begin = items_.begin() + first;
  const auto end = items_.begin() + last + 1;
  // Delegates of the removed rows may still hold their child models until they are gone.
  for (auto it = begin; it != end; ++it) {
    // deleteLater rather than delete, since delegates of the removed rows may still be bound to
    // these children.
    if (it->entries) it->entries->deleteLater();
    if (it->bars) it->bars->deleteLater();
  }
  items_.erase(begin, end);
  // Only the removed rows that were shown reduce shown_. For example, with shown_ 5, removing [3,
  // 6] subtracts min(7, 5) − 3 = 2; removing parked rows [6, 7] gives a negative difference,
  // clamped to 0.
  shown_ -= std::max(0, std::min(last + 1, shown_) - first);
  endRemoveRows();
}

void KeyedListModel::moveItems(int first, int last, int to) {
  beginMoveRows(QModelIndex(), first, last, QModelIndex(), to);
  const auto at = items_.begin();
  if (first > to) {
    std::rotate(at + to, at + first, at + last + 1);
  } else {
    // In Qt's move semantics, `to` is the old index the rows go before. For example, moving row 1
    // to 4 rotates [1, 4) so the row ends at index 3.
    std::rotate(at + first, at + last + 1, at + to);
  }
  endMoveRows();
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const Row& r = items_[static_cast<size_t>(index.row())].row;
  switch (role) {
    case RowIdRole:
      return text(r.id);
    case KindRole:
      return text(r.kind);
    case TextRole:
      return text(r.text);
    case ValueRole:
      return text(r.value);
    case Value2Role:
      return text(r.value2);
    case Value3Role:
      return text(r.value3);
    case ColorRole:
      return rgb(r.color);
    case Color2Role:
      return rgb(r.color2);
    case Color3Role:
      return rgb(r.color3);
    case Color4Role:
      return rgb(r.color4);
    case ValueColorRole:
      return rgb(r.valueColor);
    case WidthRole:
      return r.width;
    case Width2Role:
      return r.width2;
    case Width3Role:
      return r.width3;
    case ActionRole:
      return text(r.action);
    case NumberRole:
      return r.number;
    case MinRole:
      return r.min;
    case MaxRole:
      return r.max;
    case StepsRole:
      return r.steps;
    case CheckedRole:
      return r.checked;
    case ImageRole:
      // Pictures are bundled under their table path.
      return r.image.empty() ? QUrl() : bundledImageUrl(r.image);
    case IconRole:
      return text(r.image);
    case OptionsRole:
      return optionList(r.options);
    case ValuePiecesRole:
      return valuePieces(r);
    case PositionRole:
      return sliderPosition(r);
    case StepUpRole:
      return keyStop(r, true);
    case StepDownRole:
      return keyStop(r, false);
    case PresentRole:
      // A row at or beyond shown_ is parked.
      return index.row() < shown_;
    case EntriesRole:
      return QVariant::fromValue<QObject*>(entriesModel(index.row()));
    case BarsRole:
      return QVariant::fromValue<QObject*>(barsModel(index.row()));
    default:
      return {};
  }
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
  // The table is built once and shared by all models of this class.
  static const QHash<int, QByteArray> names{
      {RowIdRole, "rowId"},
      {KindRole, "kind"},
      {TextRole, "text"},
      {ValueRole, "value"},
      {Value2Role, "value2"},
      {Value3Role, "value3"},
      {ColorRole, "color"},
      {Color2Role, "color2"},
      {Color3Role, "color3"},
      {Color4Role, "color4"},
      {ValueColorRole, "valueColor"},
      {WidthRole, "width"},
      {Width2Role, "width2"},
      {Width3Role, "width3"},
      {ActionRole, "action"},
      {NumberRole, "number"},
      {MinRole, "min"},
      {MaxRole, "max"},
      {StepsRole, "steps"},
      {CheckedRole, "checked"},
      {ImageRole, "image"},
      {OptionsRole, "options"},
      {EntriesRole, "entries"},
      {BarsRole, "bars"},
      {IconRole, "icon"},
      {ValuePiecesRole, "valuePieces"},
      {PositionRole, "position"},
      {StepUpRole, "stepUp"},
      {StepDownRole, "stepDown"},
      {PresentRole, "present"},
  };
  return names;
}

}  // namespace drovank
