// A row's derived fields (a damage or line row's value line, a slider's track and stops) follow
// from its other fields and are filled only by the row's maker: a row put together another way
// would show an empty value line or a slider stuck at its left end. Every row the panels and
// the sub-stat editor build holds them as its own values give them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../lang_tables.h"
#include "dialogs/substat_editor.h"
#include "screen/panels.h"
#include "screen_fixture.h"
#include "state/roster.h"
#include "view/slider_track.h"
#include "view/value_line.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;

// Recomputes each row's derived fields from its own values, through every nested list; returns
// how many rows had any.
int expectDerivedFields(const Rows& rows, const std::string& where) {
  int checked = 0;
  for (const Row& row : rows) {
    if (const auto* damage = std::get_if<kinds::Damage>(&row.body)) {
      EXPECT_TRUE(damage->valuePieces == valueLine(*damage)) << where << ": " << row.id;
      ++checked;
    } else if (const auto* line = std::get_if<kinds::Line>(&row.body)) {
      EXPECT_TRUE(line->valuePieces == valueLine(*line)) << where << ": " << row.id;
      ++checked;
    } else if (const auto* slider = std::get_if<kinds::Slider>(&row.body)) {
      // withTrack() fills every derived field and keeps the rest, so the whole row compares.
      const kinds::Slider remade = withTrack(*slider);
      EXPECT_TRUE(remade == *slider)
          << where << ": " << row.id << " number " << slider->number << " stands at "
          << slider->position << " (" << remade.position << "), up " << slider->stepUp.value_or(-1)
          << " (" << remade.stepUp.value_or(-1) << "), down " << slider->stepDown.value_or(-1)
          << " (" << remade.stepDown.value_or(-1) << ")";
      ++checked;
    }
    forEachChildList(
        row, [&](Field, const Rows& children) { checked += expectDerivedFields(children, where); });
  }
  return checked;
}

// Every panel and every slot's sub-stat editor of each character, after the state is changed
// as given and rebuilt.
void expectEveryCharacter(const std::string& variant, const Translator& table,
                          const std::function<void(S&)>& change) {
  for (const game::RosterEntry& character : game::kRoster) {
    test::TestPage page(character.themeId);
    page.translator = table;
    change(page.state);
    page.rebuildNow();
    const std::string where = variant + ", theme " + std::to_string(character.themeId);
    int checked = 0;
    for (const Panel& panel : buildAllPanels(page.context())) {
      checked += expectDerivedFields(panel.rows, where + ", panel " + panel.id);
    }
    for (int slot = 1; slot <= dialogs::kArtifactSlots; ++slot) {
      checked += expectDerivedFields(dialogs::buildSubStatEditor(page.context(), slot).rows,
                                     where + ", sub-stat editor " + std::to_string(slot));
    }
    EXPECT_GT(checked, 0) << where;
  }
}

TEST(DerivedFields, EveryRowOfEveryPanelAgreesWithItsOwnValues) {
  const Translator keysOnly;
  expectEveryCharacter("default build", keysOnly, [](S&) {});
  expectEveryCharacter("default build in Japanese", test::loadLangTable("ja-JP"), [](S&) {});

  // Numbers between and past the sliders' stops, as an import stores them, with sub-stats on and
  // the party buffs and stacks raised: tracks stand between stops or at an end, keys point to
  // the nearer stop, every damage row carries other numbers.
  expectEveryCharacter("imported levels", test::englishTable(), [](S& s) {
    s.level = 85;
    s.weaponlv = 77;
    s.weaponref = 9;
    s.normalatklv = 15;
    s.eskilllv = 0;
    s.eburstlv = 14;
    s.enemylv = 133;
    s.enemydefinput = 150;
    s.flv = 13;
    s.clv = 25;
    s.fstar = 3;
    s.stat1atkpercentOn = true;
    s.stat1atkpercent = 12.3;
    s.stat5CDpercentOn = true;
    s.stat5CDpercent = 28.7;
    s.raidenresolvestack = 75;
    s.eulalightfallstack = -3;
    s.yunjinqOn = true;
    s.yunjinqlv = 15;
  });
  expectEveryCharacter("extremes", test::englishTable(), [](S& s) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    s.level = kMin;
    s.weaponlv = kMax;
    s.enemylv = kMin;
    s.enemydefinput = kMax;
    s.normalatklv = kMax;
    s.stat2CRpercentOn = true;
    s.stat2CRpercent = 1e21;
  });
}

}  // namespace
}  // namespace drovank::screen
