/*
 * Builds the crit panel from a title row, the CRIT Rate and CRIT DMG breakdown blocks, a burst
 * CRIT Rate line when that rate is above 0, and the block for "The Catch". Each block's header
 * shows base + bonus = total. Each contribution is a stored state field or an engine term, added
 * in table order under its own condition, so the order of the calls fixes every row's place and
 * id. The refinement r is read once from weaponref and handed to the weapon terms.
 */
#include "screen/stats/crit_panel.h"

#include <string>
#include <string_view>

#include "common/joined.h"
#include "common/number_format.h"
#include "engine/stat_terms.h"
#include "screen/bars.h"
#include "screen/stats/breakdown_builder.h"
#include "screen/stats/stat_block.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;
using engine::Term;

// "<name>:<base>% + <bonus>% = <total>%".
std::string totalsHeader(const PanelContext& c, std::string_view key, double base, double bonus,
                         double total) {
  // The name is translated through the context, and each of the three numbers goes through the
  // one-decimal rule.
  return c.tr(key) + ":" + formatOneDecimal(base) + "% + " + formatOneDecimal(bonus) +
         "% = " + formatOneDecimal(total) + "%";
}

// Percent points printed as stored.
void addStored(StatBlock& b, bool shown, std::string_view colourName, std::string_view key,
               double p) {
  // A hidden row gets an empty value text, so only shown rows are formatted; p still goes along as
  // the bar amount.
  b.add(shown, colourName, b.tr(key), shown ? formatShortest(p) : std::string(), p);
}

Row critRateBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  StatBlock b(c, "crit.cr", totalsHeader(c, "Critical Rate", s.baseCR, s.bonusCR, s.allCR),
              StatBlock::percentWidth);
  // The character row has no condition: its entry and bar are added whatever baseCR is.
  addStored(b, true, "red", "character", s.baseCR);
  addStored(b, s.weaponCR != 0, "blue 700", "weapon", s.weaponCR);
  addStored(b, s.stat1CRpercentOn, "yellow 700", "a1", s.stat1CRpercent);
  addStored(b, s.stat2CRpercentOn, "pink 700", "a2", s.stat2CRpercent);
  addStored(b, s.stat3CRpercentOn, "blue grey", "a3", s.stat3CRpercent);
  addStored(b, s.stat4CRpercentOn, "purple", "a4", s.stat4CRpercent);
  // The fifth artifact's CRIT Rate appears twice under "a5" in teal. It is added once as the main
  // stat when its category is 5 and once as a substat, and both rows take a place.
  addStored(b, s.artifact5mainstatcat == 5, "teal", "a5", s.a5CR);
  addStored(b, s.stat5CRpercentOn, "teal", "a5", s.stat5CRpercent);
  b.term(engine::ganyuTalentCritRate(s), "amber", b.tr("Undevided Heart"), formatNearestInt);
  b.term(engine::skywardBladeCritRate(s, r), "amber", b.tr("Sky-piercing Fang"), formatNearestInt);
  b.term(engine::skywardSpineCritRate(s, r), "amber", b.tr("Black Wing"), formatNearestInt);
  b.term(engine::blizzard4pCritRate(s), "blue 300", b.tr("Blizzard Strayer 4 set(cryo)"),
         formatNearestInt);
  b.term(engine::blizzard4pFrozenCritRate(s), "blue 400", b.tr("Blizzard Strayer 4 set(frozen)"),
         formatNearestInt);
  b.term(engine::cryoResonanceCritRate(s), "blue 200", b.tr("2 Cryo"), formatNearestInt);
  // Hu Tao's constellation comes before the manual rate in the legend but after it in the bars.
  const Term hutaoC6 = engine::hutaoC6CritRate(s);
  // Legend entry only, with the bar condition false; its bar is added after take() so that it
  // follows the Manual bar.
  b.add(hutaoC6.on, false, "grey", b.tr("hutao C6"),
        hutaoC6.on ? formatNearestInt(hutaoC6.amount) : std::string(), hutaoC6.amount);
  b.term(engine::manualCritRate(s), "red 300", b.tr("Manual"));
  Row block = b.take();
  if (hutaoC6.on) {
    // ".15" is Hu Tao's place among the sixteen rows added above, counting the character as 1 and
    // Manual as 16. Adding or removing a row before it moves that place, so this id must change
    // with it to stay paired with the legend entry. The width is computed here with
    // percentBarWidth because this bar no longer passes through the block.
    block.as<kinds::Block>().bars.push_back(
        bar(FixedText::joined(block.id, ".15"), colour("grey"), percentBarWidth(hutaoC6.amount)));
  }
  return block;
}

Row critDamageBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  // The character row always has its entry, while its bar depends on baseCD - weaponCD. Base 88.4
  // with weapon 38.4 keeps the bar; base 50 with weapon 50 drops it.
  StatBlock b(c, "crit.cd", totalsHeader(c, "Critical Damage", s.baseCD, s.bonusCD, s.allCD),
              StatBlock::percentWidth);
  // The character's bar goes while the weapon's CRIT DMG equals it; its entry stays.
  b.add(true, s.baseCD - s.weaponCD != 0, "red", b.tr("character"), formatShortest(s.baseCD),
        s.baseCD);
  addStored(b, s.weaponCD != 0, "blue", "weapon", s.weaponCD);
  addStored(b, s.stat1CDpercentOn, "yellow 700", "a1", s.stat1CDpercent);
  addStored(b, s.stat2CDpercentOn, "pink 700", "a2", s.stat2CDpercent);
  addStored(b, s.stat3CDpercentOn, "blue grey", "a3", s.stat3CDpercent);
  addStored(b, s.stat4CDpercentOn, "purple", "a4", s.stat4CDpercent);
  // As in the CRIT Rate block, "a5" is listed twice: first the main stat when its category is 6,
  // then the substat.
  addStored(b, s.artifact5mainstatcat == 6, "teal", "a5", s.a5CD);
  addStored(b, s.stat5CDpercentOn, "teal", "a5", s.stat5CDpercent);
  b.term(engine::skywardHarpCritDamage(s, r), "teal accent", b.tr("Echoing Ballad1"),
         formatNearestInt);
  b.term(engine::manualCritDamage(s), "red 300", b.tr("Manual"));
  return b.take();
}

// The extra CRIT Rate that only burst rows add.
Row burstCritRateLine(const PanelContext& c) {
  // buildCritPanel pushes this line only when burstCR is above 0; the rate is printed by the
  // shortest rule.
  return textRow("crit.burst", c.tr("Elemental Burst Critical Rate") + ":" +
                                   formatShortest(c.state.burstCR) + "%");
}

// Always there, so the panel keeps its shape; empty unless "The Catch" is equipped.
Row catchBlock(const PanelContext& c, double r) {
  // The header is empty, and the single term decides whether the block has any row.
  StatBlock b(c, "crit.catch", "", StatBlock::percentWidth);
  b.term(engine::catchBurstCritRate(c.state, r), "light blue", b.tr("The Catch"), formatShortest);
  return b.take();
}

}  // namespace

Panel buildCritPanel(const PanelContext& context) {
  // The refinement comes straight from weaponref here, converted to a double for the weapon terms.
  const double r = static_cast<double>(context.state.weaponref);
  Panel panel{"crit", {}};
  panel.rows.push_back(titleRow("crit.title", context.tr("Crit Panel")));
  panel.rows.push_back(critRateBlock(context, r));
  panel.rows.push_back(critDamageBlock(context, r));
  // A burstCR of 0, a negative value or NaN leaves the line out, so the panel has four or five
  // rows.
  if (context.state.burstCR > 0) panel.rows.push_back(burstCritRateLine(context));
  panel.rows.push_back(catchBlock(context, r));
  return panel;
}

}  // namespace drovank::screen
