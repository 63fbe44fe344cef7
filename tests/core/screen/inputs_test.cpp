// The input panels: character, weapon and sets, and the five artifact rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/substat_editor.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "exchange/build_record.h"
#include "screen/inputs/artifact_rows.h"
#include "screen/inputs/character_panel.h"
#include "screen/inputs/equipment_panel.h"
#include "screen/panels.h"
#include "screen_fixture.h"

namespace drovank::screen {
namespace {

using namespace drovank::test;

// Collects each row's shown text in order, so a card's lines can be compared with an expected list
// in a single EXPECT_EQ.
std::vector<std::string> texts(const std::vector<Row>& rows) {
  std::vector<std::string> out;
  for (const Row& row : rows) out.push_back(shownText(row));
  return out;
}

// Returns the option texts in list order. The option values are checked on their own in the
// main-stat test.
std::vector<std::string> optionTexts(const kinds::Dropdown& row) {
  std::vector<std::string> out;
  for (const Option& option : row.options) out.push_back(option.text);
  return out;
}

// The table translates only "raiden" and "Lv". So the name caption and the level label come out
// translated, while the other slider labels stay English, e.g. "Normal Attack Lv: 10".
TEST(CharacterPanel, NameCardPortraitAndSliders) {
  TestPage page(kRaiden);
  page.useTable({{"raiden", "雷电将军"}, {"Lv", "等级"}});
  // Only the normal attack level and the constellation are set. Level 80 and the skill and burst
  // levels of 8 in the cases below are what the Raiden page starts with.
  page.state.normalatklv = 10;
  page.state.Constellation = 2;
  const Panel panel = buildCharacterPanel(page.context());

  const auto& name = findBody<kinds::Card>(panel, "character.name");
  EXPECT_EQ(name.caption, "雷电将军");
  EXPECT_EQ(name.image, "images/2020082817414588799.png");  // the electro icon
  EXPECT_EQ(findBody<kinds::Card>(panel, "character.portrait").image,
            "images/Character_Raiden_Shogun_Portrait.png");

  // Each slider row id paired with its whole expected SliderSpec: label, bubble text, action,
  // value, minimum, maximum and stop count.
  struct Case {
    const char* id;
    SliderSpec slider;
  };
  const Case cases[] = {
      {"character.level", {"等级: 80", "80", "sliderchanged/level", 80, 1, 90, 9}},
      {"character.normalatklv",
       {"Normal Attack Lv: 10", "10", "sliderchanged/normalatklv", 10, 1, 15, 14}},
      {"character.eskilllv",
       {"Elemental Skill Lv: 8", "8", "sliderchanged/eskilllv", 8, 1, 15, 14}},
      {"character.eburstlv",
       {"Elemental Burst Lv: 8", "8", "sliderchanged/eburstlv", 8, 1, 15, 14}},
      {"character.Constellation",
       {"Constellation: 2", "2", "sliderchanged/Constellation", 2, 0, 6, 6}},
  };
  // The id is streamed into the failure message so a mismatch names its slider.
  for (const Case& c : cases) EXPECT_EQ(sliderSpec(findRow(panel, c.id)), c.slider) << c.id;
}

TEST(EquipmentPanel, WeaponCardSlidersAndSetCards) {
  TestPage page(kGanyu);
  page.useTable({{"2 set", "两件套"}});
  page.state.weaponlv = 45;
  page.state.weaponref = 3;
  // Only set B is chosen here, so set A keeps the Ganyu page's own set. The rebuild runs before
  // the panel is built, so the panel reads the rebuilt page.
  equipment::artifactstatcontrol(page.state, "B", "witch");
  page.rebuildNow();
  const Panel panel = buildEquipmentPanel(page.context());

  const auto& weapon = findBody<kinds::Card>(panel, "equipment.weapon");
  EXPECT_EQ(weapon.image, "images/weapon/Weapon_Amos.png");
  EXPECT_EQ(weapon.action, "_showSimpleDialogw");
  EXPECT_EQ(sliderSpec(findRow(panel, "equipment.weaponlv")),
            (SliderSpec{"Lv: 45", "45", "sliderchanged/weaponlv", 45, 1, 90, 18}));
  EXPECT_EQ(sliderSpec(findRow(panel, "equipment.weaponref")),
            (SliderSpec{"Refinement: 3", "3", "sliderchanged/weaponref", 3, 1, 5, 4}));

  const auto& setA = findBody<kinds::Card>(panel, "equipment.setA");
  const auto& setB = findBody<kinds::Card>(panel, "equipment.setB");
  EXPECT_EQ(setA.image, "images/Item_Snowswept_Memory.png");
  EXPECT_EQ(setB.image, "images/Item_Witch's_Flower_of_Blaze.png");
  // Both set captions come from the one translated "2 set" entry.
  EXPECT_EQ(setA.caption, "两件套");
  EXPECT_EQ(setB.caption, "两件套");
  EXPECT_EQ(setA.action, "_showSimpleDialogasA");
  EXPECT_EQ(setB.action, "_showSimpleDialogasB");
}

// Choosing a bare weapon type instead of a named weapon shows the type's icon on the weapon card.
// Each case uses a character whose weapon type matches.
TEST(EquipmentPanel, CustomWeaponShowsItsTypeIcon) {
  struct Case {
    int theme;
    const char* type;
    const char* icon;
  };
  const Case cases[] = {
      {kGanyu, "bow", "images/weapon/Icon_Bow.png"},
      {kAyaka, "sword", "images/weapon/Icon_Sword.png"},
      {kEula, "claymore", "images/weapon/Icon_Claymore.png"},
      {kRaiden, "polearm", "images/weapon/Icon_Polearm.png"},
      {kYae, "catalyst", "images/weapon/Icon_Catalyst.png"},
  };
  for (const Case& c : cases) {
    // A fresh page per case, so one case's weapon choice never carries into the next.
    TestPage page(c.theme);
    equipment::weaponstatcontrol(page.state, c.type);
    page.rebuildNow();
    EXPECT_EQ(findBody<kinds::Card>(buildEquipmentPanel(page.context()), "equipment.weapon").image,
              c.icon)
        << c.type;
  }
}

// The five artifact rows come in slot order, each with an icon card, label, main stat, star and
// level sliders, and sub-stat card.
TEST(ArtifactRows, SlotControlsInScreenOrder) {
  TestPage page;
  // Only the plume's star and level are changed. Every other slot shows the starting 5 stars and
  // level 20, so a mix-up between slots shows as a wrong number.
  page.state.pstar = 4;
  page.state.plv = 12;
  const Panel panel = buildArtifactRows(page.context());
  struct Case {
    const char* slot;
    const char* icon;
    const char* label;
    SliderSpec star;
    SliderSpec level;
  };
  const Case cases[] = {
      {"flower",
       "images/Icon_Flower_of_Life.png",
       "Flower:",
       {"Star: 5", "5", "sliderchanged/fstar", 5, 4, 5, 1},
       {"Lv: 20", "20", "sliderchanged/flv", 20, 1, 20, 5}},
      {"plume",
       "images/Icon_Plume_of_Death.png",
       "Plume:",
       {"Star: 4", "4", "sliderchanged/pstar", 4, 4, 5, 1},
       {"Lv: 12", "12", "sliderchanged/plv", 12, 1, 20, 5}},
      {"sands",
       "images/Icon_Sands_of_Eon.png",
       "Sands:",
       {"Star: 5", "5", "sliderchanged/sstar", 5, 4, 5, 1},
       {"Lv: 20", "20", "sliderchanged/slv", 20, 1, 20, 5}},
      {"goblet",
       "images/Icon_Goblet_of_Eonothem.png",
       "Goblet:",
       {"Star: 5", "5", "sliderchanged/gstar", 5, 4, 5, 1},
       {"Lv: 20", "20", "sliderchanged/glv", 20, 1, 20, 5}},
      {"circlet",
       "images/Icon_Circlet_of_Logos.png",
       "Circlet:",
       {"Star: 5", "5", "sliderchanged/cstar", 5, 4, 5, 1},
       {"Lv: 20", "20", "sliderchanged/clv", 20, 1, 20, 5}},
  };
  // One row per slot, in slot order, handing its parts over by name; the parts keep the ids
  // of the slot's controls.
  ASSERT_EQ(panel.rows.size(), std::size(cases));
  // Indexed rather than searched by id, because row i must be the i-th slot.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.slot);
    const std::string prefix = std::string("artifacts.") + c.slot;
    EXPECT_EQ(panel.rows[i].id, prefix);
    const auto& slot = bodyOf<kinds::Artifact>(panel.rows[i]);
    EXPECT_EQ(slot.slot, c.slot);
    // Each part of a slot holds exactly one row.
    for (const Rows* part : {&slot.iconCard, &slot.slotLabel, &slot.mainStat, &slot.star,
                             &slot.level, &slot.subStats}) {
      EXPECT_EQ(part->size(), 1u);
    }
    // Guards the [0] indexing below. The size EXPECTs above record a failure but do not stop the
    // test.
    ASSERT_FALSE(slot.iconCard.empty() || slot.slotLabel.empty() || slot.star.empty() ||
                 slot.level.empty());
    EXPECT_EQ(slot.iconCard[0].id, prefix + ".icon");
    const auto& icon = bodyOf<kinds::Card>(slot.iconCard[0]);
    EXPECT_EQ(icon.image, c.icon);
    EXPECT_EQ(icon.action, "cardtapped");
    EXPECT_EQ(shownText(slot.slotLabel[0]), c.label);
    EXPECT_EQ(slot.star[0].id, prefix + ".star");
    EXPECT_EQ(sliderSpec(slot.star[0]), c.star);
    EXPECT_EQ(slot.level[0].id, prefix + ".lv");
    EXPECT_EQ(sliderSpec(slot.level[0]), c.level);
  }
}

// Flower and plume show a fixed text. Sands, goblet and circlet show a dropdown whose number is
// the stored code.
TEST(ArtifactRows, MainStatsFixedOrChosenFromCodeOrderedItems) {
  TestPage page;
  page.useTable({{"HP", "生命值"}, {"Healing Bonus", "治疗加成"}, {"ATK", "攻击力"}});
  // Only the circlet's code is set. Sands 2 and goblet 8 are the page's starting codes.
  page.state.artifact5mainstatcat = 7;
  const Panel panel = buildArtifactRows(page.context());

  // Flower and plume: a fixed text, whatever the codes say.
  EXPECT_EQ(findBody<kinds::Text>(panel, "artifacts.flower.mainstat").text, "生命值");
  EXPECT_EQ(shownText(findRow(panel, "artifacts.plume.mainstat")), "攻击力");

  struct Case {
    const char* id;
    const char* action;
    double code;
    std::vector<std::string> items;
  };
  // Every dropdown starts with these four items. "HP" and "ATK" are translated before "%" is
  // appended, while DEF and Elemental Mastery are not in the table and stay English.
  const std::vector<std::string> common = {"生命值%", "攻击力%", "DEF%", "Elemental Mastery"};
  // Builds one slot's full item list: the common four followed by that slot's own items.
  auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> all = common;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const Case cases[] = {
      {"artifacts.sands.mainstat", "mainstatchanged/artifact3mainstatcat", 2,
       with({"Energy Recharge%"})},
      {"artifacts.goblet.mainstat", "mainstatchanged/artifact4mainstatcat", 8,
       with({"Physical Damage%", "Pyro Damage%", "Hydro Damage%", "Cryo Damage%", "Electro Damage%",
             "Anemo Damage%", "Geo Damage%"})},
      {"artifacts.circlet.mainstat", "mainstatchanged/artifact5mainstatcat", 7,
       with({"Critical Rate%", "Critical Damage%", "治疗加成%"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto& row = findBody<kinds::Dropdown>(panel, c.id);
    EXPECT_EQ(row.action, c.action);
    EXPECT_EQ(row.number, c.code);
    EXPECT_EQ(optionTexts(row), c.items);
    // Option values run 1..n in list order. So the circlet's 7 lines up with its seventh item
    // "治疗加成%", the sands' 2 with "攻击力%", and the goblet's 8 with "Cryo Damage%".
    for (std::size_t i = 0; i < row.options.size(); ++i) {
      EXPECT_EQ(row.options[i].value, static_cast<std::int64_t>(i + 1));
    }
  }
}

// The sands card lists the kinds that are switched on in the card's fixed order, not in the order
// they were switched on.
TEST(ArtifactRows, SubStatCardListsSwitchedOnKindsInCardOrder) {
  TestPage page;
  page.useTable({{"Please click to set stats", "请点击设置副词条"}, {"ATK", "攻击力"}});
  MyHomePageState& s = page.state;
  // Switched on in an order unlike the card's; one value is switched off with a value.
  s.stat3defOn = true;
  s.stat3def = 19;
  s.stat3CDpercentOn = true;
  s.stat3CDpercent = 10;
  s.stat3atkOn = true;
  s.stat3atk = 16;
  s.stat3EMOn = true;
  s.stat3EM = 23;
  s.stat3atkpercentOn = true;
  s.stat3atkpercent = 5.83;
  s.stat3hppercentOn = true;
  // 0.1 + 0.2 is not exactly 0.3 as a double. The expected "0.30000000000000004" shows the card
  // prints the full round-trip digits rather than rounding.
  s.stat3hppercent = 0.1 + 0.2;
  // The value is set but its switch is left off, so no HP line may appear.
  s.stat3hp = 299;  // off: not shown
  page.rebuildNow();
  const Panel panel = buildArtifactRows(page.context());

  const auto& card = findBody<kinds::Card>(panel, "artifacts.sands.substats");
  EXPECT_EQ(
      texts(card.lines),
      (std::vector<std::string>{"攻击力%:5.83", "HP%:0.30000000000000004", "Critical Damage%:10.0",
                                "Elemental Mastery:23", "攻击力:16", "DEF:19"}));
  // Line ids are the slot's substats id plus the stat's key.
  EXPECT_EQ(card.lines.front().id, "artifacts.sands.substats.atkpercent");

  // The other slots keep the prompt.
  const auto& flower = findBody<kinds::Card>(panel, "artifacts.flower.substats");
  // No stat of the flower is switched on, so its card holds only the prompt line.
  ASSERT_EQ(flower.lines.size(), 1u);
  EXPECT_EQ(flower.lines[0].id, "artifacts.flower.substats.prompt");
  EXPECT_EQ(shownText(flower.lines[0]), "请点击设置副词条");
}

// All ten kinds on the circlet switched on at once must all be listed. Unset percent values print
// as "0.0" and flat ones as "0".
TEST(ArtifactRows, SubStatCardShowsEveryKindWithoutALimit) {
  TestPage page;
  MyHomePageState& s = page.state;
  s.stat5atkpercentOn = s.stat5hppercentOn = s.stat5defpercentOn = true;
  s.stat5CRpercentOn = s.stat5CDpercentOn = s.stat5EMOn = s.stat5ERpercentOn = true;
  s.stat5atkOn = s.stat5hpOn = s.stat5defOn = true;
  s.stat5ERpercent = 6.5;
  s.stat5hp = 508;
  const Panel panel = buildArtifactRows(page.context());
  EXPECT_EQ(texts(findBody<kinds::Card>(panel, "artifacts.circlet.substats").lines),
            (std::vector<std::string>{"ATK%:0.0", "HP%:0.0", "DEF%:0.0", "Critical Rate%:0.0",
                                      "Critical Damage%:0.0", "Elemental Mastery:0",
                                      "Energy Recharge%:6.5", "ATK:0", "HP:508", "DEF:0"}));
}

// An imported value shows as plain decimals on the card and in the editor, whatever form the
// record wrote it in; the record written back keeps its own text.
TEST(ArtifactRows, ImportedNumbersReadAsPlainDecimals) {
  // Starts from the record a default page exports, then patches it by exact text replacement.
  TestPage page;
  std::string record = exchange::exportText(page.state).text;
  const auto put = [&](const std::string& from, const std::string& to) {
    const std::size_t at = record.find(from);
    // The ASSERT fails if the searched text is not in the record, so a change in the exported
    // layout stops the test instead of importing an unpatched record.
    ASSERT_NE(at, std::string::npos) << from;
    record.replace(at, from.size(), to);
  };
  // Exponent forms with both a lower-case and an upper-case "e".
  put("\"stat1atkpercentOn\":false,\"stat1atkpercent\":0.0",
      "\"stat1atkpercentOn\":true,\"stat1atkpercent\":1e5");
  put("\"stat1CRpercentOn\":false,\"stat1CRpercent\":0.0",
      "\"stat1CRpercentOn\":true,\"stat1CRpercent\":1E-5");
  // Only the value is changed here. Its switch stays off in the record and is switched on after
  // the import.
  put("\"stat1ERpercent\":0.0", "\"stat1ERpercent\":1.5e-7");
  const exchange::ImportResult imported = exchange::setbuild(page.state, record);
  ASSERT_TRUE(imported.ok) << imported.error;
  // Dereferenced only after the ASSERT above has confirmed the import succeeded.
  page.themeId = *imported.themeId;
  page.state.stat1ERpercentOn = true;
  page.rebuildNow();

  // 1e5 shows as "100000.0" and 1E-5 as "0.00001". The 1.5e-7 value keeps its exponent form.
  EXPECT_EQ(
      texts(findBody<kinds::Card>(buildArtifactRows(page.context()), "artifacts.flower.substats")
                .lines),
      (std::vector<std::string>{"ATK%:100000.0", "Critical Rate%:0.00001",
                                "Energy Recharge%:1.5e-7"}));
  // The editor for slot 1 shows the same text in the sub-stat label and in its slider bubble.
  const Panel editor = dialogs::buildSubStatEditor(page.context(), 1);
  EXPECT_EQ(findBody<kinds::SubStat>(editor, "substat.1.atkpercent").label, "ATK%:100000.0");
  EXPECT_EQ(findBody<kinds::Slider>(editor, "substat.1.atkpercent.slide").bubble, "100000.0");
  EXPECT_EQ(findBody<kinds::SubStat>(editor, "substat.1.CRpercent").label,
            "Critical Rate%:0.00001");

  // The trailing comma in each search pins the exact value text, not just a prefix of a longer
  // number.
  const std::string written = exchange::exportText(page.state).text;
  EXPECT_NE(written.find("\"stat1atkpercent\":100000.0,"), std::string::npos);
  EXPECT_NE(written.find("\"stat1CRpercent\":0.00001,"), std::string::npos);
  EXPECT_NE(written.find("\"stat1ERpercent\":1.5e-7,"), std::string::npos);
}

// Values only an imported record can bring: shown as they are, pictures and names missing
// rather than wrong, and no builder fails.
TEST(InputPanels, ImportedOffRangeValuesShowAsTheyAre) {
  // Values outside every slider's range and ids no table knows: the builders must still show them.
  TestPage page(kHutao);
  MyHomePageState& s = page.state;
  s.level = 85;
  s.eburstlv = 16;
  s.weaponlv = 91;
  s.sstar = 3;
  s.clv = 21;
  s.artifact4mainstatcat = 12;
  s.weapon = "excalibur";
  s.artifactAselect = "nosuchset";
  // Rebuilt while the theme is still known; the unknown character is assigned only afterwards, so
  // no rebuild ever sees it.
  page.rebuildNow();
  s.currentcharacter = "nobody";  // a page never rebuilt with a known theme

  const Panel character = buildCharacterPanel(page.context());
  const auto& level = findBody<kinds::Slider>(character, "character.level");
  EXPECT_EQ(level.label, "Lv: 85");
  EXPECT_EQ(level.number, 85);
  // Between two stops: its track stands between them and its keys go to either.
  EXPECT_EQ(level.position, (85.0 - 1) / 89 * 9);
  EXPECT_EQ(level.stepUp, 9);
  EXPECT_EQ(level.stepDown, 8);
  EXPECT_EQ(findBody<kinds::Slider>(character, "character.eburstlv").label,
            "Elemental Burst Lv: 16");
  // An unknown character's name is shown as stored, and its pictures are left empty.
  EXPECT_EQ(findBody<kinds::Card>(character, "character.name").caption, "nobody");
  EXPECT_EQ(findBody<kinds::Card>(character, "character.name").image, "");
  EXPECT_EQ(findBody<kinds::Card>(character, "character.portrait").image, "");

  const Panel equipment = buildEquipmentPanel(page.context());
  EXPECT_EQ(findBody<kinds::Slider>(equipment, "equipment.weaponlv").label, "Lv: 91");
  EXPECT_EQ(findBody<kinds::Card>(equipment, "equipment.weapon").image, "");
  EXPECT_EQ(findBody<kinds::Card>(equipment, "equipment.setA").image, "");

  const Panel artifacts = buildArtifactRows(page.context());
  EXPECT_EQ(findBody<kinds::Slider>(artifacts, "artifacts.sands.star").label, "Star: 3");
  EXPECT_EQ(findBody<kinds::Slider>(artifacts, "artifacts.circlet.lv").label, "Lv: 21");
  EXPECT_EQ(findBody<kinds::Dropdown>(artifacts, "artifacts.goblet.mainstat").number, 12);

  // Even with these values, every panel listed by panels() is built.
  EXPECT_EQ(buildAllPanels(page.context()).size(), panels().size());
}

}  // namespace
}  // namespace drovank::screen
