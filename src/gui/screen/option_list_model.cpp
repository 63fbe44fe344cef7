/*
 * Exposes a list of screen options to QML as a flat list model with the roles "text" and "value".
 * retext updates only the texts in place when the caller's list has the same values in the same
 * order; otherwise it returns false and leaves the model untouched. values() lists the values as
 * qlonglong.
 */
#include "screen/option_list_model.h"

#include <algorithm>
#include <utility>

namespace drovank {

OptionListModel::OptionListModel(std::vector<screen::Option> options, QObject* parent)
    : QAbstractListModel(parent), options_(std::move(options)) {}

bool OptionListModel::retext(const std::vector<screen::Option>& options) {
  // The four-iterator std::equal also compares lengths, so a list one option longer or shorter
  // counts as different values.
  const bool sameValues = std::equal(
      options.begin(), options.end(), options_.begin(), options_.end(),
      [](const screen::Option& a, const screen::Option& b) { return a.value == b.value; });
  if (!sameValues) return false;
  int first = -1;
  int last = -1;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].text == options_[i].text) continue;
    if (first < 0) first = static_cast<int>(i);
    last = static_cast<int>(i);
    options_[i].text = options[i].text;
  }
  // One signal spans the first to the last changed row, including unchanged rows between them:
  // texts changed at rows 1 and 3 give one signal for rows 1 to 3. When nothing changed, no signal
  // is sent.
  if (first >= 0) emit dataChanged(index(first), index(last), {TextRole});
  return true;
}

QVariantList OptionListModel::values() const {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(options_.size()));
  for (const screen::Option& option : options_) list.append(static_cast<qlonglong>(option.value));
  return list;
}

int OptionListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(options_.size());
}

QVariant OptionListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const screen::Option& option = options_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case TextRole:
      return QString::fromStdString(option.text);
    case ValueRole:
      return static_cast<qlonglong>(option.value);
    default:
      return {};
  }
}

QHash<int, QByteArray> OptionListModel::roleNames() const {
  return {{TextRole, "text"}, {ValueRole, "value"}};
}

}  // namespace drovank
