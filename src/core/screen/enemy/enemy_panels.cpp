#include "screen/enemy/enemy_panels.h"

#include <array>
#include <string_view>

#include "common/joined.h"
#include "common/number_format.h"
#include "common/palette.h"
#include "screen/bars.h"
#include "screen/controls.h"
#include "state/game_tables.h"

namespace drovank::screen {

namespace {

using S = MyHomePageState;

struct ResistanceColumn {
  std::string_view key;
  std::int64_t S::*value;
};

// The effective resistances, after every reduction switched on anywhere on the page. Each
// label takes its element's colour (kElementColours).
constexpr std::array<ResistanceColumn, 8> kColumns = {{
    {"Physical", &S::enemyPhysicalresv},
    {"Pyro", &S::enemyPyroresv},
    {"Hydro", &S::enemyHydroresv},
    {"Dendro", &S::enemyDendroresv},
    {"Electro", &S::enemyElectroresv},
    {"Anemo", &S::enemyAnemoresv},
    {"Cryo", &S::enemyCryoresv},
    {"Geo", &S::enemyGeoresv},
}};

// The list only changes with the language: it is translated once per table.
Options enemyOptions(const PanelContext& context) {
  if (context.usedKeys) {
    for (const game::EnemyListEntry& enemy : game::enemylist()) context.note(enemy.nameKey);
  }
  return context.translator.kept<std::vector<Option>>("enemy options", [](const Translator& t) {
    std::vector<Option> options;
    options.reserve(game::enemylist().size());
    for (const game::EnemyListEntry& enemy : game::enemylist()) {
      options.push_back({t.tr(enemy.nameKey), enemy.type});
    }
    return options;
  });
}

}  // namespace

// Rows: the title, the enemy dropdown (an imported type without an item selects none), and one
// "columns" row of the eight columns: the label in its colour above the whole-number value in
// black.
Panel buildEnemyResistancePanel(const PanelContext& context) {
  const S& s = context.state;
  Panel panel{"enemyresistance", {}};
  panel.rows.reserve(3);
  panel.rows.push_back(titleRow("enemyresistance.title", context.tr("EnemyResistance Panel")));
  panel.rows.push_back(dropdownRow("enemyresistance.enemytype", context.tr("Enemytype") + ": ",
                                   s.enemytype, "enemytypechanged", enemyOptions(context)));

  kinds::Columns columns;
  columns.columns.reserve(kColumns.size());
  for (const ResistanceColumn& column : kColumns) {
    columns.columns.push_back({FixedText::joined("enemyresistance.resistances.", column.key),
                               kinds::Column{.label = context.tr(column.key),
                                             .labelColor = elementColour(column.key),
                                             .value = formatWhole(s.*column.value),
                                             .valueColor = colour("black")}});
  }
  panel.rows.push_back({"enemyresistance.resistances", std::move(columns)});
  return panel;
}

// Both sliders are continuous. The reduction caption shows the reduction in use
// (enemydefdebuff), which Ayaka's fourth constellation raises above the slider's own value.
Panel buildEnemyDefencePanel(const PanelContext& context) {
  const S& s = context.state;
  Panel panel{"enemydefence", {}};
  panel.rows.push_back(titleRow("enemydefence.title", context.tr("EnemyDefence Panel")));
  panel.rows.push_back(sliderRow("enemydefence.enemylv", valueLabel(context, "EnemyLv", s.enemylv),
                                 s.enemylv, "sliderchanged/enemylv", 1, 100, 0));
  panel.rows.push_back(
      sliderRow("enemydefence.enemydefinput",
                context.tr("EnemyDefenceDebuff") + "%: " + formatWhole(s.enemydefdebuff) + "%",
                s.enemydefinput, "sliderchanged/enemydefinput", 0, 100, 0));
  return panel;
}

}  // namespace drovank::screen
