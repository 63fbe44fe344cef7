// The weapon section: the passive of the current weapon, with the switches and stack counts the
// player sets for it.

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "common/joined.h"
#include "common/number_format.h"
#include "screen/options/option_rows.h"
#include "screen/options/option_sections.h"

namespace drovank::screen::options {

namespace {

using S = MyHomePageState;

// Gives 1..last, and an empty list when last is below 1.
std::vector<std::int64_t> upTo(std::int64_t last) {
  std::vector<std::int64_t> out;
  for (std::int64_t k = 1; k <= last; ++k) out.push_back(k);
  return out;
}

// Same as stackChips except that the action prefix is "valuechipselected/", so the two report to
// different handlers.
void valueChips(EntryList& e, std::string_view field, std::int64_t current, std::int64_t last) {
  e.choiceChips(field, current, upTo(last), FixedText::joined("valuechipselected/", field));
}

void stackChips(EntryList& e, std::string_view field, std::int64_t current, std::int64_t last) {
  e.choiceChips(field, current, upTo(last), FixedText::joined("stackchipselected/", field));
}

// The refinement rank as a double, for the passives whose values step by fractions.
double rank(const S& s) {
  return static_cast<double>(s.weaponref);
}

// A chip whose text is a label, a whole number that grows with the refinement rank r
// (perRank * r + base) and a tail: most passives say no more than that.
struct RankChip {
  // Display becomes a display chip that rebuilds on tap; Switch becomes a switch chip over the
  // field in name.
  enum Kind { Display, Switch };
  Kind kind;
  // Display: the chip's name; Switch: the field it switches.
  std::string_view name;
  // Display: shown selected while this is on (none: always); Switch: the field itself.
  bool S::*on;
  std::string_view label;   // a translation key
  // Inserted without going through c.tr, between the label and the number.
  std::string_view joiner;  // as it stands, between the label and the number
  // The number is perRank * weaponref + base: with 3 and 9, rank 1 shows 12 and rank 5 shows 24.
  std::int64_t perRank;
  std::int64_t base;
  std::string_view tail;  // after the number: as it stands, or a key when translated
  // When set, the tail goes through c.tr; otherwise it is appended as it stands.
  bool translatedTail = false;
};

// Builds the text as label, joiner, number and tail, then adds one chip of the chosen kind.
void rankChip(const PanelContext& c, EntryList& e, const RankChip& chip) {
  const S& s = c.state;
  std::string text = c.tr(chip.label) + std::string(chip.joiner) +
                     formatWhole(chip.perRank * s.weaponref + chip.base) +
                     (chip.translatedTail ? c.tr(chip.tail) : std::string(chip.tail));
  // The shown state is read through the member pointer when there is one, otherwise it is true.
  const bool on = chip.on ? s.*chip.on : true;
  if (chip.kind == RankChip::Switch) {
    e.switchChip(chip.name, std::move(text), on);
  } else {
    e.displayChip(chip.name, std::move(text), on);
  }
}

using Rows = void (*)(const PanelContext&, EntryList&);

// One weapon's block: its rank chips, then its own rows (none: a gap ends the block).
struct WeaponBlock {
  // The weapon whose block this is; empty when a passive switch decides instead.
  std::string_view weapon;
  // When set, this bool alone decides whether the block matches, and the weapon name is never
  // compared.
  bool S::*passive = nullptr;
  // A view over one of the constexpr RankChip tables below; empty braces mean the block has no
  // rank chips.
  std::span<const RankChip> chips;
  // When null, weaponBlock ends the block with a single gap instead.
  Rows rows = nullptr;
};

// Fills a Display RankChip in the field order of RankChip, so the tables below can be constexpr
// one-liners.
constexpr RankChip D(std::string_view name, bool S::*on, std::string_view label,
                     std::string_view joiner, std::int64_t perRank, std::int64_t base,
                     std::string_view tail, bool translatedTail = false) {
  return {RankChip::Display, name, on, label, joiner, perRank, base, tail, translatedTail};
}
// The same, for a Switch chip whose name is the switched field.
constexpr RankChip W(std::string_view field, bool S::*on, std::string_view label,
                     std::string_view joiner, std::int64_t perRank, std::int64_t base,
                     std::string_view tail, bool translatedTail = false) {
  return {RankChip::Switch, field, on, label, joiner, perRank, base, tail, translatedTail};
}
constexpr bool kTr = true;  // the tail is a translation key

// Strong-Willed1 at rank 1 shows 3 + 9 = 12; Strong-Willed2 shows 2 + 6 = 8 and has a tail that
// goes through c.tr.
constexpr RankChip kAmos[] = {
    D("amos.1", nullptr, "Strong-Willed1: Normal and Charged Attack DMG + ", "", 3, 9, "%"),
    D("amos.2", nullptr, "Strong-Willed2: ", "", 2, 6,
      "% every 0.1s the arrow is in the air for up to 5 times.", kTr),
};
constexpr RankChip kSkywardHarp[] = {
    D("skywardharp.1", nullptr, "Echoing Ballad1: Crit DMG + ", "", 5, 15, "%"),
};
constexpr RankChip kPrototypeCrescent[] = {
    W("prototypecrescentOn", &S::prototypecrescentOn,
      "Unreturning: Charged Attack hits on weak points + 10% Movement SPD & ", "", 9, 27,
      "% ATK for 10s", kTr),
};
// Normal ATK bonus 10r + 30: rank 1 shows 40.
constexpr RankChip kRust[] = {
    W("rustOn", &S::rustOn, "Rapid Firing: Normal ATK DMG + ", "", 10, 30,
      "% & Charged ATK DMG - 10%", kTr),
};
constexpr RankChip kThunderingPulse[] = {
    D("thunderingpulse.1", nullptr, "Rule by thunder1: ATK + ", "", 5, 15, "%"),
};
constexpr RankChip kMistsplitter[] = {
    D("mistsplitter.1", nullptr, "Mistsplitter's Edge1: Element DMG + ", "", 3, 9, "%"),
};
// Each chip is shown selected by its own bool, and both tails go through c.tr.
constexpr RankChip kSkywardBlade[] = {
    // The "%" after this value goes through the table too.
    D("skywardblade.1", &S::skywardblade1On, "Sky-Piercing Fang1: Crit Rate + ", "", 1, 3, "%",
      kTr),
    D("skywardblade.2", &S::skywardblade2On,
      "Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional DMG "
      "equal to ",
      "", 5, 15, "% ATK for 12s after Elemental Burst", kTr),
};
constexpr RankChip kTheBlackSword[] = {
    D("theblacksword", &S::theblackswordOn, "Justice: Normal and Charged Attacks DMG + ", "", 5, 15,
      "%"),
};
constexpr RankChip kWhiteTassel[] = {
    D("whitetassel", nullptr, "Normal Attack DMG", " +", 6, 18, "%"),
};
constexpr RankChip kSkywardSpine[] = {
    D("skywardspine.1", &S::skywardspine1On, "Black Wing1: Crit Rate + ", "", 2, 6,
      "% & Normal ATK SPD + 10%", kTr),
    D("skywardspine.2", &S::skywardspine2On,
      "Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to ", "",
      15, 25, "% ATK", kTr),
};
constexpr RankChip kCatch[] = {
    D("catch.1", nullptr, "Elemental Burst Damage", " + ", 4, 12, "%"),
};
// 4r + 16: rank 1 shows 20.
constexpr RankChip kDragonsbane[] = {
    W("dragonsbaneOn", &S::dragonsbaneOn,
      "Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pryro by ", "",
      4, 16, "%"),
};
constexpr RankChip kBrokenPines[] = {
    D("brokenpines.1", nullptr, "Rebel's Banner-Hymn1: ATK + ", "", 4, 12, "% "),
};
constexpr RankChip kRedhorn[] = {
    D("redhorn.1", nullptr, "Gokadaiou Otogibanashi: DEF + ", "", 7, 21, "% "),
};
// One display chip and one switch chip, each with its own figure: at rank 1, 20 and 40.
constexpr RankChip kWolf[] = {
    D("wolf.1", nullptr, "Wolfish Tracker1: ATK + ", "", 5, 15, "% "),
    W("wolf2On", &S::wolf2On, "Wolfish Tracker2:Party Attack +", "", 10, 30, "%"),
};
constexpr RankChip kSkywardPride[] = {
    D("skywardpride.1", nullptr, "Sky-ripping Dragon Spine1: DMG + ", "", 2, 6, "%"),
    D("skywardpride.2", nullptr, "Sky-ripping Dragon Spine2: vacuum blade DMG equal to ", "", 20,
      60, "% ATK", kTr),
};
constexpr RankChip kSkywardAtlas[] = {
    D("skywardatlas", nullptr, "DMG", " + ", 3, 9, "%"),
};
// The per-stack bonus at rank 1 is 1 + 5 = 6.
constexpr RankChip kSerpent[] = {
    D("serpent", nullptr, "Wavesplitter: (per stack)Deal DMG +", "", 1, 5, "%"),
};
constexpr RankChip kSealord[] = {
    D("sealord", nullptr, "Oceanic Victory:Elemental Burst DMG + ", "", 3, 9, "%"),
};

// The weapon's own shield-and-stack block, shared by the weapons of that passive.
void goldenMajesty(const PanelContext& c, EntryList& e, std::string firstLabel,
                   std::string_view stackField, std::int64_t stack, std::string_view shieldField,
                   bool shieldOn) {
  // Both weapons that use this block give their first chip the id "majesty"; the ids cannot clash
  // because only one block is ever built.
  e.displayChip("majesty", std::move(firstLabel), true);
  e.gap();
  // Stack chips run 1..5 and sit on a line of their own.
  stackChips(e, stackField, stack, 5);
  e.gap();
  e.switchChip(shieldField,
               c.tr("Golden Majesty: While protected by a shield, this ATK increase effect + 100%"),
               shieldOn);
  e.gap();
}

// Five chips over amosstack with values 1..5 and the fixed labels "0.1s".."0.5s". They report to
// the value handler, not to the stack one.
void amosRows(const PanelContext& c, EntryList& e) {
  e.gap();
  e.choiceChips("amosstack", c.state.amosstack, upTo(5), "valuechipselected/amosstack",
                {"0.1s", "0.2s", "0.3s", "0.4s", "0.5s"});
  e.gap();
}

void skywardHarpRows(const PanelContext& c, EntryList& e) {
  const std::int64_t r = c.state.weaponref;
  e.gap();
  // Chance 10r + 50 and interval 4.5 - 0.5r seconds: rank 1 gives 60% every 4s, rank 5 gives 100%
  // every 2s.
  e.displayChip("skywardharp.2",
                c.tr("Echoing Ballad2: ") + formatWhole(10 * r + 50) +
                    c.tr("% chance get a 125% Physical ATK AoE DMG every ") +
                    formatShortest(4.5 - 0.5 * rank(c.state)) + c.tr("s"),
                true);
  e.gap();
}

void jadeCutterRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  // HP 5r + 15 and ATK 0.9 + 0.3r% of Max HP: rank 1 shows 20 and 1.2; selected follows
  // jadecutterOn.
  e.displayChip("jadecutter",
                c.tr("Protector's Virtue: HP +") + formatWhole(5 * s.weaponref + 15) +
                    c.tr("% & ATK + ") + formatOneDecimal(0.9 + 0.3 * rank(s)) +
                    c.tr("% of Max HP"),
                s.jadecutterOn);
  e.gap();
}

// A second passive whose value grows with a stack count 1..3: its switch, then the stack chips.
struct StackedSwitch {
  // The switch's field, with its member pointer in on; stackField and stack are the stack field's
  // name and its member pointer.
  std::string_view field;
  bool S::*on;
  std::string_view stackField;
  std::int64_t S::*stack;
  std::string_view label;  // translation keys around the value and the stack count
  std::string_view tail;
  // Indexed by stack level, like base; the value is perRank[at] * rank + base[at].
  std::array<std::int64_t, 3> perRank;  // at stack 1, 2 and 3 (or more)
  std::array<std::int64_t, 3> base;
};

void stackedSwitch(const PanelContext& c, EntryList& e, const StackedSwitch& rule) {
  const S& s = c.state;
  const std::int64_t stack = s.*rule.stack;
  // Stack 1 picks index 0 and stack 2 index 1; every other count, 0 included, uses index 2.
  const std::size_t at = stack == 1 ? 0 : stack == 2 ? 1 : 2;
  // Thunder Seal at rank 1 and stack 3 gives 10 * 1 + 30 = 40.
  const std::int64_t n = rule.perRank[at] * s.weaponref + rule.base[at];
  // The text is label, value, tail and then the raw stack count, so the caption ends with the
  // current stack level.
  e.switchChip(rule.field, c.tr(rule.label) + formatWhole(n) + c.tr(rule.tail) + formatWhole(stack),
               s.*rule.on);
  e.gap();
  // Stack chips 1..3, reporting to the value handler.
  valueChips(e, rule.stackField, stack, 3);
  e.gap();
}

// At rank 1 the stacks give 12, 24 and 40.
constexpr StackedSwitch kThunderSeal{"thunderingpulse2On",
                                     &S::thunderingpulse2On,
                                     "thunderingpulsestack",
                                     &S::thunderingpulsestack,
                                     "Rule-by-thunder2: Normal ATK DMG +",
                                     "% Thunder Seal stack lv",
                                     {3, 6, 10},
                                     {9, 18, 30}};
// At rank 1 the stacks give 8, 16 and 28.
constexpr StackedSwitch kMistsplitterEmblem{"mistsplitter2On",
                                            &S::mistsplitter2On,
                                            "mistsplitterstack",
                                            &S::mistsplitterstack,
                                            "Mistsplitter's Edge2: Character Element DMG +",
                                            "% Mistsplitter's Emblem lv",
                                            {2, 4, 7},
                                            {6, 12, 21}};

void thunderingPulseRows(const PanelContext& c, EntryList& e) {
  stackedSwitch(c, e, kThunderSeal);
}
void mistsplitterRows(const PanelContext& c, EntryList& e) {
  stackedSwitch(c, e, kMistsplitterEmblem);
}

void hamayumiRows(const PanelContext& c, EntryList& e) {
  const std::int64_t r = c.state.weaponref;
  const bool full = c.state.hamayumienergyOn;
  // The energy switch doubles both figures: at rank 1, Normal shows 16 or 32 and Charged shows 12
  // or 24.
  e.displayChip("hamayumi",
                c.tr("Normal Attack DMG") + " +" + formatWhole(full ? 8 * r + 24 : 4 * r + 12) +
                    "% &" + c.tr("Charged Attack DMG") + " +" +
                    formatWhole(full ? 6 * r + 18 : 3 * r + 9) + "%",
                true);
  // No gap comes between the display chip and this switch, so the two can share a line.
  e.switchChip("hamayumienergyOn", c.tr("Energy reaches 100%"), full);
  e.gap();
}

void homaRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  // HP 5r + 15 and ATK 0.6 + 0.2r% of Max HP: rank 1 shows 20 and 0.8.
  e.displayChip("homa.1",
                c.tr("Reckless Cinnabar1: HP + ") + formatWhole(5 * s.weaponref + 15) +
                    c.tr("% ATK + ") + formatOneDecimal(0.6 + 0.2 * rank(s)) + c.tr("% of Max HP"),
                true);
  // The same field as Hu Tao's low-HP talent chip.
  e.switchChip("lowhpOn",
               c.tr("Reckless Cinnabar2: When HP is less than 50%, ATK + ") +
                   formatOneDecimal(0.8 + 0.2 * rank(s)) + c.tr("% of Max HP"),
               s.lowhpOn);
  // The low-HP switch above uses 0.8 + 0.2r: rank 1 shows 1.0.
  e.gap();
}

void amenomaKageuchiRows(const PanelContext& c, EntryList& e) {
  // Energy per seed is 4.5 + 1.5r: rank 1 shows 6 and rank 5 shows 12; selected follows
  // amenomakageuchiOn.
  e.displayChip("amenomakageuchi",
                c.tr("Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to "
                     "3.After Elmental Burst regenerates ") +
                    formatShortest(4.5 + 1.5 * rank(c.state)) + c.tr("Energy for each Seed."),
                c.state.amenomakageuchiOn);
  e.gap();
}

void blackcliffRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  // (3r + 9) per stack: rank 1 with 3 stacks shows 36, and stack 0 shows 0.
  e.switchChip("blackcliffOn",
               c.tr("Press the Advantage: ATK + ") +
                   formatWhole((3 * s.weaponref + 9) * s.blackcliffstack) + "%",
               s.blackcliffOn);
  e.gap();
  // Stack chips 1..3, reporting to the value handler.
  valueChips(e, "blackcliffstack", s.blackcliffstack, 3);
  e.gap();
}

void widsithRows(const PanelContext& c, EntryList& e) {
  const std::int64_t r = c.state.weaponref;
  // Three chips with their own labels, each also given as its tooltip; at rank 1 they read ATK 60,
  // DMG 48 and EM 240. Song 1..3 reports to the stack handler.
  e.choiceChips("widsithsong", c.state.widsithsong, {1, 2, 3}, "stackchipselected/widsithsong",
                {c.tr("ATK") + " + " + formatWhole(15 * r + 45) + "%",
                 c.tr("DMG") + " + " + formatWhole(12 * r + 36) + "%",
                 c.tr("EM") + " + " + formatWhole(60 * r + 180)},
                true);
  e.gap();
}

void kaguraRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const std::int64_t r = s.weaponref;
  // (3r + 9) per stack: rank 1 with 2 stacks shows 24.
  e.displayChip(
      "kagura.1",
      c.tr("Elemental Skill DMG") + " + " + formatWhole((3 * r + 9) * s.kagurastack) + "%", true);
  // Selected only at the full 3 stacks.
  e.displayChip("kagura.2", c.tr("DMG") + " + " + formatWhole(3 * r + 9) + "%", s.kagurastack == 3);
  e.gap();
  valueChips(e, "kagurastack", s.kagurastack, 3);
  e.gap();
}

void engulfingRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const std::int64_t r = s.weaponref;
  // The cap is 10r + 70: rank 1 gives 80.
  const double cap = static_cast<double>(10 * r + 70);
  // (ER - 100) times (7r + 21)%: rank 1 with allER 200 gives 100 * 28 / 100 = 28.
  double v = (s.allER - 100) * static_cast<double>(7 * r + 21) / 100;
  // A NaN result, or one at or above the cap, is shown as the cap; anything lower is shown as
  // computed.
  if (std::isnan(v) || v >= cap) v = cap;
  e.displayChip("engulfing.1",
                c.tr("Timeless Dream-Eternal Stove1: ATK+") + formatOneDecimal(v) +
                    c.tr("% (MAX ") + formatWhole(10 * r + 70) + "%)",
                s.engulfing1On);
  // ER bonus 5r + 25: rank 1 shows 30.
  e.switchChip("engulfing2On",
               c.tr("Timeless Dream-Eternal Stove2: ER +") + formatWhole(5 * r + 25) +
                   c.tr("% after Elemental Burst"),
               s.engulfing2On);
  e.gap();
}

void catchRows(const PanelContext& c, EntryList& e) {
  e.gap();
  // 4.5 + 1.5r: rank 1 shows 6.
  e.displayChip("catch.2",
                c.tr("Elemental Burst Critical Rate") + " + " +
                    formatShortest(4.5 + 1.5 * rank(c.state)) + "%",
                true);
  e.gap();
}

void deathmatchRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const std::int64_t r = s.weaponref;
  // Both chips report to "deathmatchchipselected/<field>" instead of the switch handler. At rank 1
  // they show 16 and 24.
  e.ownChip("deathmatch1On",
            c.tr("Gladiator1: At least 2 opponents nearby,ATK & DEF increased by ") + " + " +
                formatWhole(4 * r + 12) + "%",
            s.deathmatch1On, "deathmatchchipselected/deathmatch1On");
  e.gap();
  e.ownChip("deathmatch2On",
            c.tr("Gladiator2: Fewer than 2 opponents nearby,ATK increased by ") + " + " +
                formatWhole(6 * r + 18) + "%",
            s.deathmatch2On, "deathmatchchipselected/deathmatch2On");
  e.gap();
}

void jadeSpearRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  // 2.5 + 0.7r: rank 1 shows 3.2.
  e.switchChip("jadespear1On",
               c.tr("Eagle Spear of Justice1: on hit increases ATK by") +
                   formatShortest(2.5 + 0.7 * rank(s)) + c.tr("% for 6s"),
               s.jadespear1On);
  e.gap();
  // Stack chips 1..7; their action, "jadespearchipselected", carries no field name.
  e.choiceChips("jadespearstack", s.jadespearstack, upTo(7), "jadespearchipselected");
  e.gap();
  // A display chip whose id equals the field name; it shows 3r + 9, 12 at rank 1, and its selected
  // state follows jadespear2On.
  e.displayChip("jadespear2On",
                c.tr("Eagle Spear of Justice2: While in maximum stacks, DMG increased by") +
                    formatWhole(3 * s.weaponref + 9) + "%",
                s.jadespear2On);
  e.gap();
}

void brokenPinesRows(const PanelContext& c, EntryList& e) {
  const std::int64_t r = c.state.weaponref;
  // ATK SPD 3r + 9 and ATK 5r + 15: rank 1 shows 12 and 20.
  e.switchChip("brokenpines2On",
               c.tr("Rebel's Banner-Hymn2: Normal ATK SPD + ") + formatWhole(3 * r + 9) + "% & " +
                   c.tr("ATK") + " +" + formatWhole(5 * r + 15) + "%",
               c.state.brokenpines2On);
  e.gap();
}

void redhornRows(const PanelContext& c, EntryList& e) {
  const std::int64_t r = c.state.weaponref;
  // 10r + 30 percent of DEF, with the resulting amount in brackets: rank 1 with alldef 1000 shows
  // 40 and 400.0.
  e.displayChip("redhorn.2",
                c.tr("Gokadaiou Otogibanashi:Normal and Charged Attack DMG +") +
                    formatWhole(10 * r + 30) + c.tr("% of DEF") + "(" +
                    formatOneDecimal(c.state.alldef * static_cast<double>(10 * r + 30) / 100) + ")",
                true);
  e.gap();
}

std::string majestyLabel(const PanelContext& c) {
  // r + 3: rank 1 shows 4.
  return c.tr("Golden Majesty: on hit increases ATK by") + formatWhole(c.state.weaponref + 3) + "%";
}

void unforgedRows(const PanelContext& c, EntryList& e) {
  // Also used by memoryofdust in the block table, so both weapons build the same rows over the
  // unforged fields.
  goldenMajesty(c, e, majestyLabel(c), "unforgedstack", c.state.unforgedstack, "unforgedshieldOn",
                c.state.unforgedshieldOn);
}

void vortexRows(const PanelContext& c, EntryList& e) {
  // Adds Shield Strength 5r + 15, 20 at rank 1, to the shared caption and uses the vortex fields.
  goldenMajesty(c, e,
                majestyLabel(c) + " " + c.tr("Shield Strength") + " " +
                    formatWhole(5 * c.state.weaponref + 15) + "%",
                "vortexstack", c.state.vortexstack, "vortexshieldOn", c.state.vortexshieldOn);
}

void polarStarRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const std::int64_t r = s.weaponref;
  const std::int64_t stack = s.polarstarstack;
  // At 4 stacks the figure is 12r + 36, 48 at rank 1; below that it is (7.5 + 2.5r) per stack, so
  // rank 1 with 2 stacks shows 20.
  const std::string n = stack == 4
                            ? formatWhole(12 * r + 36)
                            : formatShortest((7.5 + 2.5 * rank(s)) * static_cast<double>(stack));
  e.displayChip("polarstar.1", c.tr("ATK") + "+" + n + "%", true);
  e.gap();
  stackChips(e, "polarstarstack", stack, 4);
  e.gap();
  e.displayChip("polarstar.2",
                c.tr("Elemental Skill Damage") + "&" + c.tr("Elemental Burst Damage") + " +" +
                    formatWhole(3 * r + 9) + "%",
                true);
  e.gap();
}

void lostPrayerRows(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  // (2r + 6) per stack: rank 1 with 4 stacks shows 32.
  e.displayChip("lostprayer",
                c.tr("DMG") + "+" + formatWhole((2 * s.weaponref + 6) * s.lostprayerstack) + "%",
                true);
  e.gap();
  stackChips(e, "lostprayerstack", s.lostprayerstack, 4);
  e.gap();
}

void serpentRows(const PanelContext& c, EntryList& e) {
  e.gap();
  // Stack chips 1..5 on a line of their own.
  stackChips(e, "serpentstack", c.state.serpentstack, 5);
  e.gap();
}

// Tried in order; the first that matches is the block shown. The passive switches come first:
// they decide whatever the weapon id says.
constexpr WeaponBlock kWeaponBlocks[] = {
    {"", &S::amos1On, kAmos, amosRows},
    {"", &S::skywardharpOn, kSkywardHarp, skywardHarpRows},
    {"prototypecrescent", nullptr, kPrototypeCrescent},
    {"jadecutter", nullptr, {}, jadeCutterRows},
    {"rust", nullptr, kRust},
    {"", &S::thunderingpulse1On, kThunderingPulse, thunderingPulseRows},
    {"", &S::mistsplitter1On, kMistsplitter, mistsplitterRows},
    {"skywardblade", nullptr, kSkywardBlade},
    {"hamayumi", nullptr, {}, hamayumiRows},
    {"homa", nullptr, {}, homaRows},
    {"amenomakageuchi", nullptr, {}, amenomaKageuchiRows},
    {"theblacksword", nullptr, kTheBlackSword},
    {"whitetassel", nullptr, kWhiteTassel},
    {"blackclifflongsword", nullptr, {}, blackcliffRows},
    {"widsith", nullptr, {}, widsithRows},
    {"kagura", nullptr, {}, kaguraRows},
    {"engulfinglightning", nullptr, {}, engulfingRows},
    {"skywardspine", nullptr, kSkywardSpine},
    {"catch", nullptr, kCatch, catchRows},
    {"deathmatch", nullptr, {}, deathmatchRows},
    {"dragonsbane", nullptr, kDragonsbane},
    {"primordialjadewingedspear", nullptr, {}, jadeSpearRows},
    {"brokenpines", nullptr, kBrokenPines, brokenPinesRows},
    {"redhorn", nullptr, kRedhorn, redhornRows},
    {"wolf", nullptr, kWolf},
    {"skywardpride", nullptr, kSkywardPride},
    {"skywardatlas", nullptr, kSkywardAtlas},
    {"unforged", nullptr, {}, unforgedRows},
    {"memoryofdust", nullptr, {}, unforgedRows},
    {"vortex", nullptr, {}, vortexRows},
    {"polarstar", nullptr, {}, polarStarRows},
    {"lostprayer", nullptr, {}, lostPrayerRows},
    {"serpent", nullptr, kSerpent, serpentRows},
    {"sealord", nullptr, kSealord},
};

// Walks the table in order and returns the first match, a pointer into the static table, or null
// when nothing matches. Because of that order, an entry's passive switch being on wins over any
// weapon-name entry further down.
const WeaponBlock* weaponBlockOf(const S& s) {
  for (const WeaponBlock& entry : kWeaponBlocks) {
    // An entry with a passive pointer matches on that bool; any other entry matches on exact
    // equality with s.weapon.
    if (entry.passive ? s.*entry.passive : entry.weapon == s.weapon) return &entry;
  }
  return nullptr;
}

// The block of the current weapon, if it has one.
void weaponBlock(const PanelContext& c, EntryList& e) {
  const WeaponBlock* entry = weaponBlockOf(c.state);
  // A weapon with no block adds nothing after the section's header and gap.
  if (!entry) return;
  // Rank chips come first, then the block's own rows.
  for (const RankChip& chip : entry->chips) rankChip(c, e, chip);
  if (entry->rows) {
    entry->rows(c, e);
  } else {
    // Gives blocks without rows of their own a closing gap.
    e.gap();
  }
}

}  // namespace

// Every id starts with "options.weapon". Unlike the other sections there is no trailing gap here:
// the block itself ends with one.
Row weaponSection(const PanelContext& c) {
  EntryList e("options.weapon");
  e.header(c.tr("Weapon bonus"));
  e.gap();
  weaponBlock(c, e);
  return sectionRow("options.weapon", c.tr("Weapon"), true, e.take());
}

}  // namespace drovank::screen::options
