#pragma once

// The bonus terms of Energy Recharge, HP, DEF, ATK, CRIT Rate, CRIT DMG and shield strength that
// are not stored fields of their own. The aggregation adds them in its fixed order; the basic and
// crit panels show them one by one, so an entry and the total it explains agree to the last bit.
// A percent function gives the percentage a legend title prints. r is the weapon's refinement as
// a double.

#include "engine/term.h"
#include "state/state.h"

namespace drovank::engine {

// p % of a base value, in the order base × p / 100.
inline double percentOf(double base, double p) {
  return base * p / 100;
}

// Energy Recharge, in percent points.
Term severedFateEnergyRecharge(const MyHomePageState& s);
Term engulfingEnergyRecharge(const MyHomePageState& s, double r);

// HP: shares of base HP.
double jadeCutterHpPercent(double r);
Term jadeCutterHp(const MyHomePageState& s, double r);
Term tenacityHp(const MyHomePageState& s);
double homaHpPercent(double r);
Term homaHp(const MyHomePageState& s, double r);

// DEF: shares of base DEF, and Gorou's flat DEF.
double deathmatchCrowdPercent(double r);  // of base ATK and of base DEF alike
Term deathmatchCrowdDef(const MyHomePageState& s, double r);
double redhornDefPercent(double r);
Term redhornDef(const MyHomePageState& s, double r);
Term husk2pDef(const MyHomePageState& s);
double husk4pDefPercent(const MyHomePageState& s);
Term husk4pDef(const MyHomePageState& s);
double grimheartDefPercent(const MyHomePageState& s);
Term grimheartDef(const MyHomePageState& s);
Term gorouSkillDef(const MyHomePageState& s);
Term gorouTalentDef(const MyHomePageState& s);

// ATK: shares of base ATK unless noted.
double prototypeCrescentPercent(double r);
Term prototypeCrescentAtk(const MyHomePageState& s, double r);
Term deathmatchCrowdAtk(const MyHomePageState& s, double r);
double deathmatchDuelPercent(double r);
Term deathmatchDuelAtk(const MyHomePageState& s, double r);
Term pyroResonanceAtk(const MyHomePageState& s);
Term partyTenacityAtk(const MyHomePageState& s);
Term partyNoblesseAtk(const MyHomePageState& s);
Term gladiator2pAtk(const MyHomePageState& s);
Term shimenawa2pAtk(const MyHomePageState& s);
Term noblesse4pAtk(const MyHomePageState& s);
Term dragonSlayersAtk(const MyHomePageState& s);
Term bennettBurstAtk(const MyHomePageState& s);  // of Bennett's own base ATK
Term kujoSkillAtk(const MyHomePageState& s);     // of Kujo's own base ATK
Term manualFlatAtk(const MyHomePageState& s);
Term manualPercentAtk(const MyHomePageState& s);
double blackcliffPercent(const MyHomePageState& s, double r);  // all stacks
Term blackcliffAtk(const MyHomePageState& s, double r);
double jadeSpearPercentPerStack(double r);
Term jadeSpearAtk(const MyHomePageState& s, double r);
double thunderingPulsePercent(double r);
Term thunderingPulseAtk(const MyHomePageState& s, double r);
Term jadeCutterAtk(const MyHomePageState& s, double r);  // of total HP
Term homaAtk(const MyHomePageState& s, double r);        // of total HP
Term homaLowHpAtk(const MyHomePageState& s, double r);   // of total HP
Term widsithAtk(const MyHomePageState& s, double r);     // the first song
Term paramitaAtk(const MyHomePageState& s);              // of total HP, without upper limit
// The Energy Recharge above 100 as an ATK percentage, capped at 10r+70; a share that is not a
// number takes the cap.
double engulfingAtkPercent(const MyHomePageState& s, double r);
Term engulfingAtk(const MyHomePageState& s, double r);
double brokenPinesPercent(double r);
Term brokenPinesAtk(const MyHomePageState& s, double r);
double brokenPinesBannerPercent(double r);
Term brokenPinesBannerAtk(const MyHomePageState& s, double r);
Term paleFlameAtk(const MyHomePageState& s);
double wolfPercent(double r);
Term wolfAtk(const MyHomePageState& s, double r);
double wolfLowHpPercent(double r);
Term wolfLowHpAtk(const MyHomePageState& s, double r);
double unforgedPercent(const MyHomePageState& s, double r);  // The Unforged and Memory of Dust
Term unforgedAtk(const MyHomePageState& s, double r);
double vortexPercent(const MyHomePageState& s, double r);
Term vortexAtk(const MyHomePageState& s, double r);
double polarStarPercent(const MyHomePageState& s, double r);
Term polarStarAtk(const MyHomePageState& s, double r);
Term royalDescentAtk(const MyHomePageState& s);  // of total DEF

// CRIT Rate and CRIT DMG, in percent points.
Term ganyuTalentCritRate(const MyHomePageState& s);
Term skywardBladeCritRate(const MyHomePageState& s, double r);
Term skywardSpineCritRate(const MyHomePageState& s, double r);
Term blizzard4pCritRate(const MyHomePageState& s);
Term blizzard4pFrozenCritRate(const MyHomePageState& s);
Term cryoResonanceCritRate(const MyHomePageState& s);
Term manualCritRate(const MyHomePageState& s);
Term hutaoC6CritRate(const MyHomePageState& s);               // for every character
Term catchBurstCritRate(const MyHomePageState& s, double r);  // burst rows only
Term skywardHarpCritDamage(const MyHomePageState& s, double r);
Term manualCritDamage(const MyHomePageState& s);

// Shield strength, in percent points.
Term bolide2pShieldStrength(const MyHomePageState& s);
Term tenacity4pShieldStrength(const MyHomePageState& s);
Term vortexShieldStrength(const MyHomePageState& s, double r);
Term zhongliShieldStrength(const MyHomePageState& s);

}  // namespace drovank::engine
