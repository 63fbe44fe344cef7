#pragma once

// The bonus terms of ATK, HP, DEF, Energy Recharge, CRIT Rate, CRIT DMG and shield strength that
// the aggregation adds up and the breakdown panels show one by one. Each term is computed here
// once, so a legend entry and the total it explains can never drift apart, down to the last bit.
//
// An amount function gives the term's amount from the state without looking at the term's
// condition: the caller decides whether it counts. A percent function gives the percentage a
// legend title prints. Refinement r is the weapon's refinement as a double, so an imported
// refinement cannot overflow.

#include "state/state.h"

namespace drovank::engine {

inline double refinement(const MyHomePageState& s) {
  return static_cast<double>(s.weaponref);
}

// p % of a base value, in the order base × p / 100.
inline double percentOf(double base, double p) {
  return base * p / 100;
}

// Energy Recharge, in percent points.
inline constexpr double kSeveredFateEnergyRecharge = 20;
double engulfingEnergyRecharge(double r);

// HP shares of base HP.
double jadeCutterHpPercent(double r);
double jadeCutterHp(const MyHomePageState& s);
double tenacityHp(const MyHomePageState& s);
double homaHpPercent(double r);
double homaHp(const MyHomePageState& s);

// DEF shares of base DEF, and Gorou's flat DEF.
double deathmatchCrowdPercent(double r);  // of base ATK and of base DEF alike
double deathmatchCrowdDef(const MyHomePageState& s);
double redhornDefPercent(double r);
double redhornDef(const MyHomePageState& s);
double huskDef(const MyHomePageState& s);
double huskStackDefPercent(const MyHomePageState& s);
double huskStackDef(const MyHomePageState& s);
double grimheartDefPercent(const MyHomePageState& s);
double grimheartDef(const MyHomePageState& s);
double gorouSkillDef(const MyHomePageState& s);
double gorouTalentDef(const MyHomePageState& s);

// ATK: shares of base ATK unless noted.
double prototypeCrescentPercent(double r);
double prototypeCrescentAtk(const MyHomePageState& s);
double deathmatchCrowdAtk(const MyHomePageState& s);
double deathmatchDuelPercent(double r);
double deathmatchDuelAtk(const MyHomePageState& s);
double pyroResonanceAtk(const MyHomePageState& s);
double partyTenacityAtk(const MyHomePageState& s);
double partyNoblesseAtk(const MyHomePageState& s);
double gladiatorAtk(const MyHomePageState& s);
double shimenawaAtk(const MyHomePageState& s);
double noblesseAtk(const MyHomePageState& s);
double dragonSlayersAtk(const MyHomePageState& s);
double bennettBurstAtk(const MyHomePageState& s);  // of Bennett's own base ATK
double kujoSkillAtk(const MyHomePageState& s);     // of Kujo's own base ATK
double manualPercentAtk(const MyHomePageState& s);
double blackcliffPercent(const MyHomePageState& s);  // all stacks
double blackcliffAtk(const MyHomePageState& s);
double jadeSpearPercentPerStack(double r);
double jadeSpearAtk(const MyHomePageState& s);
double thunderingPulsePercent(double r);
double thunderingPulseAtk(const MyHomePageState& s);
double jadeCutterAtk(const MyHomePageState& s);  // of total HP
double homaAtk(const MyHomePageState& s);        // of total HP
double homaLowHpAtk(const MyHomePageState& s);   // of total HP
double widsithAtk(const MyHomePageState& s);
double paramitaAtk(const MyHomePageState& s);  // of total HP, without upper limit
// The Energy Recharge above 100 turned into an ATK percentage, capped at 10r+70; a share that is
// not a number takes the cap.
double engulfingAtkPercent(const MyHomePageState& s);
double engulfingAtk(const MyHomePageState& s);
double brokenPinesPercent(double r);
double brokenPinesAtk(const MyHomePageState& s);
double brokenPinesBannerPercent(double r);
double brokenPinesBannerAtk(const MyHomePageState& s);
double paleFlameAtk(const MyHomePageState& s);
double wolfPercent(double r);
double wolfAtk(const MyHomePageState& s);
double wolfLowHpPercent(double r);
double wolfLowHpAtk(const MyHomePageState& s);
double unforgedPercent(const MyHomePageState& s);  // The Unforged and Memory of Dust
double unforgedAtk(const MyHomePageState& s);
double vortexPercent(const MyHomePageState& s);
double vortexAtk(const MyHomePageState& s);
double polarStarPercent(const MyHomePageState& s);
double polarStarAtk(const MyHomePageState& s);
double royalDescentAtk(const MyHomePageState& s);  // of total DEF

// CRIT Rate and CRIT DMG, in percent points.
inline constexpr double kGanyuTalentCritRate = 20;
inline constexpr double kBlizzardCritRate = 20;
inline constexpr double kBlizzardFrozenCritRate = 20;
inline constexpr double kCryoResonanceCritRate = 15;
inline constexpr double kHutaoC6CritRate = 100;
double skywardBladeCritRate(double r);
double skywardSpineCritRate(double r);
double catchBurstCritRate(double r);  // burst rows only
double skywardHarpCritDamage(double r);

// Shield strength, in percent points.
inline constexpr double kBolideShieldStrength = 35;
inline constexpr double kTenacityShieldStrength = 30;
double vortexShieldStrength(double r);
double zhongliShieldStrength(const MyHomePageState& s);

}  // namespace drovank::engine
