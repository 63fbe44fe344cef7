// Rows of Raiden (skill, Musou burst with Resolve stacks, energy restoration),
// Hu Tao (her own attacks, whose element follows her skill, skill, burst) and
// Eula (skill, burst, Lightfall Sword).

#include <array>

#include "engine/damage_rows.h"
#include "engine/row_support.h"

namespace drovank::engine {

using rows::atkRow;

// Returns at once unless Raiden is selected.
void computeRaidenRows(MyHomePageState& s) {
  if (s.currentcharacter != "raiden") return;
  const double electro = s.bonusElectroDMGpercent;
  const double all = s.bonusDMGpercent;
  const std::array skill{electro, s.bonusSkillDMGpercent, all};
  const std::array burst{electro, s.bonusBurstDMGpercent, all};
  const double res = s.enemyElectrores;
  const double cd = s.allCD;

  // Both skill rows use the shared crit rate with no additions and no burst crit rate.
  DROVANK_STORE(s, transcendencedmg,
                atkRow(s, {s.transcendencedmgpercent, {}, skill, res, s.allCR, cd}));
  DROVANK_STORE(s, transcendencecodmg,
                atkRow(s, {s.transcendencecodmgpercent, {}, skill, res, s.allCR, cd}));

  // Musou rows: every Resolve stack adds its points to the multiplier; the second
  // constellation ignores 60 % of the enemy's DEF.
  const double stacks = static_cast<double>(s.raidenresolvestack);
  // Passed in the slot after critDamage on every Musou row: 0.4 with the second constellation, 1.0
  // otherwise.
  const double defScale = s.raidenc2On ? 0.4 : 1.0;
  const double burstCr = s.allCR + s.burstCR;
  // All Musou rows share the burst bonuses, the burst-inclusive crit rate and defScale; only the
  // multiplier passed in differs.
  auto musou = [&](double m) { return atkRow(s, {m, {}, burst, res, burstCr, cd, defScale}); };
  // The opening slash adds resolveinitpercent per stack: 60 stacks at 7 points raise its
  // multiplier by 420.
  DROVANK_STORE(s, musounohitotachidmg,
                musou(s.musounohitotachidmgpercent + s.resolveinitpercent * stacks));
  // Every later Musou attack adds resolvepercent per stack: 60 stacks at 1.3 points add 78 to each
  // multiplier.
  const double perStack = s.resolvepercent * stacks;
  DROVANK_STORE(s, musoushinsetsuhit1dmg, musou(s.musoushinsetsuhit1dmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsuhit2dmg, musou(s.musoushinsetsuhit2dmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsuhit3dmg, musou(s.musoushinsetsuhit3dmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsuhit4dmg, musou(s.musoushinsetsuhit4dmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsuhit5dmg, musou(s.musoushinsetsuhit5dmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsuchargedatkdmg,
                musou(s.musoushinsetsuchargedatkdmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsuplungedmg, musou(s.musoushinsetsuplungedmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsulplungedmg, musou(s.musoushinsetsulplungedmgpercent + perStack));
  DROVANK_STORE(s, musoushinsetsuhplungedmg, musou(s.musoushinsetsuhplungedmgpercent + perStack));

  // Energy Recharge above 100 raises the burst's restoration; below 100 it lowers it.
  s.musouisshinenergyrestorationpercent = (s.allER - 100.0) * 0.6;
  // allER 200 gives 60 percent, so the restoration is 1.6 times the base value; allER 80 gives -12
  // percent, or 0.88 times.
  s.musouisshinenergyrestorationvalue =
      (1.0 + s.musouisshinenergyrestorationpercent / 100.0) * s.musouisshinenergyrestoration;
}

// Returns at once unless Hu Tao is selected.
void computeHutaoRows(MyHomePageState& s) {
  if (s.currentcharacter != "hutao") return;
  // Her skill turns her own attacks Pyro.
  static constexpr std::array hits{
      DROVANK_STORED_ROW(hutaohit1dmg), DROVANK_STORED_ROW(hutaohit2dmg),
      DROVANK_STORED_ROW(hutaohit3dmg), DROVANK_STORED_ROW(hutaohit4dmg),
      DROVANK_STORED_ROW(hutaohit5dmg)};
  const std::array hitAdds{rows::yunjinAddition(s)};
  // The bonus and the resistance switch together on hutaoeOn: Pyro with the skill, Physical
  // without. The hits also take the Yun Jin addition.
  rows::storeOwnAttacks(
      s,
      {hits, DROVANK_STORED_ROW(hutaochargedatkdmg), DROVANK_STORED_ROW(hutaoplungedmg),
       DROVANK_STORED_ROW(hutaolplungedmg), DROVANK_STORED_ROW(hutaohplungedmg)},
      s.hutaoeOn ? s.bonusPyroDMGpercent : s.bonusPhysicalDMGpercent,
      s.hutaoeOn ? s.enemyPyrores : s.enemyPhysicalres, hitAdds);

  // Skill and burst are Pyro whatever the skill switch says.
  const double all = s.bonusDMGpercent;
  const double pyro = s.bonusPyroDMGpercent;
  const std::array skill{pyro, s.bonusSkillDMGpercent, all};
  const std::array burst{pyro, s.bonusBurstDMGpercent, all};
  // Her skill row and her burst row below both use this burst-inclusive crit rate.
  const double burstCr = s.allCR + s.burstCR;
  const double cd = s.allCD;
  // With the second constellation the skill adds 10 % of total HP: allHP 30000 gives a flat 3000.
  const std::array bloodAdds{s.hutaoc2On ? 0.1 * s.allHP : 0.0};
  DROVANK_STORE(
      s, bloodblossomdmg,
      atkRow(s, {s.bloodblossomdmgpercent, bloodAdds, skill, s.enemyPyrores, burstCr, cd}));
  // lowhpOn chooses the low-HP multiplier; the rest of the burst row is the same either way.
  const double soother = s.lowhpOn ? s.spiritsootherlowhpdmgpercent : s.spiritsootherdmgpercent;
  DROVANK_STORE(s, spiritsootherdmg, atkRow(s, {soother, {}, burst, s.enemyPyrores, burstCr, cd}));
}

// Returns at once unless Eula is selected.
void computeEulaRows(MyHomePageState& s) {
  if (s.currentcharacter != "eula") return;
  const double all = s.bonusDMGpercent;
  const double cryo = s.bonusCryoDMGpercent;
  // The Shenhe addition goes only to her Cryo rows; the Physical burst rows pass none.
  const std::array adds{rows::shenheSkillAddition(s)};
  const std::array skill{cryo, s.bonusSkillDMGpercent, all};
  const std::array cryoBurst{cryo, s.bonusBurstDMGpercent, all};
  // The fourth constellation adds 25 points to the Physical burst rows only.
  const std::array physicalBurst{s.bonusPhysicalDMGpercent, s.bonusBurstDMGpercent, all,
                                 s.eulac4On ? 25.0 : 0.0};
  const double cryoRes = s.enemyCryores;
  const double physRes = s.enemyPhysicalres;
  const double cr = s.allCR;
  const double cd = s.allCD;

  // The three skill rows share the Cryo skill bonuses and differ only in their multiplier.
  DROVANK_STORE(s, icetidevortexpressdmg,
                atkRow(s, {s.icetidevortexpressdmgpercent, adds, skill, cryoRes, cr, cd}));
  DROVANK_STORE(s, icetidevortexholddmg,
                atkRow(s, {s.icetidevortexholddmgpercent, adds, skill, cryoRes, cr, cd}));
  DROVANK_STORE(s, icewhirlbranddmg,
                atkRow(s, {s.icewhirlbranddmgpercent, adds, skill, cryoRes, cr, cd}));
  // Half the Lightfall base multiplier, with Physical burst bonuses and no additions: a base of
  // 400 gives 200.
  DROVANK_STORE(
      s, roilingrimedmg,
      atkRow(s, {s.lightfallswordbasedmgpercent / 2.0, {}, physicalBurst, physRes, cr, cd}));
  // Her only Cryo burst row, so the Shenhe addition applies here.
  DROVANK_STORE(s, glacialilluminationdmg,
                atkRow(s, {s.glacialilluminationdmgpercent, adds, cryoBurst, cryoRes, cr, cd}));
  const double lightfall =
      s.lightfallswordbasedmgpercent +
      s.lighyfallswordperstackdmgpercent * static_cast<double>(s.eulalightfallstack);
  // The multiplier is the base plus the per-stack value times the stacks: a base of 400 with 10
  // stacks at 70 gives 1100.
  DROVANK_STORE(s, lightfallsworddmg, atkRow(s, {lightfall, {}, physicalBurst, physRes, cr, cd}));
}

}  // namespace drovank::engine
