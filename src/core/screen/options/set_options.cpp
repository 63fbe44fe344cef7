// The artifact section: the effects of the two chosen sets, the situational ones switchable,
// and the stack counts of the three stacking 4-piece effects.

#include <algorithm>
#include <string>

#include "common/joined.h"
#include "common/number_format.h"
#include "screen/options/option_rows.h"
#include "screen/options/option_sections.h"
#include "state/game_tables.h"

namespace drovank::screen::options {

namespace {

using S = MyHomePageState;

// Sets how a set chip behaves. Refresh and Inert both become display chips and differ only in
// whether a tap sends "displaychiptapped"; Switch becomes a switch chip over its field.
enum class Kind {
  Refresh,  // shows its switch; a tap rebuilds the page
  Inert,    // shows its switch (or nothing); a tap does nothing
  Switch,   // the player turns it on and off
};

// Holds references to the context and the list, so it must not outlive either. Its const methods
// still add rows, because e is a reference.
struct SetChips {
  const PanelContext& c;
  EntryList& e;

  // True when the set is chosen in slot A or slot B, the condition for its 2-piece chips.
  bool either(std::string_view set) const {
    return c.state.artifactAselect == set || c.state.artifactBselect == set;
  }
  // True only when both slots hold the set, the condition for its 4-piece chips.
  bool both(std::string_view set) const {
    return c.state.artifactAselect == set && c.state.artifactBselect == set;
  }
  std::string label(int pieces, std::string_view effectKey, const std::string& suffix) const {
    // Any pieces value other than 2 is labelled "4 set"; the suffix is appended as it stands,
    // after the effect text.
    return c.tr(pieces == 2 ? "2 set" : "4 set") + ": " + c.tr(effectKey) + suffix;
  }
  // name: the switch's field (the chip's id); shown: its state (false for a chip without one).
  void chip(Kind kind, std::string_view name, std::string text, bool shown) const {
    // With Switch the name is the field being switched; otherwise it is only the display chip's
    // id.
    if (kind == Kind::Switch) {
      e.switchChip(name, std::move(text), shown);
    } else {
      e.displayChip(name, std::move(text), shown, kind == Kind::Refresh);
    }
  }
  // The values are 1..last, so last 3 gives {1, 2, 3}. The gaps before and after put the chips on
  // a line of their own, and every chip reports to "stackchipselected/<field>".
  void stackGroup(std::string_view field, std::int64_t current, std::int64_t last) const {
    std::vector<std::int64_t> values;
    for (std::int64_t k = 1; k <= last; ++k) values.push_back(k);
    e.gap();
    e.choiceChips(field, current, values, FixedText::joined("stackchipselected/", field));
    e.gap();
  }
};

// Each set is checked in a fixed order, and a set chosen in both slots shows its 2-piece chip
// followed by its 4-piece chip. Sets none of the checks name add nothing.
void setChips(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const SetChips g{c, e};
  using K = Kind;

  if (g.either("blood"))
    g.chip(K::Refresh, "blood2pOn", g.label(2, "Physical DMG", " +25%"), s.blood2pOn);
  if (g.either("viridescent")) {
    g.chip(K::Refresh, "viridescent2pOn", g.label(2, "Anemo DMG", " +15%"), s.viridescent2pOn);
  }
  if (g.either("archaic"))
    g.chip(K::Refresh, "archaic2pOn", g.label(2, "Geo DMG", " +15%"), s.archaic2pOn);
  if (g.either("tenacity"))
    g.chip(K::Refresh, "tenacity2pOn", g.label(2, "HP", " +20%"), s.tenacity2pOn);
  // The suffix joins two figures, with "Shield Strength" passed through c.tr between them.
  if (g.both("tenacity")) {
    g.chip(K::Refresh, "tenacity4pOn",
           g.label(4, "ATK", " +20% " + c.tr("Shield Strength") + " +30%"), s.tenacity4pOn);
  }
  if (g.either("bolide")) {
    g.chip(K::Refresh, "bolide2pOn", g.label(2, "Shield Strength", " +35%"), s.bolide2pOn);
  }
  if (g.both("bolide")) {
    g.chip(K::Refresh, "bolide4pOn", g.label(4, "Normal and Charged Attack DMG", " +40% "),
           s.bolide4pOn);
  }
  if (g.either("blizzard")) {
    // Blizzard's chips are real switches, unlike the Refresh chips above.
    g.chip(K::Switch, "blizzard2pOn", g.label(2, "Cryo DMG", " +15%"), s.blizzard2pOn);
  }
  if (g.both("blizzard")) {
    g.chip(K::Switch, "blizzard4pOn", g.label(4, "Crit Rate", " +20%(cryo)"), s.blizzard4pOn);
    // A second switch with its own field for the frozen case, next to the Cryo one.
    g.chip(K::Switch, "blizzard4pfrozenOn",
           g.label(4, "Crit Rate", " +20%(" + c.tr("frozen") + ")"), s.blizzard4pfrozenOn);
  }
  if (g.either("troupe")) g.chip(K::Switch, "troupe2pOn", g.label(2, "EM", " +80 "), s.troupe2pOn);
  if (g.both("troupe")) {
    g.chip(K::Switch, "troupe4pOn", g.label(4, "Charged ATK", " +35% "), s.troupe4pOn);
  }
  if (g.either("royal")) {
    g.chip(K::Switch, "royal2pOn", g.label(2, "Elemental Burst DMG", " +20% "), s.royal2pOn);
  }
  if (g.both("royal")) {
    g.chip(
        K::Switch, "royal4pOn",
        g.label(4, "Using an Elemental Burst increases all party members' ATK by 20% for 12s", ""),
        s.royal4pOn);
  }
  // A bow or catalyst wielder gains nothing the player could switch: the chips only show.
  const game::CharacterInfo* info = game::characterinfo().find(s.currentcharacter);
  // A character missing from characterinfo() gives a null pointer, so ranged is false and the
  // gladiator chips stay switchable.
  const bool ranged = info && (info->wtype == "bow" || info->wtype == "catalyst");
  const Kind gladiator = ranged ? K::Inert : K::Switch;
  if (g.either("gladiator")) {
    g.chip(gladiator, "gladiator2pOn", g.label(2, "ATK", " +18% "), s.gladiator2pOn);
  }
  if (g.both("gladiator")) {
    g.chip(gladiator, "gladiator4pOn",
           g.label(4, "Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)", ""),
           s.gladiator4pOn);
  }
  if (g.either("maiden")) {
    // These chips have no field behind them: their ids carry a ".2"/".4" suffix and they are
    // always shown unselected.
    g.chip(K::Inert, "maiden.2", g.label(2, "Character Healing Effectiveness +15%", ""), false);
  }
  if (g.both("maiden"))
    g.chip(K::Inert, "maiden.4", g.label(4, "Healing Received +20%", ""), false);
  if (g.either("thunderbird")) {
    g.chip(K::Switch, "thunderbird2pOn", g.label(2, "Electro DMG Bonus +15%", ""),
           s.thunderbird2pOn);
  }
  if (g.both("thunderbird")) {
    g.chip(K::Switch, "thunderbird4pOn", g.label(4, "Superconduct DMG", " + 40% "),
           s.thunderbird4pOn);
  }
  if (g.either("thundersoother")) {
    g.chip(K::Inert, "thundersoother.2", g.label(2, "Electro RES", " +40% "), false);
  }
  if (g.both("thundersoother")) {
    g.chip(K::Switch, "thundersoother4pOn",
           g.label(4, "DMG Against Opponents Affected By Electro +35%", ""), s.thundersoother4pOn);
  }
  if (g.either("reminiscenceofshime")) {
    // Inert, but its shown state still comes from reminiscenceofshime2pOn.
    g.chip(K::Inert, "reminiscenceofshime2pOn", g.label(2, "ATK", " +18% "),
           s.reminiscenceofshime2pOn);
  }
  if (g.both("reminiscenceofshime")) {
    g.chip(K::Switch, "reminiscenceofshime4pOn",
           g.label(4, "Normal/Charged/ Plunging Attack DMG +50%", ""), s.reminiscenceofshime4pOn);
  }
  if (g.either("tsuba")) {
    g.chip(K::Inert, "tsuba2pOn", g.label(2, "Energy Recharge", " +20% "), s.tsuba2pOn);
  }
  if (g.both("tsuba")) {
    // A quarter of Energy Recharge, capped at 75, and 0 while the switch is off: allER 240 gives
    // 60, allER 320 gives 75.
    const double burst = s.tsuba4pOn ? std::min(s.allER / 4, 75.0) : 0.0;
    g.chip(K::Inert, "tsuba4pOn",
           g.label(4, "Elemental Burst Damage", " + " + formatNearestInt(burst) + "% "),
           s.tsuba4pOn);
  }
  if (g.either("witch")) {
    const std::string pyro =
        s.witch4pOn ? formatShortest(15 + 7.5 * static_cast<double>(s.witchstack)) : "15";
    g.chip(K::Inert, "witch2pOn", g.label(2, "Pyro Damage", " +" + pyro + "% "), s.witch2pOn);
  }
  if (g.both("witch")) {
    // All three chips show witch4pOn; the ".1"/".2"/".3" suffixes keep their ids distinct.
    g.chip(K::Inert, "witch4pOn.1", g.label(4, "Overloaded and Burning Damage", " + 40% "),
           s.witch4pOn);
    g.chip(K::Inert, "witch4pOn.2", g.label(4, "Vaporize and Melt Damage", " + 15% "), s.witch4pOn);
    g.chip(K::Inert, "witch4pOn.3",
           c.tr("2-Piece Set Bonus +50% of its starting value (Max 3 stacks)"), s.witch4pOn);
    // The Witch stack chips run 1..3.
    g.stackGroup("witchstack", s.witchstack, 3);
  }
  if (g.either("pale")) {
    // Shows 50 only while the 4-piece is on and the stack count is exactly 2; any other state
    // shows 25.
    const int physical = s.pale4pOn && s.palestack == 2 ? 50 : 25;
    g.chip(K::Inert, "pale2pOn", g.label(2, "Physical Damage", " +" + formatWhole(physical) + "% "),
           s.pale2pOn);
  }
  if (g.both("pale")) {
    // 9% ATK per stack: 2 stacks show 18.
    g.chip(K::Inert, "pale4pOn", g.label(4, "ATK", " + " + formatWhole(9 * s.palestack) + "% "),
           s.pale4pOn);
    g.stackGroup("palestack", s.palestack, 2);
  }
  if (g.either("husk")) g.chip(K::Inert, "husk2pOn", g.label(2, "DEF", " +30% "), s.husk2pOn);
  if (g.both("husk")) {
    // 6 per stack, used for both DEF and Geo: 4 stacks show 24.
    const std::string n = formatWhole(6 * s.huskstack);
    g.chip(K::Inert, "husk4pOn",
           g.label(4, "DEF", " + " + n + "% & " + c.tr("Geo Damage") + " +" + n + "%"), s.husk4pOn);
    g.stackGroup("huskstack", s.huskstack, 4);
  }
}

}  // namespace

// Every id starts with "options.artifact". The header and gap come first, so the set chips start
// on a fresh line, and a trailing gap ends the section.
Row artifactSection(const PanelContext& c) {
  EntryList e("options.artifact");
  e.header(c.tr("Artifact Bonus"));
  e.gap();
  setChips(c, e);
  e.gap();
  return sectionRow("options.artifact", c.tr("Artifact"), true, e.take());
}

}  // namespace drovank::screen::options
