#include "screen/damage/elemental_reactions_panel.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/joined.h"
#include "common/number_format.h"
#include "screen/bars.h"
#include "screen/controls.h"

namespace drovank::screen {

namespace {

using S = MyHomePageState;

struct ValueLine {
  std::string_view id;
  std::string_view key;
  double S::*value;
  std::string_view colourName;
  std::string_view suffix;
};

struct ReactionBlock {
  std::string_view id;
  std::string_view key;
  double S::*percent;
  double factor;  // in the heading: Shattered and Swirl show theirs without it
  std::string_view headingSuffix;
  std::vector<ValueLine> lines;
};

const std::array<ReactionBlock, 5>& reactionBlocks() {
  static const std::array<ReactionBlock, 5> blocks = {{
      {"superconduct",
       "Superconduct",
       &S::superconductDMGpercent,
       1,
       "%)",
       {{"dmg", "DMG", &S::superconductDMG, "light blue 400", ""}}},
      {"overloaded",
       "Overloaded",
       &S::overloadDMGpercent,
       4,
       "%)",
       {{"dmg", "DMG", &S::overloadDMG, "red 400", ""}}},
      // The value is one hit: the heading and the suffix say there are two.
      {"electrocharged",
       "Electro-Charged",
       &S::electrochargedDMGpercent,
       2.4,
       "% × 2)",
       {{"dmg", "DMG", &S::electrochargedDMG, "purple 400", " × 2"}}},
      {"shattered",
       "Shattered",
       &S::shatteredDMGpercent,
       1,
       "%)",
       {{"dmg", "DMG", &S::shatteredDMG, "grey 400", ""}}},
      {"swirl",
       "Swirl",
       &S::swirlDMGpercent,
       1,
       "%)",
       {{"cryo", "DMG on Cryo", &S::swirlDMGonCryo, "light blue 400", ""},
        {"pyro", "DMG on Pyro", &S::swirlDMGonPyro, "red 400", ""},
        {"hydro", "DMG on Hydro", &S::swirlDMGonHydro, "blue 400", ""},
        {"electro", "DMG on Electro", &S::swirlDMGonElectro, "purple 400", ""}}},
  }};
  return blocks;
}

// These bars are value / 50 wide: the damage scale does not reach them.
double reactionBarWidth(double value) {
  return value / 50;
}

}  // namespace

// Rows: the title, then per reaction a "text" row (its heading, plain black, not bold like a
// "header") followed by one "line" row per value: text "<key>:", value with its suffix in the
// line's colour, and the bar (color, width).
Panel buildElementalReactionsPanel(const PanelContext& context) {
  const S& s = context.state;
  Panel panel{"elementalreactions", {}};
  std::size_t count = 1;
  for (const ReactionBlock& reaction : reactionBlocks()) count += 1 + reaction.lines.size();
  panel.rows.reserve(count);
  panel.rows.push_back(
      titleRow("elementalreactions.title", context.tr("Elemental Reactions Panel")));
  for (const ReactionBlock& reaction : reactionBlocks()) {
    const std::string id = joined("elementalreactions.", reaction.id);
    const double percent = s.*reaction.percent * reaction.factor;
    panel.rows.push_back(textRow(id, context.tr(reaction.key) + ":(" + formatOneDecimal(percent) +
                                         std::string(reaction.headingSuffix)));
    for (const ValueLine& line : reaction.lines) {
      const double value = s.*line.value;
      const Rgb lineColour = colour(line.colourName);
      panel.rows.push_back(lineRow(FixedText::joined(id, ".", line.id), context.tr(line.key) + ":",
                                   formatOneDecimal(value) + std::string(line.suffix), lineColour,
                                   lineColour, reactionBarWidth(value)));
    }
  }
  return panel;
}

}  // namespace drovank::screen
