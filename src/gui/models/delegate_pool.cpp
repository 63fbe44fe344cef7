#include "models/delegate_pool.h"

#include <algorithm>
#include <utility>

#include "models/keyed_list_model.h"

namespace drovank {

void DelegatePool::setMode(Mode mode) {
  if (mode == Mode::None) drop();
  mode_ = mode;
}

bool DelegatePool::park(int first, int last) {
  if (mode_ == Mode::None) return false;
  KeyedListModel& m = model_;
  if (last + 1 < m.shown_) m.moveItems(first, last, m.shown_);
  m.shown_ -= last - first + 1;
  // Rows kept for their id hold state of their own (a tile's open state, its rows' scroll),
  // which their delegate resets as it goes out of sight: they are hidden at once. Rows for
  // any id are hidden when the update ends, if no new row took them over by then.
  if (mode_ == Mode::ForItsId) {
    m.hideParkedRows();
    drop(kKept + kSpare);
  }
  return true;
}

int DelegatePool::find(const screen::Row& row) const {
  const KeyedListModel& m = model_;
  const int size = static_cast<int>(m.items_.size());
  // The same id back again; else one of the same kind (for its own id: a spare one), else, for
  // any row, the first.
  const int firstSpare = mode_ == Mode::ForAnyRow ? m.shown_ : m.shown_ + kKept;
  int sameKind = -1;
  for (int i = m.shown_; i < size; ++i) {
    const screen::Row& parked = m.items_[static_cast<size_t>(i)].row;
    if (parked.id == row.id) return i;
    if (sameKind < 0 && i >= firstSpare && parked.body.index() == row.body.index()) sameKind = i;
  }
  if (sameKind >= 0 || mode_ != Mode::ForAnyRow || m.shown_ == size) return sameKind;
  return m.shown_;
}

int DelegatePool::revive(int at, const screen::Rows& rows, std::size_t from, std::size_t to) {
  const int parked = find(rows[from]);
  if (parked < 0) return 0;
  KeyedListModel& m = model_;
  // Rows parked together that come back together, each for its own id and showing just what
  // it showed (a weapon's tiles when the weapon is chosen again): one move and one "present"
  // change for the run, not one of each per row.
  const auto returns = [&](std::size_t k) {
    const int i = parked + static_cast<int>(k);
    if (from + k >= to || i >= static_cast<int>(m.items_.size())) return false;
    const screen::Row& next = rows[from + k];
    return m.items_[static_cast<size_t>(i)].row.id == next.id && (k == 0 || find(next) == i) &&
           m.showsAlready(i, next);
  };
  int run = 0;
  while (returns(static_cast<std::size_t>(run))) ++run;
  if (run < 2) {
    if (parked != at) m.moveItems(parked, parked, at);
    ++m.shown_;
    // A row parked in this same pass was never hidden from the view: it just shows the new row.
    const bool hidden = std::exchange(m.items_[static_cast<size_t>(at)].hiddenInView, false);
    m.updateItem(at, rows[from], hidden ? QList<int>{KeyedListModel::PresentRole} : QList<int>{});
    return 1;
  }
  if (parked != at) m.moveItems(parked, parked + run - 1, at);
  m.shown_ += run;
  m.setHiddenInView(at, at + run - 1, false);
  return run;
}

void DelegatePool::drop(int kept) {
  KeyedListModel& m = model_;
  const int last = static_cast<int>(m.items_.size()) - 1;
  if (m.shown_ + kept <= last) m.removeItems(m.shown_ + kept, last);
}

}  // namespace drovank
