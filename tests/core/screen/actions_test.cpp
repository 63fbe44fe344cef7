// The action dispatcher: what each handler stores, what it asks the page to do, and what it
// refuses.

#include "screen/actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "dialogs/substat_editor.h"
#include "engine/rebuild.h"
#include "screen/panels.h"
#include "screen_fixture.h"
#include "state/field_registry.h"
#include "state/state_json.h"

namespace drovank::screen {
namespace {

// The whole state is compared through its JSON text, so a change to any field stateToJson writes
// shows up as a difference.
std::string dump(const MyHomePageState& s) {
  return stateToJson(s).dump();
}

TEST(Actions, HandlersStoreTheirValueAndAskForARebuild) {
  struct Case {
    const char* action;
    ActionValue value;
    const char* field;
    FieldValue expected;
  };
  // Slider values are indices mapped to stored values: level index 1 stores 10 and 2.0 stores 20,
  // weaponlv 18 stores 90, clv 4 stores 16. enemylv takes its value directly and 99.99 stores 99.
  // Number fields parse text: "050" gives 50 and "" gives 0. From a fresh state huskstack 2 stores
  // 2 but 4 stores 0, as serpentstack 5 stores 0.
  const Case cases[] = {
      {"sliderchanged/level", std::int64_t{1}, "level", std::int64_t{10}},
      {"sliderchanged/weaponlv", std::int64_t{18}, "weaponlv", std::int64_t{90}},
      {"sliderchanged/fstar", std::int64_t{0}, "fstar", std::int64_t{4}},
      {"sliderchanged/clv", std::int64_t{4}, "clv", std::int64_t{16}},
      {"sliderchanged/zhongliresonantstack", std::int64_t{8}, "zhongliresonantstack",
       std::int64_t{2}},
      {"sliderchanged/yaesakuralv", std::int64_t{2}, "yaesakuralv", std::int64_t{3}},
      {"sliderchanged/enemylv", 99.99, "enemylv", std::int64_t{99}},
      {"sliderchanged/enemylv", 100.0, "enemylv", std::int64_t{100}},
      // QML may hand a whole number over as either kind.
      {"sliderchanged/level", 2.0, "level", std::int64_t{20}},
      {"sliderchanged/enemylv", std::int64_t{50}, "enemylv", std::int64_t{50}},
      {"sliderchanged/enemydefinput", 0.0, "enemydefinput", std::int64_t{0}},
      {"mainstatchanged/artifact5mainstatcat", std::int64_t{7}, "artifact5mainstatcat",
       std::int64_t{7}},
      {"enemytypechanged", std::int64_t{74}, "enemytype", std::int64_t{74}},
      {"leveldropdownchanged/yunjinpartynum", std::int64_t{4}, "yunjinpartynum", std::int64_t{4}},
      {"leveldropdownchanged/bennetqlv", std::int64_t{8}, "bennetqlv", std::int64_t{8}},
      {"switchchipselected/lowhpOn", true, "lowhpOn", true},
      {"switchchipselected/brokenpines2On", false, "brokenpines2On", false},
      {"switchchipselected/blizzard4pfrozenOn", false, "blizzard4pfrozenOn", false},
      {"switchchipselected/manualEMOn", true, "manualEMOn", true},
      {"valuechipselected/xiaotalent1value", std::int64_t{5}, "xiaotalent1value", std::int64_t{5}},
      {"valuechipselected/amosstack", std::int64_t{1}, "amosstack", std::int64_t{1}},
      {"stackchipselected/huskstack", std::int64_t{2}, "huskstack", std::int64_t{2}},
      // A tap on the selected chip of a group that toggles back clears it.
      {"stackchipselected/huskstack", std::int64_t{4}, "huskstack", std::int64_t{0}},
      {"stackchipselected/serpentstack", std::int64_t{5}, "serpentstack", std::int64_t{0}},
      {"numberfieldchanged/bennetbasicatk", std::string("050"), "bennetbasicatk", std::int64_t{50}},
      {"numberfieldchanged/manualatkpercent", std::string(""), "manualatkpercent", std::int64_t{0}},
      {"numberfieldchanged/kazuhaem", std::string("9999"), "kazuhaem", std::int64_t{9999}},
  };
  // Each case starts from a fresh state so no case depends on another.
  for (const Case& c : cases) {
    MyHomePageState s;
    const ActionEffect e = act(s, c.action, c.value);
    EXPECT_TRUE(e.known && e.accepted && e.rebuild) << c.action;
    EXPECT_EQ(getField(s, c.field), c.expected) << c.action;
    // A field handler asks for nothing beyond the rebuild: no theme, locale, link, console line or
    // message.
    EXPECT_FALSE(e.themeId || e.locale || e.openUrl || e.console || e.errorMessage) << c.action;
  }
}

// The controller keeps the exact typed text, leading zeros and empty text included, while the
// number field gets the parsed value; after the empty text the value is 0.
TEST(Actions, NumberFieldsKeepTheTypedText) {
  MyHomePageState s;
  for (const char* typed : {"1", "12", "120", ""}) {
    act(s, "numberfieldchanged/manualatkpercent", std::string(typed));
    EXPECT_EQ(s.manualatkpercentcontroller, typed);
  }
  EXPECT_EQ(s.manualatkpercent, 0);
  act(s, "numberfieldchanged/manualatkpercent", std::string("007"));
  EXPECT_EQ(s.manualatkpercent, 7);
  EXPECT_EQ(s.manualatkpercentcontroller, "007");
}

// The deathmatch chips act as a pair: switching one off switches the other on, in both directions.
TEST(Actions, PairedAndCompanionChips) {
  MyHomePageState s;
  s.deathmatch1On = true;
  act(s, "deathmatchchipselected/deathmatch1On", false);
  EXPECT_FALSE(s.deathmatch1On);
  EXPECT_TRUE(s.deathmatch2On);
  act(s, "deathmatchchipselected/deathmatch2On", false);
  EXPECT_TRUE(s.deathmatch1On);
  EXPECT_FALSE(s.deathmatch2On);

  // A jade spear stack of 7 switches jadespear2On on and 6 switches it off, so the flag follows
  // the stack.
  act(s, "jadespearchipselected", std::int64_t{7});
  EXPECT_EQ(s.jadespearstack, 7);
  EXPECT_TRUE(s.jadespear2On);
  act(s, "jadespearchipselected", std::int64_t{6});
  EXPECT_EQ(s.jadespearstack, 6);
  EXPECT_FALSE(s.jadespear2On);

  // Level 3 lies in both Sesshou Sakura ranges, whichever way the chip goes.
  act(s, "yaec2chipselected", true);
  EXPECT_TRUE(s.yaec2On);
  EXPECT_EQ(s.yaesakuralv, 3);
  act(s, "sliderchanged/yaesakuralv", std::int64_t{2});
  EXPECT_EQ(s.yaesakuralv, 4);
  act(s, "yaec2chipselected", false);
  EXPECT_FALSE(s.yaec2On);
  EXPECT_EQ(s.yaesakuralv, 3);

  // The geo chip switches on both goroue3On and goroue1On, but off clears only goroue3On; once
  // goroue1On is cleared by its own switch, turning the geo chip off does not bring it back.
  act(s, "gorou3geochipselected", true);
  EXPECT_TRUE(s.goroue3On && s.goroue1On);
  act(s, "gorou3geochipselected", false);
  EXPECT_FALSE(s.goroue3On);
  EXPECT_TRUE(s.goroue1On);
  act(s, "switchchipselected/goroue1On", false);
  act(s, "gorou3geochipselected", false);
  EXPECT_FALSE(s.goroue1On);
}

TEST(Actions, ValuesNoControlCanReportAreRefused) {
  struct Case {
    const char* action;
    ActionValue value;
  };
  // Refused values: indices out of range, fractional or NaN, a negative input, the wrong kind of
  // value (an integer for a switch, nothing for a dropdown), and number text with letters, a
  // leading space, a sign, too high a value or not text at all.
  const Case cases[] = {
      {"sliderchanged/level", std::int64_t{10}},
      {"sliderchanged/level", std::int64_t{-1}},
      {"sliderchanged/level", 1.5},  // a stepped slider reports a whole index
      {"sliderchanged/enemylv", 100.5},
      {"sliderchanged/enemylv", std::nan("")},
      {"sliderchanged/enemydefinput", -0.5},
      {"mainstatchanged/artifact3mainstatcat", std::int64_t{6}},
      {"enemytypechanged", std::int64_t{83}},
      {"enemytypechanged", std::monostate{}},
      {"leveldropdownchanged/yunjinpartynum", std::int64_t{5}},
      {"leveldropdownchanged/bennetqlv", std::int64_t{14}},
      {"switchchipselected/lowhpOn", std::int64_t{1}},
      {"valuechipselected/xiaotalent2value", std::int64_t{10}},
      {"stackchipselected/palestack", std::int64_t{3}},
      {"deathmatchchipselected/deathmatch1On", std::monostate{}},
      {"jadespearchipselected", std::int64_t{8}},
      {"yaec2chipselected", std::int64_t{1}},
      {"gorou3geochipselected", std::string("true")},
      {"numberfieldchanged/manualCRpercent", std::string("123")},
      {"numberfieldchanged/manualCRpercent", std::string("1a")},
      {"numberfieldchanged/manualCRpercent", std::string(" 5")},
      {"numberfieldchanged/manualCRpercent", std::string("-5")},
      {"numberfieldchanged/manualCRpercent", std::int64_t{5}},
      {"spoilergesture", std::monostate{}},
  };
  // The fresh dump is built once; each refused action must be known yet leave the state byte for
  // byte as it was.
  const std::string fresh = dump(MyHomePageState{});
  for (const Case& c : cases) {
    MyHomePageState s;
    const ActionEffect e = act(s, c.action, c.value);
    EXPECT_TRUE(e.known) << c.action;
    EXPECT_FALSE(e.accepted) << c.action;
    EXPECT_FALSE(e.rebuild) << c.action;
    EXPECT_EQ(dump(s), fresh) << c.action;
  }
}

// Ids must match exactly: case counts ("Level"), no empty or extra part, the field must belong to
// the action kind (level is no main stat, yaec2On no plain switch), and only listed locales and
// characters are known.
TEST(Actions, UnknownIdsChangeNothing) {
  for (const char* id :
       {"", "sliderchanged", "sliderchanged/", "sliderchanged/Level", "sliderchanged/level/x",
        "mainstatchanged/level", "nosuch/level", "switchchipselected/weapon",
        "switchchipselected/yaec2On", "selectcharacter/paimon", "setlanguage/fr",
        "setlanguage/zh_Hans", "cardtapped/x", "deathmatchchipselected/deathmatch3On"}) {
    MyHomePageState s;
    // The value true is passed throughout, so being unknown never depends on the value.
    const ActionEffect e = act(s, id, true);
    EXPECT_FALSE(e.known) << id;
    EXPECT_FALSE(e.rebuild) << id;
    EXPECT_EQ(dump(s), dump(MyHomePageState{})) << id;
  }
}

// Frame actions return requests in the effect for the page to carry out; "cardtapped" only writes
// a console line and needs no rebuild.
TEST(Actions, FrameActionsAskThePage) {
  MyHomePageState s;
  ActionEffect e = act(s, "cardtapped", std::monostate{});
  EXPECT_EQ(e.console, "Card tapped.");
  EXPECT_FALSE(e.rebuild);

  // Selecting a character stores it and hands back its theme id: hutao gives 4, yae 9.
  e = act(s, "selectcharacter/hutao", std::monostate{});
  EXPECT_EQ(s.currentcharacter, "hutao");
  EXPECT_EQ(e.themeId, 4);
  EXPECT_TRUE(e.rebuild);
  EXPECT_EQ(act(s, "selectcharacter/yae", std::monostate{}).themeId, 9);

  e = act(s, "setlanguage/ja-JP", std::monostate{});
  EXPECT_EQ(e.locale, "ja-JP");
  EXPECT_TRUE(e.rebuild);

  // The website action returns websiteKey() as the link to open, checked non-empty so the
  // comparison proves something.
  e = act(s, "openwebsite", std::monostate{});
  EXPECT_EQ(e.openUrl, std::string(websiteKey()));
  EXPECT_FALSE(websiteKey().empty());
  EXPECT_FALSE(e.rebuild);

  e = act(s, "displaychiptapped", std::monostate{});
  EXPECT_TRUE(e.rebuild);
  EXPECT_FALSE(e.console || e.errorMessage);

  // Files, clipboard, network and the video page are the window's work: the state stays.
  const std::string before = dump(s);
  // Each of these ids comes back as the window task with its own name, and none asks for a
  // rebuild.
  for (const char* task :
       {"importbuildfile", "exportbuildfile", "sharebuild", "pastebuild", "openvideopage"}) {
    e = act(s, task, std::monostate{});
    EXPECT_EQ(e.windowTask, task);
    EXPECT_FALSE(e.rebuild) << task;
  }
  EXPECT_EQ(dump(s), before);
}

// A failed gesture (false) is known and accepted, yet changes nothing and asks for nothing.
TEST(Actions, SpoilerGestureSwitchesTheHiddenModeOnlyOnSuccess) {
  MyHomePageState s;
  const std::string before = dump(s);
  ActionEffect e = act(s, "spoilergesture", false);
  EXPECT_TRUE(e.known && e.accepted);
  EXPECT_FALSE(e.rebuild || e.console || e.errorMessage);
  EXPECT_EQ(dump(s), before);

  // Run twice so a mode already on still sets the flag, rebuilds and reports each time.
  for (int success = 0; success < 2; ++success) {  // every success reports again
    e = act(s, "spoilergesture", true);
    EXPECT_TRUE(s.spoilermode);
    EXPECT_TRUE(e.rebuild);
    EXPECT_EQ(e.console, "spoilermode:true");
    EXPECT_EQ(e.errorMessage, "Unreleased Content Mode Activated");
  }
}

// The list holds no id twice (the set has as many entries as the list), and every id is known even
// with no value.
TEST(Actions, EveryListedIdIsKnown) {
  const std::vector<std::string> ids = actionIds();
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  int sliders = 0;
  for (const std::string& id : ids) {
    MyHomePageState s;
    EXPECT_TRUE(act(s, id, std::monostate{}).known) << id;
    sliders += id.starts_with("sliderchanged/");
  }
  // Exactly 27 slider ids, so adding or removing a slider means updating this count.
  EXPECT_EQ(sliders, 27);
}

// Each card opens its picker kind and the analysis button only the analysis flag.
TEST(Actions, EquipmentCardsAndTheAnalysisButtonOpenTheirDialogs) {
  struct Case {
    const char* action;
    std::optional<dialogs::PickerKind> picker;
    bool analysis;
  };
  const Case cases[] = {
      {"_showSimpleDialogw", dialogs::PickerKind::Weapon, false},
      {"_showSimpleDialogasA", dialogs::PickerKind::SetA, false},
      {"_showSimpleDialogasB", dialogs::PickerKind::SetB, false},
      {"_showSimpleDialogC", std::nullopt, true},
  };
  for (const Case& c : cases) {
    MyHomePageState s;
    const ActionEffect e = act(s, c.action, std::monostate{});
    EXPECT_TRUE(e.known && e.accepted) << c.action;
    EXPECT_EQ(e.picker, c.picker) << c.action;
    EXPECT_EQ(e.analysis, c.analysis) << c.action;
    // The dialog opens over the page as it stands: no rebuild, no other dialog.
    EXPECT_FALSE(e.rebuild || e.subStatEditor || e.windowTask) << c.action;
    EXPECT_EQ(dump(s), dump(MyHomePageState{})) << c.action;
  }
  // Near misses of those ids are not cards.
  MyHomePageState s;
  // Near misses that fail: the wrong case, a suffix other than w, asA, asB or C, and an extra path
  // part.
  for (const char* id : {"_showSimpleDialogW", "_showSimpleDialogasC", "_showSimpleDialog6",
                         "_showSimpleDialogc", "_showSimpleDialogw/x"}) {
    EXPECT_FALSE(act(s, id, std::monostate{}).known) << id;
  }
}

// The state is rebuilt for theme id 0 before picking; choosing a set switches on its two-piece
// flag, as royal2pOn and gladiator2pOn show.
TEST(Actions, PickerOptionsApplyTheirChoiceWithoutARebuild) {
  MyHomePageState s;
  rebuild(s, 0);
  ActionEffect e = act(s, "pick/weapon", std::string("skywardharp"));
  EXPECT_TRUE(e.known && e.accepted);
  EXPECT_FALSE(e.rebuild);
  EXPECT_EQ(s.weapon, "skywardharp");
  act(s, "pick/setA", std::string("royal"));
  act(s, "pick/setB", std::string("gladiator"));
  EXPECT_EQ(s.artifactAselect, "royal");
  EXPECT_EQ(s.artifactBselect, "gladiator");
  EXPECT_TRUE(s.royal2pOn && s.gladiator2pOn);

  // An option reports its id as text: any other value changes nothing.
  const std::string before = dump(s);
  // No value, a switch value and a number are known but not accepted; pick/setC and a bare "pick"
  // are unknown.
  for (const ActionValue& value :
       {ActionValue{}, ActionValue{true}, ActionValue{std::int64_t{2}}}) {
    e = act(s, "pick/weapon", value);
    EXPECT_TRUE(e.known);
    EXPECT_FALSE(e.accepted);
  }
  EXPECT_FALSE(act(s, "pick/setC", std::string("royal")).known);
  EXPECT_FALSE(act(s, "pick", std::string("amos")).known);
  EXPECT_EQ(dump(s), before);
}

// Every control of the screen and of the sub-stat editor reports its row's action id to the
// dispatcher: walked over every row, every nested list included, of every panel for each
// character, with the hidden mode off and on (it shows more rows).
TEST(Actions, EveryRowsActionIsKnown) {
  // The walk covers every roster character with the hidden mode off and on, plus one sub-stat
  // editor per artifact slot.
  const std::vector<std::string> listed = actionIds();
  int walked = 0;
  for (const game::RosterEntry& character : game::kRoster) {
    for (bool spoiler : {false, true}) {
      test::TestPage page(character.themeId);
      page.state.spoilermode = spoiler;
      page.rebuildNow();
      std::vector<screen::Panel> all = buildAllPanels(page.context());
      for (int slot = 1; slot <= dialogs::kArtifactSlots; ++slot) {
        all.push_back(dialogs::buildSubStatEditor(page.context(), slot));
      }
      // An explicit stack replaces recursion: each popped row pushes its child lists, so rows of
      // any depth are visited; the order does not matter.
      std::vector<const Row*> pending;
      for (const Panel& panel : all) {
        for (const Row& row : panel.rows) pending.push_back(&row);
      }
      while (!pending.empty()) {
        const Row& row = *pending.back();
        pending.pop_back();
        screen::forEachChildList(row, [&pending](screen::Field, const screen::Rows& inner) {
          for (const Row& r : inner) pending.push_back(&r);
        });
        // A row reporting no action is skipped and not counted.
        const std::string action(screen::actionOf(row));
        if (action.empty()) continue;
        ++walked;
        // Acting on a copy keeps one row's action from changing the state the later rows are
        // checked against.
        MyHomePageState copy = page.state;
        EXPECT_TRUE(act(copy, action, std::monostate{}).known)
            << character.character << ": " << row.id << " reports " << action;
        EXPECT_NE(std::find(listed.begin(), listed.end(), action), listed.end())
            << action << " is missing from the id list";
      }
    }
  }
  // Guards against passing without walking any row.
  EXPECT_GT(walked, 0);
}

// 20.7 is stored as 20; with ayakac4On set, the rebuild leaves enemydefdebuff at 50.
TEST(Actions, ThroughTheRebuild) {
  MyHomePageState s;
  rebuild(s, 0);
  s.ayakac4On = true;
  ASSERT_TRUE(act(s, "sliderchanged/enemydefinput", 20.7).rebuild);
  rebuild(s, 0);
  EXPECT_EQ(s.enemydefinput, 20);
  EXPECT_EQ(s.enemydefdebuff, 50);

  // The caller switches the theme before rebuilding: the character follows the theme id.
  const ActionEffect e = act(s, "selectcharacter/hutao", std::monostate{});
  // The rebuild is given the theme id from the effect; with hutao's id the weapon becomes "homa"
  // while the enemy defence input stays 20.
  rebuild(s, *e.themeId);
  EXPECT_EQ(s.currentcharacter, "hutao");
  EXPECT_EQ(s.weapon, "homa");
  EXPECT_EQ(s.enemydefinput, 20);
}

}  // namespace
}  // namespace drovank::screen
