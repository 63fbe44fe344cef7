/*
 * Builds the conditional stat bonuses from weapons, artifact sets, team buffs, talents and manual
 * inputs. Each Term function pairs the condition that switches a bonus on with its amount. The
 * amount is a flat number of points or a percentOf some base: level ATK, HP or DEF for most terms,
 * and the aggregated allHP, alldef or allER for a few, which therefore need those totals already
 * computed. Refinement r enters through linear formulas, often split into a helper that returns
 * only the percentage. Stack counts are turned into double before they are multiplied.
 */
#include "engine/stat_terms.h"

#include <cmath>

#include "common/ordered_table.h"
#include "state/game_tables.h"
#include "state/talents.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;

// Percentage ATK terms scale on this level value rather than on total ATK, so they do not compound
// with one another.
double baseAtk(const S& s) {
  return static_cast<double>(s.basicatk);
}
double baseHp(const S& s) {
  return static_cast<double>(s.lvlhp);
}
double baseDef(const S& s) {
  return static_cast<double>(s.lvldef);
}
// Stack counts are int64 fields; converting them here makes the products below form in double.
double count(std::int64_t n) {
  return static_cast<double>(n);
}

}  // namespace

Term severedFateEnergyRecharge(const S& s) {
  return Term{s.tsuba2pOn, 20};
}
// r=1 gives 30 points, r=5 gives 50.
Term engulfingEnergyRecharge(const S& s, double r) {
  return Term{s.engulfing2On, 5 * r + 25};
}

// r=1 gives 20 percent, r=5 gives 40.
double jadeCutterHpPercent(double r) {
  return 5 * r + 15;
}
Term jadeCutterHp(const S& s, double r) {
  return Term{s.jadecutterOn, percentOf(baseHp(s), jadeCutterHpPercent(r))};
}
Term tenacityHp(const S& s) {
  return Term{s.tenacity2pOn, percentOf(baseHp(s), 20)};
}
double homaHpPercent(double r) {
  return 5 * r + 15;
}
Term homaHp(const S& s, double r) {
  // Switched on by the equipped weapon name rather than by a toggle.
  return Term{s.weapon == "homa", percentOf(baseHp(s), homaHpPercent(r))};
}

double deathmatchCrowdPercent(double r) {
  return 4 * r + 12;
}
Term deathmatchCrowdDef(const S& s, double r) {
  return Term{s.deathmatch1On, percentOf(baseDef(s), deathmatchCrowdPercent(r))};
}
double redhornDefPercent(double r) {
  return 7 * r + 21;
}
Term redhornDef(const S& s, double r) {
  return Term{s.weapon == "redhorn", percentOf(baseDef(s), redhornDefPercent(r))};
}
Term husk2pDef(const S& s) {
  return Term{s.husk2pOn, percentOf(baseDef(s), 30)};
}
// Six points per stack: 4 stacks give 24 percent of base DEF.
double husk4pDefPercent(const S& s) {
  return 6 * count(s.huskstack);
}
Term husk4pDef(const S& s) {
  return Term{s.husk4pOn, percentOf(baseDef(s), husk4pDefPercent(s))};
}
double grimheartDefPercent(const S& s) {
  return 30 * count(s.eulagrimheartstack);
}
Term grimheartDef(const S& s) {
  return Term{s.eulagrimheart2On, percentOf(baseDef(s), grimheartDefPercent(s))};
}
// A flat DEF amount looked up by Gorou's skill level, not a percentage.
Term gorouSkillDef(const S& s) {
  return Term{s.goroue1On, lookupNum(game::gorouemap(), s.gorouelv)};
}
Term gorouTalentDef(const S& s) {
  return Term{s.goroutalentOn, percentOf(baseDef(s), 25)};
}

double prototypeCrescentPercent(double r) {
  return 9 * r + 27;
}
Term prototypeCrescentAtk(const S& s, double r) {
  return Term{s.prototypecrescentOn, percentOf(baseAtk(s), prototypeCrescentPercent(r))};
}
Term deathmatchCrowdAtk(const S& s, double r) {
  return Term{s.deathmatch1On, percentOf(baseAtk(s), deathmatchCrowdPercent(r))};
}
double deathmatchDuelPercent(double r) {
  return 6 * r + 18;
}
Term deathmatchDuelAtk(const S& s, double r) {
  return Term{s.deathmatch2On, percentOf(baseAtk(s), deathmatchDuelPercent(r))};
}
Term pyroResonanceAtk(const S& s) {
  return Term{s.pyro2On, percentOf(baseAtk(s), 25)};
}
Term partyTenacityAtk(const S& s) {
  return Term{s.tena4pOn, percentOf(baseAtk(s), 20)};
}
Term partyNoblesseAtk(const S& s) {
  return Term{s.nob4pOn, percentOf(baseAtk(s), 20)};
}
Term gladiator2pAtk(const S& s) {
  return Term{s.gladiator2pOn, percentOf(baseAtk(s), 18)};
}
Term shimenawa2pAtk(const S& s) {
  return Term{s.reminiscenceofshime2pOn, percentOf(baseAtk(s), 18)};
}
Term noblesse4pAtk(const S& s) {
  return Term{s.royal4pOn, percentOf(baseAtk(s), 20)};
}
Term dragonSlayersAtk(const S& s) {
  return Term{s.dragonslayerOn, percentOf(baseAtk(s), 48)};
}
Term bennettBurstAtk(const S& s) {
  // With a looked-up ratio of 56, the first constellation makes it 76; a bennetbasicatk of 800
  // then gives 608 flat ATK.
  double ratio = lookupNum(game::bennetqmap(), s.bennetqlv);
  if (s.bennetc1On) ratio += 20;
  return Term{s.bennetqOn, static_cast<double>(s.bennetbasicatk) * ratio / 100};
}
// The flat ATK is kujobasicatk times the percentage looked up for the skill level, divided by 100.
Term kujoSkillAtk(const S& s) {
  return Term{s.kujoeOn,
              static_cast<double>(s.kujobasicatk) * lookupNum(game::kujoemap(), s.kujoelv) / 100};
}
Term manualFlatAtk(const S& s) {
  return Term{s.manualatkOn, static_cast<double>(s.manualatk)};
}
Term manualPercentAtk(const S& s) {
  return Term{s.manualatkpercentOn, percentOf(baseAtk(s), static_cast<double>(s.manualatkpercent))};
}
double blackcliffPercent(const S& s, double r) {
  // (3r+9) per stack: r=1 with 3 stacks gives 36 percent.
  return (3 * r + 9) * count(s.blackcliffstack);
}
Term blackcliffAtk(const S& s, double r) {
  return Term{s.blackcliffOn, percentOf(baseAtk(s), blackcliffPercent(s, r))};
}
double jadeSpearPercentPerStack(double r) {
  // r=1 gives 3.2 percent per stack, so 7 stacks give 22.4.
  return 2.5 + 0.7 * r;
}
Term jadeSpearAtk(const S& s, double r) {
  return Term{s.jadespear1On,
              percentOf(baseAtk(s), jadeSpearPercentPerStack(r) * count(s.jadespearstack))};
}
double thunderingPulsePercent(double r) {
  return 5 * r + 15;
}
Term thunderingPulseAtk(const S& s, double r) {
  return Term{s.thunderingpulse1On, percentOf(baseAtk(s), thunderingPulsePercent(r))};
}
Term jadeCutterAtk(const S& s, double r) {
  // Scales on aggregated allHP: r=1 gives 1.2 percent, which is 360 ATK at 30000 HP.
  return Term{s.jadecutterOn, percentOf(s.allHP, 0.9 + 0.3 * r)};
}
Term homaAtk(const S& s, double r) {
  return Term{s.weapon == "homa", percentOf(s.allHP, 0.6 + 0.2 * r)};
}
Term homaLowHpAtk(const S& s, double r) {
  // A separate term added on top of homaAtk's: at r=1 and 30000 HP, homaAtk gives 240 and this
  // term another 300.
  return Term{s.weapon == "homa" && s.lowhpOn, percentOf(s.allHP, 0.8 + 0.2 * r)};
}
Term widsithAtk(const S& s, double r) {
  // Counts only while widsithsong is 1.
  return Term{s.weapon == "widsith" && s.widsithsong == 1, percentOf(baseAtk(s), 15 * r + 45)};
}
Term paramitaAtk(const S& s) {
  // The talent row is built on the first call and then reused; the value read at eskilllv is a
  // percentage of allHP, worked out even when the condition is false.
  static const game::TalentRow paramita(game::hutaotalentmap(), "paramita atk increase");
  return Term{s.currentcharacter == "hutao" && s.hutaoeOn,
              percentOf(s.allHP, paramita.at(s.eskilllv))};
}
double engulfingAtkPercent(const S& s, double r) {
  // At r=1 and allER 300 this gives 200 × 28 / 100 = 56, under the cap of 80; allER 400 would give
  // 84 and is capped at 80.
  const double v = (s.allER - 100) * (7 * r + 21) / 100;
  const double cap = 10 * r + 70;
  // NaN becomes the cap. There is no lower bound, so allER 80 at r=1 gives -5.6.
  return (v >= cap || std::isnan(v)) ? cap : v;
}
Term engulfingAtk(const S& s, double r) {
  // Divided first: the order this passive has always been summed in.
  return Term{s.engulfing1On, baseAtk(s) / 100 * engulfingAtkPercent(s, r)};
}
double brokenPinesPercent(double r) {
  return 4 * r + 12;
}
Term brokenPinesAtk(const S& s, double r) {
  return Term{s.weapon == "brokenpines", percentOf(baseAtk(s), brokenPinesPercent(r))};
}
double brokenPinesBannerPercent(double r) {
  return 5 * r + 15;
}
Term brokenPinesBannerAtk(const S& s, double r) {
  return Term{s.brokenpines2On, percentOf(baseAtk(s), brokenPinesBannerPercent(r))};
}
Term paleFlameAtk(const S& s) {
  return Term{s.pale4pOn, percentOf(baseAtk(s), 9 * count(s.palestack))};
}
double wolfPercent(double r) {
  return 5 * r + 15;
}
Term wolfAtk(const S& s, double r) {
  return Term{s.weapon == "wolf", percentOf(baseAtk(s), wolfPercent(r))};
}
double wolfLowHpPercent(double r) {
  return 10 * r + 30;
}
Term wolfLowHpAtk(const S& s, double r) {
  return Term{s.weapon == "wolf" && s.wolf2On, percentOf(baseAtk(s), wolfLowHpPercent(r))};
}
// (r+3) per stack, doubled while shielded: r=1 with 5 stacks and a shield gives 40 percent.
double unforgedPercent(const S& s, double r) {
  const double shield = s.unforgedshieldOn ? 2 : 1;
  return (r + 3) * count(s.unforgedstack) * shield;
}
Term unforgedAtk(const S& s, double r) {
  return Term{s.weapon == "unforged" || s.weapon == "memoryofdust",
              percentOf(baseAtk(s), unforgedPercent(s, r))};
}
double vortexPercent(const S& s, double r) {
  const double shield = s.vortexshieldOn ? 2 : 1;
  return (r + 3) * count(s.vortexstack) * shield;
}
Term vortexAtk(const S& s, double r) {
  return Term{s.weapon == "vortex", percentOf(baseAtk(s), vortexPercent(s, r))};
}
double polarStarPercent(const S& s, double r) {
  // At r=1 the stacks give 10, 20 and 30 percent; a full 4 stacks take the separate value of 48.
  if (s.polarstarstack == 4) return 12 * r + 36;
  return (7.5 + 2.5 * r) * count(s.polarstarstack);
}
Term polarStarAtk(const S& s, double r) {
  return Term{s.weapon == "polarstar", percentOf(baseAtk(s), polarStarPercent(s, r))};
}
Term royalDescentAtk(const S& s) {
  // Scales on total DEF (alldef), so DEF must be aggregated first; it counts only for Itto with
  // his burst on.
  return Term{s.currentcharacter == "itto" && s.ittoqOn,
              percentOf(s.alldef, s.royaldescentbeholdittotheevildef2atkpercent)};
}

// Counts only when Ganyu is the current character and her talent is on.
Term ganyuTalentCritRate(const S& s) {
  return Term{s.currentcharacter == "ganyu" && s.ganyutalent1On, 20};
}
Term skywardBladeCritRate(const S& s, double r) {
  return Term{s.skywardblade1On, r + 3};
}
Term skywardSpineCritRate(const S& s, double r) {
  return Term{s.skywardspine1On, 2 * r + 6};
}
Term blizzard4pCritRate(const S& s) {
  return Term{s.blizzard4pOn, 20};
}
Term blizzard4pFrozenCritRate(const S& s) {
  return Term{s.blizzard4pfrozenOn, 20};
}
Term cryoResonanceCritRate(const S& s) {
  return Term{s.cryo2On, 15};
}
Term manualCritRate(const S& s) {
  return Term{s.manualCRpercentOn, static_cast<double>(s.manualCRpercent)};
}
// Adds a full 100 points of crit rate while the toggle is on.
Term hutaoC6CritRate(const S& s) {
  return Term{s.hutaoc6On, 100};
}
Term catchBurstCritRate(const S& s, double r) {
  // r=1 gives 6 points, r=5 gives 12.
  return Term{s.weapon == "catch", 4.5 + 1.5 * r};
}
Term skywardHarpCritDamage(const S& s, double r) {
  return Term{s.skywardharpOn, 5 * r + 15};
}
Term manualCritDamage(const S& s) {
  return Term{s.manualCDpercentOn, static_cast<double>(s.manualCDpercent)};
}

Term bolide2pShieldStrength(const S& s) {
  return Term{s.bolide2pOn, 35};
}
Term tenacity4pShieldStrength(const S& s) {
  return Term{s.tenacity4pOn, 30};
}
Term vortexShieldStrength(const S& s, double r) {
  return Term{s.weapon == "vortex", 5 * r + 15};
}
Term zhongliShieldStrength(const S& s) {
  // Five points per resonant stack, for Zhongli with his skill on: 3 stacks give 15.
  return Term{s.currentcharacter == "zhongli" && s.zhonglieOn, 5 * count(s.zhongliresonantstack)};
}

}  // namespace drovank::engine
