#pragma once

#include <QAbstractItemModel>
#include <QByteArrayView>
#include <array>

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

// The roles the items read of a list model's rows, by the names the list models give them: a
// row's id and whether it is shown, and each of a row's fields under the field's own name.
namespace roles {
inline constexpr char kRowId[] = "rowId";
inline constexpr char kPresent[] = "present";
inline constexpr char kColor[] = "color";
inline constexpr char kTitle[] = "title";
inline constexpr char kValue[] = "value";
inline constexpr char kWidth[] = "width";

// What LegendBlock reads of a legend entry, and BarStack of a bar.
inline constexpr std::array<const char*, 5> kLegend{kRowId, kColor, kTitle, kValue, kPresent};
inline constexpr std::array<const char*, 4> kBar{kRowId, kWidth, kColor, kPresent};
}  // namespace roles

}  // namespace drovank
