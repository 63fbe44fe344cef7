#include "engine/rebuild.h"

#include <string_view>
#include <utility>

#include "engine/damage_rows.h"
#include "engine/saturate.h"
#include "engine/stages.h"
#include "equipment/weapon_table.h"
#include "state/game_tables.h"
#include "state/roster.h"

namespace drovank::engine {
namespace {

// Makes the theme id's character the current one (the theme id is the one source of it), loads
// that character's default weapon when the character changed, and clears the import's
// one-change hold on its own weapon.
void selectCharacter(MyHomePageState& s, int themeId) {
  // An unknown theme id (the theme switcher validates its own, so only a
  // caller's mistake brings one) keeps the current character rather than
  // inventing one.
  if (const std::string* id = game::characterindex().find(std::int64_t{themeId})) {
    if (s.currentcharacter != *id) s.currentcharacter = *id;
  }
  // A character id that is not one of the ten has no default weapon.
  const game::RosterEntry* entry = game::rosterByCharacter(s.currentcharacter);
  if (entry && s.currentcharacter != s.lastcharacter) {
    // An import has already applied its own weapon; keep it for this one change.
    if (!s.manualset) equipment::weaponstatcontrol(s, entry->defaultWeapon);
    s.lastcharacter = s.currentcharacter;
  }
  s.manualset = false;
}

// Reads the talent values at the head of the rebuild and the enemy's DEF reduction (the input
// plus Ayaka's fourth constellation): what the aggregation, the bonus sums and the resistances
// read first.
void readHeadValues(MyHomePageState& s) {
  readHeadTalentValues(s);
  // In double: an imported reduction near the int64 limit must not overflow.
  double defReduction = static_cast<double>(s.enemydefinput);
  if (s.ayakac4On) defReduction += 30;
  s.enemydefdebuff = saturatingInt(defReduction);
}

}  // namespace

void rebuild(MyHomePageState& s, int themeId) {
  selectCharacter(s, themeId);
  readHeadValues(s);
  aggregateStats(s);
  sumDamageBonuses(s);
  computeEnemyResistances(s);
  copyTalentValues(s);
  computeReactions(s);
  computeDamageRows(s);
}

}  // namespace drovank::engine
