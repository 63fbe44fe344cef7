// Picker rules without the dialogs: which options a picker lists, how the current choice is
// named and pictured (also when an imported build brings one the list lacks), and where a pick
// goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/pickers.h"
#include "state/state.h"

namespace drovank::dialogs {
namespace {

// A small table: enough to see that texts go through the translator, and that keys the table
// lacks show themselves.
Translator smallTable() {
  Translator tr;
  // Only these four keys translate; every other text must come out as its key.
  tr.loadFromText(R"({"Custom": "Eigen", "Wolf's Gravestone": "Wolfsgrab",
                      "Amos' Bow": "Amos-Bogen", "Crimson Witch of Flames": "Hexe"})");
  return tr;
}

// Reduces options to their ids so a whole list's order can be compared at once.
std::vector<std::string> ids(const std::vector<PickerOption>& options) {
  std::vector<std::string> out;
  for (const PickerOption& o : options) out.push_back(o.id);
  return out;
}

// Each picker by its name, and the action its picks report (replays and statedump lists use
// these ids).
TEST(Pickers, KindByNameAndPickAction) {
  const struct {
    PickerKind kind;
    const char* name;
    const char* action;
  } cases[] = {{PickerKind::Weapon, "weapon", "pick/weapon"},
               {PickerKind::SetA, "setA", "pick/setA"},
               {PickerKind::SetB, "setB", "pick/setB"}};
  // Each name maps to its kind, and each kind reports an action under its own slash-separated id.
  for (const auto& c : cases) {
    EXPECT_EQ(pickerKindByName(c.name), c.kind);
    EXPECT_EQ(pickAction(c.kind), c.action);
  }
  // Matching is exact and case-sensitive, so near misses and an empty name find no picker.
  for (const char* other : {"", "Weapon", "set", "setC", "seta"}) {
    EXPECT_EQ(pickerKindByName(other), std::nullopt) << other;
  }
}

TEST(Pickers, WeaponOptionsFollowTheCurrentCharactersType) {
  const Translator tr = smallTable();
  MyHomePageState s;
  s.currentcharacter = "ganyu";
  // The options follow the weapon type of the current character, and the last entry is that type's
  // own id, named "Custom" and pictured by the bare type icon.
  const std::vector<PickerOption> bow = pickerOptions(PickerKind::Weapon, s, tr);
  ASSERT_EQ(bow.size(), 8u);
  EXPECT_EQ(bow.front(), (PickerOption{"Amos-Bogen", "images/weapon/Weapon_Amos.png", "amos"}));
  EXPECT_EQ(bow.back(), (PickerOption{"Eigen", "images/weapon/Icon_Bow.png", "bow"}));
  EXPECT_EQ(bow[1].text, "Skyward Harp");  // not in the table: the key itself

  s.currentcharacter = "eula";
  const std::vector<PickerOption> claymore = pickerOptions(PickerKind::Weapon, s, tr);
  // The list keeps table order, with the type id closing it.
  EXPECT_EQ(ids(claymore),
            (std::vector<std::string>{"brokenpines", "redhorn", "wolf", "sealord", "serpent",
                                      "snowtomb", "unforged", "skywardpride", "claymore"}));

  // An imported build may name a character the tables lack: nothing to list.
  s.currentcharacter = "nobody";
  EXPECT_TRUE(pickerOptions(PickerKind::Weapon, s, tr).empty());
}

// Slot A and slot B draw on one option list, so a change to it shows in both pickers.
TEST(Pickers, BothSetPickersListTheSameSeventeenSets) {
  const Translator tr = smallTable();
  const MyHomePageState s;
  const std::vector<PickerOption> a = pickerOptions(PickerKind::SetA, s, tr);
  EXPECT_EQ(a, pickerOptions(PickerKind::SetB, s, tr));
  ASSERT_EQ(a.size(), 17u);
  EXPECT_EQ(a[9], (PickerOption{"Hexe", "images/Item_Witch's_Flower_of_Blaze.png", "witch"}));
}

// One case per picker choice; "shown" is the option the picker must display for it.
struct ChoiceCase {
  const char* what;
  PickerKind kind;
  const char* character;
  const char* chosen;  // the weapon, or the set of the picker's slot
  PickerOption shown;
};

TEST(Pickers, CurrentChoiceIsNamedAndPicturedEvenOffTheList) {
  // A choice off the list still gets what the tables know: another type's weapon keeps its name
  // and picture, a type id shows "Custom" with its own icon, a picture without a name shows the
  // id, and an unknown id shows itself with no picture.
  const ChoiceCase cases[] = {
      {"listed weapon",
       PickerKind::Weapon,
       "ganyu",
       "amos",
       {"Amos-Bogen", "images/weapon/Weapon_Amos.png", "amos"}},
      {"own custom weapon",
       PickerKind::Weapon,
       "ganyu",
       "bow",
       {"Eigen", "images/weapon/Icon_Bow.png", "bow"}},
      {"weapon of another type",
       PickerKind::Weapon,
       "ganyu",
       "wolf",
       {"Wolfsgrab", "images/weapon/Weapon_Wolfs_Gravestone.png", "wolf"}},
      {"custom weapon of another type",
       PickerKind::Weapon,
       "ganyu",
       "claymore",
       {"Eigen", "images/weapon/Icon_Claymore.png", "claymore"}},
      {"pictured weapon without stats",
       PickerKind::Weapon,
       "ganyu",
       "alleyhunter",
       {"alleyhunter", "images/weapon/Weapon_Alley_Hunter.png", "alleyhunter"}},
      {"unknown weapon", PickerKind::Weapon, "ganyu", "stick", {"stick", "", "stick"}},
      {"unknown character",
       PickerKind::Weapon,
       "nobody",
       "amos",
       {"Amos-Bogen", "images/weapon/Weapon_Amos.png", "amos"}},
      {"listed set A",
       PickerKind::SetA,
       "ganyu",
       "witch",
       {"Hexe", "images/Item_Witch's_Flower_of_Blaze.png", "witch"}},
      {"listed set B",
       PickerKind::SetB,
       "ganyu",
       "blizzard",
       {"Blizzard Strayer", "images/Item_Snowswept_Memory.png", "blizzard"}},
      {"unknown set", PickerKind::SetB, "ganyu", "Witch", {"Witch", "", "Witch"}},
      {"empty set", PickerKind::SetA, "ganyu", "", {"", "", ""}},
  };
  const Translator tr = smallTable();
  for (const ChoiceCase& c : cases) {
    MyHomePageState s;
    s.currentcharacter = c.character;
    // Both slots hold a set other than the ones under test, so each case changes only its own slot
    // and a wrong slot cannot match by chance.
    s.artifactAselect = "tenacity";
    s.artifactBselect = "tenacity";
    switch (c.kind) {
      case PickerKind::Weapon:
        s.weapon = c.chosen;
        break;
      case PickerKind::SetA:
        s.artifactAselect = c.chosen;
        break;
      case PickerKind::SetB:
        s.artifactBselect = c.chosen;
        break;
    }
    EXPECT_EQ(pickerChoice(c.kind, s, tr), c.shown) << c.what;
  }
}

TEST(Pickers, APickGoesToItsOwnSlot) {
  MyHomePageState s;
  // Picking for slot B leaves slot A on its starting set; the set effects follow the two slots, so
  // Witch's two-piece switches on and Blizzard's four-piece switches off.
  applyPick(PickerKind::SetB, s, "witch");
  EXPECT_EQ(s.artifactAselect, "blizzard");
  EXPECT_EQ(s.artifactBselect, "witch");
  EXPECT_TRUE(s.witch2pOn);
  EXPECT_FALSE(s.blizzard4pOn);

  // With both slots on the same set, its four-piece effect switches on.
  applyPick(PickerKind::SetA, s, "witch");
  EXPECT_EQ(s.artifactAselect, "witch");
  EXPECT_TRUE(s.witch4pOn);

  // A weapon pick switches on that weapon's passive and leaves the set slots as they were.
  applyPick(PickerKind::Weapon, s, "skywardharp");
  EXPECT_EQ(s.weapon, "skywardharp");
  EXPECT_TRUE(s.skywardharpOn);
  EXPECT_EQ(s.artifactAselect, "witch");
}

}  // namespace
}  // namespace drovank::dialogs
