// Rows of Ayaka (Cryo-infused attacks, skill, burst), Ganyu (charged shots,
// skill, burst) and Yoimiya (charged shots, skill-powered normal attacks, burst).

#include <array>

#include "engine/damage_rows.h"
#include "engine/row_support.h"

namespace drovank::engine {

using rows::atkRow;

// Returns at once unless Ayaka is selected, so for any other character this function writes none
// of its rows.
void computeAyakaRows(MyHomePageState& s) {
  if (s.currentcharacter != "ayaka") return;
  const double shenhe = rows::shenheSkillAddition(s);
  const double yunjin = rows::yunjinAddition(s);
  // Only her five normal hits take both the Shenhe and the Yun Jin flat additions; her charged,
  // plunge, skill and burst rows below take the Shenhe addition alone.
  const std::array hitAdds{shenhe, yunjin};
  const std::array adds{shenhe};
  const double cryo = s.bonusCryoDMGpercent;
  const double all = s.bonusDMGpercent;
  // Each bonus array lists the percentage points that go into that row's damage bonus: the Cryo
  // bonus, the bonus for the kind of attack and the all-damage bonus.
  const std::array normal{cryo, s.bonusNormalATKDMGpercent, all};
  const std::array charged{cryo, s.bonusChargedATKDMGpercent, all};
  const std::array plunge{cryo, all, s.bonusPlungeATKDMGpercent};
  const std::array skill{cryo, s.bonusSkillDMGpercent, all};
  const std::array burst{cryo, s.bonusBurstDMGpercent, all};
  const double res = s.enemyCryores;
  const double cr = s.allCR;
  // The burst-only crit rate is added for the two burst rows alone; every other row uses the
  // shared rate.
  const double burstCr = s.allCR + s.burstCR;
  const double cd = s.allCD;

  // Each hit uses its own multiplier with the same additions, normal-attack bonuses, Cryo
  // resistance and crit stats.
  auto hit = [&](double m) { return atkRow(s, {m, hitAdds, normal, res, cr, cd}); };
  DROVANK_STORE(s, cyrohit1dmg, hit(s.hit1dmgpercent));
  DROVANK_STORE(s, cyrohit2dmg, hit(s.hit2dmgpercent));
  DROVANK_STORE(s, cyrohit3dmg, hit(s.hit3dmgpercent));
  DROVANK_STORE(s, cyrohit4dmg, hit(s.hit4dmgpercent));
  DROVANK_STORE(s, cyrohit5dmg, hit(s.hit5dmgpercent));
  // The charged attack takes only the Shenhe addition, not the Yun Jin one used by the hits.
  DROVANK_STORE(s, cyrochargedatkdmg,
                atkRow(s, {s.chargedattackdmgpercent, adds, charged, res, cr, cd}));
  // The three plunge rows differ only in their multiplier.
  auto plungeRow = [&](double m) { return atkRow(s, {m, adds, plunge, res, cr, cd}); };
  DROVANK_STORE(s, cyroplungedmg, plungeRow(s.plungedmgpercent));
  DROVANK_STORE(s, cyrolplungedmg, plungeRow(s.lplungedmgpercent));
  DROVANK_STORE(s, cyrohplungedmg, plungeRow(s.hplungedmgpercent));
  DROVANK_STORE(s, hyoukadmg, atkRow(s, {s.hyoukadmgpercent, adds, skill, res, cr, cd}));
  // Both burst rows use burstCr, so burstCR reaches them and no other Ayaka row.
  DROVANK_STORE(s, soumetsucuttingdmg,
                atkRow(s, {s.soumetsucuttingdmgpercent, adds, burst, res, burstCr, cd}));
  DROVANK_STORE(s, soumetsubloomdmg,
                atkRow(s, {s.soumetsubloomdmgpercent, adds, burst, res, burstCr, cd}));
}

// Returns at once unless Ganyu is selected.
void computeGanyuRows(MyHomePageState& s) {
  if (s.currentcharacter != "ganyu") return;
  // Every Ganyu row takes the Shenhe addition and nothing else.
  const std::array adds{rows::shenheSkillAddition(s)};
  const double cryo = s.bonusCryoDMGpercent;
  const double all = s.bonusDMGpercent;
  const std::array charged{cryo, s.bonusChargedATKDMGpercent, all};
  // The Bloom uses its own charged-attack bonus in place of the general one, so the two parts of
  // one shot can come out with different bonuses.
  const std::array bloom{cryo, s.bloomBonusChargedATKDMGpercent, all};
  const std::array skill{cryo, s.bonusSkillDMGpercent, all};
  const std::array burst{cryo, s.bonusBurstDMGpercent, all};
  const double res = s.enemyCryores;
  const double cr = s.allCR;
  const double cd = s.allCD;

  DROVANK_STORE(s, ganyucaimdmg, atkRow(s, {s.ganyucaimdmgpercent, adds, charged, res, cr, cd}));
  DROVANK_STORE(s, frostflakedmg, atkRow(s, {s.frostflakedmgpercent, adds, charged, res, cr, cd}));
  DROVANK_STORE(s, frostflakebloomdmg,
                atkRow(s, {s.frostflakebloomdmgpercent, adds, bloom, res, cr, cd}));
  // One full shot: the Bloom plus the arrow, from the stored values.
  s.frostflakealldmgc = s.frostflakebloomdmgc + s.frostflakedmgc;
  s.frostflakealldmgnc = s.frostflakebloomdmgnc + s.frostflakedmgnc;
  s.frostflakealldmgexp = s.frostflakebloomdmgexp + s.frostflakedmgexp;
  DROVANK_STORE(s, trailoftheqilindmg,
                atkRow(s, {s.trailoftheqilindmgpercent, adds, skill, res, cr, cd}));
  // A plain HP amount rather than a damage row, with no crit or resistance: allHP 20000 at 160
  // percent gives 32000.
  s.trailoftheqilinhp = s.allHP * s.trailoftheqilinhppercent / 100.0;
  DROVANK_STORE(
      s, celestialshowerdmg,
      atkRow(s, {s.celestialshowerdmgpercent, adds, burst, res, s.allCR + s.burstCR, cd}));
}

// Returns at once unless Yoimiya is selected.
void computeYoimiyaRows(MyHomePageState& s) {
  if (s.currentcharacter != "yoimiya") return;
  // The Yun Jin addition goes only to her skill-powered normal hits; her charged and burst rows
  // pass an empty additions list.
  const std::array hitAdds{rows::yunjinAddition(s)};
  const double pyro = s.bonusPyroDMGpercent;
  const double all = s.bonusDMGpercent;
  const std::array normal{pyro, s.bonusNormalATKDMGpercent, all};
  const std::array charged{pyro, s.bonusChargedATKDMGpercent, all};
  const std::array burst{pyro, s.bonusBurstDMGpercent, all};
  const double res = s.enemyPyrores;
  const double cr = s.allCR;
  const double burstCr = s.allCR + s.burstCR;
  const double cd = s.allCD;

  // The aimed shot and the Kindling arrow both use the charged-attack bonuses with no additions.
  DROVANK_STORE(s, yoimiyacaimdmg, atkRow(s, {s.yoimiyacaimdmgpercent, {}, charged, res, cr, cd}));
  DROVANK_STORE(s, kindlingarrowdmg, atkRow(s, {s.kindlingdmgpercent, {}, charged, res, cr, cd}));

  // Under the skill each hit's multiplier is scaled by the skill's bonus percentage.
  auto teika = [&](double m) {
    // These rows reuse the hit1 to hit5 multipliers and pass teikafiredancebonuspercent as
    // multiplierScale; the other Yoimiya rows do not set it.
    return atkRow(s, {.multiplier = m,
                      .additions = hitAdds,
                      .bonuses = normal,
                      .resistance = res,
                      .critRate = cr,
                      .critDamage = cd,
                      .multiplierScale = s.teikafiredancebonuspercent});
  };
  DROVANK_STORE(s, teikafiredancehit1dmg, teika(s.hit1dmgpercent));
  DROVANK_STORE(s, teikafiredancehit2dmg, teika(s.hit2dmgpercent));
  DROVANK_STORE(s, teikafiredancehit3dmg, teika(s.hit3dmgpercent));
  DROVANK_STORE(s, teikafiredancehit4dmg, teika(s.hit4dmgpercent));
  DROVANK_STORE(s, teikafiredancehit5dmg, teika(s.hit5dmgpercent));
  // One string under the skill lands hits 1 and 4 twice.
  const std::array hits{
      DROVANK_TRIPLE_OF(s, teikafiredancehit1dmg), DROVANK_TRIPLE_OF(s, teikafiredancehit2dmg),
      DROVANK_TRIPLE_OF(s, teikafiredancehit3dmg), DROVANK_TRIPLE_OF(s, teikafiredancehit4dmg),
      DROVANK_TRIPLE_OF(s, teikafiredancehit5dmg)};
  // Weights pair with the hits by index: if every stored value is 100, the total is 2×100 + 100 +
  // 100 + 2×100 + 100 = 700.
  const std::array weights{2.0, 1.0, 1.0, 2.0, 1.0};
  // The triples are read back from s, so this sum must stay after the five stores above.
  DROVANK_STORE(s, teikafiredanceallhitdmg, rows::weightedSum(hits, weights));

  // Both burst rows use the burst-inclusive crit rate and no additions.
  DROVANK_STORE(s, ryukinsaxifragedmg,
                atkRow(s, {s.ryukinsaxifragedmgpercent, {}, burst, res, burstCr, cd}));
  DROVANK_STORE(s, aurousblazedmg,
                atkRow(s, {s.aurousblazedmgpercent, {}, burst, res, burstCr, cd}));
}

}  // namespace drovank::engine
