#include "engine/stat_terms.h"

#include <cmath>

#include "common/ordered_table.h"
#include "state/game_tables.h"
#include "state/talents.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;

double baseAtk(const S& s) {
  return static_cast<double>(s.basicatk);
}
double baseHp(const S& s) {
  return static_cast<double>(s.lvlhp);
}
double baseDef(const S& s) {
  return static_cast<double>(s.lvldef);
}
double stacks(std::int64_t count) {
  return static_cast<double>(count);
}

}  // namespace

double engulfingEnergyRecharge(double r) {
  return 5 * r + 25;
}

double jadeCutterHpPercent(double r) {
  return 5 * r + 15;
}
double jadeCutterHp(const S& s) {
  return percentOf(baseHp(s), jadeCutterHpPercent(refinement(s)));
}
double tenacityHp(const S& s) {
  return percentOf(baseHp(s), 20);
}
double homaHpPercent(double r) {
  return 5 * r + 15;
}
double homaHp(const S& s) {
  return percentOf(baseHp(s), homaHpPercent(refinement(s)));
}

double deathmatchCrowdPercent(double r) {
  return 4 * r + 12;
}
double deathmatchCrowdDef(const S& s) {
  return percentOf(baseDef(s), deathmatchCrowdPercent(refinement(s)));
}
double redhornDefPercent(double r) {
  return 7 * r + 21;
}
double redhornDef(const S& s) {
  return percentOf(baseDef(s), redhornDefPercent(refinement(s)));
}
double huskDef(const S& s) {
  return percentOf(baseDef(s), 30);
}
double huskStackDefPercent(const S& s) {
  return 6 * stacks(s.huskstack);
}
double huskStackDef(const S& s) {
  return percentOf(baseDef(s), huskStackDefPercent(s));
}
double grimheartDefPercent(const S& s) {
  return 30 * stacks(s.eulagrimheartstack);
}
double grimheartDef(const S& s) {
  return percentOf(baseDef(s), grimheartDefPercent(s));
}
double gorouSkillDef(const S& s) {
  return lookupNum(game::gorouemap(), s.gorouelv);
}
double gorouTalentDef(const S& s) {
  return percentOf(baseDef(s), 25);
}

double prototypeCrescentPercent(double r) {
  return 9 * r + 27;
}
double prototypeCrescentAtk(const S& s) {
  return percentOf(baseAtk(s), prototypeCrescentPercent(refinement(s)));
}
double deathmatchCrowdAtk(const S& s) {
  return percentOf(baseAtk(s), deathmatchCrowdPercent(refinement(s)));
}
double deathmatchDuelPercent(double r) {
  return 6 * r + 18;
}
double deathmatchDuelAtk(const S& s) {
  return percentOf(baseAtk(s), deathmatchDuelPercent(refinement(s)));
}
double pyroResonanceAtk(const S& s) {
  return percentOf(baseAtk(s), 25);
}
double partyTenacityAtk(const S& s) {
  return percentOf(baseAtk(s), 20);
}
double partyNoblesseAtk(const S& s) {
  return percentOf(baseAtk(s), 20);
}
double gladiatorAtk(const S& s) {
  return percentOf(baseAtk(s), 18);
}
double shimenawaAtk(const S& s) {
  return percentOf(baseAtk(s), 18);
}
double noblesseAtk(const S& s) {
  return percentOf(baseAtk(s), 20);
}
double dragonSlayersAtk(const S& s) {
  return percentOf(baseAtk(s), 48);
}
double bennettBurstAtk(const S& s) {
  double ratio = lookupNum(game::bennetqmap(), s.bennetqlv);
  if (s.bennetc1On) ratio += 20;
  return static_cast<double>(s.bennetbasicatk) * ratio / 100;
}
double kujoSkillAtk(const S& s) {
  return static_cast<double>(s.kujobasicatk) * lookupNum(game::kujoemap(), s.kujoelv) / 100;
}
double manualPercentAtk(const S& s) {
  return percentOf(baseAtk(s), static_cast<double>(s.manualatkpercent));
}
double blackcliffPercent(const S& s) {
  return (3 * refinement(s) + 9) * stacks(s.blackcliffstack);
}
double blackcliffAtk(const S& s) {
  return percentOf(baseAtk(s), blackcliffPercent(s));
}
double jadeSpearPercentPerStack(double r) {
  return 2.5 + 0.7 * r;
}
double jadeSpearAtk(const S& s) {
  return percentOf(baseAtk(s), jadeSpearPercentPerStack(refinement(s)) * stacks(s.jadespearstack));
}
double thunderingPulsePercent(double r) {
  return 5 * r + 15;
}
double thunderingPulseAtk(const S& s) {
  return percentOf(baseAtk(s), thunderingPulsePercent(refinement(s)));
}
double jadeCutterAtk(const S& s) {
  return percentOf(s.allHP, 0.9 + 0.3 * refinement(s));
}
double homaAtk(const S& s) {
  return percentOf(s.allHP, 0.6 + 0.2 * refinement(s));
}
double homaLowHpAtk(const S& s) {
  return percentOf(s.allHP, 0.8 + 0.2 * refinement(s));
}
double widsithAtk(const S& s) {
  return percentOf(baseAtk(s), 15 * refinement(s) + 45);
}
double paramitaAtk(const S& s) {
  return percentOf(s.allHP,
                   game::talentValue(game::hutaotalentmap(), "paramita atk increase", s.eskilllv));
}
double engulfingAtkPercent(const S& s) {
  const double r = refinement(s);
  const double v = (s.allER - 100) * (7 * r + 21) / 100;
  const double cap = 10 * r + 70;
  return (v >= cap || std::isnan(v)) ? cap : v;
}
double engulfingAtk(const S& s) {
  // Divided first, as this passive has always been summed.
  return baseAtk(s) / 100 * engulfingAtkPercent(s);
}
double brokenPinesPercent(double r) {
  return 4 * r + 12;
}
double brokenPinesAtk(const S& s) {
  return percentOf(baseAtk(s), brokenPinesPercent(refinement(s)));
}
double brokenPinesBannerPercent(double r) {
  return 5 * r + 15;
}
double brokenPinesBannerAtk(const S& s) {
  return percentOf(baseAtk(s), brokenPinesBannerPercent(refinement(s)));
}
double paleFlameAtk(const S& s) {
  return percentOf(baseAtk(s), 9 * stacks(s.palestack));
}
double wolfPercent(double r) {
  return 5 * r + 15;
}
double wolfAtk(const S& s) {
  return percentOf(baseAtk(s), wolfPercent(refinement(s)));
}
double wolfLowHpPercent(double r) {
  return 10 * r + 30;
}
double wolfLowHpAtk(const S& s) {
  return percentOf(baseAtk(s), wolfLowHpPercent(refinement(s)));
}
double unforgedPercent(const S& s) {
  const double shield = s.unforgedshieldOn ? 2 : 1;
  return (refinement(s) + 3) * stacks(s.unforgedstack) * shield;
}
double unforgedAtk(const S& s) {
  return percentOf(baseAtk(s), unforgedPercent(s));
}
double vortexPercent(const S& s) {
  const double shield = s.vortexshieldOn ? 2 : 1;
  return (refinement(s) + 3) * stacks(s.vortexstack) * shield;
}
double vortexAtk(const S& s) {
  return percentOf(baseAtk(s), vortexPercent(s));
}
double polarStarPercent(const S& s) {
  const double r = refinement(s);
  if (s.polarstarstack == 4) return 12 * r + 36;
  return (7.5 + 2.5 * r) * stacks(s.polarstarstack);
}
double polarStarAtk(const S& s) {
  return percentOf(baseAtk(s), polarStarPercent(s));
}
double royalDescentAtk(const S& s) {
  return percentOf(s.alldef, s.royaldescentbeholdittotheevildef2atkpercent);
}

double skywardBladeCritRate(double r) {
  return r + 3;
}
double skywardSpineCritRate(double r) {
  return 2 * r + 6;
}
double catchBurstCritRate(double r) {
  return 4.5 + 1.5 * r;
}
double skywardHarpCritDamage(double r) {
  return 5 * r + 15;
}

double vortexShieldStrength(double r) {
  return 5 * r + 15;
}
double zhongliShieldStrength(const S& s) {
  return 5 * stacks(s.zhongliresonantstack);
}

}  // namespace drovank::engine
