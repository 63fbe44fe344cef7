/*
 * Builds the reaction panel: a title row, an Elemental Mastery breakdown, then one block per
 * reaction. The EM block lists the base, weapon and artifact contributions and three computed
 * bonus terms, each with a bar scaled by the state's stat scale except the base. Each reaction
 * block shows its damage bonus above 100 percent as a heading, then the mastery share and any set
 * bonuses that apply to that reaction.
 */
#include "screen/stats/reaction_panel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/joined.h"
#include "common/number_format.h"
#include "engine/bonus_terms.h"
#include "engine/em_terms.h"
#include "engine/reaction_terms.h"
#include "screen/stats/breakdown_builder.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;
using engine::Term;

std::string emHeader(const PanelContext& c) {
  // The header reads "<EM>:<level EM> + <bonus EM> = <all EM>", with the level part whole and the
  // other two at one decimal.
  const S& s = c.state;
  return c.tr("Elemental Mastery") + ":" + formatWhole(s.lvlEM) + " + " +
         formatOneDecimal(static_cast<double>(s.bonusEM)) + " = " +
         formatOneDecimal(static_cast<double>(s.allEM));
}

Row emBlock(const PanelContext& c) {
  const S& s = c.state;
  // The refinement is read once here and only the Widsith bonus uses it.
  const double r = engine::refinement(s);
  BreakdownBuilder b("reaction.em", emHeader(c));
  // A plain stat row: `shown` decides both legend and bar, the value prints as a whole number, and
  // the bar follows the stat scale.
  const auto stat = [&](bool shown, std::string_view colourName, std::string_view key,
                        std::int64_t value) {
    b.add(shown, colour(colourName), c.tr(key), formatWhole(value),
          statBarWidth(static_cast<double>(value), s.statscale));
  };
  // A computed bonus row: it shows while the term is on, the caller picks the value's format, and
  // the bar width comes from the term's amount.
  const auto term = [&](const Term& t, std::string_view colourName, std::string_view key,
                        std::string value) {
    b.add(t.on, colour(colourName), c.tr(key), std::move(value),
          statBarWidth(t.amount, s.statscale));
  };
  // The weapon's Elemental Mastery is the base: its red bar is drawn even while it is 0, at a
  // width of its own that the stat scale leaves alone.
  const double base = static_cast<double>(s.lvlEM);
  // For example, a level EM of 700 draws a bar of width 100.
  b.add(s.lvlEM != 0, true, colour("red"), c.tr("baseEM"), formatWhole(s.lvlEM), base / 7);
  stat(s.weaponEM != 0, "blue", "weapon", s.weaponEM);
  stat(s.stat1EMOn, "yellow", "a1", s.stat1EM);
  stat(s.stat2EMOn, "pink", "a2", s.stat2EM);
  // Slots 3 to 5 each give two rows under the same colour and key: the main stat when that slot's
  // main-stat category is 4, and the sub-stat when its flag is on.
  stat(s.artifact3mainstatcat == 4, "blue grey", "a3", s.a3EM);
  stat(s.stat3EMOn, "blue grey", "a3", s.stat3EM);
  stat(s.artifact4mainstatcat == 4, "purple", "a4", s.a4EM);
  stat(s.stat4EMOn, "purple", "a4", s.stat4EM);
  stat(s.artifact5mainstatcat == 4, "teal", "a5", s.a5EM);
  stat(s.stat5EMOn, "teal", "a5", s.stat5EM);
  const Term troupe = engine::troupe2pEmBonus(s);
  term(troupe, "green 400", "Troupe's Dawnlight 2 set", formatNearestInt(troupe.amount));
  const Term widsith = engine::widsithEmBonus(s, r);
  term(widsith, "grey", "The Widsith", formatNearestInt(widsith.amount));
  const Term manual = engine::manualEmBonus(s);
  term(manual, "red 300", "Manual", formatOneDecimal(manual.amount));
  return b.take();
}

struct Reaction {
  std::string_view id;
  std::string_view headerKey;
  double percent;
  double masteryBonus;  // a plain fraction
  bool thunderingFury;
  std::optional<Term> witch;
};

// A reaction's bonuses in percent; its bars are drawn at a fifth of the percent-bar scale.
Row reactionBlock(const PanelContext& c, const Reaction& reaction) {
  const S& s = c.state;
  // NaN is never greater than 100, so it shows no heading.
  std::string heading;
  // For example, a percent of 150 gives the heading "<key>:50.0%"; at 100 or below the block has
  // no heading.
  if (reaction.percent > 100) {
    heading = c.tr(reaction.headerKey) + ":" + formatOneDecimal(reaction.percent - 100) + "%";
  }
  BreakdownBuilder b(FixedText::joined("reaction.", reaction.id), std::move(heading));
  // A mastery bonus of 0.25 prints as 25.0 and draws a bar of width percentBarWidth(5).
  const double mastery = reaction.masteryBonus * 100;
  b.add(s.allEM != 0, colour("amber 400"), c.tr("EM"), formatOneDecimal(mastery),
        percentBarWidth(mastery / 5));
  const auto set = [&](const Term& t, std::string_view colourName, std::string_view key) {
    const double percent = t.amount * 100;
    b.add(t.on, colour(colourName), c.tr(key), formatNearestInt(percent),
          percentBarWidth(percent / 5));
  };
  if (reaction.thunderingFury) {
    set(engine::thunderingFuryReactionBonus(s), "purple 400", "Thundering Fury 4 Set");
  }
  if (reaction.witch) set(*reaction.witch, "red 600", "Crimson Witch of Flames 4 Set");
  return b.take();
}

}  // namespace

Panel buildReactionPanel(const PanelContext& c) {
  const S& s = c.state;
  Panel p;
  p.id = "reaction";
  p.rows.push_back(titleRow("reaction.title", c.tr("Reaction Panel")));
  p.rows.push_back(emBlock(c));

  const Term amplifying = engine::witchAmplifyingBonus(s);
  const Term overload = engine::witchOverloadBonus(s);
  const double melt = s.basicmeltpercent;
  const double transformative = s.basicsuperconductpercent;
  // Vaporize and melt take their mastery share from the melt basis and share the amplifying
  // Crimson Witch term. The other five use the superconduct basis. Thundering Fury applies to
  // superconduct, overloaded and electrocharged, and the overload witch term to overloaded alone.
  const std::array<Reaction, 7> reactions = {{
      {"vaporize", "Vaporize Damage Plus", s.vaporizeDMGpercent, melt, false, amplifying},
      {"melt", "Melt Damage Plus", s.meltDMGpercent, melt, false, amplifying},
      {"superconduct", "Superconduct Damage Plus", s.superconductDMGpercent, transformative, true,
       std::nullopt},
      {"overloaded", "Overloaded Damage Plus", s.overloadDMGpercent, transformative, true,
       overload},
      {"electrocharged", "Electro-Charge Damage Plus", s.electrochargedDMGpercent, transformative,
       true, std::nullopt},
      {"shattered", "Shattered Damage Plus", s.shatteredDMGpercent, transformative, false,
       std::nullopt},
      {"swirl", "Swirl Damage Plus", s.swirlDMGpercent, transformative, false, std::nullopt},
  }};
  // The blocks follow the table's order, so the rows run vaporize, melt, superconduct, overloaded,
  // electrocharged, shattered, swirl.
  for (const Reaction& reaction : reactions) p.rows.push_back(reactionBlock(c, reaction));
  return p;
}

}  // namespace drovank::screen
