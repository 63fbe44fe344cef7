// Rows as JSON: what statedump --panels prints and tests compare.

#include "screen/view_model_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <variant>

#include "common/json_text.h"
#include "common/translator.h"
#include "screen/panels.h"

namespace drovank::screen {
namespace {

// Checks the JSON form of panel rows: each kind's fields under fixed names, and how colours and
// unset numbers print. It also checks that every Body alternative has a distinct kind name and
// that every Field is used by some kind. Finally it checks that allPanelsToJson gives one array of
// rows per panel, keyed by the panel's id.
TEST(ViewModelJson, RowKeepsItsFieldsAndLeavesDefaultsOut) {
  // A NAN width is written as null, and the colour as a six-digit hex string.
  const Row bar{"basic.atk.bar", kinds::Bar{.color = 0x0000ff, .width = NAN}};
  const Row legend{"basic.atk.1", kinds::Legend{.title = "Base", .value = "100.0"}};
  const Row block{"basic.atk", kinds::Block{.header = "ATK", .entries = {legend}, .bars = {bar}}};
  const Row dropdown{"artifacts.sands", kinds::Dropdown{.action = "mainstatchanged/x",
                                                        .number = 2,
                                                        .options = {{"HP%", 1}, {"ATK%", 2}}}};
  // Fields left at their defaults do not appear in the output.
  const Row digits{"options.x", kinds::Digits{.label = "Lv", .maxLength = 3}};
  const Row damage{"na.1", kinds::Damage{.title = "1-Hit", .captions = {"Non-Crit", "Crit"}}};

  EXPECT_EQ(toJsonText(rowToJson(block)),
            R"({"id":"basic.atk","kind":"block","header":"ATK",)"
            R"("entries":[{"id":"basic.atk.1","kind":"legend","title":"Base","value":"100.0"}],)"
            R"("bars":[{"id":"basic.atk.bar","kind":"bar","color":"#0000ff","width":null}]})");
  // The dropdown number prints as a floating value, 2.0, while option values stay integers.
  EXPECT_EQ(toJsonText(rowToJson(dropdown)),
            R"({"id":"artifacts.sands","kind":"dropdown","action":"mainstatchanged/x",)"
            R"("number":2.0,"options":[{"text":"HP%","value":1},)"
            R"({"text":"ATK%","value":2}]})");
  EXPECT_EQ(toJsonText(rowToJson(digits)),
            R"({"id":"options.x","kind":"digits","label":"Lv","maxLength":3})");
  EXPECT_EQ(toJsonText(rowToJson(damage)),
            R"({"id":"na.1","kind":"damage","title":"1-Hit","captions":["Non-Crit","Crit"]})");
  // colourText zero-pads to six hex digits.
  EXPECT_EQ(colourText(0xf44336), "#f44336");
  EXPECT_EQ(colourText(0x000001), "#000001");
}

// The dump and QML tell kinds apart by their names and read fields by theirs: each kind has a
// name of its own, and every field name belongs to some kind (a role no kind fills would be a
// slip).
TEST(ViewModelJson, KindsHaveNamesOfTheirOwnAndEveryFieldIsUsed) {
  std::set<std::string_view> kindNames;
  std::size_t alternatives = 0;
  std::set<Field> used;
  // The immediately invoked template lambda expands over the index of every Body alternative and
  // visits a default-constructed instance of each one.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    const auto visit = [&](auto body) {
      using K = decltype(body);
      ++alternatives;
      kindNames.insert(K::kKind);
      const Row row{"x", body};
      // A Row built from a body reports that body's kKind.
      EXPECT_EQ(row.kind(), K::kKind);
      forEachField<K>([&](const auto& f) { used.insert(f.field); });
    };
    (visit(std::variant_alternative_t<I, Body>{}), ...);
  }
  (std::make_index_sequence<std::variant_size_v<Body>>{});
  // Equal counts mean no two kinds share a name.
  EXPECT_EQ(kindNames.size(), alternatives);
  // The union of fields over all kinds must reach kFieldCount.
  EXPECT_EQ(used.size(), static_cast<std::size_t>(kFieldCount));
}

TEST(ViewModelJson, EveryPanelIsKeyedByItsListId) {
  const MyHomePageState s;
  const Translator tr;
  const auto all = allPanelsToJson(PanelContext{s, tr});
  ASSERT_EQ(all.size(), panels().size());
  std::size_t i = 0;
  // Items come back in the same order as panels(), each holding an array of rows.
  for (const auto& [id, rows] : all.items()) {
    EXPECT_EQ(id, panels()[i++].id);
    EXPECT_TRUE(rows.is_array());
  }
}

}  // namespace
}  // namespace drovank::screen
