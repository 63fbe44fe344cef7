// Every key the panels ask the translator for exists in all three tables, over states that
// switch on as many conditional rows as possible.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../lang_tables.h"
#include "common/languages.h"
#include "common/translator.h"
#include "engine/rebuild.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "screen/panels.h"
#include "state/field_registry.h"
#include "state/state.h"

namespace {

using namespace drovank;

// Every switch on: the widest screen a state can give.
void switchEverythingOn(MyHomePageState& s) {
  // Collects every translation key the panels look up across many states and checks that each
  // language table has all of them. keysUsed builds the panels with an empty Translator and
  // records each key they request. It does this over ten theme ids, first with default switches
  // and then with all switches on plus each of sixteen weapons, and after that over every weapon
  // in the weapon table and every artifact set. Gathering the keys into a std::set drops the
  // duplicates.
  for (const FieldInfo& field : fieldRegistry()) {
    // Bool-kind field entries carry a pointer to member, and each flag on this state is set
    // through it.
    if (field.kind == FieldKind::Bool) s.*(field.boolMember) = true;
  }
}

std::set<std::string> keysUsed() {
  const Translator empty;
  std::vector<std::string> keys;
  const char* const weapons[] = {"amos",     "homa",    "catch",        "widsith",
                                 "unforged", "vortex",  "polarstar",    "kagura",
                                 "wolf",     "bow",     "skywardpride", "skywardatlas",
                                 "snowtomb", "sealord", "dragonspine",  "crescentpike"};
  for (int themeId = 0; themeId < 10; ++themeId) {
    for (bool everything : {false, true}) {
      MyHomePageState s;
      rebuild(s, themeId);
      if (everything) {
        switchEverythingOn(s);
        for (const char* weapon : weapons) {
          // One state carries on from each weapon to the next. Before each rebuild and panel
          // build, the switches are turned on again and manualset is set.
          equipment::weaponstatcontrol(s, weapon);
          switchEverythingOn(s);
          s.manualset = true;
          rebuild(s, themeId);
          screen::buildAllPanels(screen::PanelContext{s, empty, "en", &keys});
        }
      }
      rebuild(s, themeId);
      screen::buildAllPanels(screen::PanelContext{s, empty, "en", &keys});
    }
  }
  // Every weapon's passive block and every set's effects, each set chosen twice.
  for (const equipment::WeaponEntry& weapon : equipment::weaponTable()) {
    MyHomePageState s;
    equipment::weaponstatcontrol(s, weapon.id);
    s.manualset = true;
    rebuild(s, 0);
    screen::buildAllPanels(screen::PanelContext{s, empty, "en", &keys});
  }
  for (const std::string& set : equipment::artifactSetIds()) {
    MyHomePageState s;
    equipment::artifactstatcontrol(s, "A", set);
    equipment::artifactstatcontrol(s, "B", set);
    rebuild(s, 0);
    screen::buildAllPanels(screen::PanelContext{s, empty, "en", &keys});
  }
  return {keys.begin(), keys.end()};
}

TEST(TranslationKeys, EveryKeyThePanelsUseIsInEveryTable) {
  const std::set<std::string> keys = keysUsed();
  for (const Language& language : kLanguages) {
    const std::string tag(language.tag);
    const Translator table = test::loadLangTable(tag);
    // A failure names the language tag and the missing key.
    for (const std::string& key : keys) EXPECT_TRUE(table.has(key)) << tag << ": " << key;
  }
}

}  // namespace
