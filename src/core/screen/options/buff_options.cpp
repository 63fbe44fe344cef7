// The party-buff and manual-adjustment sections: resonances, shared effects, the supporting
// characters with their stats and talent levels, and the eight manual bonuses.

#include <string>

#include "screen/options/option_rows.h"
#include "screen/options/option_sections.h"

namespace drovank::screen::options {

namespace {

using S = MyHomePageState;

struct Manual {
  std::string_view field;
  bool S::*on;
  std::int64_t S::*value;
  std::string S::*text;
  std::string_view chipKey;
  std::string_view chipSuffix;
  std::string_view fieldKey;
  std::string_view fieldSuffix;
  int maxLength;
};

#define DROVANK_MANUAL(name) #name, &S::name##On, &S::name, &S::name##controller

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

Row buffSection(const PanelContext& c) {
  const S& s = c.state;
  EntryList e("options.buffs");
  auto chip = [&](std::string_view field, std::string_view key, bool on) {
    e.switchChip(field, c.tr(key), on);
  };
  auto field = [&](std::string_view name, std::string_view key, const std::string& text,
                   int maxLength) { e.digits(name, c.tr(key) + ":", text, maxLength); };
  auto level = [&](std::string_view name, std::string_view key, std::int64_t value,
                   std::int64_t last = 13) {
    e.levelDropdown(name, c.tr(key) + ":", value, 1, last);
  };

  e.header(c.tr("Elemental Resonance"));
  e.switchChip("pyro2On", c.tr("2 Pyro") + ": " + c.tr("ATK") + " + 25%", s.pyro2On);
  e.switchChip("cryo2On", c.tr("2 Cryo") + ": " + c.tr("Crit Rate") + " +15%", s.cryo2On);
  e.switchChip("geo2On",
               c.tr("2 Geo") + ": " + c.tr("DMG") + " +15% " + c.tr("Enemy GEO res") + " -20%",
               s.geo2On);
  e.gap();

  e.header(c.tr("Character Buffs"));
  chip("zhonglieOn", "Zhongli(skill):Enemy All res - 20%", s.zhonglieOn);
  chip("vsetOn", "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%", s.vsetOn);
  chip("dragonslayerOn", "Thrilling Tales of Dragon Slayers(R5): ATK +48%", s.dragonslayerOn);
  chip("superconductOn", "Superconduct:Enemy Physical res - 40%", s.superconductOn);
  chip("tena4pOn", "Tenacity4: ATK +20%", s.tena4pOn);
  chip("nob4pOn", "Noblesse Oblige 4: ATK +20%", s.nob4pOn);
  e.gap();

  chip("bennetqOn", "Bennet(burst)", s.bennetqOn);
  chip("bennetc1On", "Bennet(C1)", s.bennetc1On);
  field("bennetbasicatk", "Bennet Basic atk", s.bennetbasicatkcontroller, 3);
  level("bennetqlv", "Bennet Burst lv", s.bennetqlv);
  e.gap();

  chip("kujoeOn", "Kujo(skill)", s.kujoeOn);
  field("kujobasicatk", "Kujo Basic atk", s.kujobasicatkcontroller, 3);
  level("kujoelv", "Kujo Skill lv", s.kujoelv);
  e.gap();

  chip("kazuhatOn", "Kazuha(talent)", s.kazuhatOn);
  field("kazuhaem", "Kazuha EM", s.kazuhaemcontroller, 4);
  e.gap();

  chip("monaqOn", "Mona(burst)", s.monaqOn);
  level("monaqlv", "Mona Burst lv", s.monaqlv);
  e.gap();

  // Raiden's own burst ignores this buff, so her row leaves while she is the character.
  if (s.currentcharacter != "raiden") {
    chip("raideneOn", "Raiden(skill)", s.raideneOn);
    level("raidenelv", "Raiden skill lv", s.raidenelv);
  }
  e.gap();

  chip("goroue1On", "Gorou(skill:1 geo)", s.goroue1On);
  e.ownChip("goroue3On", c.tr("Gorou(skill:3 geo)"), s.goroue3On, "gorou3geochipselected");
  chip("goroutalentOn", "Gorou(talent)", s.goroutalentOn);
  level("gorouelv", "Gorou skill lv", s.gorouelv);
  e.gap();

  chip("yunjinqOn", "Yun Jin(burst)", s.yunjinqOn);
  chip("yunjinc2On", "Yun Jin(Constellation2)", s.yunjinc2On);
  field("yunjindef", "Yun Jin def", s.yunjindefcontroller, 4);
  level("yunjinqlv", "Yun Jin Burst lv", s.yunjinqlv);
  level("yunjinpartynum", "Party Elemental Types", s.yunjinpartynum, 4);
  e.gap();

  chip("shenheepressOn", "Shenhe(skill:press)", s.shenheepressOn);
  chip("shenheeholdOn", "Shenhe(skill:hold)", s.shenheeholdOn);
  field("shenheatk", "Shenhe atk", s.shenheatkcontroller, 4);
  level("shenheelv", "Shenhe Skill lv", s.shenheelv);
  chip("shenheqOn", "Shenhe(burst)", s.shenheqOn);
  level("shenheqlv", "Shenhe Burst lv", s.shenheqlv);
  e.gap();

  return sectionRow("options.buffs", c.tr("Usual Buffs"), false, e.take());
}

Row manualSection(const PanelContext& c) {
  const S& s = c.state;
  EntryList e("options.manual");
  int index = 0;
  for (const Manual& m : kManual) {
    const std::string field(m.field);
    e.switchChip(field + "On", c.tr(m.chipKey) + std::string(m.chipSuffix), s.*m.on);
    e.digits(field, c.tr(m.fieldKey) + std::string(m.fieldSuffix), s.*m.text, m.maxLength);
    // Two pairs to a line.
    if (++index % 2 == 0) e.gap(0);
  }
  e.gap();
  return sectionRow("options.manual", c.tr("Manual Adjusts"), false, e.take());
}

}  // namespace drovank::screen::options
