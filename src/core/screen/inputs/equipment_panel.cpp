#include "screen/inputs/equipment_panel.h"

#include "screen/controls.h"
#include "state/game_tables.h"

namespace drovank::screen {

// Rows: the weapon card, its level and refinement sliders, then the two set cards. A custom
// weapon's id is its weapon type, whose picture is the type icon.
Panel buildEquipmentPanel(const PanelContext& context) {
  const MyHomePageState& s = context.state;
  Panel panel{"equipment", {}};

  panel.rows.push_back(
      cardRow("equipment.weapon", "", game::weaponimages().get(s.weapon), "_showSimpleDialogw"));
  // Eighteen steps over 1..90 land on the weapon-curve keys 1, 5, 10, ... once truncated.
  panel.rows.push_back(sliderRow("equipment.weaponlv", valueLabel(context, "Lv", s.weaponlv),
                                 s.weaponlv, "sliderchanged/weaponlv", 1, 90, 18));
  panel.rows.push_back(sliderRow("equipment.weaponref",
                                 valueLabel(context, "Refinement", s.weaponref), s.weaponref,
                                 "sliderchanged/weaponref", 1, 5, 4));

  const std::string caption = context.tr("2 set");
  panel.rows.push_back(cardRow("equipment.setA", caption,
                               game::artifactsetimages().get(s.artifactAselect),
                               "_showSimpleDialogasA"));
  panel.rows.push_back(cardRow("equipment.setB", caption,
                               game::artifactsetimages().get(s.artifactBselect),
                               "_showSimpleDialogasB"));
  return panel;
}

}  // namespace drovank::screen
