/*
 * Builds the basic stats panel: a title row, then one breakdown block each for ATK, HP, DEF and
 * energy recharge, plus a shield-strength block only when the state's bonusshieldstrength is
 * nonzero. Each block opens a StatBlock with a header taken from totals already stored in the
 * state, then adds one bar per contribution. Plain add calls carry their own visibility condition
 * and amount. Engine bonuses are passed whole to term, unless a bar also needs a stack count, in
 * which case the Term is unpacked and handed to add. The weapon refinement r is computed once and
 * passed to every block for the refinement-scaled percents.
 */
#include "screen/stats/basic_panel.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "engine/stat_terms.h"
#include "screen/stats/breakdown_builder.h"
#include "screen/stats/stat_block.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;
using engine::Term;

// Turns an integer stat into the double amount that add expects for a bar's length.
double num(std::int64_t n) {
  return static_cast<double>(n);
}

// "<name>:<base> + <bonus> = <total>", the base a whole number.
std::string totalsHeader(const PanelContext& c, std::string_view key, std::int64_t base,
                         double bonus, double total) {
  // The key is translated and the base is printed whole, while bonus and total get one decimal;
  // atkBlock, hpBlock and defBlock use it, but the energy-recharge header is built by hand with
  // percent signs.
  return c.tr(key) + ":" + formatWhole(base) + " + " + formatOneDecimal(bonus) + " = " +
         formatOneDecimal(total);
}

// ATK bars are added in this order: level and weapon base, manual base, the weapon's ATK%,
// artifacts a1 to a5 (flat and percent), party and set bonuses, and then weapon and character
// passives.
Row atkBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  // ATK and DEF use statWidth, HP uses hpWidth, and energy recharge and shield use percentWidth.
  StatBlock b(c, "basic.atk", totalsHeader(c, "ATK", s.basicatk, s.bonusatk, s.allatk),
              StatBlock::statWidth);
  // Level and weapon base ATK are always added, with their whole-number value text.
  b.add(true, "red", b.tr("level"), formatWhole(s.levelatk), num(s.levelatk));
  b.add(true, "blue", b.tr("weapon"), formatWhole(s.weaponatk), num(s.weaponatk));
  // A manual base ATK bar appears only while manualbasicatkOn is set.
  b.add(s.manualbasicatkOn, "pink 900", b.tr("Basic ATK"), formatWhole(s.manualbasicatk),
        num(s.manualbasicatk));
  // The weapon's ATK% bar stays even for a weapon without ATK% (0 wide).
  b.add(s.weaponatkpercent != 0, true, "green", b.stored("weapon", s.weaponatkpercent),
        formatOneDecimal(s.weaponatkpercentstat), s.weaponatkpercentstat);
  // Flat artifact substats pass only a title and an amount, with no separate value text, unlike
  // the level and weapon bars.
  b.add(s.stat1atkOn, "yellow", b.tr("a1"), num(s.stat1atk));
  b.add(s.stat1atkpercentOn, "yellow 700", b.stored("a1", s.stat1atkpercent), s.a1percentatk);
  // a2's flat ATK is added unconditionally, as a1's flat HP is in hpBlock.
  b.add(true, "pink", b.tr("a2"), formatWhole(s.a2atk), num(s.a2atk));
  b.add(s.stat2atkpercentOn, "pink 700", b.stored("a2", s.stat2atkpercent), s.a2percentatk);
  // Main-stat category 2 selects ATK% for artifacts 3 to 5; HP uses 1, DEF uses 3 and energy
  // recharge uses 5.
  b.add(s.artifact3mainstatcat == 2, "blue grey", b.stored("a3", s.a3atkpercentMain),
        s.a3percentatkMain);
  b.add(s.stat3atkpercentOn, "blue grey", b.stored("a3", s.stat3atkpercent), s.a3percentatk);
  b.add(s.stat3atkOn, "blue grey 700", b.tr("a3"), num(s.stat3atk));
  b.add(s.artifact4mainstatcat == 2, "purple", b.stored("a4", s.a4atkpercentMain),
        s.a4percentatkMain);
  b.add(s.stat4atkpercentOn, "purple", b.stored("a4", s.stat4atkpercent), s.a4percentatk);
  b.add(s.stat4atkOn, "purple 700", b.tr("a4"), num(s.stat4atk));
  b.add(s.artifact5mainstatcat == 2, "teal", b.stored("a5", s.a5atkpercentMain),
        s.a5percentatkMain);
  b.add(s.stat5atkpercentOn, "teal", b.stored("a5", s.stat5atkpercent), s.a5percentatk);
  b.add(s.stat5atkOn, "teal 700", b.tr("a5"), num(s.stat5atk));

  // Bonuses with a constant percent get it as literal text through fixed; bonuses that scale with
  // refinement get it from the engine through computed.
  b.term(engine::pyroResonanceAtk(s), "red", b.fixed("2 Pyro", "%(25)"));
  b.term(engine::partyTenacityAtk(s), "yellow 400", b.fixed("Tenacity4", "%(20)"));
  b.term(engine::partyNoblesseAtk(s), "blue 400", b.fixed("Noblesse4", "%(20)"));
  b.term(engine::gladiator2pAtk(s), "red", b.fixed("Gladiator2", "%(18)"));
  b.term(engine::shimenawa2pAtk(s), "red", b.fixed("Reminiscence2", "%(18)"));
  // The build's own Noblesse set, under the same title as the party buff above.
  b.term(engine::noblesse4pAtk(s), "blue", b.fixed("Noblesse4", "%(20)"));
  // Passing r makes the title's percent follow the weapon's refinement; the same engine percent is
  // used for the bar's title and its amount comes from the Term.
  b.term(engine::prototypeCrescentAtk(s, r), "teal accent",
         b.computed("Unreturning", engine::prototypeCrescentPercent(r)));
  b.term(engine::deathmatchCrowdAtk(s, r), "teal accent",
         b.computed("Gladiator", engine::deathmatchCrowdPercent(r)));
  b.term(engine::deathmatchDuelAtk(s, r), "teal accent",
         b.computed("Gladiator", engine::deathmatchDuelPercent(r)));
  b.term(engine::jadeSpearAtk(s, r), "teal accent",
         b.computed("Eagle Spear of Justice", engine::jadeSpearPercentPerStack(r)));
  b.term(engine::dragonSlayersAtk(s), "grey", b.fixed("Dragon Slayers", "%(48)"));
  b.term(engine::bennettBurstAtk(s), "red", b.tr("Bennet(burst)"));
  b.term(engine::kujoSkillAtk(s), "purple", b.tr("Kujo(skill)"));
  // The "Manual:ATK" title is built once and used for both the flat and the percent manual bars;
  // the percent bar's title adds manualatkpercent as a whole number.
  const std::string manualAtk = c.tr("Manual") + ":" + c.tr("ATK");
  b.term(engine::manualFlatAtk(s), "red 300", manualAtk);
  b.term(engine::manualPercentAtk(s), "red 300",
         percentTitle(manualAtk, formatWhole(s.manualatkpercent)));
  b.term(engine::thunderingPulseAtk(s, r), "purple",
         b.computed("Rule by Thunder1", engine::thunderingPulsePercent(r)));
  // Blackcliff is unpacked so its bar also needs at least one stack. Its percent depends on the
  // state as well as on r.
  const Term blackcliff = engine::blackcliffAtk(s, r);
  b.add(blackcliff.on && s.blackcliffstack > 0, "black",
        b.computed("Press the Advantage", engine::blackcliffPercent(s, r)), blackcliff.amount);
  b.term(engine::jadeCutterAtk(s, r), "green", b.tr("Protector's Virtue"));
  // The key itself ends in "%(".
  b.term(engine::engulfingAtk(s, r), "purple 300",
         c.tr("Timeless Dream%(") + formatOneDecimal(engine::engulfingAtkPercent(s, r)) + ")");
  b.term(engine::homaAtk(s, r), "red", b.tr("Reckless Cinnabar1"));
  b.term(engine::homaLowHpAtk(s, r), "amber", b.tr("Reckless Cinnabar2"));
  b.term(engine::paramitaAtk(s), "red", b.tr("Paramita Papilio"));
  b.term(engine::brokenPinesAtk(s, r), "light blue accent",
         b.computed("Rebel's Banner-Hymn1", engine::brokenPinesPercent(r)));
  b.term(engine::brokenPinesBannerAtk(s, r), "teal accent",
         b.computed("Rebel's Banner-Hymn2", engine::brokenPinesBannerPercent(r)));
  // Like blackcliff, the pale4 bar needs the set's Term on and palestack above zero.
  const Term pale = engine::paleFlameAtk(s);
  b.add(pale.on && s.palestack > 0, "blue grey 300", b.tr("pale4"), pale.amount);
  b.term(engine::wolfAtk(s, r), "red 300", b.computed("Wolfish Tracker1", engine::wolfPercent(r)));
  b.term(engine::wolfLowHpAtk(s, r), "red 400",
         b.computed("Wolfish Tracker2", engine::wolfLowHpPercent(r)));
  // The Unforged shows its passive even without stacks, Memory of Dust only with some.
  const Term unforged = engine::unforgedAtk(s, r);
  b.add(unforged.on && (s.weapon == "unforged" || s.unforgedstack != 0), "yellow",
        b.computed("Golden Majesty", engine::unforgedPercent(s, r)), unforged.amount);
  const Term vortex = engine::vortexAtk(s, r);
  b.add(vortex.on && s.vortexstack != 0, "yellow",
        b.computed("Golden Majesty", engine::vortexPercent(s, r)), vortex.amount);
  const Term polarStar = engine::polarStarAtk(s, r);
  b.add(polarStar.on && s.polarstarstack != 0, "blue 300",
        b.computed("Polar Star", engine::polarStarPercent(s, r)), polarStar.amount);
  // The Term is kept in a variable because its own amount also goes into the title, in parentheses
  // with one decimal.
  const Term royalDescent = engine::royalDescentAtk(s);
  b.term(royalDescent, "yellow",
         c.tr("Royal Descent:Behold, Itto the Evil") + "(" + formatOneDecimal(royalDescent.amount) +
             ")");
  b.term(engine::widsithAtk(s, r), "grey", b.tr("The Widsith"));
  return b.take();
}

// HP's base is lvlhp alone; no weapon base HP bar is added.
Row hpBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  StatBlock b(c, "basic.hp", totalsHeader(c, "HP", s.lvlhp, s.bonusHP, s.allHP),
              StatBlock::hpWidth);
  b.add(true, "red", b.tr("level"), formatWhole(s.lvlhp), num(s.lvlhp));
  // Here the first condition is the computed weapon HP% being positive and the second is whether
  // the weapon stores an HP% at all, while atkBlock passes the stored-percent test first and true
  // second.
  b.add(s.weaponHPpercentstat > 0, s.weaponHPpercent != 0, "blue",
        b.stored("weapon", s.weaponHPpercent), formatOneDecimal(s.weaponHPpercentstat),
        s.weaponHPpercentstat);
  b.add(s.stat1hpOn, "yellow", b.tr("a1"), num(s.stat1hp));
  b.add(s.stat1hppercentOn, "yellow 700", b.stored("a1", s.stat1hppercent), s.a1percenthp);
  // a1's flat HP is always added, with whole-number value text.
  b.add(true, "yellow", b.tr("a1"), formatWhole(s.a1hp), num(s.a1hp));
  b.add(s.stat2hpOn, "pink", b.tr("a2"), num(s.stat2hp));
  b.add(s.stat2hppercentOn, "pink 700", b.stored("a2", s.stat2hppercent), s.a2percenthp);
  b.add(s.artifact3mainstatcat == 1, "blue grey", b.stored("a3", s.a3HPpercentMain),
        s.a3percentHPMain);
  b.add(s.stat3hppercentOn, "blue grey", b.stored("a3", s.stat3hppercent), s.a3percentHP);
  b.add(s.stat3hpOn, "blue grey 700", b.tr("a3"), num(s.stat3hp));
  b.add(s.artifact4mainstatcat == 1, "purple", b.stored("a4", s.a4HPpercentMain),
        s.a4percentHPMain);
  b.add(s.stat4hppercentOn, "purple", b.stored("a4", s.stat4hppercent), s.a4percentHP);
  b.add(s.stat4hpOn, "purple 700", b.tr("a4"), num(s.stat4hp));
  b.add(s.artifact5mainstatcat == 1, "teal", b.stored("a5", s.a5HPpercentMain), s.a5percentHPMain);
  b.add(s.stat5hppercentOn, "teal", b.stored("a5", s.stat5hppercent), s.a5percentHP);
  b.add(s.stat5hpOn, "teal 700", b.tr("a5"), num(s.stat5hp));
  // Protector's Virtue and Reckless Cinnabar show their refinement-dependent HP percent in the
  // title; Tenacity2 shows a fixed 20.
  b.term(engine::jadeCutterHp(s, r), "green",
         b.computed("Protector's Virtue", engine::jadeCutterHpPercent(r)));
  b.term(engine::homaHp(s, r), "red", b.computed("Reckless Cinnabar1", engine::homaHpPercent(r)));
  b.term(engine::tenacityHp(s), "yellow 300", b.fixed("Tenacity2", "%(20)"));
  return b.take();
}

// DEF follows the ATK layout but has no weapon base DEF bar and no manual bars.
Row defBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  StatBlock b(c, "basic.def", totalsHeader(c, "DEF", s.lvldef, s.bonusdef, s.alldef),
              StatBlock::statWidth);
  b.add(true, "red", b.tr("level"), formatWhole(s.lvldef), num(s.lvldef));
  // Green like the weapon's ATK%: both are the weapon's secondary stat.
  b.add(s.weapondefpercentstat != 0, "green", b.stored("weapon", s.weapondefpercent),
        s.weapondefpercentstat);
  b.add(s.stat1defOn, "yellow", b.tr("a1"), num(s.stat1def));
  b.add(s.stat1defpercentOn, "yellow 700", b.stored("a1", s.stat1defpercent), s.a1percentdef);
  b.add(s.stat2defOn, "pink", b.tr("a2"), num(s.stat2def));
  b.add(s.stat2defpercentOn, "pink 700", b.stored("a2", s.stat2defpercent), s.a2percentdef);
  b.add(s.artifact3mainstatcat == 3, "blue grey", b.stored("a3", s.a3defpercentMain),
        s.a3percentdefMain);
  b.add(s.stat3defpercentOn, "blue grey", b.stored("a3", s.stat3defpercent), s.a3percentdef);
  b.add(s.stat3defOn, "blue grey 700", b.tr("a3"), num(s.stat3def));
  b.add(s.artifact4mainstatcat == 3, "purple", b.stored("a4", s.a4defpercentMain),
        s.a4percentdefMain);
  b.add(s.stat4defpercentOn, "purple", b.stored("a4", s.stat4defpercent), s.a4percentdef);
  b.add(s.stat4defOn, "purple 700", b.tr("a4"), num(s.stat4def));
  b.add(s.artifact5mainstatcat == 3, "teal", b.stored("a5", s.a5defpercentMain),
        s.a5percentdefMain);
  b.add(s.stat5defpercentOn, "teal", b.stored("a5", s.stat5defpercent), s.a5percentdef);
  b.add(s.stat5defOn, "teal 700", b.tr("a5"), num(s.stat5def));
  b.term(engine::deathmatchCrowdDef(s, r), "teal accent",
         b.computed("Gladiator", engine::deathmatchCrowdPercent(r)));
  b.term(engine::redhornDef(s, r), "brown 200",
         b.computed("Gokadaiou Otogibanashi", engine::redhornDefPercent(r)));
  b.term(engine::husk2pDef(s), "yellow 800", b.fixed("husk2", "%(30)"));
  // The husk 4-piece bar needs huskstack above zero as well as the Term being on.
  const Term husk4p = engine::husk4pDef(s);
  b.add(husk4p.on && s.huskstack > 0, "yellow 900",
        b.computed("husk4", engine::husk4pDefPercent(s)), husk4p.amount);
  // The Grimheart bar is likewise gated on eulagrimheartstack being above zero.
  const Term grimheart = engine::grimheartDef(s);
  b.add(grimheart.on && s.eulagrimheartstack > 0, "yellow 900",
        b.computed("Grimheart", engine::grimheartDefPercent(s)), grimheart.amount);
  b.term(engine::gorouSkillDef(s), "yellow 800", b.tr("Gorou(skill:1 geo)"));
  b.term(engine::gorouTalentDef(s), "yellow 700", b.fixed("Gorou(talent)", "%(25)"));
  return b.take();
}

// The base is printed with formatShortest and the bonus and total with one decimal, each followed
// by "%".
Row energyRechargeBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  const std::string header = c.tr("Energy Recharge") + ":" + formatShortest(s.baseER) + "% + " +
                             formatOneDecimal(s.bonusER) + "% = " + formatOneDecimal(s.allER) + "%";
  StatBlock b(c, "basic.er", header, StatBlock::percentWidth);
  // Percent points, printed as stored.
  const auto stored = [&](bool shown, std::string_view colourName, std::string_view key, double p) {
    // Value text is made only for a shown bar and is empty otherwise; each title is the key with a
    // "%" suffix.
    b.add(shown, colourName, b.fixed(key, "%"), shown ? formatShortest(p) : std::string(), p);
  };
  // Base energy recharge is always added.
  stored(true, "red", "baseER", s.baseER);
  stored(s.weaponERpercent != 0, "blue", "weapon", s.weaponERpercent);
  stored(s.stat1ERpercentOn, "yellow 700", "a1", s.stat1ERpercent);
  stored(s.stat2ERpercentOn, "pink 700", "a2", s.stat2ERpercent);
  stored(s.artifact3mainstatcat == 5, "blue grey", "a3", s.a3ERpercentMain);
  stored(s.stat3ERpercentOn, "blue grey", "a3", s.stat3ERpercent);
  stored(s.stat4ERpercentOn, "purple", "a4", s.stat4ERpercent);
  stored(s.stat5ERpercentOn, "teal", "a5", s.stat5ERpercent);
  // formatNearestInt is passed as the value formatter, so these bonuses print as whole percents.
  b.term(engine::severedFateEnergyRecharge(s), "deep purple",
         b.fixed("Emblem of Severed Fate", "%"), formatNearestInt);
  b.term(engine::engulfingEnergyRecharge(s, r), "amber", b.tr("Timeless Dream"), formatNearestInt);
  return b.take();
}

// The header shows only the bonus, since shield strength has no base; buildBasicPanel adds this
// block only when that bonus is nonzero.
Row shieldBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  StatBlock b(c, "basic.shield",
              c.tr("Shield Strength") + ":" + formatOneDecimal(s.bonusshieldstrength) + "%",
              StatBlock::percentWidth);
  b.term(engine::tenacity4pShieldStrength(s), "yellow 300", b.tr("Tenacity4"), formatNearestInt);
  b.term(engine::bolide2pShieldStrength(s), "orange 300", b.tr("Bolide2"), formatNearestInt);
  b.term(engine::vortexShieldStrength(s, r), "yellow", b.tr("Golden Majesty"), formatNearestInt);
  b.term(engine::zhongliShieldStrength(s), "amber", b.tr("Resonant Waves"), formatNearestInt);
  return b.take();
}

}  // namespace

// Rows are pushed in a fixed order, so the shield block, when present, is always last.
Panel buildBasicPanel(const PanelContext& context) {
  const S& s = context.state;
  // The refinement is converted to double once, and every block receives it for its
  // refinement-scaled percents.
  const double r = static_cast<double>(s.weaponref);
  // The id "basic" set here is overwritten with the table's own "basic" by buildAllPanels.
  Panel panel{"basic", {}};
  panel.rows.push_back(titleRow("basic.title", context.tr("Basic Panel")));
  panel.rows.push_back(atkBlock(context, r));
  panel.rows.push_back(hpBlock(context, r));
  panel.rows.push_back(defBlock(context, r));
  panel.rows.push_back(energyRechargeBlock(context, r));
  // An exact comparison with zero: any nonzero shield bonus, however small, adds the block.
  if (s.bonusshieldstrength != 0) panel.rows.push_back(shieldBlock(context, r));
  return panel;
}

}  // namespace drovank::screen
