/*
 * Registers every panel builder under its id in one fixed, ordered table, and builds all panels
 * from a single context. The table is a function-local static, created on the first call and then
 * shared by every caller. buildAllPanels walks the table once, calls each builder with the same
 * context, and then replaces the id the builder set with the table's id. The panels come back in
 * table order.
 */
#include "screen/panels.h"

#include "screen/damage/elemental_reactions_panel.h"
#include "screen/damage/normal_attack_panel.h"
#include "screen/damage/skill_burst_panels.h"
#include "screen/enemy/enemy_panels.h"
#include "screen/frame/frame_panels.h"
#include "screen/inputs/artifact_rows.h"
#include "screen/inputs/character_panel.h"
#include "screen/inputs/equipment_panel.h"
#include "screen/options/options_panel.h"
#include "screen/stats/basic_panel.h"
#include "screen/stats/crit_panel.h"
#include "screen/stats/damage_bonus_panel.h"
#include "screen/stats/reaction_panel.h"

namespace drovank::screen {

const std::vector<PanelDef>& panels() {
  // The ids here are the only names the panels get, because buildAllPanels copies each one over
  // the id its builder chose; two entries with the same id would give two panels with that id.
  static const std::vector<PanelDef> list = {
      {"drawer", buildDrawerPanel},
      {"appbar", buildAppBarPanel},
      {"tools", buildToolsPanel},
      {"character", buildCharacterPanel},
      {"equipment", buildEquipmentPanel},
      {"artifacts", buildArtifactRows},
      {"basic", buildBasicPanel},
      {"crit", buildCritPanel},
      {"damageplus", buildDamageBonusPanel},
      {"reaction", buildReactionPanel},
      {"enemyresistance", buildEnemyResistancePanel},
      {"enemydefence", buildEnemyDefencePanel},
      {"normalattack", buildNormalAttackPanel},
      {"skill", buildSkillPanel},
      {"burst", buildBurstPanel},
      {"elementalreactions", buildElementalReactionsPanel},
      {"options", buildOptionsPanel},
  };
  return list;
}

std::vector<Panel> buildAllPanels(const PanelContext& context) {
  std::vector<Panel> all;
  // Reserving one slot per table entry means the push_back calls below never reallocate.
  all.reserve(panels().size());
  for (const PanelDef& def : panels()) {
    all.push_back(def.build(context));
    // back() is the panel just pushed. buildBasicPanel, for example, builds Panel{"basic", ...},
    // and that id is overwritten here with the table's "basic".
    all.back().id = def.id;  // the list is the one place a panel is named
  }
  return all;
}

}  // namespace drovank::screen
