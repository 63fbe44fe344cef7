#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace drovank {

// The rows of a panel's keyed model that one part of a layout draws: those whose id is among
// `ids` and whose kind is among `kinds` (an empty list lets every row through). The rows keep
// their order and roles, and the filter passes on the keyed model's inserts, removals, moves
// and changes as they come, never as a reset, so delegates outlive rebuilds here just as over
// the model itself.
//
// A plain list over the model rather than a sort-filter proxy: the few rows it shows are found
// again after each change of the model's rows, and setting the model connects by function, which
// costs little at start-up where the page makes a score of these.
class RowFilterModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* sourceModel READ sourceModel WRITE setSourceModel NOTIFY
                 sourceModelChanged)
  Q_PROPERTY(QStringList ids READ ids WRITE setIds NOTIFY idsChanged)
  Q_PROPERTY(QStringList kinds READ kinds WRITE setKinds NOTIFY kindsChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  explicit RowFilterModel(QObject* parent = nullptr);

  QAbstractItemModel* sourceModel() const { return source_; }
  void setSourceModel(QAbstractItemModel* source);
  QStringList ids() const { return ids_; }
  void setIds(const QStringList& ids);
  QStringList kinds() const { return kinds_; }
  void setKinds(const QStringList& kinds);
  int count() const { return static_cast<int>(shown_.size()); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void sourceModelChanged();
  void idsChanged();
  void kindsChanged();
  void countChanged();

 private:
  bool accepts(int sourceRow) const;
  // Finds the listed rows again and shows them by removals, moves and inserts.
  void showListed();
  // The same, telling a change of count.
  void sync();
  void dropShown();
  void onDataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);

  QPointer<QAbstractItemModel> source_;
  QStringList ids_;
  QStringList kinds_;
  // The model's rows shown, in the model's order; they follow the model's moves.
  std::vector<QPersistentModelIndex> shown_;
};

}  // namespace drovank
