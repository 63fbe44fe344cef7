// Stat aggregation: base values from the character's level, the weapon's curves
// and the artifact main stats, plus every conditional bonus term. Each bonus is
// a running sum taken in the order the terms are listed, so the last bits of a
// total do not depend on how the terms happen to be grouped. The terms the
// breakdown panels show one by one come from stat_terms.h.

#include <array>

#include "common/ordered_table.h"
#include "engine/em_terms.h"
#include "engine/saturate.h"
#include "engine/stages.h"
#include "engine/stat_terms.h"
#include "state/game_tables.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;

// One sub-stat kind of one artifact slot: its value and its switch.
template <class T>
struct SlotStat {
  // Member pointers into the state let one table drive a loop over all five slots for a sub-stat
  // kind, in place of five written-out copies.
  T S::*value;
  bool S::*on;
};
template <class T>
using SlotStats = std::array<SlotStat<T>, 5>;

// Pastes the kind onto stat1 to stat5 and pairs each value with its On switch; for example,
// DROVANK_SLOT_STATS(EM) yields {&S::stat1EM, &S::stat1EMOn} through {&S::stat5EM, &S::stat5EMOn}.
// The outer braces are for the std::array aggregate and its inner array.
#define DROVANK_SLOT_STATS(kind)                                                          \
  {                                                                                       \
    {                                                                                     \
      {&S::stat1##kind, &S::stat1##kind##On}, {&S::stat2##kind, &S::stat2##kind##On},     \
          {&S::stat3##kind, &S::stat3##kind##On}, {&S::stat4##kind, &S::stat4##kind##On}, \
          {&S::stat5##kind, &S::stat5##kind##On},                                         \
    }                                                                                     \
  }

// Index k of each table is slot k+1, and storeShares pairs these tables with the share arrays by
// that same index, so the entry order must match the order of kHpShare, kDefShare and kAtkShare.
constexpr SlotStats<double> kAtkPercent = DROVANK_SLOT_STATS(atkpercent);
constexpr SlotStats<double> kHpPercent = DROVANK_SLOT_STATS(hppercent);
constexpr SlotStats<double> kDefPercent = DROVANK_SLOT_STATS(defpercent);
constexpr SlotStats<double> kErPercent = DROVANK_SLOT_STATS(ERpercent);
constexpr SlotStats<double> kCrPercent = DROVANK_SLOT_STATS(CRpercent);
constexpr SlotStats<double> kCdPercent = DROVANK_SLOT_STATS(CDpercent);
// EM and the flat stats are integers in the state; counted turns them into double before they join
// a sum.
constexpr SlotStats<std::int64_t> kEm = DROVANK_SLOT_STATS(EM);
constexpr SlotStats<std::int64_t> kFlatAtk = DROVANK_SLOT_STATS(atk);
constexpr SlotStats<std::int64_t> kFlatHp = DROVANK_SLOT_STATS(hp);
constexpr SlotStats<std::int64_t> kFlatDef = DROVANK_SLOT_STATS(def);

#undef DROVANK_SLOT_STATS

// The share of each slot's percentage sub-stat, as a flat amount.
constexpr std::array<double S::*, 5> kHpShare = {&S::a1percenthp, &S::a2percenthp, &S::a3percentHP,
                                                 &S::a4percentHP, &S::a5percentHP};
constexpr std::array<double S::*, 5> kDefShare = {
    &S::a1percentdef, &S::a2percentdef, &S::a3percentdef, &S::a4percentdef, &S::a5percentdef};
constexpr std::array<double S::*, 5> kAtkShare = {
    &S::a1percentatk, &S::a2percentatk, &S::a3percentatk, &S::a4percentatk, &S::a5percentatk};

// A switched-off sub-stat adds nothing whatever its value.
template <class T>
double counted(const S& s, const SlotStat<T>& stat) {
  return s.*(stat.on) ? static_cast<double>(s.*(stat.value)) : 0.0;
}

// A current-weapon curve at the weapon level; an empty curve or a level that is
// not one of its keys counts as 0.
double curveAt(const LevelMap* curve, std::int64_t weaponLevel) {
  return curve ? lookupNum(*curve, weaponLevel) : 0.0;
}
// Integer counterpart of curveAt, used for the weapon's base ATK and EM curves; a null curve gives
// 0.
std::int64_t curveIntAt(const LevelMap* curve, std::int64_t weaponLevel) {
  return curve ? lookupInt(*curve, weaponLevel) : 0;
}

// Each slot's percentage sub-stat as a flat share of a base value, stored in the
// slot's own field (0 while the sub-stat is switched off).
void storeShares(S& s, const SlotStats<double>& stats, const std::array<double S::*, 5>& shares,
                 double base) {
  // Every one of the five share fields is rewritten on each call, so a share from an earlier pass
  // drops to 0 as soon as its sub-stat is switched off.
  for (std::size_t k = 0; k < 5; ++k) {
    s.*(shares[k]) = s.*(stats[k].on) ? percentOf(base, s.*(stats[k].value)) : 0.0;
  }
}

// Energy Recharge stays in percent points throughout: character base plus weapon curve, sands main
// stat and sub-stats, with no percentOf conversion. allER is read later by emblemBonus and
// enlightenedOneBonus.
void aggregateEnergyRecharge(S& s, double r) {
  s.baseER = lookupNum(game::baseERmap(), s.currentcharacter, s.level, 100.0);
  s.weaponERpercent = curveAt(s.weaponERpercentmap, s.weaponlv);
  // The sands value is looked up on every pass, but a3percentERMain takes it only when sands
  // category 5 is chosen, and is 0 otherwise.
  s.a3ERpercentMain = lookupNum(game::a3ERpercentmap(), s.sstar, s.slv);
  s.a3percentERMain = s.artifact3mainstatcat == 5 ? s.a3ERpercentMain : 0.0;

  double bonus = 0.0;
  bonus += s.weaponERpercent;
  bonus += s.a3percentERMain;
  for (const auto& stat : kErPercent) bonus += counted(s, stat);
  addTerm(bonus, severedFateEnergyRecharge(s));
  addTerm(bonus, engulfingEnergyRecharge(s, r));
  s.bonusER = bonus;
  s.allER = s.baseER + s.bonusER;
}

// Percentage sources become flat HP through percentOf against the level base before they are
// added, so bonusHP is a flat amount and allHP is simply base plus bonus.
void aggregateHp(S& s, double r) {
  s.lvlhp = lookupInt(game::lvlhpmap(), s.currentcharacter, s.level);
  const double base = static_cast<double>(s.lvlhp);
  s.weaponHPpercent = curveAt(s.weaponHPpercentmap, s.weaponlv);
  s.weaponHPpercentstat = percentOf(base, s.weaponHPpercent);
  storeShares(s, kHpPercent, kHpShare, base);
  // The flower's flat HP main stat has no category check and is added on every pass.
  s.a1hp = lookupInt(game::a1hpmap(), s.fstar, s.flv);
  s.a3HPpercentMain = lookupNum(game::a3HPpercentmap(), s.sstar, s.slv);
  s.a4HPpercentMain = lookupNum(game::a4HPpercentmap(), s.gstar, s.glv);
  s.a5HPpercentMain = lookupNum(game::a5HPpercentmap(), s.cstar, s.clv);
  // Category 1 selects HP% on sands, goblet and circlet alike; any other category leaves that
  // slot's flat share at 0 while the raw main value stays stored.
  s.a3percentHPMain = s.artifact3mainstatcat == 1 ? percentOf(base, s.a3HPpercentMain) : 0.0;
  s.a4percentHPMain = s.artifact4mainstatcat == 1 ? percentOf(base, s.a4HPpercentMain) : 0.0;
  s.a5percentHPMain = s.artifact5mainstatcat == 1 ? percentOf(base, s.a5HPpercentMain) : 0.0;

  double bonus = 0.0;
  bonus += s.weaponHPpercentstat;
  bonus += static_cast<double>(s.a1hp);
  bonus += s.a3percentHPMain;
  bonus += s.a4percentHPMain;
  bonus += s.a5percentHPMain;
  // These share fields were just filled by storeShares, so switched-off sub-stats add 0 here.
  for (auto share : kHpShare) bonus += s.*share;
  // Flat HP sub-stats count on all five slots, unlike flat ATK below.
  for (const auto& stat : kFlatHp) bonus += counted(s, stat);
  addTerm(bonus, jadeCutterHp(s, r));
  addTerm(bonus, tenacityHp(s));
  addTerm(bonus, homaHp(s, r));
  s.bonusHP = bonus;
  s.allHP = base + s.bonusHP;
}

// DEF has the same shape as HP but no flat main stat; category 3 selects DEF% on sands, goblet and
// circlet.
void aggregateDef(S& s, double r) {
  s.lvldef = lookupInt(game::lvldefmap(), s.currentcharacter, s.level);
  const double base = static_cast<double>(s.lvldef);
  s.weapondefpercent = curveAt(s.weapondefpercentmap, s.weaponlv);
  s.weapondefpercentstat = percentOf(base, s.weapondefpercent);
  storeShares(s, kDefPercent, kDefShare, base);
  s.a3defpercentMain = lookupNum(game::a3defpercentmap(), s.sstar, s.slv);
  s.a4defpercentMain = lookupNum(game::a4defpercentmap(), s.gstar, s.glv);
  s.a5defpercentMain = lookupNum(game::a5defpercentmap(), s.cstar, s.clv);
  s.a3percentdefMain = s.artifact3mainstatcat == 3 ? percentOf(base, s.a3defpercentMain) : 0.0;
  s.a4percentdefMain = s.artifact4mainstatcat == 3 ? percentOf(base, s.a4defpercentMain) : 0.0;
  s.a5percentdefMain = s.artifact5mainstatcat == 3 ? percentOf(base, s.a5defpercentMain) : 0.0;

  double bonus = 0.0;
  bonus += s.weapondefpercentstat;
  bonus += s.a3percentdefMain;
  bonus += s.a4percentdefMain;
  bonus += s.a5percentdefMain;
  for (auto share : kDefShare) bonus += s.*share;
  for (const auto& stat : kFlatDef) bonus += counted(s, stat);
  addTerm(bonus, deathmatchCrowdDef(s, r));
  addTerm(bonus, redhornDef(s, r));
  addTerm(bonus, husk2pDef(s));
  addTerm(bonus, husk4pDef(s));
  addTerm(bonus, grimheartDef(s));
  addTerm(bonus, gorouSkillDef(s));
  addTerm(bonus, gorouTalentDef(s));
  s.bonusdef = bonus;
  s.alldef = base + s.bonusdef;
}

// Unlike HP and DEF, the ATK percent base is basicatk: level ATK plus the weapon's base ATK, plus
// the manual basic ATK when it is switched on.
void aggregateAtk(S& s, double r) {
  s.levelatk = lookupInt(game::levelatkmap(), s.currentcharacter, s.level);
  s.weaponatk = curveIntAt(s.weaponatkmap, s.weaponlv);
  double basic = static_cast<double>(s.levelatk) + static_cast<double>(s.weaponatk);
  // The manual basic ATK enters the base, so it scales every ATK% share below, whereas
  // manualFlatAtk is only added to the bonus.
  if (s.manualbasicatkOn) basic += static_cast<double>(s.manualbasicatk);
  s.basicatk = saturatingInt(basic);

  // The base is read back from the stored integer basicatk, so the shares use the value after
  // saturatingInt and not the raw double sum.
  const double base = static_cast<double>(s.basicatk);
  // Must run after basicatk is set; called earlier, it would compute the shares from the previous
  // pass's base.
  storeShares(s, kAtkPercent, kAtkShare, base);
  s.weaponatkpercent = curveAt(s.weaponatkpercentmap, s.weaponlv);
  s.weaponatkpercentstat = percentOf(base, s.weaponatkpercent);
  // The plume main stat is flat ATK and is added with no category check.
  s.a2atk = lookupInt(game::a2atkmap(), s.pstar, s.plv);
  s.a3atkpercentMain = lookupNum(game::a3atkpercentmap(), s.sstar, s.slv);
  s.a4atkpercentMain = lookupNum(game::a4atkpercentmap(), s.gstar, s.glv);
  s.a5atkpercentMain = lookupNum(game::a5atkpercentmap(), s.cstar, s.clv);
  // Category 2 selects ATK% on sands, goblet and circlet.
  s.a3percentatkMain = s.artifact3mainstatcat == 2 ? percentOf(base, s.a3atkpercentMain) : 0.0;
  s.a4percentatkMain = s.artifact4mainstatcat == 2 ? percentOf(base, s.a4atkpercentMain) : 0.0;
  s.a5percentatkMain = s.artifact5mainstatcat == 2 ? percentOf(base, s.a5atkpercentMain) : 0.0;

  double bonus = 0.0;
  bonus += s.weaponatkpercentstat;
  bonus += static_cast<double>(s.a2atk);
  bonus += s.a3percentatkMain;
  bonus += s.a4percentatkMain;
  bonus += s.a5percentatkMain;
  for (auto share : kAtkShare) bonus += s.*share;
  // The plume's flat ATK sub-stat is not counted: only slots 1, 3, 4 and 5.
  for (std::size_t k : {0u, 2u, 3u, 4u}) bonus += counted(s, kFlatAtk[k]);
  addTerm(bonus, prototypeCrescentAtk(s, r));
  addTerm(bonus, deathmatchCrowdAtk(s, r));
  addTerm(bonus, deathmatchDuelAtk(s, r));
  addTerm(bonus, pyroResonanceAtk(s));
  addTerm(bonus, partyTenacityAtk(s));
  addTerm(bonus, partyNoblesseAtk(s));
  addTerm(bonus, gladiator2pAtk(s));
  addTerm(bonus, shimenawa2pAtk(s));
  addTerm(bonus, noblesse4pAtk(s));
  addTerm(bonus, dragonSlayersAtk(s));
  addTerm(bonus, bennettBurstAtk(s));
  addTerm(bonus, kujoSkillAtk(s));
  addTerm(bonus, manualFlatAtk(s));
  addTerm(bonus, manualPercentAtk(s));
  addTerm(bonus, blackcliffAtk(s, r));
  addTerm(bonus, jadeSpearAtk(s, r));
  addTerm(bonus, thunderingPulseAtk(s, r));
  addTerm(bonus, jadeCutterAtk(s, r));
  addTerm(bonus, homaAtk(s, r));
  addTerm(bonus, homaLowHpAtk(s, r));
  addTerm(bonus, widsithAtk(s, r));
  addTerm(bonus, paramitaAtk(s));
  addTerm(bonus, engulfingAtk(s, r));
  addTerm(bonus, brokenPinesAtk(s, r));
  addTerm(bonus, brokenPinesBannerAtk(s, r));
  addTerm(bonus, paleFlameAtk(s));
  addTerm(bonus, wolfAtk(s, r));
  addTerm(bonus, wolfLowHpAtk(s, r));
  addTerm(bonus, unforgedAtk(s, r));
  addTerm(bonus, vortexAtk(s, r));
  addTerm(bonus, polarStarAtk(s, r));
  addTerm(bonus, royalDescentAtk(s));
  s.bonusatk = bonus;
  s.allatk = base + s.bonusatk;
}

// EM has no character-level base: lvlEM is copied from the weapon's EM curve. Main stats count
// only where category 4 is chosen on sands, goblet or circlet.
void aggregateEm(S& s, double r) {
  s.weaponEM = curveIntAt(s.weaponEMmap, s.weaponlv);
  s.lvlEM = s.weaponEM;
  s.a3EMmain = lookupInt(game::a3EMmap(), s.sstar, s.slv);
  s.a4EMmain = lookupInt(game::a4EMmap(), s.gstar, s.glv);
  s.a5EMmain = lookupInt(game::a5EMmap(), s.cstar, s.clv);
  s.a3EM = s.artifact3mainstatcat == 4 ? s.a3EMmain : 0;
  s.a4EM = s.artifact4mainstatcat == 4 ? s.a4EMmain : 0;
  s.a5EM = s.artifact5mainstatcat == 4 ? s.a5EMmain : 0;

  double bonus = 0.0;
  bonus += static_cast<double>(s.a3EM);
  bonus += static_cast<double>(s.a4EM);
  bonus += static_cast<double>(s.a5EM);
  for (const auto& stat : kEm) bonus += counted(s, stat);
  addTerm(bonus, troupe2pEmBonus(s));
  addTerm(bonus, widsithEmBonus(s, r));
  addTerm(bonus, manualEmBonus(s));
  // The sum is carried in double, and each of bonusEM and allEM passes through saturatingInt once,
  // at the end.
  s.bonusEM = saturatingInt(bonus);
  s.allEM = saturatingInt(static_cast<double>(s.lvlEM) + static_cast<double>(s.bonusEM));
}

void aggregateCritRate(S& s, double r) {
  s.baseCR = lookupNum(game::baseCRmap(), s.currentcharacter, s.level, 5.0);
  s.weaponCR = curveAt(s.weaponCRmap, s.weaponlv);
  s.a5CRmain = lookupNum(game::a5CRmap(), s.cstar, s.clv);
  // Circlet category 5 means Crit Rate here, while code 5 on the sands means Energy Recharge, so
  // the codes are read per slot.
  s.a5CR = s.artifact5mainstatcat == 5 ? s.a5CRmain : 0.0;

  double bonus = 0.0;
  bonus += s.weaponCR;
  bonus += s.a5CR;
  for (const auto& stat : kCrPercent) bonus += counted(s, stat);
  addTerm(bonus, ganyuTalentCritRate(s));
  addTerm(bonus, skywardBladeCritRate(s, r));
  addTerm(bonus, skywardSpineCritRate(s, r));
  addTerm(bonus, blizzard4pCritRate(s));
  addTerm(bonus, blizzard4pFrozenCritRate(s));
  addTerm(bonus, cryoResonanceCritRate(s));
  addTerm(bonus, manualCritRate(s));
  addTerm(bonus, hutaoC6CritRate(s));
  s.bonusCR = bonus;
  // No cap here: only the expectation of a damage row caps the rate.
  s.allCR = s.baseCR + s.bonusCR;
  // burstCR takes only the Catch term's amount and is kept out of allCR.
  s.burstCR = amountOrZero(catchBurstCritRate(s, r));
}

void aggregateCritDamage(S& s, double r) {
  s.baseCD = lookupNum(game::baseCDmap(), s.currentcharacter, s.level, 50.0);
  s.weaponCD = curveAt(s.weaponCDmap, s.weaponlv);
  s.a5CDmain = lookupNum(game::a5CDmap(), s.cstar, s.clv);
  // Circlet category 6 selects Crit DMG.
  s.a5CD = s.artifact5mainstatcat == 6 ? s.a5CDmain : 0.0;

  double bonus = 0.0;
  bonus += s.weaponCD;
  bonus += s.a5CD;
  for (const auto& stat : kCdPercent) bonus += counted(s, stat);
  addTerm(bonus, skywardHarpCritDamage(s, r));
  addTerm(bonus, manualCritDamage(s));
  s.bonusCD = bonus;
  s.allCD = s.baseCD + s.bonusCD;
}

// Shield strength has no base and no gear main stat; it is four conditional terms added from 0.
void aggregateShieldStrength(S& s, double r) {
  double bonus = 0.0;
  addTerm(bonus, bolide2pShieldStrength(s));
  addTerm(bonus, tenacity4pShieldStrength(s));
  addTerm(bonus, vortexShieldStrength(s, r));
  addTerm(bonus, zhongliShieldStrength(s));
  s.bonusshieldstrength = bonus;
}

}  // namespace

// Entry point for the stat aggregation. The refinement is converted once and shared by all eight
// steps, and each step writes only its own group of fields.
void aggregateStats(MyHomePageState& s) {
  // Refinement formulas are evaluated in double so an imported refinement
  // cannot overflow.
  const double r = static_cast<double>(s.weaponref);
  aggregateEnergyRecharge(s, r);
  aggregateHp(s, r);
  aggregateDef(s, r);
  aggregateAtk(s, r);
  aggregateEm(s, r);
  aggregateCritRate(s, r);
  aggregateCritDamage(s, r);
  aggregateShieldStrength(s, r);
}

}  // namespace drovank::engine
