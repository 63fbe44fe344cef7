#pragma once

#include <QAbstractItemModel>
#include <QByteArrayView>

namespace drovank {

// Calls `changed` (no arguments) in the receiver after any change to the model's rows or
// their data. Disconnect with QObject::disconnect(model, nullptr, receiver, nullptr).
template <typename Changed>
void onRowsChanged(QAbstractItemModel* model, QObject* receiver, Changed changed) {
  QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, changed);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, changed);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, changed);
  QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, changed);
  QObject::connect(model, &QAbstractItemModel::modelReset, receiver, changed);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, changed);
}

// A role's number by the name QML knows it by; -1 for none.
inline int roleByName(const QAbstractItemModel& model, QByteArrayView name) {
  const QHash<int, QByteArray> roles = model.roleNames();
  for (auto it = roles.begin(); it != roles.end(); ++it) {
    if (it.value() == name) return it.key();
  }
  return -1;
}

}  // namespace drovank
