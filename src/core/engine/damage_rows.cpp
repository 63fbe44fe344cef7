/*
 * Turns the state's talent multipliers, stats and enemy terms into stored damage triples. The rows
 * helpers fill a RowSpec, atkRow adds total ATK and the defence terms from defenceOf, and
 * damageRow forms the triple. DROVANK_STORE or storeOwnAttacks then writes it into the row's c, nc
 * and exp fields. computeComboTotals reads the hit fields that computeGenericRows stores, so it
 * must run after it.
 */
#include "engine/damage_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/row_support.h"
#include "state/game_tables.h"

namespace drovank::engine {

namespace rows {

DefenceTerms defenceOf(const MyHomePageState& s, double scale) {
  // The formula holds for any levels and reduction that leave the level term L + 100 and the
  // denominator positive: an imported enemy level of 133 or a reduction of 150 % at a low enemy
  // level counts as stored. Where either is not positive the row would deal no damage or turn
  // negative, so the terms are read at the nearest ends the controls reach instead: character
  // levels from 1, enemy levels 1 to 100, a DEF reduction of at most 130 % (100 and Ayaka's 30).
  // Over those the denominator stays above 40, so every row keeps its damage and the analysis
  // its quotients. The fields keep what was stored.
  const DefenceTerms stored{s.level, s.enemylv, s.enemydefdebuff, scale};
  if (static_cast<double>(stored.level) + 100.0 > 0.0 && defenceDenominator(stored) > 0.0) {
    return stored;
  }
  // Each field is brought into range on its own, and one already in range is kept. Example: level
  // 1, enemy level 133 and reduction 150 give (1 - 1.5) * 233 + 101 = -15.5, so the stored terms
  // are dropped. Clamping to enemy level 100 and reduction 130 gives (1 - 1.3) * 200 + 101 = 41.
  constexpr std::int64_t kLowestLevel = 1;
  constexpr std::int64_t kHighestEnemyLevel = 100;
  constexpr std::int64_t kMostDefReduction = 130;
  return DefenceTerms{std::max(s.level, kLowestLevel),
                      std::clamp(s.enemylv, kLowestLevel, kHighestEnemyLevel),
                      std::min(s.enemydefdebuff, kMostDefReduction), scale};
}

DamageTriple atkRow(const MyHomePageState& s, const RowSpec& row) {
  // The RowSpec's defScale becomes the DEF scale. The additions and bonuses spans only view the
  // caller's arrays, so those arrays must outlive this call.
  return damageRow(DamageRowInputs{
      .atk = s.allatk,
      .multiplier = row.multiplier,
      .multiplierScale = row.multiplierScale,
      .additions = row.additions,
      .bonuses = row.bonuses,
      .resistance = row.resistance,
      .critRate = row.critRate,
      .critDamage = row.critDamage,
      .defence = defenceOf(s, row.defScale),
  });
}

double redhornAddition(const MyHomePageState& s) {
  if (s.weapon != "redhorn") return 0.0;
  // Refinement r adds 10r + 30 percent of total DEF. Example: DEF 2000 at refinement 1 adds 2000 *
  // 40 / 100 = 800.
  return s.alldef * (10.0 * static_cast<double>(s.weaponref) + 30.0) / 100.0;
}

double zhongliHpAddition(const MyHomePageState& s, double percent) {
  // percent is of total HP. The generic rows pass 1.39, so 40000 HP adds 556.
  if (s.currentcharacter != "zhongli") return 0.0;
  return s.allHP * percent / 100.0;
}

// A level or party size the tables lack (an imported build) counts as 0.
double yunjinAddition(const MyHomePageState& s) {
  if (!s.yunjinqOn) return 0.0;
  // The share is the skill-level percent plus the party-size percent, applied to Yun Jin's own
  // DEF.
  const double share = lookupNum(game::yunjinqmap(), s.yunjinqlv) +
                       lookupNum(game::yunjinpartymap(), s.yunjinpartynum);
  return static_cast<double>(s.yunjindef) * share / 100.0;
}

double shenheSkillAddition(const MyHomePageState& s) {
  // Press and hold on together still add the bonus only once.
  if (!s.shenheepressOn && !s.shenheeholdOn) return 0.0;
  return static_cast<double>(s.shenheatk) * lookupNum(game::shenheemap(), s.shenheelv) / 100.0;
}

DamageTriple weightedSum(std::span<const DamageTriple> parts, std::span<const double> weights) {
  DamageTriple sum;
  // Pairs stop at the shorter span, and empty spans give an all-zero triple.
  for (std::size_t i = 0; i < parts.size() && i < weights.size(); ++i) {
    sum.nc = sum.nc + weights[i] * parts[i].nc;
    sum.exp = sum.exp + weights[i] * parts[i].exp;
    sum.c = sum.c + weights[i] * parts[i].c;
  }
  return sum;
}

void storeOwnAttacks(MyHomePageState& s, const OwnAttackRows& rows, double elementBonus,
                     double resistance, std::span<const double> hitAdditions) {
  // Indexed like rows.hits, so at most six hits are stored. Hit i always uses hit(i+1)'s
  // multiplier.
  static constexpr std::array<double MyHomePageState::*, 6> kHitMultipliers = {
      &MyHomePageState::hit1dmgpercent, &MyHomePageState::hit2dmgpercent,
      &MyHomePageState::hit3dmgpercent, &MyHomePageState::hit4dmgpercent,
      &MyHomePageState::hit5dmgpercent, &MyHomePageState::hit6dmgpercent};
  const double all = s.bonusDMGpercent;
  const std::array normal{elementBonus, s.bonusNormalATKDMGpercent, all};
  const std::array charged{elementBonus, s.bonusChargedATKDMGpercent, all};
  const std::array plunge{elementBonus, s.bonusPlungeATKDMGpercent, all};
  const double cr = s.allCR;
  const double cd = s.allCD;
  const auto put = [&s](const StoredRow& row, const DamageTriple& t) {
    store(s.*row.c, s.*row.nc, s.*row.exp, t);
  };

  for (std::size_t i = 0; i < rows.hits.size() && i < kHitMultipliers.size(); ++i) {
    // The braces fill multiplier, additions, bonuses, resistance, crit rate and crit damage.
    // defScale stays 1 and multiplierScale stays 100.
    put(rows.hits[i], atkRow(s, {s.*kHitMultipliers[i], hitAdditions, normal, resistance, cr, cd}));
  }
  // Without a charged row, the charged fields are left as they were.
  if (rows.charged) {
    put(*rows.charged, atkRow(s, {s.chargedattackdmgpercent, {}, charged, resistance, cr, cd}));
  }
  // Plunges take no flat additions here.
  const auto plungeRow = [&](double m) { return atkRow(s, {m, {}, plunge, resistance, cr, cd}); };
  put(rows.plunge, plungeRow(s.plungedmgpercent));
  put(rows.lowPlunge, plungeRow(s.lplungedmgpercent));
  put(rows.highPlunge, plungeRow(s.hplungedmgpercent));
}

}  // namespace rows

using rows::atkRow;

namespace {

bool hasSixthHit(std::string_view character) {
  return character == "ganyu" || character == "hutao" || character == "xiao" ||
         character == "zhongli";
}

}  // namespace

// Every generic row uses the physical damage bonus and the physical resistance multiplier.
void computeGenericRows(MyHomePageState& s) {
  const double redhorn = rows::redhornAddition(s);
  const double zhongliHp = rows::zhongliHpAddition(s, 1.39);
  const double yunjin = rows::yunjinAddition(s);

  // Normal hits take all three additions, charged attacks all but Yun Jin's, and plunges only
  // Zhongli's HP share. The aimed shot at 284 takes none.
  const std::array hitAdds{redhorn, zhongliHp, yunjin};
  const std::array chargedAdds{redhorn, zhongliHp};
  const std::array plungeAdds{zhongliHp};
  const std::array normal{s.bonusPhysicalDMGpercent, s.bonusNormalATKDMGpercent, s.bonusDMGpercent};
  const std::array charged{s.bonusPhysicalDMGpercent, s.bonusChargedATKDMGpercent,
                           s.bonusDMGpercent};
  // Here the plunge bonus comes after the all-damage bonus. The other arrays put the attack-kind
  // bonus second.
  const std::array plunge{s.bonusPhysicalDMGpercent, s.bonusDMGpercent, s.bonusPlungeATKDMGpercent};
  const double res = s.enemyPhysicalres;
  const double cr = s.allCR;
  const double cd = s.allCD;

  auto hit = [&](double m) { return atkRow(s, {m, hitAdds, normal, res, cr, cd}); };
  DROVANK_STORE(s, hit1dmg, hit(s.hit1dmgpercent));
  DROVANK_STORE(s, hit2dmg, hit(s.hit2dmgpercent));
  DROVANK_STORE(s, hit3dmg, hit(s.hit3dmgpercent));
  DROVANK_STORE(s, hit4dmg, hit(s.hit4dmgpercent));
  DROVANK_STORE(s, hit5dmg, hit(s.hit5dmgpercent));
  // Other characters keep the hit-6 zeros the talent step wrote.
  if (hasSixthHit(s.currentcharacter)) DROVANK_STORE(s, hit6dmg, hit(s.hit6dmgpercent));

  auto chargedRow = [&](double m) { return atkRow(s, {m, chargedAdds, charged, res, cr, cd}); };
  DROVANK_STORE(s, chargedatkdmg, chargedRow(s.chargedattackdmgpercent));
  DROVANK_STORE(s, chargedattackspinningdmg, chargedRow(s.chargedattackspinningdmgpercent));
  DROVANK_STORE(s, chargedattackfinaldmg, chargedRow(s.chargedattackfinaldmgpercent));
  DROVANK_STORE(s, aimdmg, atkRow(s, {s.aimdmgpercent, {}, charged, res, cr, cd}));

  auto plungeRow = [&](double m) { return atkRow(s, {m, plungeAdds, plunge, res, cr, cd}); };
  DROVANK_STORE(s, plungedmg, plungeRow(s.plungedmgpercent));
  DROVANK_STORE(s, lplungedmg, plungeRow(s.lplungedmgpercent));
  DROVANK_STORE(s, hplungedmg, plungeRow(s.hplungedmgpercent));
}

void computeComboTotals(MyHomePageState& s) {
  const std::array hits{DROVANK_TRIPLE_OF(s, hit1dmg), DROVANK_TRIPLE_OF(s, hit2dmg),
                        DROVANK_TRIPLE_OF(s, hit3dmg), DROVANK_TRIPLE_OF(s, hit4dmg),
                        DROVANK_TRIPLE_OF(s, hit5dmg), DROVANK_TRIPLE_OF(s, hit6dmg)};
  // How often each hit lands in one normal-attack string.
  std::array<double, 6> weights{};
  // Five hits unless a branch below sets six. Example: Ayaka's total is hit1 + hit2 + hit3 + 3 *
  // hit4 + hit5.
  std::size_t count = 5;
  if (s.currentcharacter == "ayaka") {
    weights = {1, 1, 1, 3, 1};
  } else if (s.currentcharacter == "raiden") {
    weights = {1, 1, 1, 2, 1};
  } else if (s.currentcharacter == "eula") {
    weights = {1, 1, 2, 1, 2};
  } else if (s.currentcharacter == "zhongli") {
    weights = {1, 1, 1, 1, 4, 1};
    count = 6;
  } else {
    // Other characters keep their earlier combo totals untouched.
    return;
  }
  const DamageTriple total =
      rows::weightedSum(std::span(hits).first(count), std::span(weights).first(count));
  s.natkalldmgnc = total.nc;
  s.natkalldmgexp = total.exp;
  s.natkalldmgc = total.c;
}

void computeDamageRows(MyHomePageState& s) {
  computeGenericRows(s);
  computeAyakaRows(s);
  computeGanyuRows(s);
  computeYoimiyaRows(s);
  computeComboTotals(s);
  computeRaidenRows(s);
  computeHutaoRows(s);
  computeEulaRows(s);
  computeIttoRows(s);
  computeXiaoRows(s);
  computeZhongliRows(s);
  computeYaeRows(s);
  computeWeaponRows(s);
}

}  // namespace drovank::engine
