// The party-buff and manual-adjustment sections: resonances, shared effects, the supporting
// characters with their stats and talent levels, and the eight manual bonuses. Their rows are
// parted by the section's own spacing alone, with no gap rows, so no gap stands out among them.

#include <iterator>
#include <string>

#include "screen/options/option_rows.h"
#include "screen/options/option_sections.h"

namespace drovank::screen::options {

namespace {

using S = MyHomePageState;

// One manual adjustment. field names the row ids. on is the chip's switch, and text is the
// controller string that the digit box edits. chipKey and fieldKey are translation keys, and their
// suffixes are appended after translation.
struct Manual {
  std::string_view field;
  bool S::*on;
  std::int64_t S::*value;
  std::string S::*text;
  std::string_view chipKey;
  std::string_view chipSuffix;
  std::string_view fieldKey;
  std::string_view fieldSuffix;
  // The cap on the digit box's length, for example 4 for manualatk.
  int maxLength;
};

// Expands a field name into the first four members. For example, manualatk gives "manualatk",
// &S::manualatkOn, &S::manualatk and &S::manualatkcontroller.
#define DROVANK_MANUAL(name) #name, &S::name##On, &S::name, &S::name##controller

// Entries are read in pairs, 0-1, 2-3, 4-5 and 6-7, by manualSection. The count must stay even,
// since each pair also reads kManual[first + 1].
const Manual kManual[] = {
    {DROVANK_MANUAL(manualatk), "ATK", "", "Bonus atk", ":", 4},
    {DROVANK_MANUAL(manualCRpercent), "Crit Rate", "%", "Bonus Crit Rate", "%:", 2},
    {DROVANK_MANUAL(manualatkpercent), "ATK", "%", "Bonus atk", "%:", 3},
    {DROVANK_MANUAL(manualCDpercent), "Crit Damage", "%", "Bonus Crit Damage", "%:", 3},
    {DROVANK_MANUAL(manualEM), "EM", "", "Bonus EM", ":", 3},
    {DROVANK_MANUAL(manualDMGpercent), "Damage Bonus", "%", "Damage Bonus", "%:", 3},
    {DROVANK_MANUAL(manualresdebuff), "RES debuff", "", "Enemy Res Decrease", ":", 2},
    {DROVANK_MANUAL(manualbasicatk), "Basic ATK", "", "Bonus basic atk", ":", 4},
};

#undef DROVANK_MANUAL

}  // namespace

// Appends entries to one EntryList in screen order: resonance chips, then shared buff chips, then
// one group per supporting character. It then wraps them all in the "Usual Buffs" section row.
Row buffSection(const PanelContext& c) {
  const S& s = c.state;
  EntryList e("options.buffs");
  // Translates the whole key as a single string, unlike the resonance chips, whose labels join
  // translated words with untranslated figures.
  auto chip = [&](std::string_view field, std::string_view key, bool on) {
    e.switchChip(field, c.tr(key), on);
  };

  e.header(c.tr("Elemental Resonance"));
  // The figures such as "+ 25%" are appended as they stand, so only the words around them are
  // translated.
  e.switchChip("pyro2On", c.tr("2 Pyro") + ": " + c.tr("ATK") + " + 25%", s.pyro2On);
  e.switchChip("cryo2On", c.tr("2 Cryo") + ": " + c.tr("Crit Rate") + " +15%", s.cryo2On);
  e.switchChip("geo2On",
               c.tr("2 Geo") + ": " + c.tr("DMG") + " +15% " + c.tr("Enemy GEO res") + " -20%",
               s.geo2On);

  e.header(c.tr("Character Buffs"));
  chip("zhonglieOn", "Zhongli(skill):Enemy All res - 20%", s.zhonglieOn);
  chip("vsetOn", "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%", s.vsetOn);
  chip("dragonslayerOn", "Thrilling Tales of Dragon Slayers(R5): ATK +48%", s.dragonslayerOn);
  chip("superconductOn", "Superconduct:Enemy Physical res - 40%", s.superconductOn);
  chip("tena4pOn", "Tenacity4: ATK +20%", s.tena4pOn);
  chip("nob4pOn", "Noblesse Oblige 4: ATK +20%", s.nob4pOn);

  // One centred wrapping row per supporting character.
  e.group("bennet", [&](EntryList& g) {
    g.switchChip("bennetqOn", c.tr("Bennet(burst)"), s.bennetqOn);
    g.switchChip("bennetc1On", c.tr("Bennet(C1)"), s.bennetc1On);
    // The digit box edits the controller string and caps it at 3 digits. The level dropdown offers
    // 1 to 13.
    g.digits("bennetbasicatk", c.tr("Bennet Basic atk") + ":", s.bennetbasicatkcontroller, 3);
    g.levelDropdown("bennetqlv", c.tr("Bennet Burst lv") + ":", s.bennetqlv, 1, 13);
  });

  e.group("kujo", [&](EntryList& g) {
    g.switchChip("kujoeOn", c.tr("Kujo(skill)"), s.kujoeOn);
    g.digits("kujobasicatk", c.tr("Kujo Basic atk") + ":", s.kujobasicatkcontroller, 3);
    g.levelDropdown("kujoelv", c.tr("Kujo Skill lv") + ":", s.kujoelv, 1, 13);
  });

  e.group("kazuha", [&](EntryList& g) {
    g.switchChip("kazuhatOn", c.tr("Kazuha(talent)"), s.kazuhatOn);
    g.digits("kazuhaem", c.tr("Kazuha EM") + ":", s.kazuhaemcontroller, 4);
  });

  e.group("mona", [&](EntryList& g) {
    g.switchChip("monaqOn", c.tr("Mona(burst)"), s.monaqOn);
    g.levelDropdown("monaqlv", c.tr("Mona Burst lv") + ":", s.monaqlv, 1, 13);
  });

  // Raiden's own burst ignores this buff, so her row leaves while she is the character.
  if (s.currentcharacter != "raiden") {
    // While the current character is "raiden", neither this group nor its row ids exist.
    e.group("raiden", [&](EntryList& g) {
      g.switchChip("raideneOn", c.tr("Raiden(skill)"), s.raideneOn);
      g.levelDropdown("raidenelv", c.tr("Raiden skill lv") + ":", s.raidenelv, 1, 13);
    });
  }

  e.group("gorou", [&](EntryList& g) {
    g.switchChip("goroue1On", c.tr("Gorou(skill:1 geo)"), s.goroue1On);
    // This chip carries its own action, "gorou3geochipselected", rather than being a plain switch
    // chip like its neighbours.
    g.ownChip("goroue3On", c.tr("Gorou(skill:3 geo)"), s.goroue3On, "gorou3geochipselected");
    g.switchChip("goroutalentOn", c.tr("Gorou(talent)"), s.goroutalentOn);
    g.levelDropdown("gorouelv", c.tr("Gorou skill lv") + ":", s.gorouelv, 1, 13);
  });

  e.group("yunjin", [&](EntryList& g) {
    g.switchChip("yunjinqOn", c.tr("Yun Jin(burst)"), s.yunjinqOn);
    g.switchChip("yunjinc2On", c.tr("Yun Jin(Constellation2)"), s.yunjinc2On);
    g.digits("yunjindef", c.tr("Yun Jin def") + ":", s.yunjindefcontroller, 4);
    g.levelDropdown("yunjinqlv", c.tr("Yun Jin Burst lv") + ":", s.yunjinqlv, 1, 13);
    // Unlike the talent-level dropdowns, this one ranges from 1 to 4.
    g.levelDropdown("yunjinpartynum", c.tr("Party Elemental Types") + ":", s.yunjinpartynum, 1, 4);
  });

  e.group("shenhe", [&](EntryList& g) {
    g.switchChip("shenheepressOn", c.tr("Shenhe(skill:press)"), s.shenheepressOn);
    g.switchChip("shenheeholdOn", c.tr("Shenhe(skill:hold)"), s.shenheeholdOn);
    g.digits("shenheatk", c.tr("Shenhe atk") + ":", s.shenheatkcontroller, 4);
    g.levelDropdown("shenheelv", c.tr("Shenhe Skill lv") + ":", s.shenheelv, 1, 13);
    g.switchChip("shenheqOn", c.tr("Shenhe(burst)"), s.shenheqOn);
    g.levelDropdown("shenheqlv", c.tr("Shenhe Burst lv") + ":", s.shenheqlv, 1, 13);
  });

  // take() hands the collected entries to the section row, so any entry added after this line
  // would not appear.
  return sectionRow("options.buffs", c.tr("Usual Buffs"), false, e.take());
}

// Builds four groups, one per pair of kManual, and wraps them in the "Manual Adjusts" section.
Row manualSection(const PanelContext& c) {
  const S& s = c.state;
  EntryList e("options.manual");
  // Four centred wrapping rows of two adjustments each; a chip and its box wrap as one.
  for (std::size_t first = 0; first < std::size(kManual); first += 2) {
    // Each group is named after the first field of its pair: "manualatk", "manualatkpercent",
    // "manualEM" and "manualresdebuff".
    e.group(std::string(kManual[first].field), [&](EntryList& g) {
      for (const Manual& m : {kManual[first], kManual[first + 1]}) {
        const std::string field(m.field);
        // One unit per adjustment keeps its chip and its box together when the row wraps.
        g.unit(field, [&](EntryList& u) {
          // The chip id is the field plus "On". For example, manualCRpercent gives
          // "manualCRpercentOn", labelled with the translated "Crit Rate" followed by "%".
          u.switchChip(field + "On", c.tr(m.chipKey) + std::string(m.chipSuffix), s.*m.on);
          // The box binds the string controller field rather than the integer member. For
          // manualCRpercent, the label is the translated "Bonus Crit Rate" plus "%:", and the box
          // takes at most 2 digits.
          u.digits(field, c.tr(m.fieldKey) + std::string(m.fieldSuffix), s.*m.text, m.maxLength);
        });
      }
    });
  }
  return sectionRow("options.manual", c.tr("Manual Adjusts"), false, e.take());
}

}  // namespace drovank::screen::options
