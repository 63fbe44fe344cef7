/*
 * Narrows a keyed list model to the rows whose id and kind appear in two lists, and publishes the
 * filtered row count as a property. Setting either list refilters the rows and emits its own
 * signal. Every row insert, removal, reset or layout change of the proxy re-emits countChanged, so
 * count follows both refilters and changes in the source.
 */
#include "screen/row_filter_model.h"

#include "screen/keyed_list_model.h"

namespace drovank {

RowFilterModel::RowFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
  // Only the id and the kind decide; a change of other roles needs no new look.
  setFilterRole(KeyedListModel::RowIdRole);
  // count() is only rowCount(), which can move on any of these four proxy signals, so each one
  // re-announces it.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(this, signal, this, &RowFilterModel::countChanged);
  }
  connect(this, &QAbstractItemModel::modelReset, this, &RowFilterModel::countChanged);
  connect(this, &QAbstractItemModel::layoutChanged, this, &RowFilterModel::countChanged);
}

void RowFilterModel::setIds(const QStringList& ids) {
  // An equal list returns early, so rebinding the same ids neither refilters nor emits idsChanged.
  if (ids == ids_) return;
  ids_ = ids;
  invalidateFilter();
  emit idsChanged();
}

void RowFilterModel::setKinds(const QStringList& kinds) {
  if (kinds == kinds_) return;
  kinds_ = kinds;
  invalidateFilter();
  emit kindsChanged();
}

bool RowFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
  const auto listed = [&](const QStringList& list, int role) {
    // An empty list accepts every row. For example, with ids empty and kinds {"a"}, only rows
    // whose KindRole reads "a" pass.
    return list.isEmpty() || list.contains(index.data(role).toString());
  };
  return listed(ids_, KeyedListModel::RowIdRole) && listed(kinds_, KeyedListModel::KindRole);
}

}  // namespace drovank
