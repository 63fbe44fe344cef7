// The character section: the talent and constellation options of the current character.

#include <string>

#include "common/number_format.h"
#include "screen/options/option_rows.h"
#include "screen/options/option_sections.h"

namespace drovank::screen::options {

namespace {

using S = MyHomePageState;

// Picks rows by exact, case-sensitive string equality on the current character's id. A character
// none of the branches names adds no rows at all, so the Talents header is followed directly by
// the section's gap.
void talents(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const std::string& who = s.currentcharacter;
  if (who == "ganyu") {
    e.switchChip("ganyutalent1On", c.tr("Undivided Heart: CRIT Rate + 20%"), s.ganyutalent1On);
    e.switchChip("ganyutalent2On", c.tr("Harmony between Heaven and Earth: Cryo DMG + 20%"),
                 s.ganyutalent2On);
  } else if (who == "yoimiya") {
    // Its caption is the key alone: the bubble shows the stack count.
    e.slider("yoimiyatalentstack", c.tr("Tricks of the Trouble-Maker:2% pryo per stack"),
             s.yoimiyatalentstack, s);
  } else if (who == "ayaka") {
    e.switchChip("ayakatalent1On",
                 c.tr("Amatsumi Kunitsumi Sanctification:Normal & Charged Atk DMG +30%"),
                 s.ayakatalent1On);
    e.switchChip("ayakatalent2On", c.tr("Kanten Senmyou Blessing:Cryo DMG +18%"), s.ayakatalent2On);
  } else if (who == "raiden") {
    // Display only, always shown selected; the default refresh makes a tap rebuild the page. The
    // Electro bonus is 0.4 per point of Energy Recharge above 100: allER 250 gives (250 - 100) *
    // 0.4 = 60.0%.
    e.displayChip("raiden.enlightened",
                  c.tr("Enlightened One:Musou Isshin Energy restoration +") +
                      formatOneDecimal(s.musouisshinenergyrestorationpercent) + "%(" +
                      formatOneDecimal(s.musouisshinenergyrestorationvalue) +
                      c.tr(") & Electro DMG +") + formatOneDecimal((s.allER - 100) * 0.4) + "%",
                  true);
    // The caption carries the current stack count, and the slider's range comes from findSlider's
    // entry for "raidenresolvestack".
    e.slider("raidenresolvestack", c.tr("Resolve Stack") + ": " + formatWhole(s.raidenresolvestack),
             s.raidenresolvestack, s);
  } else if (who == "hutao") {
    // The Homa weapon block switches this same lowhpOn field, so both chips always show the same
    // state.
    e.switchChip("lowhpOn", c.tr("Sanguine Rouge:When HP is less than 50%, Pyro DMG +33%"),
                 s.lowhpOn);
    e.switchChip("hutaoeOn", c.tr("Paramita Papilio:ATK increase based on Max HP"), s.hutaoeOn);
  } else if (who == "eula") {
    // The caption shows the resistance cut read from icetideresdecreasepercent.
    e.switchChip("eulagrimheart1On",
                 c.tr("Grimheart1: Physical RES & Cyro RES - ") +
                     formatWhole(s.icetideresdecreasepercent) + "%",
                 s.eulagrimheart1On);
    // Replaces the tooltip that would repeat the full caption with the text alone, without the
    // number; it has to follow the chip directly because it edits the last row added.
    e.tooltip(c.tr("Grimheart1: Physical RES & Cyro RES - "));
    e.gap();
    // The DEF figure is 30 per Grimheart stack: 2 stacks show "60%".
    e.switchChip("eulagrimheart2On",
                 c.tr("Grimheart2: Increase resistance & DEF + ") +
                     formatWhole(s.eulagrimheartstack * 30) + "%",
                 s.eulagrimheart2On);
    e.tooltip(c.tr("Grimheart2: Increase resistance & DEF + "));
    // Both sliders take their range from findSlider by field name, and their captions show the
    // current count.
    e.slider("eulagrimheartstack",
             c.tr("Grimheart Stack") + ": " + formatWhole(s.eulagrimheartstack),
             s.eulagrimheartstack, s);
    e.slider("eulalightfallstack",
             c.tr("Glacial Illumination Stack") + ": " + formatWhole(s.eulalightfallstack),
             s.eulalightfallstack, s);
  } else if (who == "itto") {
    e.switchChip("ittoqOn", c.tr("Royal Descent:Behold, Itto the Evil"), s.ittoqOn);
    // A plain switch over ittotalent2On.
    e.switchChip("ittotalent2On",
                 c.tr("Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by 35% of "
                      "Itto's DEF"),
                 s.ittotalent2On);
  } else if (who == "xiao") {
    // Xiao's five controls stand one under the other: each value group under its caption.
    e.switchChip("xiaoqOn",
                 c.tr("Bane of All Evil: Normal/Charged/Plunging Attack DMG + ") +
                     formatShortest(s.baneofallevilbonusdmgpercent) + "%",
                 s.xiaoqOn);
    // gap(0) ends the line without adding height, so the next control starts a line of its own
    // right below.
    e.gap(0);
    // Has no field of its own: it is shown selected exactly while the burst switch xiaoqOn is on.
    e.displayChip("xiao.conqueror",
                  c.tr("Conqueror of Evil: DMG + ") + formatWhole(s.xiaotalent1value) + "%",
                  s.xiaoqOn);
    e.gap(0);
    // The chip whose value equals xiaotalent1value is selected; a stored value outside 5..25
    // leaves all five unselected. Every chip reports to the same action and carries its own
    // number.
    e.choiceChips("xiaotalent1value", s.xiaotalent1value, {5, 10, 15, 20, 25},
                  "valuechipselected/xiaotalent1value");
    e.gap();
    // Always shown selected; the number beside it follows xiaotalent2value.
    e.displayChip("xiao.dissolution",
                  c.tr("Dissolution Eon: Skill DMG + ") + formatWhole(s.xiaotalent2value) + "%",
                  true);
    e.gap(0);
    // The value chips for 0, 15, 30 and 45 sit on their own line under the caption.
    e.choiceChips("xiaotalent2value", s.xiaotalent2value, {0, 15, 30, 45},
                  "valuechipselected/xiaotalent2value");
  } else if (who == "zhongli") {
    // Both chips show and write the one field, as does the party buff of Zhongli's skill.
    e.switchChip("zhonglieOn", c.tr("Jade Shield:Enemy All res - 20%"), s.zhonglieOn);
    // The row name differs from the switch chip's, so the two ids stay distinct. The action is the
    // one switchChip would give zhonglieOn, so tapping either chip toggles the same field.
    e.ownChip("zhonglieOn.resonant",
              c.tr("Resonant Waves: When Jade Shield takes DMG + 5% Shield Strengh"), s.zhonglieOn,
              "switchchipselected/zhonglieOn");
    // Range from findSlider's entry for "zhongliresonantstack".
    e.slider("zhongliresonantstack",
             c.tr("Resonant Waves Stack") + ": " + formatWhole(s.zhongliresonantstack),
             s.zhongliresonantstack, s);
    // Display only and always selected.
    e.displayChip("zhongli.dominance",
                  c.tr("Dominance of Earth: Zhongli deals bonus DMG based on Max HP"), true);
  } else if (who == "yae") {
    // 0.15% per point of Elemental Mastery: allEM 200 gives 30.0%.
    e.displayChip("yae.blessing",
                  c.tr("Enlightened Blessing") + ":" + c.tr("Elemental Skill DMG") + " +" +
                      formatOneDecimal(static_cast<double>(s.allEM) * 0.15) + "%",
                  true);
    // Range from findSlider's entry for "yaesakuralv".
    e.slider("yaesakuralv", c.tr("Sesshou Sakura LV") + ": " + formatWhole(s.yaesakuralv),
             s.yaesakuralv, s);
  }
}

// Uses the same exact-id dispatch as talents. Xiao and Zhongli have no branch here, so for them,
// as for any unlisted character, the Constellation header stands alone.
void constellations(const PanelContext& c, EntryList& e) {
  const S& s = c.state;
  const std::string& who = s.currentcharacter;
  if (who == "ganyu") {
    e.switchChip("ganyuc1On", c.tr("Constellation1: Enemy Cryo Res -15%"), s.ganyuc1On);
  } else if (who == "yoimiya") {
    e.switchChip("yoimiyac2On", c.tr("A Procession of Bonfires: Pyro DMG +25%"), s.yoimiyac2On);
  } else if (who == "ayaka") {
    e.switchChip("ayakac4On", c.tr("Constellation4: Enemy DEF -30%"), s.ayakac4On);
    e.switchChip("ayakac6On", c.tr("Constellation6: Charged Atk DMG +298%"), s.ayakac6On);
  } else if (who == "raiden") {
    e.switchChip("raidenc2On",
                 c.tr("Constellation2: Musou no Hitotachi and Musou Isshin ignore 60% of "
                      "opponents' DEF"),
                 s.raidenc2On);
  } else if (who == "hutao") {
    e.switchChip("hutaoc2On", c.tr("Constellation2: Blood Blossom DMG +10% Max HP"), s.hutaoc2On);
    e.switchChip("hutaoc6On", c.tr("Constellation6: Crit Rate + 100%"), s.hutaoc6On);
  } else if (who == "eula") {
    e.switchChip("eulac1On", c.tr("Constellation1: Physical DMG +30%"), s.eulac1On);
    e.switchChip("eulac4On",
                 c.tr("Constellation4: Lightfall SwordsDMG +25% (enemy less than 50% HP)"),
                 s.eulac4On);
  } else if (who == "itto") {
    e.switchChip("ittoc6On", c.tr("Constellation6: Charged Attacks Crit DMG +70%"), s.ittoc6On);
  } else if (who == "yae") {
    // Yae's three chips stand one under the other.
    e.ownChip("yaec2On", c.tr("Constellation2: Sesshou Sakura increased to LV2 ~ LV4, range + 60%"),
              s.yaec2On, "yaec2chipselected");
    // The Yae C2 chip reports to "yaec2chipselected" rather than to the switch handler. Each
    // gap(0) here puts the next chip on its own line without extra height.
    e.gap(0);
    e.switchChip("yaec4On",
                 c.tr("Constellation4: When Sesshou Sakura hits, Electro DMG + 20% for 5s"),
                 s.yaec4On);
    e.gap(0);
    e.switchChip("yaec6On", c.tr("Constellation6: Sesshou Sakura ignore 60% DEF"), s.yaec6On);
  }
}

}  // namespace

// Every id starts with "options.character". The layout counter runs across both parts, so the
// numbers of the later gaps and headers depend on how many layout rows the current character's
// talents added.
Row characterSection(const PanelContext& c) {
  EntryList e("options.character");
  // Becomes "header.1", since this is the list's first layout row.
  e.header(c.tr("Talents"));
  talents(c, e);
  // Ends the talents' last line before the constellation header.
  e.gap();
  e.header(c.tr("Constellation"));
  constellations(c, e);
  e.gap();
  // The section starts open; take() hands over all the rows collected.
  return sectionRow("options.character", c.tr("Character"), true, e.take());
}

}  // namespace drovank::screen::options
