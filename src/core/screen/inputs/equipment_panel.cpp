#include "screen/inputs/equipment_panel.h"

#include "dialogs/pickers.h"
#include "screen/controls.h"

namespace drovank::screen {

namespace {

// A card showing a picker's current choice: the picture and name its picker gives it (a custom
// weapon is its weapon type's icon), the name naming the card for assistive tools.
Row choiceCard(const PanelContext& context, FixedText id, std::string caption,
               dialogs::PickerKind kind, FixedText action) {
  dialogs::PickerOption choice = dialogs::pickerChoice(kind, context.state, context.translator);
  Row r = cardRow(std::move(id), std::move(caption), std::move(choice.imagePath), action);
  r.as<kinds::Card>().shownName = std::move(choice.text);
  return r;
}

}  // namespace

// Rows: the weapon card, its level and refinement sliders, then the two set cards.
Panel buildEquipmentPanel(const PanelContext& context) {
  const MyHomePageState& s = context.state;
  Panel panel{"equipment", {}};
  panel.rows.reserve(5);  // weapon card, its two sliders, the two set cards

  panel.rows.push_back(choiceCard(context, "equipment.weapon", "", dialogs::PickerKind::Weapon,
                                  "_showSimpleDialogw"));
  // Eighteen steps over 1..90 land on the weapon-curve keys 1, 5, 10, ... once truncated.
  panel.rows.push_back(sliderRow("equipment.weaponlv", valueLabel(context, "Lv", s.weaponlv),
                                 s.weaponlv, "sliderchanged/weaponlv", 1, 90, 18));
  panel.rows.push_back(sliderRow("equipment.weaponref",
                                 valueLabel(context, "Refinement", s.weaponref), s.weaponref,
                                 "sliderchanged/weaponref", 1, 5, 4));

  const std::string caption = context.tr("2 set");
  panel.rows.push_back(choiceCard(context, "equipment.setA", caption, dialogs::PickerKind::SetA,
                                  "_showSimpleDialogasA"));
  panel.rows.push_back(choiceCard(context, "equipment.setB", caption, dialogs::PickerKind::SetB,
                                  "_showSimpleDialogasB"));
  return panel;
}

}  // namespace drovank::screen
