#include "screen/stats/crit_panel.h"

#include "common/number_format.h"
#include "engine/stat_terms.h"
#include "screen/stats/breakdown.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;

// "<base>% + <bonus>% = <total>%" after the stat's name.
std::string totalsHeader(const PanelContext& c, std::string_view key, double base, double bonus,
                         double total) {
  return c.tr(key) + ":" + formatOneDecimal(base) + "% + " + formatOneDecimal(bonus) +
         "% = " + formatOneDecimal(total) + "%";
}

Row critRateBlock(const PanelContext& c) {
  const S& s = c.state;
  const double r = engine::refinement(s);
  const auto tr = [&](std::string_view key) { return c.tr(key); };
  const auto stored = [](double p) { return formatShortest(p); };

  Breakdown b("crit.cr", totalsHeader(c, "Critical Rate", s.baseCR, s.bonusCR, s.allCR),
              BarScale::Percent, s.statscale);
  b.add(1, "red", tr("character"), stored(s.baseCR), s.baseCR);
  if (s.weaponCR != 0) b.add(2, "blue 700", tr("weapon"), stored(s.weaponCR), s.weaponCR);
  if (s.stat1CRpercentOn) {
    b.add(3, "yellow 700", tr("a1"), stored(s.stat1CRpercent), s.stat1CRpercent);
  }
  if (s.stat2CRpercentOn) {
    b.add(4, "pink 700", tr("a2"), stored(s.stat2CRpercent), s.stat2CRpercent);
  }
  if (s.stat3CRpercentOn) {
    b.add(5, "blue grey", tr("a3"), stored(s.stat3CRpercent), s.stat3CRpercent);
  }
  if (s.stat4CRpercentOn) b.add(6, "purple", tr("a4"), stored(s.stat4CRpercent), s.stat4CRpercent);
  if (s.artifact5mainstatcat == 5) b.add(7, "teal", tr("a5"), stored(s.a5CR), s.a5CR);
  if (s.stat5CRpercentOn) b.add(8, "teal", tr("a5"), stored(s.stat5CRpercent), s.stat5CRpercent);
  if (s.currentcharacter == "ganyu" && s.ganyutalent1On) {
    b.add(9, "amber", tr("Undevided Heart"), "20", engine::kGanyuTalentCritRate);
  }
  if (s.skywardblade1On) {
    const double blade = engine::skywardBladeCritRate(r);
    b.add(10, "amber", tr("Sky-piercing Fang"), formatNearestInt(blade), blade);
  }
  if (s.skywardspine1On) {
    const double spine = engine::skywardSpineCritRate(r);
    b.add(11, "amber", tr("Black Wing"), formatNearestInt(spine), spine);
  }
  if (s.blizzard4pOn) {
    b.add(12, "blue 300", tr("Blizzard Strayer 4 set(cryo)"), "20", engine::kBlizzardCritRate);
  }
  if (s.blizzard4pfrozenOn) {
    b.add(13, "blue 400", tr("Blizzard Strayer 4 set(frozen)"), "20",
          engine::kBlizzardFrozenCritRate);
  }
  if (s.cryo2On) b.add(14, "blue 200", tr("2 Cryo"), "15", engine::kCryoResonanceCritRate);
  // The manual bar comes before Hu Tao's constellation bar, though its legend entry follows.
  if (s.hutaoc6On) b.entry(15, "grey", tr("hutao C6"), "100");
  if (s.manualCRpercentOn) {
    const double manual = static_cast<double>(s.manualCRpercent);
    b.add(16, "red 300", tr("Manual"), formatOneDecimal(manual), manual);
  }
  if (s.hutaoc6On) b.bar(15, "grey", engine::kHutaoC6CritRate);
  return std::move(b).take();
}

Row critDamageBlock(const PanelContext& c) {
  const S& s = c.state;
  const double r = engine::refinement(s);
  const auto tr = [&](std::string_view key) { return c.tr(key); };
  const auto stored = [](double p) { return formatShortest(p); };

  Breakdown b("crit.cd", totalsHeader(c, "Critical Damage", s.baseCD, s.bonusCD, s.allCD),
              BarScale::Percent, s.statscale);
  b.entry(1, "red", tr("character"), stored(s.baseCD));
  if (s.baseCD - s.weaponCD != 0) b.bar(1, "red", s.baseCD);
  if (s.weaponCD != 0) b.add(2, "blue", tr("weapon"), stored(s.weaponCD), s.weaponCD);
  if (s.stat1CDpercentOn) {
    b.add(3, "yellow 700", tr("a1"), stored(s.stat1CDpercent), s.stat1CDpercent);
  }
  if (s.stat2CDpercentOn) {
    b.add(4, "pink 700", tr("a2"), stored(s.stat2CDpercent), s.stat2CDpercent);
  }
  if (s.stat3CDpercentOn) {
    b.add(5, "blue grey", tr("a3"), stored(s.stat3CDpercent), s.stat3CDpercent);
  }
  if (s.stat4CDpercentOn) b.add(6, "purple", tr("a4"), stored(s.stat4CDpercent), s.stat4CDpercent);
  if (s.artifact5mainstatcat == 6) b.add(7, "teal", tr("a5"), stored(s.a5CD), s.a5CD);
  if (s.stat5CDpercentOn) b.add(8, "teal", tr("a5"), stored(s.stat5CDpercent), s.stat5CDpercent);
  if (s.skywardharpOn) {
    const double harp = engine::skywardHarpCritDamage(r);
    b.add(9, "teal accent", tr("Echoing Ballad1"), formatNearestInt(harp), harp);
  }
  if (s.manualCDpercentOn) {
    const double manual = static_cast<double>(s.manualCDpercent);
    b.add(10, "red 300", tr("Manual"), formatOneDecimal(manual), manual);
  }
  return std::move(b).take();
}

// The extra CRIT Rate that only burst rows add.
Row burstCritRateLine(const PanelContext& c) {
  Row line;
  line.id = "crit.burst";
  line.kind = "text";
  line.text = c.tr("Elemental Burst Critical Rate") + ":" + formatShortest(c.state.burstCR) + "%";
  return line;
}

// Always present so the panel keeps its shape; empty unless "The Catch" is equipped.
Row catchBlock(const PanelContext& c) {
  const S& s = c.state;
  Breakdown b("crit.catch", "", BarScale::Percent, s.statscale);
  if (s.weapon == "catch") {
    b.add(1, "light blue", c.tr("The Catch"), formatShortest(s.burstCR), s.burstCR);
  }
  return std::move(b).take();
}

}  // namespace

Panel buildCritPanel(const PanelContext& context) {
  Panel panel{"crit", {}};
  panel.rows.push_back(titleRow("crit.title", context.tr("Crit Panel")));
  panel.rows.push_back(critRateBlock(context));
  panel.rows.push_back(critDamageBlock(context));
  if (context.state.burstCR > 0) panel.rows.push_back(burstCritRateLine(context));
  panel.rows.push_back(catchBlock(context));
  return panel;
}

}  // namespace drovank::screen
