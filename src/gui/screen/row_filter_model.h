#pragma once

#include <QtQml/qqmlregistration.h>

#include <QSortFilterProxyModel>
#include <QStringList>

namespace drovank {

// The rows of a panel's keyed model that one part of a layout draws: those whose id is among
// `ids` and whose kind is among `kinds` (an empty list lets every row through). The rows keep
// their order and roles, and the proxy passes on the keyed model's inserts, removals and
// changes as they come, so delegates outlive rebuilds here just as over the model itself.
class RowFilterModel : public QSortFilterProxyModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList ids READ ids WRITE setIds NOTIFY idsChanged)
  Q_PROPERTY(QStringList kinds READ kinds WRITE setKinds NOTIFY kindsChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  explicit RowFilterModel(QObject* parent = nullptr);

  QStringList ids() const { return ids_; }
  void setIds(const QStringList& ids);
  QStringList kinds() const { return kinds_; }
  void setKinds(const QStringList& kinds);
  int count() const { return rowCount(); }

 signals:
  void idsChanged();
  void kindsChanged();
  void countChanged();

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  QStringList ids_;
  QStringList kinds_;
};

}  // namespace drovank
