#pragma once

#include <cstddef>

#include "view/view_model.h"

namespace drovank {

class KeyedListModel;

// The rows a keyed list keeps out of sight instead of removing them, so that their delegates
// live on: they sit behind the shown rows, hidden (role "present" false), the most recently
// parked first, and a later row takes one over with one move and one dataChanged instead of a
// new delegate being made.
// - ForAnyRow: any new id takes a parked row, one of its own kind first. For the child lists of
//   breakdown blocks and damage tiles, whose delegates hold no state of their own (legend
//   entries, bars, damage rows) and which a change of weapon or set empties and fills.
// - ForItsId: a vanished id's row waits for that id's return (a weapon's damage tile comes back
//   as it was when the weapon is chosen again, a character's chips with their labels laid out);
//   the last kKept such rows wait for their own id alone. Up to kSpare older ones also serve a
//   new id of their kind, so that a round of characters takes over the tiles and damage rows of
//   the ones shown before instead of making them anew.
// Parked rows hold what they showed when they went; the page drops them all when the language
// changes.
class DelegatePool {
 public:
  enum class Mode { None, ForAnyRow, ForItsId };
  static constexpr int kKept = 4;
  static constexpr int kSpare = 8;

  explicit DelegatePool(KeyedListModel& model) : model_(model) {}

  Mode mode() const { return mode_; }
  void setMode(Mode mode);

  // Moves the shown rows [first, last] behind the shown ones and hides them: rows kept for
  // their id at once, rows for any id when the model's update ends (those taken over in the
  // meantime never go out of sight). False when this list parks nothing: the caller removes
  // them.
  bool park(int first, int last);
  // Whether a parked row can show `row`.
  bool canRevive(const screen::Row& row) const { return find(row) >= 0; }
  // Shows rows[from] at `at` (a shown position, or the end of the shown rows) in a parked row
  // that can take it, and the rows after it up to `to` that come back as a run with it. The
  // number of rows shown; 0 when no parked row can take rows[from].
  int revive(int at, const screen::Rows& rows, std::size_t from, std::size_t to);
  // Removes the parked rows beyond the first (most recently parked) `kept`.
  void drop(int kept = 0);

 private:
  int find(const screen::Row& row) const;

  KeyedListModel& model_;
  Mode mode_ = Mode::None;
};

}  // namespace drovank
