// The weapon section: the passive of the current weapon, with the switches and stack counts the
// player sets for it.

#include <cmath>
#include <cstdint>
#include <string>

#include "common/number_format.h"
#include "screen/options/option_rows.h"
#include "screen/options/option_sections.h"

namespace drovank::screen::options {

namespace {

using S = MyHomePageState;

std::vector<std::int64_t> upTo(std::int64_t last) {
  std::vector<std::int64_t> out;
  for (std::int64_t k = 1; k <= last; ++k) out.push_back(k);
  return out;
}

void valueChips(EntryList& e, std::string_view field, std::int64_t current, std::int64_t last) {
  e.choiceChips(field, current, upTo(last), "valuechipselected/" + std::string(field));
}

void stackChips(EntryList& e, std::string_view field, std::int64_t current, std::int64_t last) {
  e.choiceChips(field, current, upTo(last), "stackchipselected/" + std::string(field));
}

// The weapon's own shield-and-stack block, shared by the two weapons of that passive.
void goldenMajesty(const PanelContext& c, EntryList& e, std::string firstLabel,
                   std::string_view stackField, std::int64_t stack, std::string_view shieldField,
                   bool shieldOn) {
  e.displayChip("majesty", std::move(firstLabel), true);
  e.gap();
  stackChips(e, stackField, stack, 5);
  e.gap();
  e.switchChip(shieldField,
               c.tr("Golden Majesty: While protected by a shield, this ATK increase effect + 100%"),
               shieldOn);
  e.gap();
}

// The block of the current weapon; blocks are tried in order and at most one shows.
void weaponBlock(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const std::string& w = s.weapon;
  const std::int64_t r = s.weaponref;

  if (s.amos1On) {
    e.displayChip(
        "amos.1",
        c.tr("Strong-Willed1: Normal and Charged Attack DMG + ") + formatWhole(3 * r + 9) + "%",
        true);
    e.displayChip("amos.2",
                  c.tr("Strong-Willed2: ") + formatWhole(2 * r + 6) +
                      c.tr("% every 0.1s the arrow is in the air for up to 5 times."),
                  true);
    e.gap();
    e.choiceChips("amosstack", s.amosstack, upTo(5), "valuechipselected/amosstack",
                  {"0.1s", "0.2s", "0.3s", "0.4s", "0.5s"});
    e.gap();
  } else if (s.skywardharpOn) {
    e.displayChip("skywardharp.1",
                  c.tr("Echoing Ballad1: Crit DMG + ") + formatWhole(5 * r + 15) + "%", true);
    e.gap();
    e.displayChip("skywardharp.2",
                  c.tr("Echoing Ballad2: ") + formatWhole(10 * r + 50) +
                      c.tr("% chance get a 125% Physical ATK AoE DMG every ") +
                      formatShortest(4.5 - 0.5 * static_cast<double>(r)) + c.tr("s"),
                  true);
    e.gap();
  } else if (w == "prototypecrescent") {
    e.switchChip("prototypecrescentOn",
                 c.tr("Unreturning: Charged Attack hits on weak points + 10% Movement SPD & ") +
                     formatWhole(9 * r + 27) + c.tr("% ATK for 10s"),
                 s.prototypecrescentOn);
    e.gap();
  } else if (w == "jadecutter") {
    e.displayChip("jadecutter",
                  c.tr("Protector's Virtue: HP +") + formatWhole(5 * r + 15) + c.tr("% & ATK + ") +
                      formatOneDecimal(0.9 + 0.3 * static_cast<double>(r)) + c.tr("% of Max HP"),
                  s.jadecutterOn);
    e.gap();
  } else if (w == "rust") {
    e.switchChip("rustOn",
                 c.tr("Rapid Firing: Normal ATK DMG + ") + formatWhole(10 * r + 30) +
                     c.tr("% & Charged ATK DMG - 10%"),
                 s.rustOn);
    e.gap();
  } else if (s.thunderingpulse1On) {
    const std::int64_t stack = s.thunderingpulsestack;
    const std::int64_t n = stack == 1 ? 3 * r + 9 : stack == 2 ? 6 * r + 18 : 10 * r + 30;
    e.displayChip("thunderingpulse.1",
                  c.tr("Rule by thunder1: ATK + ") + formatWhole(5 * r + 15) + "%", true);
    e.switchChip("thunderingpulse2On",
                 c.tr("Rule-by-thunder2: Normal ATK DMG +") + formatWhole(n) +
                     c.tr("% Thunder Seal stack lv") + formatWhole(stack),
                 s.thunderingpulse2On);
    e.gap();
    valueChips(e, "thunderingpulsestack", stack, 3);
    e.gap();
  } else if (s.mistsplitter1On) {
    const std::int64_t stack = s.mistsplitterstack;
    const std::int64_t n = stack == 1 ? 2 * r + 6 : stack == 2 ? 4 * r + 12 : 7 * r + 21;
    e.displayChip("mistsplitter.1",
                  c.tr("Mistsplitter's Edge1: Element DMG + ") + formatWhole(3 * r + 9) + "%",
                  true);
    e.switchChip("mistsplitter2On",
                 c.tr("Mistsplitter's Edge2: Character Element DMG +") + formatWhole(n) +
                     c.tr("% Mistsplitter's Emblem lv") + formatWhole(stack),
                 s.mistsplitter2On);
    e.gap();
    valueChips(e, "mistsplitterstack", stack, 3);
    e.gap();
  } else if (w == "skywardblade") {
    // The "%" after this value goes through the table too.
    e.displayChip("skywardblade.1",
                  c.tr("Sky-Piercing Fang1: Crit Rate + ") + formatWhole(r + 3) + c.tr("%"),
                  s.skywardblade1On);
    e.displayChip("skywardblade.2",
                  c.tr("Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal "
                       "additional DMG equal to ") +
                      formatWhole(5 * r + 15) + c.tr("% ATK for 12s after Elemental Burst"),
                  s.skywardblade2On);
    e.gap();
  } else if (w == "hamayumi") {
    const bool full = s.hamayumienergyOn;
    e.displayChip("hamayumi",
                  c.tr("Normal Attack DMG") + " +" + formatWhole(full ? 8 * r + 24 : 4 * r + 12) +
                      "% &" + c.tr("Charged Attack DMG") + " +" +
                      formatWhole(full ? 6 * r + 18 : 3 * r + 9) + "%",
                  true);
    e.switchChip("hamayumienergyOn", c.tr("Energy reaches 100%"), full);
    e.gap();
  } else if (w == "homa") {
    e.displayChip("homa.1",
                  c.tr("Reckless Cinnabar1: HP + ") + formatWhole(5 * r + 15) + c.tr("% ATK + ") +
                      formatOneDecimal(0.6 + 0.2 * static_cast<double>(r)) + c.tr("% of Max HP"),
                  true);
    // The same field as Hu Tao's low-HP talent chip.
    e.switchChip("lowhpOn",
                 c.tr("Reckless Cinnabar2: When HP is less than 50%, ATK + ") +
                     formatOneDecimal(0.8 + 0.2 * static_cast<double>(r)) + c.tr("% of Max HP"),
                 s.lowhpOn);
    e.gap();
  } else if (w == "amenomakageuchi") {
    e.displayChip("amenomakageuchi",
                  c.tr("Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to "
                       "3.After Elmental Burst regenerates ") +
                      formatShortest(4.5 + 1.5 * static_cast<double>(r)) +
                      c.tr("Energy for each Seed."),
                  s.amenomakageuchiOn);
    e.gap();
  } else if (w == "theblacksword") {
    e.displayChip(
        "theblacksword",
        c.tr("Justice: Normal and Charged Attacks DMG + ") + formatWhole(5 * r + 15) + "%",
        s.theblackswordOn);
    e.gap();
  } else if (w == "whitetassel") {
    e.displayChip("whitetassel", c.tr("Normal Attack DMG") + " +" + formatWhole(6 * r + 18) + "%",
                  true);
    e.gap();
  } else if (w == "blackclifflongsword") {
    e.switchChip(
        "blackcliffOn",
        c.tr("Press the Advantage: ATK + ") + formatWhole((3 * r + 9) * s.blackcliffstack) + "%",
        s.blackcliffOn);
    e.gap();
    valueChips(e, "blackcliffstack", s.blackcliffstack, 3);
    e.gap();
  } else if (w == "widsith") {
    e.choiceChips("widsithsong", s.widsithsong, {1, 2, 3}, "stackchipselected/widsithsong",
                  {c.tr("ATK") + " + " + formatWhole(15 * r + 45) + "%",
                   c.tr("DMG") + " + " + formatWhole(12 * r + 36) + "%",
                   c.tr("EM") + " + " + formatWhole(60 * r + 180)},
                  true);
    e.gap();
  } else if (w == "kagura") {
    e.displayChip(
        "kagura.1",
        c.tr("Elemental Skill DMG") + " + " + formatWhole((3 * r + 9) * s.kagurastack) + "%", true);
    e.displayChip("kagura.2", c.tr("DMG") + " + " + formatWhole(3 * r + 9) + "%",
                  s.kagurastack == 3);
    e.gap();
    valueChips(e, "kagurastack", s.kagurastack, 3);
    e.gap();
  } else if (w == "engulfinglightning") {
    const double cap = static_cast<double>(10 * r + 70);
    double v = (s.allER - 100) * static_cast<double>(7 * r + 21) / 100;
    if (std::isnan(v) || v >= cap) v = cap;
    e.displayChip("engulfing.1",
                  c.tr("Timeless Dream-Eternal Stove1: ATK+") + formatOneDecimal(v) +
                      c.tr("% (MAX ") + formatWhole(10 * r + 70) + "%)",
                  s.engulfing1On);
    e.switchChip("engulfing2On",
                 c.tr("Timeless Dream-Eternal Stove2: ER +") + formatWhole(5 * r + 25) +
                     c.tr("% after Elemental Burst"),
                 s.engulfing2On);
    e.gap();
  } else if (w == "skywardspine") {
    e.displayChip("skywardspine.1",
                  c.tr("Black Wing1: Crit Rate + ") + formatWhole(2 * r + 6) +
                      c.tr("% & Normal ATK SPD + 10%"),
                  s.skywardspine1On);
    e.displayChip("skywardspine.2",
                  c.tr("Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE "
                       "DMG equal to ") +
                      formatWhole(15 * r + 25) + c.tr("% ATK"),
                  s.skywardspine2On);
    e.gap();
  } else if (w == "catch") {
    e.displayChip("catch.1", c.tr("Elemental Burst Damage") + " + " + formatWhole(4 * r + 12) + "%",
                  true);
    e.gap();
    e.displayChip("catch.2",
                  c.tr("Elemental Burst Critical Rate") + " + " +
                      formatShortest(4.5 + 1.5 * static_cast<double>(r)) + "%",
                  true);
    e.gap();
  } else if (w == "deathmatch") {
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
  } else if (w == "dragonsbane") {
    e.switchChip("dragonsbaneOn",
                 c.tr("Bane of Flame and Water: Increased DMG against opponents affected by "
                      "Hydro or Pryro by ") +
                     formatWhole(4 * r + 16) + "%",
                 s.dragonsbaneOn);
    e.gap();
  } else if (w == "primordialjadewingedspear") {
    e.switchChip("jadespear1On",
                 c.tr("Eagle Spear of Justice1: on hit increases ATK by") +
                     formatShortest(2.5 + 0.7 * static_cast<double>(r)) + c.tr("% for 6s"),
                 s.jadespear1On);
    e.gap();
    e.choiceChips("jadespearstack", s.jadespearstack, upTo(7), "jadespearchipselected");
    e.gap();
    e.displayChip("jadespear2On",
                  c.tr("Eagle Spear of Justice2: While in maximum stacks, DMG increased by") +
                      formatWhole(3 * r + 9) + "%",
                  s.jadespear2On);
    e.gap();
  } else if (w == "brokenpines") {
    e.displayChip("brokenpines.1",
                  c.tr("Rebel's Banner-Hymn1: ATK + ") + formatWhole(4 * r + 12) + "% ", true);
    e.switchChip("brokenpines2On",
                 c.tr("Rebel's Banner-Hymn2: Normal ATK SPD + ") + formatWhole(3 * r + 9) + "% & " +
                     c.tr("ATK") + " +" + formatWhole(5 * r + 15) + "%",
                 s.brokenpines2On);
    e.gap();
  } else if (w == "redhorn") {
    e.displayChip("redhorn.1",
                  c.tr("Gokadaiou Otogibanashi: DEF + ") + formatWhole(7 * r + 21) + "% ", true);
    e.displayChip("redhorn.2",
                  c.tr("Gokadaiou Otogibanashi:Normal and Charged Attack DMG +") +
                      formatWhole(10 * r + 30) + c.tr("% of DEF") + "(" +
                      formatOneDecimal(s.alldef * static_cast<double>(10 * r + 30) / 100) + ")",
                  true);
    e.gap();
  } else if (w == "wolf") {
    e.displayChip("wolf.1", c.tr("Wolfish Tracker1: ATK + ") + formatWhole(5 * r + 15) + "% ",
                  true);
    e.switchChip("wolf2On",
                 c.tr("Wolfish Tracker2:Party Attack +") + formatWhole(10 * r + 30) + "%",
                 s.wolf2On);
    e.gap();
  } else if (w == "skywardpride") {
    e.displayChip("skywardpride.1",
                  c.tr("Sky-ripping Dragon Spine1: DMG + ") + formatWhole(2 * r + 6) + "%", true);
    e.displayChip("skywardpride.2",
                  c.tr("Sky-ripping Dragon Spine2: vacuum blade DMG equal to ") +
                      formatWhole(20 * r + 60) + c.tr("% ATK"),
                  true);
    e.gap();
  } else if (w == "skywardatlas") {
    e.displayChip("skywardatlas", c.tr("DMG") + " + " + formatWhole(3 * r + 9) + "%", true);
    e.gap();
  } else if (w == "unforged" || w == "memoryofdust") {
    goldenMajesty(c, e, c.tr("Golden Majesty: on hit increases ATK by") + formatWhole(r + 3) + "%",
                  "unforgedstack", s.unforgedstack, "unforgedshieldOn", s.unforgedshieldOn);
  } else if (w == "vortex") {
    goldenMajesty(c, e,
                  c.tr("Golden Majesty: on hit increases ATK by") + formatWhole(r + 3) + "%" +
                      c.tr("Shield Strength") + formatWhole(5 * r + 15) + "%",
                  "vortexstack", s.vortexstack, "vortexshieldOn", s.vortexshieldOn);
  } else if (w == "polarstar") {
    const std::int64_t stack = s.polarstarstack;
    const std::string n =
        stack == 4
            ? formatWhole(12 * r + 36)
            : formatShortest((7.5 + 2.5 * static_cast<double>(r)) * static_cast<double>(stack));
    e.displayChip("polarstar.1", c.tr("ATK") + "+" + n + "%", true);
    e.gap();
    stackChips(e, "polarstarstack", stack, 4);
    e.gap();
    e.displayChip("polarstar.2",
                  c.tr("Elemental Skill Damage") + "&" + c.tr("Elemental Burst Damage") + " +" +
                      formatWhole(3 * r + 9) + "%",
                  true);
    e.gap();
  } else if (w == "lostprayer") {
    e.displayChip("lostprayer",
                  c.tr("DMG") + "+" + formatWhole((2 * r + 6) * s.lostprayerstack) + "%", true);
    e.gap();
    stackChips(e, "lostprayerstack", s.lostprayerstack, 4);
    e.gap();
  } else if (w == "serpent") {
    e.displayChip("serpent", c.tr("Wavesplitter: (per stack)Deal DMG +") + formatWhole(r + 5) + "%",
                  true);
    e.gap();
    stackChips(e, "serpentstack", s.serpentstack, 5);
    e.gap();
  } else if (w == "sealord") {
    e.displayChip("sealord",
                  c.tr("Oceanic Victory:Elemental Burst DMG + ") + formatWhole(3 * r + 9) + "%",
                  true);
    e.gap();
  }
}

}  // namespace

Row weaponSection(const PanelContext& c) {
  EntryList e("options.weapon");
  e.header(c.tr("Weapon bonus"));
  e.gap();
  weaponBlock(c, e);
  return sectionRow("options.weapon", c.tr("Weapon"), true, e.take());
}

}  // namespace drovank::screen::options
