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

// The row with this id among a list of rows and every list nested in them, or nullptr.
inline const screen::Row* searchRows(const std::vector<screen::Row>& rows, std::string_view id) {
  for (const screen::Row& row : rows) {
    if (row.id == id) return &row;
    const screen::Row* inner = nullptr;
    screen::forEachChildList(row, [&](screen::Field, const screen::Rows& children) {
      if (!inner) inner = searchRows(children, id);
    });
    if (inner) return inner;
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

// The body of a row of kind K; a row of another kind fails the test and gives an empty body.
template <class K>
const K& bodyOf(const screen::Row& row) {
  static const K missing{};
  if (const K* body = std::get_if<K>(&row.body)) return *body;
  ADD_FAILURE() << "row " << row.id << " is a " << row.kind() << ", not a " << K::kKind;
  return missing;
}

// The row with this id, as the kind K.
template <class K>
const K& findBody(const screen::Panel& panel, std::string_view id) {
  return bodyOf<K>(findRow(panel, id));
}

// The leading text of a row: a "title", "header" or "text" row's text, the title of a "damage"
// row, tile, legend entry or section, a block's header, a card's caption, a "line" row's key, a
// control's label. Another kind fails the test.
inline std::string shownText(const screen::Row& row) {
  namespace kinds = screen::kinds;
  if (const auto* t = std::get_if<kinds::Text>(&row.body)) return t->text;
  if (const auto* t = std::get_if<kinds::Header>(&row.body)) return t->text;
  if (const auto* t = std::get_if<kinds::Title>(&row.body)) return t->text;
  if (const auto* t = std::get_if<kinds::Damage>(&row.body)) return t->title;
  if (const auto* t = std::get_if<kinds::Tile>(&row.body)) return t->title;
  if (const auto* t = std::get_if<kinds::Block>(&row.body)) return t->header;
  if (const auto* t = std::get_if<kinds::Card>(&row.body)) return t->caption;
  if (const auto* t = std::get_if<kinds::Legend>(&row.body)) return t->title;
  if (const auto* t = std::get_if<kinds::Section>(&row.body)) return t->title;
  if (const auto* t = std::get_if<kinds::Line>(&row.body)) return t->key;
  if (const auto* t = std::get_if<kinds::Chip>(&row.body)) return t->label;
  if (const auto* t = std::get_if<kinds::Choice>(&row.body)) return t->label;
  if (const auto* t = std::get_if<kinds::Digits>(&row.body)) return t->label;
  if (const auto* t = std::get_if<kinds::Slider>(&row.body)) return t->label;
  if (const auto* t = std::get_if<kinds::Dropdown>(&row.body)) return t->label;
  ADD_FAILURE() << "row " << row.id << " is a " << row.kind() << ", which shows no plain text";
  return {};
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
  const auto& s = bodyOf<screen::kinds::Slider>(row);
  return {s.label, s.bubble, std::string(s.action), s.number, s.min, s.max, s.steps};
}

inline void PrintTo(const SliderSpec& s, std::ostream* os) {
  *os << "{\"" << s.label << "\", \"" << s.bubble << "\", \"" << s.action << "\", " << s.number
      << ", " << s.min << ".." << s.max << " in " << s.steps << "}";
}

}  // namespace drovank::test
