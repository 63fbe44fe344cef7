// The sub-stat editor through the screen's dispatcher, as the dialog and the statedump tool
// report its controls: the four-at-a-time limit, the arrows at their edges, the slider's
// rounding, switched-off values, the slots' independence, and the dialog's rows.

#include "dialogs/substat_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/rebuild.h"
#include "screen/actions.h"
#include "screen/inputs/artifact_rows.h"
#include "screen/screen_fixture.h"

namespace drovank::dialogs {
namespace {

using screen::ActionEffect;
using screen::ActionValue;
using screen::kinds::Check;
using screen::kinds::Slider;
using screen::kinds::SubStat;
using test::bodyOf;
using test::findBody;
using test::findRow;
using test::TestPage;
using S = MyHomePageState;

// The value for actions that carry none: arrows, presses and card taps.
constexpr std::monostate kTap{};

// One reported action and what it must answer: the page refreshed with this label, or (no
// label) neither refreshed nor labelled.
struct Step {
  // Path of the form substat/slot/stat/control, with slot 1 to 5.
  std::string action;
  ActionValue value;
  // When set, the step must ask for a rebuild and leave dialoglabel equal to this text; when
  // unset, it must ask for none and leave the label unchanged.
  std::optional<std::string> label;
};

struct Case {
  const char* name;
  // Runs before the first rebuild, so derived stats already include what it sets.
  std::function<void(S&)> setup;
  std::vector<Step> steps;
  std::function<void(const S&, const S& fresh)> check;  // fresh: the page before the steps
};

// Built once on first call; the lambdas capture nothing.
const std::vector<Case>& cases() {
  static const std::vector<Case> list = {
      {"a fifth switch is refused until one of the four goes off",
       [](S&) {},
       {{"substat/2/atkpercent/switch", true, "0.0"},
        {"substat/2/hppercent/switch", true, "0.0"},
        {"substat/2/CRpercent/switch", true, "0.0"},
        {"substat/2/EM/switch", true, "0"},
        {"substat/2/CDpercent/switch", true, std::nullopt},
        {"substat/2/hppercent/switch", false, "0.0"},
        {"substat/2/CDpercent/switch", true, "0.0"}},
       [](const S& s, const S&) {
         // Switching hppercent off freed a place, so the retried CDpercent switch went through,
         // leaving four on.
         EXPECT_EQ(s.stat2oncount, 4);
         EXPECT_TRUE(s.stat2atkpercentOn && s.stat2CRpercentOn && s.stat2EMOn &&
                     s.stat2CDpercentOn);
         EXPECT_FALSE(s.stat2hppercentOn);
       }},
      {"the refused fifth leaves the switch, the counter and the label as they were",
       [](S& s) {
         // The counter is set by hand to match, because setup writes the state directly and not
         // through the dispatcher that keeps stat1oncount.
         s.stat1atkOn = s.stat1hpOn = s.stat1defOn = s.stat1EMOn = true;
         s.stat1oncount = 4;
         // A nonzero value and a label of its own, so a refused switch that still wrote either one
         // would show.
         s.stat1CRpercent = 7.0;
         s.dialoglabel = "before";
       },
       {{"substat/1/CRpercent/switch", true, std::nullopt}},
       [](const S& s, const S&) {
         EXPECT_FALSE(s.stat1CRpercentOn);
         EXPECT_EQ(s.stat1oncount, 4);
         EXPECT_EQ(s.dialoglabel, "before");
       }},
      {"the up arrow reaches the bound on one decimal and stays there",
       [](S& s) { s.stat1atkpercent = 34.7; },
       {{"substat/1/atkpercent/up", kTap, "34.8"}, {"substat/1/atkpercent/up", kTap, "34.8"}},
       [](const S& s, const S&) { EXPECT_EQ(s.stat1atkpercent, 34.8); }},
      {"the down arrow at 0 refreshes and leaves 0",
       [](S&) {},
       {{"substat/3/defpercent/down", kTap, "0.0"}, {"substat/3/def/down", kTap, "0"}},
       [](const S& s, const S&) {
         // Both steps still refresh and show 0.0 and 0, since their labels are expected.
         EXPECT_EQ(s.stat3defpercent, 0.0);
         EXPECT_EQ(s.stat3def, 0);
       }},
      {"0.1 down gives exactly 0.0 and 0.2 up exactly 0.3",
       [](S& s) {
         // The results must equal the literals 0.0 and 0.3 and carry no negative sign, so an arrow
         // step rounds to one decimal instead of leaving plain double sums.
         s.stat4CDpercent = 0.1;
         s.stat4hppercent = 0.2;
       },
       {{"substat/4/CDpercent/down", kTap, "0.0"}, {"substat/4/hppercent/up", kTap, "0.3"}},
       [](const S& s, const S&) {
         EXPECT_EQ(s.stat4CDpercent, 0.0);
         EXPECT_FALSE(std::signbit(s.stat4CDpercent));
         EXPECT_EQ(s.stat4hppercent, 0.3);
       }},
      {"whole rows step by one up to their bound",
       [](S& s) {
         // 137 up gives 138, the EM slider's max; the second up stays there.
         s.stat5EM = 137;
         s.stat5hp = 1;
       },
       {{"substat/5/EM/up", kTap, "138"},
        {"substat/5/EM/up", kTap, "138"},
        {"substat/5/hp/down", kTap, "0"},
        {"substat/5/hp/down", kTap, "0"}},
       [](const S& s, const S&) {
         EXPECT_EQ(s.stat5EM, 138);
         EXPECT_EQ(s.stat5hp, 0);
       }},
      {"an imported value above the bound: up leaves it, down steps onto the grid",
       [](S& s) {
         // ER's slider max is 39.0, yet up at 40.0 leaves 40.0, and down subtracts 0.1 to give
         // 39.9 without clamping to 39.
         s.stat2ERpercent = 40.0;
         s.stat3ERpercent = 40.0;
       },
       {{"substat/2/ERpercent/up", kTap, "40.0"}, {"substat/3/ERpercent/down", kTap, "39.9"}},
       [](const S& s, const S&) {
         EXPECT_EQ(s.stat2ERpercent, 40.0);
         EXPECT_EQ(s.stat3ERpercent, 39.9);
       }},
      {"an imported off-grid value steps to one decimal, unclamped below 0",
       [](S& s) {
         // 5.83 + 0.1 = 5.93 rounds to 5.9; 0.05 − 0.1 = −0.05 comes out as −0.1, with no clamp at
         // zero.
         s.stat1CRpercent = 5.83;
         s.stat1hppercent = 0.05;
       },
       {{"substat/1/CRpercent/up", kTap, "5.9"}, {"substat/1/hppercent/down", kTap, "-0.1"}},
       [](const S& s, const S&) {
         EXPECT_EQ(s.stat1CRpercent, 5.9);
         EXPECT_EQ(s.stat1hppercent, -0.1);
       }},
      {"the slider rounds doubles on the exact value and truncates integers",
       [](S&) {},
       {{"substat/1/CRpercent/slide", 12.25, "12.3"},
        {"substat/2/CRpercent/slide", 12.35, "12.3"},
        {"substat/3/CRpercent/slide", 12.36, "12.4"},
        {"substat/4/CRpercent/slide", 23.4, "23.4"},
        {"substat/1/EM/slide", 137.99, "137"},
        {"substat/2/EM/slide", 138.0, "138"},
        {"substat/3/EM/slide", std::int64_t{5}, "5"}},
       [](const S& s, const S&) {
         // 12.25 is exact in binary and rounds up to 12.3; the double nearest 12.35 lies just
         // below it, so it gives 12.3; 137.99 truncates to 137.
         EXPECT_EQ(s.stat1CRpercent, 12.3);
         EXPECT_EQ(s.stat2CRpercent, 12.3);
         EXPECT_EQ(s.stat3CRpercent, 12.4);
         EXPECT_EQ(s.stat4CRpercent, 23.4);
         EXPECT_EQ(s.stat1EM, 137);
         EXPECT_EQ(s.stat2EM, 138);
         EXPECT_EQ(s.stat3EM, 5);
       }},
      {"a switched-off value is kept and left out of the stats",
       [](S&) {},
       {{"substat/1/atk/slide", 114.0, "114"},
        {"substat/1/atk/switch", true, "114"},
        {"substat/1/atk/switch", false, "114"}},
       [](const S& s, const S& fresh) {
         // The value survives the switch going off, the counter returns to 0, and allatk equals
         // the value after setup and rebuild.
         EXPECT_EQ(s.stat1atk, 114);
         EXPECT_FALSE(s.stat1atkOn);
         EXPECT_EQ(s.stat1oncount, 0);
         EXPECT_EQ(s.allatk, fresh.allatk);
       }},
      {"a switched-on value enters the stats",
       [](S&) {},
       {{"substat/1/atk/slide", 114.0, "114"}, {"substat/1/atk/switch", true, "114"}},
       [](const S& s, const S& fresh) { EXPECT_EQ(s.allatk, fresh.allatk + 114); }},
      {"a full slot does not limit another; edits stay in their slot",
       [](S& s) {
         // Slot 4 is full by hand; slot 5 keeps its own counter, so its switch is accepted.
         s.stat4atkOn = s.stat4hpOn = s.stat4defOn = s.stat4EMOn = true;
         s.stat4oncount = 4;
       },
       {{"substat/5/atk/switch", true, "0"}, {"substat/5/atk/up", kTap, "1"}},
       [](const S& s, const S&) {
         EXPECT_TRUE(s.stat5atkOn);
         EXPECT_EQ(s.stat5oncount, 1);
         EXPECT_EQ(s.stat5atk, 1);
         EXPECT_EQ(s.stat4oncount, 4);
         EXPECT_EQ(s.stat4atk, 0);
         EXPECT_FALSE(s.stat1atkOn || s.stat2atkOn || s.stat3atkOn);
       }},
      {"a press refreshes with the value and changes nothing else",
       [](S& s) { s.stat3ERpercent = 5.83; },
       {{"substat/3/ERpercent/press", kTap, "5.83"}},
       [](const S& s, const S&) { EXPECT_EQ(s.stat3ERpercent, 5.83); }},
  };
  return list;
}

// Each case gets a new page; the rebuild after setup makes fresh hold the derived stats, and the
// steps rebuild only when the effect asks, as the screen does.
TEST(SubStatEditor, HandlersThroughTheDispatcher) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    TestPage page;
    S& s = page.state;
    c.setup(s);
    page.rebuildNow();
    const S fresh = s;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.action);
      const std::string labelBefore = s.dialoglabel;
      const ActionEffect e = screen::act(s, step.action, step.value);
      ASSERT_TRUE(e.known && e.accepted);
      EXPECT_EQ(e.rebuild, step.label.has_value());
      // With no expected label, the label must still equal the one held before the step.
      EXPECT_EQ(s.dialoglabel, step.label.value_or(labelBefore));
      if (e.rebuild) page.rebuildNow();
    }
    c.check(s, fresh);
  }
}

TEST(SubStatEditor, RefusesWhatNoControlReports) {
  // The switch takes only a bool, the atkpercent slider only values in 0 to 34.8, and EM refuses
  // NaN and text; each action is known, yet it is neither accepted nor refreshed, and no value
  // changes.
  const ActionValue nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::pair<std::string, ActionValue>> refused = {
      {"substat/1/atkpercent/switch", kTap}, {"substat/1/atkpercent/switch", std::int64_t{1}},
      {"substat/1/atkpercent/slide", 34.9},  {"substat/1/atkpercent/slide", -0.1},
      {"substat/1/EM/slide", nan},           {"substat/1/EM/slide", std::string("5")},
  };
  for (const auto& [action, value] : refused) {
    SCOPED_TRACE(action);
    S s;
    const ActionEffect e = screen::act(s, action, value);
    EXPECT_TRUE(e.known);
    EXPECT_FALSE(e.accepted || e.rebuild);
    EXPECT_EQ(s.stat1atkpercent, 0.0);
    EXPECT_EQ(s.stat1EM, 0);
  }
  // Slots outside 1 to 5, the wrong-case stat name, an unknown or missing control, and the two
  // dialog names are all unknown to act.
  for (const char* unknown :
       {"substat/0/atk/up", "substat/6/atk/up", "substat/1/ATK/up", "substat/1/atk/left",
        "substat/1/atk", "substat/12/atk/up", "_showSimpleDialog1", "_showSimpleDialog6"}) {
    S s;
    EXPECT_FALSE(screen::act(s, unknown, kTap).known) << unknown;
  }
}

TEST(SubStatEditor, EachCardOpensItsSlotsEditor) {
  TestPage page;
  const screen::Panel panel = screen::buildArtifactRows(page.context());
  const char* const slots[] = {"flower", "plume", "sands", "goblet", "circlet"};
  // Slot numbers 1 to 5 follow flower, plume, sands, goblet, circlet; each card's tap names its
  // slot and asks for no rebuild.
  for (int slot = 1; slot <= kArtifactSlots; ++slot) {
    const auto& card = findBody<screen::kinds::Card>(
        panel, std::string("artifacts.") + slots[slot - 1] + ".substats");
    S s = page.state;
    const ActionEffect e = screen::act(s, card.action, kTap);
    EXPECT_EQ(e.subStatEditor, slot) << card.action;
    EXPECT_FALSE(e.rebuild);
  }
}

TEST(SubStatEditor, DialogRowsFollowTheState) {
  TestPage page;
  // Only the exact key "ATK" is translated; the ATK% label becomes 攻击力% too, so the % suffix is
  // added after the lookup.
  page.useTable({{"ATK", "攻击力"}, {"Set artifact stats:", "设置圣遗物属性："}});
  S& s = page.state;
  s.stat3atkpercentOn = true;
  s.stat3atkpercent = 5.8;
  s.stat3ERpercent = 40.0;  // imported, beyond the slider
  s.stat3CDpercent = 5.83;
  s.stat3atk = 19;
  s.stat1EM = 99;  // another slot's

  EXPECT_EQ(subStatEditorTitle(page.context()), "设置圣遗物属性：");
  const screen::Panel panel = buildSubStatEditor(page.context(), 3);
  std::vector<std::string> labels;
  for (const screen::Row& row : panel.rows) labels.push_back(bodyOf<SubStat>(row).label);
  // Whole stats show no decimals, and on-grid percentages one decimal; 5.83 and the imported 40.0
  // show as stored, and slot 1's EM of 99 stays out of slot 3.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"攻击力%:5.8", "HP%:0.0", "DEF%:0.0", "Critical Rate%:0.0",
                                      "Critical Damage%:5.83", "Elemental Mastery:0",
                                      "Energy Recharge%:40.0", "HP:0", "攻击力:19", "DEF:0"}));

  const SubStat& atk = findBody<SubStat>(panel, "substat.3.atkpercent");
  EXPECT_TRUE(atk.selected);
  EXPECT_EQ(atk.action, "substat/3/atkpercent/press");
  EXPECT_TRUE(findBody<Check>(panel, "substat.3.atkpercent.switch").selected);
  EXPECT_FALSE(findBody<Check>(panel, "substat.3.hppercent.switch").selected);

  const Slider& er = findBody<Slider>(panel, "substat.3.ERpercent.slide");
  EXPECT_EQ(er.bubble, "40.0");
  EXPECT_EQ(er.number, 40.0);
  EXPECT_EQ(er.min, 0.0);
  EXPECT_EQ(er.max, 39.0);
  EXPECT_EQ(er.steps, 0);
  // Its track stands at the end; a continuous slider's keys are its own.
  EXPECT_EQ(er.position, 39.0);
  EXPECT_FALSE(er.stepUp || er.stepDown);
  EXPECT_EQ(findBody<Slider>(panel, "substat.3.EM.slide").max, 138.0);
  EXPECT_EQ(findBody<Slider>(panel, "substat.3.hp.slide").max, 1794.0);

  // Each sub-stat hands its controls over by name, one each, with the ids replays know.
  const SubStat& cd = findBody<SubStat>(panel, "substat.3.CDpercent");
  for (const auto& [list, id] : {std::pair{&cd.check, "substat.3.CDpercent.switch"},
                                 std::pair{&cd.down, "substat.3.CDpercent.down"},
                                 std::pair{&cd.up, "substat.3.CDpercent.up"},
                                 std::pair{&cd.slide, "substat.3.CDpercent.slide"}}) {
    // Each of the four control lists holds exactly one row carrying the expected id.
    ASSERT_EQ(list->size(), 1u) << id;
    EXPECT_EQ(list->front().id, id);
  }

  // Every control reports an action the dispatcher takes for this slot.
  std::vector<screen::Row> controls;
  for (const screen::Row& row : panel.rows) {
    screen::forEachChildList(row, [&controls](screen::Field, const screen::Rows& rows) {
      controls.insert(controls.end(), rows.begin(), rows.end());
    });
  }
  // Four controls per row: switch, down, up and slide.
  ASSERT_EQ(controls.size(), 4 * panel.rows.size());
  {
    for (const screen::Row& control : controls) {
      S copy = s;
      const Slider* slider = std::get_if<Slider>(&control.body);
      // Switching off is always accepted, unlike a fifth switch on; a slider sends its own number,
      // or 0.0 when that lies beyond its max, as ER's 40.0 would be refused like 34.9 above.
      const ActionValue value =
          control.is<Check>() ? ActionValue(false)
          : slider            ? ActionValue(slider->number > slider->max ? 0.0 : slider->number)
                              : ActionValue(kTap);
      const std::string action(screen::actionOf(control));
      // Each copy of the state takes one action, so no control's effect leaks into the next.
      EXPECT_TRUE(action.starts_with("substat/3/")) << control.id;
      EXPECT_TRUE(screen::act(copy, action, value).accepted) << control.id;
    }
  }
}

}  // namespace
}  // namespace drovank::dialogs
