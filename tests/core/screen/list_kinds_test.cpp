// The list model offers a child list the roles of its listed kinds only: a row of any other
// kind in that list would reach QML without its fields.

#include "view/list_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/substat_editor.h"
#include "screen/panels.h"
#include "screen_fixture.h"
#include "state/roster.h"

namespace drovank::screen {
namespace {

// Every row of every child list, nested ones included, is of a kind its list names.
void expectListedKinds(const Rows& rows, const std::string& where) {
  for (const Row& row : rows) {
    forEachChildList(row, [&](Field list, const Rows& children) {
      for (const Row& child : children) {
        EXPECT_TRUE(listKinds(list) & kindOf(child))
            << where << ": " << row.id << "." << fieldName(list) << " holds " << child.id << ", a "
            << child.kind();
      }
      expectListedKinds(children, where);
    });
  }
}

TEST(ListKinds, EveryBuiltChildListHoldsItsListedKinds) {
  for (const game::RosterEntry& character : game::kRoster) {
    test::TestPage page(character.themeId);
    const std::string where = "theme " + std::to_string(character.themeId);
    for (const Panel& panel : buildAllPanels(page.context())) {
      expectListedKinds(panel.rows, where + ", panel " + panel.id);
    }
    for (int slot = 1; slot <= 5; ++slot) {
      expectListedKinds(dialogs::buildSubStatEditor(page.context(), slot).rows,
                        where + ", sub-stat editor " + std::to_string(slot));
    }
  }
}

}  // namespace
}  // namespace drovank::screen
