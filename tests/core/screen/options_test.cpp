// The options panel: which controls each section shows for a character, a weapon and a pair of
// sets, their labels and selected states, and what a tap on them does through the dispatcher.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "screen/actions.h"
#include "screen/options/options_panel.h"
#include "screen_fixture.h"

namespace drovank::test {
namespace {

using screen::Row;
using screen::Rows;
namespace kinds = screen::kinds;

// Whether a chip or choice shows selected, a drawer entry is marked, or a section starts open.
bool selectedOf(const Row& row) {
  // A section reports its open flag; it is checked before the generic lookup below.
  if (const auto* section = std::get_if<kinds::Section>(&row.body)) return section->open;
  return std::visit(
      [](const auto& body) {
        // The requires-expression picks out kinds that have a `selected` member. Every other kind
        // counts as not selected.
        if constexpr (requires { body.selected; }) {
          return body.selected;
        } else {
          return false;
        }
      },
      row.body);
}

// The controls of a section, group or unit; other kinds hold none.
const Rows& entriesOf(const Row& row) {
  // A static empty list, so a reference can still be returned for kinds that hold no entries.
  static const Rows none;
  if (const auto* b = std::get_if<kinds::Section>(&row.body)) return b->entries;
  if (const auto* b = std::get_if<kinds::Group>(&row.body)) return b->entries;
  if (const auto* b = std::get_if<kinds::Unit>(&row.body)) return b->entries;
  return none;
}

// Builds a fresh panel on every call, so it always reflects the current state. Rows found in it
// must not outlive the returned panel.
screen::Panel optionsOf(const TestPage& page) {
  return screen::buildOptionsPanel(page.context());
}

// Section rows are looked up as "options." followed by the section name.
const Row& sectionOf(const screen::Panel& panel, const std::string& name) {
  return findRow(panel, "options." + name);
}

// A section's controls in order, layout rows left out: each by its id after the section's
// prefix, with "*" when it shows selected.
std::string controls(const Row& section) {
  // Only the section's direct entries are listed. Nested rows inside a group or unit are not
  // walked.
  std::string out;
  for (const Row& row : entriesOf(section)) {
    if (row.is<kinds::Header>() || row.is<kinds::Gap>()) continue;
    if (!out.empty()) out += ' ';
    // Removes the section id and its dot, e.g. "options.character.ganyuc1On" becomes "ganyuc1On".
    out += std::string(row.id.view().substr(section.id.view().size() + 1)) +
           (selectedOf(row) ? "*" : "");
  }
  return out;
}

std::string controls(const TestPage& page, const std::string& name) {
  return controls(sectionOf(optionsOf(page), name));
}

// Refinement defaults to 1 so most cases need only the weapon name.
void chooseWeapon(TestPage& page, const char* weapon, std::int64_t refinement = 1) {
  equipment::weaponstatcontrol(page.state, weapon);
  page.state.weaponref = refinement;
  page.state.manualset = true;  // keep the weapon through the rebuild
  page.rebuildNow();
}

// Both sets are chosen before a single rebuild, so the rebuilt page sees the pair together.
void chooseSets(TestPage& page, const char* a, const char* b) {
  equipment::artifactstatcontrol(page.state, "A", a);
  equipment::artifactstatcontrol(page.state, "B", b);
  page.rebuildNow();
}

// Taps a control as the screen does: a chip asks for the opposite of what it shows, a choice
// chip reports its value, a digit field its text. Then the page rebuilds.
void tap(TestPage& page, const std::string& id, const std::string& text = "") {
  // The panel is kept in a local so the row reference stays valid through the act call.
  const screen::Panel panel = optionsOf(page);
  const Row& row = findRow(panel, id);
  // Sliders, dropdowns and any other kind pass the default-constructed value.
  screen::ActionValue value;
  if (row.is<kinds::Chip>()) value = !selectedOf(row);
  if (const auto* choice = std::get_if<kinds::Choice>(&row.body))
    value = static_cast<std::int64_t>(choice->number);
  if (row.is<kinds::Digits>()) value = text;
  const screen::ActionEffect effect =
      screen::act(page.state, std::string(screen::actionOf(row)), value);
  // Every tap in these tests must name an action the dispatcher knows and accept its value. The
  // rebuild happens only when the effect asks for it.
  ASSERT_TRUE(effect.known && effect.accepted) << id;
  if (effect.rebuild) page.rebuildNow();
}

// The title comes first, then five sections. Only the character, weapon and artifact sections
// start open, and the title and buff section names come out translated.
TEST(OptionsPanel, TitleThenFiveSectionsWithTheirOpenStates) {
  TestPage page;
  page.useTable({{"Options Panel", "Optionen"}, {"Usual Buffs", "Buffs"}});
  const screen::Panel panel = optionsOf(page);
  std::vector<std::string> shape;
  for (const Row& row : panel.rows) {
    shape.push_back(std::string(row.kind()) + ":" + shownText(row) +
                    (selectedOf(row) ? " open" : ""));
  }
  EXPECT_EQ(shape, (std::vector<std::string>{"title:Optionen", "section:Character open",
                                             "section:Weapon open", "section:Artifact open",
                                             "section:Buffs", "section:Manual Adjusts"}));
}

// Each case sets its fields before the rebuild, so the character section is built from the rebuilt
// state.
TEST(OptionsPanel, CharacterSectionShowsTheCurrentCharactersOptions) {
  struct Case {
    int theme;
    std::function<void(MyHomePageState&)> set;
    const char* expected;
  };
  const auto none = [](MyHomePageState&) {};
  const Case cases[] = {
      {kGanyu, [](MyHomePageState& s) { s.ganyutalent2On = true; },
       "ganyutalent1On ganyutalent2On* ganyuc1On"},
      {kYoimiya, none, "yoimiyatalentstack yoimiyac2On"},
      {kAyaka, none, "ayakatalent1On ayakatalent2On ayakac4On ayakac6On"},
      {kRaiden, none, "raiden.enlightened* raidenresolvestack raidenc2On"},
      {kHutao, [](MyHomePageState& s) { s.lowhpOn = true; },
       "lowhpOn* hutaoeOn hutaoc2On hutaoc6On"},
      {kEula, none,
       "eulagrimheart1On eulagrimheart2On eulagrimheartstack eulalightfallstack eulac1On eulac4On"},
      {kItto, none, "ittoqOn ittotalent2On ittoc6On"},
      // Value chips show whatever the switch says; Conqueror of Evil follows the burst switch.
      {kXiao, [](MyHomePageState& s) { s.xiaoqOn = true; },
       "xiaoqOn* xiao.conqueror* xiaotalent1value.5 xiaotalent1value.10 xiaotalent1value.15 "
       "xiaotalent1value.20 xiaotalent1value.25* xiao.dissolution* xiaotalent2value.0* "
       "xiaotalent2value.15 xiaotalent2value.30 xiaotalent2value.45"},
      {kZhongli, [](MyHomePageState& s) { s.zhonglieOn = true; },
       "zhonglieOn* zhonglieOn.resonant* zhongliresonantstack zhongli.dominance*"},
      {kYae, [](MyHomePageState& s) { s.yaec4On = true; },
       "yae.blessing* yaesakuralv yaec2On yaec4On* yaec6On"},
  };
  // A fresh page per theme, with the current character streamed into any failure message.
  for (const Case& c : cases) {
    TestPage page(c.theme);
    c.set(page.state);
    page.rebuildNow();
    EXPECT_EQ(controls(page, "character"), c.expected) << page.state.currentcharacter;
  }
}

// Checks labels built from state values and the ranges of the sliders.
TEST(OptionsPanel, CharacterLabelsAndSliders) {
  TestPage eula(kEula);
  eula.state.eulagrimheartstack = 2;
  eula.rebuildNow();
  screen::Panel panel = optionsOf(eula);
  EXPECT_EQ(shownText(findRow(panel, "options.character.eulagrimheart2On")),
            "Grimheart2: Increase resistance & DEF + 60%");
  EXPECT_EQ(
      sliderSpec(findRow(panel, "options.character.eulagrimheartstack")),
      (SliderSpec{"Grimheart Stack: 2", "2", "sliderchanged/eulagrimheartstack", 2, 1, 2, 30}));

  TestPage yae(kYae);
  // Switching C2 on by a tap moves the Sesshou Sakura slider to level 3 within a 2..4 range.
  tap(yae, "options.character.yaec2On");
  panel = optionsOf(yae);
  EXPECT_EQ(sliderSpec(findRow(panel, "options.character.yaesakuralv")),
            (SliderSpec{"Sesshou Sakura LV: 3", "3", "sliderchanged/yaesakuralv", 3, 2, 4, 2}));

  TestPage yoimiya(kYoimiya);
  EXPECT_EQ(shownText(findRow(optionsOf(yoimiya), "options.character.yoimiyatalentstack")),
            "Tricks of the Trouble-Maker:2% pryo per stack");

  TestPage raiden(kRaiden);
  // Shown as the rebuild left them: the label is built after the stats.
  raiden.state.musouisshinenergyrestorationpercent = 2.2;
  raiden.state.musouisshinenergyrestorationvalue = 13.2;
  raiden.state.allER = 250;
  EXPECT_EQ(shownText(findRow(optionsOf(raiden), "options.character.raiden.enlightened")),
            "Enlightened One:Musou Isshin Energy restoration +2.2%(13.2) & Electro DMG +60.0%");
}

// Tooltips are the chip's key text. Amos's stack chip has an empty tooltip, and Eula's Grimheart
// tooltip stops before the number.
TEST(OptionsPanel, ChipsCarryTheirTooltips) {
  struct Case {
    int theme;
    const char* weapon;
    const char* id;
    const char* tooltip;
  };
  const Case cases[] = {
      {kGanyu, "amos", "options.character.ganyuc1On", "Constellation1: Enemy Cryo Res -15%"},
      {kGanyu, "amos", "options.weapon.amos.1",
       "Strong-Willed1: Normal and Charged Attack DMG + 12%"},
      {kGanyu, "amos", "options.weapon.amosstack.1", ""},
      {kGanyu, "widsith", "options.weapon.widsithsong.2", "DMG + 48%"},
      // Eula's Grimheart chips show the key alone, without the number.
      {kEula, "amos", "options.character.eulagrimheart2On",
       "Grimheart2: Increase resistance & DEF + "},
  };
  for (const Case& c : cases) {
    TestPage page(c.theme);
    chooseWeapon(page, c.weapon);
    const screen::Panel panel = optionsOf(page);
    const Row& chip = findRow(panel, c.id);
    // Returns a pointer to the body's tooltip when its kind has one, and null otherwise. The
    // ASSERT below keeps a kind without one from being dereferenced.
    const std::string* tooltip = std::visit(
        [](const auto& body) -> const std::string* {
          if constexpr (requires { body.tooltip; }) {
            return &body.tooltip;
          } else {
            return nullptr;
          }
        },
        chip.body);
    ASSERT_NE(tooltip, nullptr) << c.id;
    EXPECT_EQ(*tooltip, c.tooltip) << c.id;
  }
}

// One weapon case. A null id skips the label check, and an empty controls string means the block
// shows no controls.
struct WeaponCase {
  const char* weapon;
  std::int64_t refinement;
  std::function<void(MyHomePageState&)> set;
  const char* id;        // a control of the block
  const char* label;     // its label
  const char* controls;  // every control of the block
};

// The three Engulfing Lightning cases fit 0.28% ATK per ER point above 100. At 300 ER that gives
// +56.0%, at 50 ER it gives -14.0%, and at 400 ER it would give 84% but shows the 80% maximum.
TEST(OptionsPanel, WeaponSectionShowsTheCurrentWeaponsBlock) {
  const auto none = [](MyHomePageState&) {};
  const WeaponCase cases[] = {
      {"amos", 1, none, "amos.1", "Strong-Willed1: Normal and Charged Attack DMG + 12%",
       "amos.1* amos.2* amosstack.1* amosstack.2 amosstack.3 amosstack.4 amosstack.5"},
      {"jadecutter", 3, none, "jadecutter", "Protector's Virtue: HP +30% & ATK + 1.8% of Max HP",
       "jadecutter*"},
      {"catch", 1, none, "catch.2", "Elemental Burst Critical Rate + 6.0%", "catch.1* catch.2*"},
      {"engulfinglightning", 1, [](MyHomePageState& s) { s.allER = 300; }, "engulfing.1",
       "Timeless Dream-Eternal Stove1: ATK+56.0% (MAX 80%)", "engulfing.1* engulfing2On*"},
      {"engulfinglightning", 1, [](MyHomePageState& s) { s.allER = 400; }, "engulfing.1",
       "Timeless Dream-Eternal Stove1: ATK+80.0% (MAX 80%)", "engulfing.1* engulfing2On*"},
      {"engulfinglightning", 1, [](MyHomePageState& s) { s.allER = 50; }, "engulfing.1",
       "Timeless Dream-Eternal Stove1: ATK+-14.0% (MAX 80%)", "engulfing.1* engulfing2On*"},
      {"polarstar", 1, none, "polarstar.1", "ATK+48%",
       "polarstar.1* polarstarstack.1 polarstarstack.2 polarstarstack.3 polarstarstack.4* "
       "polarstar.2*"},
      {"polarstar", 1, [](MyHomePageState& s) { s.polarstarstack = 3; }, "polarstar.1", "ATK+30.0%",
       "polarstar.1* polarstarstack.1 polarstarstack.2 polarstarstack.3* polarstarstack.4 "
       "polarstar.2*"},
      {"polarstar", 1, [](MyHomePageState& s) { s.polarstarstack = 0; }, "polarstar.1", "ATK+0.0%",
       "polarstar.1* polarstarstack.1 polarstarstack.2 polarstarstack.3 polarstarstack.4 "
       "polarstar.2*"},
      {"deathmatch", 1, none, "deathmatch2On",
       "Gladiator2: Fewer than 2 opponents nearby,ATK increased by  + 24%",
       "deathmatch1On* deathmatch2On"},
      {"widsith", 2, [](MyHomePageState& s) { s.widsithsong = 3; }, "widsithsong.3", "EM + 300",
       "widsithsong.1 widsithsong.2 widsithsong.3*"},
      {"kagura", 1, [](MyHomePageState& s) { s.kagurastack = 2; }, "kagura.1",
       "Elemental Skill DMG + 24%",
       "kagura.1* kagura.2 kagurastack.1 kagurastack.2* kagurastack.3"},
      {"memoryofdust", 1, none, "majesty", "Golden Majesty: on hit increases ATK by4%",
       "majesty* unforgedstack.1 unforgedstack.2 unforgedstack.3 unforgedstack.4 "
       "unforgedstack.5* unforgedshieldOn*"},
      {"homa", 1, none, "lowhpOn",
       "Reckless Cinnabar2: When HP is less than 50%, ATK + 1.0% of Max HP", "homa.1* lowhpOn"},
      {"skywardharp", 1, none, "skywardharp.2",
       "Echoing Ballad2: 60% chance get a 125% Physical ATK AoE DMG every 4.0s",
       "skywardharp.1* skywardharp.2*"},
      {"primordialjadewingedspear", 1, [](MyHomePageState& s) { s.jadespearstack = 7; },
       "jadespear1On", "Eagle Spear of Justice1: on hit increases ATK by3.2% for 6s",
       "jadespear1On* jadespearstack.1 jadespearstack.2 jadespearstack.3 jadespearstack.4 "
       "jadespearstack.5 jadespearstack.6 jadespearstack.7* jadespear2On"},
      {"favoniuslance", 1, none, nullptr, nullptr, ""},
      {"bow", 1, none, nullptr, nullptr, ""},
  };
  // The state change comes after chooseWeapon's rebuild, so the panel reads the changed field
  // without another rebuild.
  for (const WeaponCase& c : cases) {
    TestPage page;
    chooseWeapon(page, c.weapon, c.refinement);
    c.set(page.state);
    const screen::Panel panel = optionsOf(page);
    const Row& section = sectionOf(panel, "weapon");
    EXPECT_EQ(controls(section), c.controls) << c.weapon;
    // The first entry is the "Weapon bonus" header, even for a weapon with an empty block.
    EXPECT_EQ(shownText(entriesOf(section).front()), "Weapon bonus");
    if (c.id) {
      EXPECT_EQ(shownText(findRow(panel, std::string("options.weapon.") + c.id)), c.label);
    }
  }
}

// A null controls or id skips that check. The two witch cases fit 7.5% per stack on top of 15%: 3
// stacks give 37.5% and 0 stacks give 15.0%.
TEST(OptionsPanel, ArtifactSectionShowsTheEffectsOfTheChosenSets) {
  struct Case {
    const char* a;
    const char* b;
    int theme;
    std::function<void(MyHomePageState&)> set;
    const char* controls;
    const char* id;
    const char* label;
  };
  const auto none = [](MyHomePageState&) {};
  const Case cases[] = {
      {"blizzard", "blizzard", kGanyu, none, "blizzard2pOn* blizzard4pOn* blizzard4pfrozenOn*",
       "blizzard4pfrozenOn", "4 set: Crit Rate +20%(frozen)"},
      {"witch", "pale", kGanyu, none, "witch2pOn* pale2pOn*", "witch2pOn",
       "2 set: Pyro Damage +15% "},
      {"witch", "witch", kGanyu, [](MyHomePageState& s) { s.witchstack = 3; },
       "witch2pOn* witch4pOn.1* witch4pOn.2* witch4pOn.3* witchstack.1 witchstack.2 "
       "witchstack.3*",
       "witch2pOn", "2 set: Pyro Damage +37.5% "},
      {"witch", "witch", kGanyu, [](MyHomePageState& s) { s.witchstack = 0; }, nullptr, "witch2pOn",
       "2 set: Pyro Damage +15.0% "},
      {"pale", "pale", kEula, none, "pale2pOn* pale4pOn* palestack.1 palestack.2*", "pale2pOn",
       "2 set: Physical Damage +50% "},
      {"pale", "pale", kEula, [](MyHomePageState& s) { s.palestack = 0; }, nullptr, "pale4pOn",
       "4 set: ATK + 0% "},
      {"husk", "husk", kItto, none,
       "husk2pOn* husk4pOn* huskstack.1 huskstack.2 huskstack.3 huskstack.4*", "husk4pOn",
       "4 set: DEF + 24% & Geo Damage +24%"},
      {"tsuba", "tsuba", kRaiden, [](MyHomePageState& s) { s.allER = 200; }, nullptr, "tsuba4pOn",
       "4 set: Elemental Burst Damage + 50% "},
      {"tsuba", "tsuba", kRaiden, [](MyHomePageState& s) { s.allER = 320; }, nullptr, "tsuba4pOn",
       "4 set: Elemental Burst Damage + 75% "},
      {"gladiator", "troupe", kAyaka, none, "troupe2pOn* gladiator2pOn*", nullptr, nullptr},
      {"maiden", "maiden", kGanyu, none, "maiden.2 maiden.4", nullptr, nullptr},
      {"thundersoother", "thundersoother", kGanyu, none, "thundersoother.2 thundersoother4pOn*",
       nullptr, nullptr},
  };
  // Each case chooses its sets and then applies its change without a rebuild. The labels therefore
  // reflect the changed field directly.
  for (const Case& c : cases) {
    TestPage page(c.theme);
    chooseSets(page, c.a, c.b);
    c.set(page.state);
    const screen::Panel panel = optionsOf(page);
    if (c.controls) {
      EXPECT_EQ(controls(sectionOf(panel, "artifact")), c.controls) << c.a << c.b;
    }
    if (c.id) {
      EXPECT_EQ(shownText(findRow(panel, std::string("options.artifact.") + c.id)), c.label);
    }
  }
}

// An empty action means a tap does nothing, and "displaychiptapped" only refreshes the panel.
// Gladiator's chip can be switched only on the sword case here.
TEST(OptionsPanel, DisplayChipsRefreshOrDoNothing) {
  struct Case {
    int theme;
    const char* set;
    const char* id;
    const char* action;
  };
  const Case cases[] = {
      {kEula, "blood", "options.artifact.blood2pOn", "displaychiptapped"},
      {kGanyu, "maiden", "options.artifact.maiden.2", ""},
      {kGanyu, "thundersoother", "options.artifact.thundersoother.2", ""},
      {kGanyu, "tsuba", "options.artifact.tsuba2pOn", ""},
      // A bow or catalyst wielder's gladiator chips only show; a sword's can be switched.
      {kGanyu, "gladiator", "options.artifact.gladiator4pOn", ""},
      {kYae, "gladiator", "options.artifact.gladiator4pOn", ""},
      {kAyaka, "gladiator", "options.artifact.gladiator4pOn", "switchchipselected/gladiator4pOn"},
  };
  for (const Case& c : cases) {
    TestPage page(c.theme);
    chooseSets(page, c.set, c.set);
    EXPECT_EQ(findBody<kinds::Chip>(optionsOf(page), c.id).action, c.action) << c.id;
  }
  // A default page, whose weapon is Amos, shows Amos's first chip as a display chip.
  TestPage page;
  EXPECT_EQ(findBody<kinds::Chip>(optionsOf(page), "options.weapon.amos.1").action,
            "displaychiptapped");
}

// Party buffs are shown as digit fields, dropdowns and chips. Manual adjustments are laid out as
// centred rows of chip-and-box units.
TEST(OptionsPanel, PartyBuffsAndManualAdjustments) {
  TestPage page;
  screen::Panel panel = optionsOf(page);
  const auto& bennet = findBody<kinds::Digits>(panel, "options.buffs.bennetbasicatk");
  EXPECT_EQ(bennet.label, "Bennet Basic atk:");
  EXPECT_EQ(bennet.text, "500");
  EXPECT_EQ(bennet.maxLength, 3);
  EXPECT_EQ(bennet.action, "numberfieldchanged/bennetbasicatk");

  const auto& party = findBody<kinds::Dropdown>(panel, "options.buffs.yunjinpartynum");
  EXPECT_EQ(party.number, 3);
  EXPECT_EQ(party.options.size(), 4u);
  const auto& raidenLevel = findBody<kinds::Dropdown>(panel, "options.buffs.raidenelv");
  EXPECT_EQ(raidenLevel.number, 9);
  // Raiden's burst level dropdown offers 13 options, and the last one is {"13", 13}.
  ASSERT_EQ(raidenLevel.options.size(), 13u);
  EXPECT_EQ(raidenLevel.options.back(), (screen::Option{"13", 13}));
  EXPECT_EQ(shownText(findRow(panel, "options.buffs.geo2On")),
            "2 Geo: DMG +15% Enemy GEO res -20%");

  // Four centred rows "[...]" of two adjustments, each a chip and its box kept as one "(...)".
  std::function<std::string(const std::vector<Row>&)> layout = [&](const std::vector<Row>& rows) {
    std::string out;
    for (const Row& row : rows) {
      if (const auto* chip = std::get_if<kinds::Chip>(&row.body)) out += chip->label + " | ";
      if (const auto* digits = std::get_if<kinds::Digits>(&row.body))
        out += digits->label + std::to_string(digits->maxLength);
      // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "[" + text + "]".
      if (row.is<kinds::Group>()) out.append("[").append(layout(entriesOf(row))).append("]");
      if (row.is<kinds::Unit>()) out.append("(").append(layout(entriesOf(row))).append(")");
    }
    return out;
  };
  EXPECT_EQ(layout(entriesOf(sectionOf(panel, "manual"))),
            "[(ATK | Bonus atk:4)(Crit Rate% | Bonus Crit Rate%:2)]"
            "[(ATK% | Bonus atk%:3)(Crit Damage% | Bonus Crit Damage%:3)]"
            "[(EM | Bonus EM:3)(Damage Bonus% | Damage Bonus%:3)]"
            "[(RES debuff | Enemy Res Decrease:2)(Basic ATK | Bonus basic atk:4)]");

  // Each supporting character's controls make one centred row of their own.
  std::string groups;
  for (const Row& row : entriesOf(sectionOf(panel, "buffs"))) {
    if (!row.is<kinds::Group>()) continue;
    // Strips "options.buffs.group." so only the supporting character's name is left.
    groups += std::string(row.id.view().substr(std::string("options.buffs.group.").size())) + ":";
    for (const Row& control : entriesOf(row)) groups.append(" ").append(control.kind());
    groups += "; ";
  }
  EXPECT_EQ(groups,
            "bennet: chip chip digits dropdown; kujo: chip digits dropdown; kazuha: chip digits; "
            "mona: chip dropdown; raiden: chip dropdown; gorou: chip chip chip dropdown; "
            "yunjin: chip chip digits dropdown dropdown; "
            "shenhe: chip chip digits dropdown chip dropdown; ");

  // Raiden's own row leaves while she is the character; its switch stays.
  TestPage raiden(kRaiden);
  // The switch is set while Raiden is the current character. Her buff rows vanish, but the field
  // keeps its value and the chip shows it selected once another character is current.
  raiden.state.raideneOn = true;
  EXPECT_EQ(searchRows(optionsOf(raiden).rows, "options.buffs.raideneOn"), nullptr);
  EXPECT_EQ(searchRows(optionsOf(raiden).rows, "options.buffs.raidenelv"), nullptr);
  raiden.themeId = kGanyu;
  raiden.rebuildNow();
  EXPECT_TRUE(selectedOf(findRow(optionsOf(raiden), "options.buffs.raideneOn")));
}

// Taps through the built panel: the control's own action and value, then a rebuild.
TEST(OptionsPanel, TapsChangeTheirFieldsAndTheControlsFollow) {
  // A step taps one control and then, when controls is set, checks the named section's controls.
  struct Step {
    const char* tap;
    const char* text;  // for digit fields
    const char* section;
    const char* controls;
  };
  struct Case {
    const char* name;
    int theme;
    const char* weapon;
    std::vector<Step> steps;
  };
  // Deathmatch's two chips exclude each other. Tapping jadespearstack.7 switches jadespear2On on,
  // and tapping stack 6 switches it off again.
  const Case cases[] = {
      {"deathmatch pair",
       kGanyu,
       "deathmatch",
       {{"options.weapon.deathmatch2On", "", "weapon", "deathmatch1On deathmatch2On*"},
        {"options.weapon.deathmatch2On", "", "weapon", "deathmatch1On* deathmatch2On"}}},
      {"spear 7 then 6",
       kGanyu,
       "primordialjadewingedspear",
       {{"options.weapon.jadespearstack.7", "", "weapon",
         "jadespear1On* jadespearstack.1 jadespearstack.2 jadespearstack.3 jadespearstack.4 "
         "jadespearstack.5 jadespearstack.6 jadespearstack.7* jadespear2On*"},
        {"options.weapon.jadespearstack.6", "", "weapon",
         "jadespear1On* jadespearstack.1 jadespearstack.2 jadespearstack.3 jadespearstack.4 "
         "jadespearstack.5 jadespearstack.6* jadespearstack.7 jadespear2On"}}},
      {"value chips keep, stack chips clear",
       kGanyu,
       "widsith",
       {{"options.weapon.widsithsong.1", "", "weapon", "widsithsong.1 widsithsong.2 widsithsong.3"},
        {"options.weapon.widsithsong.2", "", "weapon",
         "widsithsong.1 widsithsong.2* widsithsong.3"}}},
      {"amos re-tap keeps",
       kGanyu,
       "amos",
       {{"options.weapon.amosstack.1", "", "weapon",
         "amos.1* amos.2* amosstack.1* amosstack.2 amosstack.3 amosstack.4 amosstack.5"}}},
      {"display chip changes nothing",
       kGanyu,
       "amos",
       {{"options.weapon.amos.1", "", "weapon",
         "amos.1* amos.2* amosstack.1* amosstack.2 amosstack.3 amosstack.4 amosstack.5"}}},
      {"zhongli's chips share one field",
       kZhongli,
       "favoniuslance",
       {{"options.buffs.zhonglieOn", "", "character",
         "zhonglieOn* zhonglieOn.resonant* zhongliresonantstack zhongli.dominance*"},
        {"options.character.zhonglieOn.resonant", "", "character",
         "zhonglieOn zhonglieOn.resonant zhongliresonantstack zhongli.dominance*"}}},
      {"homa and hu tao share low HP",
       kHutao,
       "homa",
       {{"options.weapon.lowhpOn", "", "character", "lowhpOn* hutaoeOn hutaoc2On hutaoc6On"}}},
      {"xiao's burst lights conqueror",
       kXiao,
       "favoniuslance",
       {{"options.character.xiaoqOn", "", "character",
         "xiaoqOn* xiao.conqueror* xiaotalent1value.5 xiaotalent1value.10 xiaotalent1value.15 "
         "xiaotalent1value.20 xiaotalent1value.25* xiao.dissolution* xiaotalent2value.0* "
         "xiaotalent2value.15 xiaotalent2value.30 xiaotalent2value.45"}}},
      {"pale re-tap clears",
       kEula,
       "favoniuslance",
       {{"options.artifact.palestack.1", "", "artifact",
         "pale2pOn* pale4pOn* palestack.1* palestack.2"},
        {"options.artifact.palestack.1", "", "artifact",
         "pale2pOn* pale4pOn* palestack.1 palestack.2"}}},
  };
  for (const Case& c : cases) {
    TestPage page(c.theme);
    // Every case also gets two pale sets, so the artifact section always has the pale stack chips
    // that the last case taps.
    chooseWeapon(page, c.weapon);
    chooseSets(page, "pale", "pale");
    for (const Step& step : c.steps) {
      tap(page, step.tap, step.text);
      if (step.controls) {
        EXPECT_EQ(controls(page, step.section), step.controls) << c.name;
      }
    }
  }
  // Gorou's third effect also switches on the first. Switching the third off leaves the first on.
  TestPage page;
  tap(page, "options.buffs.goroue3On");
  EXPECT_TRUE(page.state.goroue3On && page.state.goroue1On);
  tap(page, "options.buffs.goroue3On");
  EXPECT_FALSE(page.state.goroue3On);
  EXPECT_TRUE(page.state.goroue1On);
}

// Digit fields store the typed text as a number. Text that is too long or not plain digits is
// refused and leaves the old value, e.g. "1000" keeps Bennet's 500.
TEST(OptionsPanel, DigitFieldsStoreTheirTextAndRefuseOtherCharacters) {
  struct Case {
    const char* field;
    const char* text;
    bool accepted;
    std::int64_t stored;
  };
  const Case cases[] = {
      {"bennetbasicatk", "", true, 0},      {"bennetbasicatk", "007", true, 7},
      {"bennetbasicatk", "999", true, 999}, {"bennetbasicatk", "1000", false, 500},
      {"yunjindef", "9999", true, 9999},    {"yunjindef", "10000", false, 2000},
      {"manualCRpercent", "99", true, 99},  {"manualCRpercent", "1a", false, 0},
      {"manualresdebuff", "a", false, 0},   {"kazuhaem", "8 0", false, 800},
  };
  for (const Case& c : cases) {
    TestPage page;
    // Manual fields live in the manual section and all other fields in the buffs section.
    const std::string id =
        std::string(c.field).starts_with("manual") ? "options.manual." : "options.buffs.";
    // Copied by value because the panel is a temporary destroyed at the end of this line. A
    // reference here would dangle.
    const kinds::Digits row = findBody<kinds::Digits>(optionsOf(page), id + c.field);
    const screen::ActionEffect e = screen::act(page.state, row.action, std::string(c.text));
    EXPECT_EQ(e.accepted, c.accepted) << c.field << " " << c.text;
    page.rebuildNow();
    const kinds::Digits after = findBody<kinds::Digits>(optionsOf(page), id + c.field);
    // The text stays as typed (an empty box stays empty); a refused one is left unchanged.
    EXPECT_EQ(after.text, c.accepted ? std::string(c.text) : row.text) << c.field;
    // Each field has its own state member, so the stored number is read by name.
    std::int64_t stored = 0;
    if (std::string(c.field) == "bennetbasicatk") stored = page.state.bennetbasicatk;
    if (std::string(c.field) == "yunjindef") stored = page.state.yunjindef;
    if (std::string(c.field) == "manualCRpercent") stored = page.state.manualCRpercent;
    if (std::string(c.field) == "manualresdebuff") stored = page.state.manualresdebuff;
    if (std::string(c.field) == "kazuhaem") stored = page.state.kazuhaem;
    EXPECT_EQ(stored, c.stored) << c.field << " " << c.text;
  }
}

// Every control of every character, weapon and set reports an action the dispatcher knows,
// with a value it accepts.
TEST(OptionsPanel, EveryControlReportsAnAcceptedAction) {
  // Collects the ids of every weapon in the weapon table for the sweep below.
  std::vector<std::string> weapons;
  for (const auto& entry : equipment::weaponTable()) weapons.emplace_back(entry.id);
  const auto& sets = equipment::artifactSetIds();
  for (int theme = 0; theme < 10; ++theme) {
    // Runs as many times as the longer list. The modulo wraps the shorter one, so every weapon and
    // every set is chosen at least once.
    for (std::size_t i = 0; i < std::max(weapons.size(), sets.size()); ++i) {
      TestPage page(theme);
      chooseWeapon(page, weapons[i % weapons.size()].c_str());
      chooseSets(page, sets[i % sets.size()].c_str(), sets[i % sets.size()].c_str());
      const screen::Panel panel = optionsOf(page);
      // Descends into a row's entries before checking the row itself, and skips rows that report
      // no action.
      std::function<void(const std::vector<Row>&)> check = [&](const std::vector<Row>& rows) {
        for (const Row& row : rows) {
          check(entriesOf(row));
          const std::string action(screen::actionOf(row));
          if (action.empty()) continue;
          screen::ActionValue value;
          if (row.is<kinds::Chip>()) value = !selectedOf(row);
          if (const auto* choice = std::get_if<kinds::Choice>(&row.body))
            value = static_cast<std::int64_t>(choice->number);
          // Each kind gets a value of the type its action takes: "1" for a digit field, the first
          // option for a dropdown, 0 for a slider.
          if (row.is<kinds::Digits>()) value = std::string("1");
          if (const auto* dropdown = std::get_if<kinds::Dropdown>(&row.body))
            value = static_cast<std::int64_t>(dropdown->options.front().value);
          if (row.is<kinds::Slider>()) value = std::int64_t{0};
          // Each act runs on its own copy, so one control's change never alters the state the next
          // control is checked against.
          MyHomePageState copy = page.state;
          const screen::ActionEffect e = screen::act(copy, action, value);
          EXPECT_TRUE(e.known && e.accepted) << row.id << " " << action;
        }
      };
      check(panel.rows);
    }
  }
}

}  // namespace
}  // namespace drovank::test
