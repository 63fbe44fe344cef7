// Rows as JSON: what statedump --panels prints and tests compare.

#include "screen/view_model_json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/json_text.h"
#include "common/translator.h"
#include "screen/panels.h"

namespace drovank::screen {
namespace {

TEST(ViewModelJson, RowKeepsItsFieldsAndLeavesDefaultsOut) {
  Row bar;
  bar.id = "basic.atk.bar";
  bar.kind = "bar";
  bar.color = 0x0000ff;
  bar.width = NAN;
  Row legend;
  legend.id = "basic.atk.1";
  legend.kind = "legend";
  legend.text = "Base";
  legend.value = "100.0";
  Row block;
  block.id = "basic.atk";
  block.kind = "block";
  block.text = "ATK";
  block.entries = {legend};
  block.bars = {bar};
  Row dropdown;
  dropdown.id = "artifacts.sands";
  dropdown.kind = "dropdown";
  dropdown.action = "mainstatchanged/x";
  dropdown.number = 2;
  dropdown.checked = true;
  dropdown.options = {{"HP%", 1}, {"ATK%", 2}};

  EXPECT_EQ(toJsonText(rowToJson(block)),
            R"({"id":"basic.atk","kind":"block","text":"ATK",)"
            R"("entries":[{"id":"basic.atk.1","kind":"legend","text":"Base","value":"100.0"}],)"
            R"("bars":[{"id":"basic.atk.bar","kind":"bar","color":"#0000ff","width":null}]})");
  EXPECT_EQ(toJsonText(rowToJson(dropdown)),
            R"({"id":"artifacts.sands","kind":"dropdown","action":"mainstatchanged/x",)"
            R"("number":2.0,"checked":true,"options":[{"text":"HP%","value":1},)"
            R"({"text":"ATK%","value":2}]})");
  EXPECT_EQ(colourText(0xf44336), "#f44336");
  EXPECT_EQ(colourText(0x000001), "#000001");
}

TEST(ViewModelJson, EveryPanelIsKeyedByItsListId) {
  const MyHomePageState s;
  const Translator tr;
  const auto all = allPanelsToJson(PanelContext{s, tr});
  ASSERT_EQ(all.size(), panels().size());
  std::size_t i = 0;
  for (const auto& [id, rows] : all.items()) {
    EXPECT_EQ(id, panels()[i++].id);
    EXPECT_TRUE(rows.is_array());
  }
}

}  // namespace
}  // namespace drovank::screen
