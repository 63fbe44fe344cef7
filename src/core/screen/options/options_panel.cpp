/*
 * Assembles the panel with the id "options": a title row, then the character, weapon, artifact,
 * party buff and manual sections, always in that order, each built from the same context.
 */
#include "screen/options/options_panel.h"

#include "screen/controls.h"
#include "screen/options/option_sections.h"

namespace drovank::screen {

Panel buildOptionsPanel(const PanelContext& context) {
  Panel panel{"options", {}};
  panel.rows.reserve(6);  // the title and five sections
  panel.rows.push_back(titleRow("options.title", context.tr("Options Panel")));
  panel.rows.push_back(options::characterSection(context));
  panel.rows.push_back(options::weaponSection(context));
  panel.rows.push_back(options::artifactSection(context));
  panel.rows.push_back(options::buffSection(context));
  panel.rows.push_back(options::manualSection(context));
  return panel;
}

}  // namespace drovank::screen
