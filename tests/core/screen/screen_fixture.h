#pragma once

// A page as the app holds it: one state after real rebuilds, a translation table (empty unless
// a test gives one, so texts show their keys) and a locale.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "../theme_ids.h"
#include "common/translator.h"
#include "engine/rebuild.h"
#include "state/state.h"
#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::test {

struct TestPage {
  MyHomePageState state;
  Translator translator;
  std::string locale = "en";
  int themeId;

  explicit TestPage(int theme = kGanyu) : themeId(theme) { rebuild(state, themeId); }

  void rebuildNow() { rebuild(state, themeId); }
  void useTable(nlohmann::ordered_json table) { translator.setTable(std::move(table)); }
  screen::PanelContext context() const { return {state, translator, locale}; }
};

// The row with this id among a list of rows and their nested entries, or nullptr.
inline const screen::Row* searchRows(const std::vector<screen::Row>& rows, std::string_view id) {
  for (const screen::Row& row : rows) {
    if (row.id == id) return &row;
    if (const screen::Row* inner = searchRows(row.entries, id)) return inner;
    if (const screen::Row* inner = searchRows(row.bars, id)) return inner;
  }
  return nullptr;
}

// The row with this id; a missing id fails the test and gives an empty row.
inline const screen::Row& findRow(const screen::Panel& panel, std::string_view id) {
  static const screen::Row missing;
  const screen::Row* row = searchRows(panel.rows, id);
  if (!row) {
    ADD_FAILURE() << "panel " << panel.id << " has no row " << id;
    return missing;
  }
  return *row;
}

// A slider row's control fields in one comparable piece.
struct SliderSpec {
  std::string label;
  std::string bubble;
  std::string action;
  double number;
  double min;
  double max;
  int steps;
  bool operator==(const SliderSpec&) const = default;
};

inline SliderSpec sliderSpec(const screen::Row& row) {
  EXPECT_EQ(row.kind, "slider") << row.id;
  return {row.text, row.value, row.action, row.number, row.min, row.max, row.steps};
}

inline void PrintTo(const SliderSpec& s, std::ostream* os) {
  *os << "{\"" << s.label << "\", \"" << s.bubble << "\", \"" << s.action << "\", " << s.number
      << ", " << s.min << ".." << s.max << " in " << s.steps << "}";
}

}  // namespace drovank::test
