/*
 * Shows the rows of a source model whose id and kind pass two string filters, keeping them as
 * persistent indexes in the source's order. Each change to the source's rows, and each change of a
 * filter, runs sync, which finds the wanted rows again and brings shown_ to them by removals, then
 * moves and inserts, never by a reset. dataChanged from the source is passed on for the run of
 * shown rows it covers. Roles are read straight through the persistent index, so they are the
 * source's own.
 */
#include "models/row_filter_model.h"

#include <algorithm>

#include "models/keyed_list_model.h"

namespace drovank {

RowFilterModel::RowFilterModel(QObject* parent) : QAbstractListModel(parent) {}

void RowFilterModel::setSourceModel(QAbstractItemModel* source) {
  if (source == source_) return;
  // The count is taken before the old rows go, so one countChanged compares the old source's rows
  // with the new one's.
  const int before = count();
  // Drops every connection from the old source to this object, the destroyed handler included.
  if (source_) disconnect(source_, nullptr, this, nullptr);
  // Another model's rows are other rows: the shown ones go, the new model's come.
  dropShown();
  source_ = source;
  if (source_) {
    using M = QAbstractItemModel;
    connect(source_, &M::dataChanged, this, &RowFilterModel::onDataChanged);
    // Inserts and removals share one signature, so one loop connects both to sync.
    for (auto signal : {&M::rowsInserted, &M::rowsRemoved}) {
      connect(source_, signal, this, &RowFilterModel::sync);
    }
    connect(source_, &M::rowsMoved, this, &RowFilterModel::sync);
    connect(source_, &M::modelReset, this, &RowFilterModel::sync);
    connect(source_, &M::layoutChanged, this, &RowFilterModel::sync);
    // The QPointer is null by now and the persistent indexes no longer point at rows, so the shown
    // rows are dropped and the source is reported as changed.
    connect(source_, &QObject::destroyed, this, [this] {
      const bool had = count() > 0;
      dropShown();
      if (had) emit countChanged();
      emit sourceModelChanged();
    });
  }
  showListed();
  if (count() != before) emit countChanged();
  emit sourceModelChanged();
}

void RowFilterModel::dropShown() {
  if (shown_.empty()) return;
  beginRemoveRows(QModelIndex(), 0, count() - 1);
  shown_.clear();
  endRemoveRows();
}

void RowFilterModel::setIds(const QStringList& ids) {
  if (ids == ids_) return;
  ids_ = ids;
  sync();
  emit idsChanged();
}

void RowFilterModel::setKinds(const QStringList& kinds) {
  if (kinds == kinds_) return;
  kinds_ = kinds;
  sync();
  emit kindsChanged();
}

bool RowFilterModel::accepts(int sourceRow) const {
  const QModelIndex index = source_->index(sourceRow, 0);
  const auto listed = [&](const QStringList& list, int role) {
    // An empty list lets every row through.
    return list.isEmpty() || list.contains(index.data(role).toString());
  };
  return listed(ids_, KeyedListModel::RowIdRole) && listed(kinds_, KeyedListModel::KindRole);
}

void RowFilterModel::sync() {
  const int before = count();
  showListed();
  if (count() != before) emit countChanged();
}

void RowFilterModel::showListed() {
  // Persistent indexes follow their rows through the source's moves, so the same row compares
  // equal in wanted and shown_.
  std::vector<QPersistentModelIndex> wanted;
  if (source_) {
    for (int row = 0; row < source_->rowCount(); ++row) {
      if (accepts(row)) wanted.emplace_back(source_->index(row, 0));
    }
  }
  const auto isWanted = [&](const QPersistentModelIndex& at) {
    // An index whose row left the source is no longer valid and is never wanted.
    return at.isValid() && std::find(wanted.begin(), wanted.end(), at) != wanted.end();
  };
  // Rows no longer listed (or gone from the model) go, back to front.
  for (int i = count() - 1; i >= 0; --i) {
    if (isWanted(shown_[static_cast<size_t>(i)])) continue;
    beginRemoveRows(QModelIndex(), i, i);
    shown_.erase(shown_.begin() + i);
    endRemoveRows();
  }
  // The rest in the model's order: a row shown further down moves up, a new one comes in.
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (i < shown_.size() && shown_[i] == wanted[i]) continue;
    const auto found =
        std::find(shown_.begin() + static_cast<std::ptrdiff_t>(i), shown_.end(), wanted[i]);
    const int at = static_cast<int>(i);
    if (found != shown_.end()) {
      const int from = static_cast<int>(found - shown_.begin());
      // Row from always lies below at, so the destination at is where it lands, as rotate does in
      // shown_.
      beginMoveRows(QModelIndex(), from, from, QModelIndex(), at);
      std::rotate(shown_.begin() + at, found, found + 1);
      endMoveRows();
    } else {
      beginInsertRows(QModelIndex(), at, at);
      shown_.insert(shown_.begin() + at, wanted[i]);
      endInsertRows();
    }
  }
}

void RowFilterModel::onDataChanged(const QModelIndex& first, const QModelIndex& last,
                                   const QList<int>& roles) {
  // Only the id and the kind decide what is listed.
  if (roles.isEmpty() || roles.contains(KeyedListModel::RowIdRole) ||
      roles.contains(KeyedListModel::KindRole)) {
    // A change of id or kind can add, drop or move rows, so the shown rows are settled before the
    // range is mapped.
    sync();
  }
  int from = -1;
  int to = -1;
  // shown_ keeps the source's order, so the shown rows whose source rows fall in [first, last]
  // form one run from `from` to `to`.
  for (int i = 0; i < count(); ++i) {
    const int row = shown_[static_cast<size_t>(i)].row();
    if (row < first.row() || row > last.row()) continue;
    if (from < 0) from = i;
    to = i;
  }
  if (from >= 0) emit dataChanged(index(from), index(to), roles);
}

int RowFilterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant RowFilterModel::data(const QModelIndex& index, int role) const {
  if (!source_ ||
      !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  // The shown row reads the source row it points at, so a role's value is always the source's.
  return shown_[static_cast<size_t>(index.row())].data(role);
}

QHash<int, QByteArray> RowFilterModel::roleNames() const {
  // Without a source, only the base class's roles are named.
  return source_ ? source_->roleNames() : QAbstractListModel::roleNames();
}

}  // namespace drovank
