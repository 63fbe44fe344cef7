// Rows of Itto (his own attacks, Kesagiri and Saichimonji slashes, skill), Xiao
// (his own attacks, skill), Zhongli (skill, burst, Jade Shield) and Yae (her own
// attacks, Sesshou Sakura, burst). Itto's and Xiao's attacks change element with
// their bursts.

#include <array>

#include "engine/damage_rows.h"
#include "engine/row_support.h"

namespace drovank::engine {

using rows::atkRow;

void computeIttoRows(MyHomePageState& s) {
  if (s.currentcharacter != "itto") return;
  const double all = s.bonusDMGpercent;
  const double element = s.ittoqOn ? s.bonusGeoDMGpercent : s.bonusPhysicalDMGpercent;
  const double res = s.ittoqOn ? s.enemyGeores : s.enemyPhysicalres;
  const std::array normal{element, s.bonusNormalATKDMGpercent, all};
  const std::array plunge{element, s.bonusPlungeATKDMGpercent, all};
  const std::array charged{element, s.bonusChargedATKDMGpercent, all};
  const double redhorn = rows::redhornAddition(s);
  const std::array hitAdds{redhorn, rows::yunjinAddition(s)};
  const std::array kesagiriAdds{s.ittotalent2On ? 0.35 * s.alldef : 0.0, redhorn};
  const std::array slashAdds{redhorn};
  const double cr = s.allCR;
  const double cd = s.allCD;
  // The sixth constellation raises the crit damage of his charged slashes only.
  const double slashCd = s.ittoc6On ? s.allCD + 70.0 : s.allCD;

  auto hit = [&](double m) { return atkRow(s, {m, hitAdds, normal, res, cr, cd}); };
  DROVANK_STORE(s, ittohit1dmg, hit(s.hit1dmgpercent));
  DROVANK_STORE(s, ittohit2dmg, hit(s.hit2dmgpercent));
  DROVANK_STORE(s, ittohit3dmg, hit(s.hit3dmgpercent));
  DROVANK_STORE(s, ittohit4dmg, hit(s.hit4dmgpercent));
  auto plungeRow = [&](double m) { return atkRow(s, {m, {}, plunge, res, cr, cd}); };
  DROVANK_STORE(s, ittoplungedmg, plungeRow(s.plungedmgpercent));
  DROVANK_STORE(s, ittolplungedmg, plungeRow(s.lplungedmgpercent));
  DROVANK_STORE(s, ittohplungedmg, plungeRow(s.hplungedmgpercent));
  DROVANK_STORE(
      s, aratakikesagiricomboslashdmg,
      atkRow(s, {s.aratakikesagiricomboslashdmgpercent, kesagiriAdds, charged, res, cr, slashCd}));
  DROVANK_STORE(
      s, aratakikesagirifinalslashdmg,
      atkRow(s, {s.aratakikesagirifinalslashdmgpercent, kesagiriAdds, charged, res, cr, slashCd}));
  DROVANK_STORE(s, saichimonjislashdmg,
                atkRow(s, {s.saichimonjislashdmgpercent, slashAdds, charged, res, cr, slashCd}));
  // The skill is Geo whatever the burst switch says.
  const std::array skill{s.bonusGeoDMGpercent, s.bonusSkillDMGpercent, all};
  DROVANK_STORE(
      s, masatsuzetsugiakaushiburstdmg,
      atkRow(s, {s.masatsuzetsugiakaushiburstdmgpercent, {}, skill, s.enemyGeores, cr, cd}));
}

void computeXiaoRows(MyHomePageState& s) {
  if (s.currentcharacter != "xiao") return;
  const double all = s.bonusDMGpercent;
  const double element = s.xiaoqOn ? s.bonusAnemoDMGpercent : s.bonusPhysicalDMGpercent;
  const double res = s.xiaoqOn ? s.enemyAnemores : s.enemyPhysicalres;
  const std::array normal{element, s.bonusNormalATKDMGpercent, all};
  const std::array charged{element, s.bonusChargedATKDMGpercent, all};
  const std::array plunge{element, s.bonusPlungeATKDMGpercent, all};
  const std::array hitAdds{rows::yunjinAddition(s)};
  const double cr = s.allCR;
  const double cd = s.allCD;

  auto hit = [&](double m) { return atkRow(s, {m, hitAdds, normal, res, cr, cd}); };
  DROVANK_STORE(s, xiaohit1dmg, hit(s.hit1dmgpercent));
  DROVANK_STORE(s, xiaohit2dmg, hit(s.hit2dmgpercent));
  DROVANK_STORE(s, xiaohit3dmg, hit(s.hit3dmgpercent));
  DROVANK_STORE(s, xiaohit4dmg, hit(s.hit4dmgpercent));
  DROVANK_STORE(s, xiaohit5dmg, hit(s.hit5dmgpercent));
  DROVANK_STORE(s, xiaohit6dmg, hit(s.hit6dmgpercent));
  DROVANK_STORE(s, xiaochargedatkdmg,
                atkRow(s, {s.chargedattackdmgpercent, {}, charged, res, cr, cd}));
  auto plungeRow = [&](double m) { return atkRow(s, {m, {}, plunge, res, cr, cd}); };
  DROVANK_STORE(s, xiaoplungedmg, plungeRow(s.plungedmgpercent));
  DROVANK_STORE(s, xiaolplungedmg, plungeRow(s.lplungedmgpercent));
  DROVANK_STORE(s, xiaohplungedmg, plungeRow(s.hplungedmgpercent));
  // The skill is Anemo whatever the burst switch says.
  const std::array skill{s.bonusAnemoDMGpercent, s.bonusSkillDMGpercent, all};
  DROVANK_STORE(
      s, lemniscaticwindcyclingdmg,
      atkRow(s, {s.lemniscaticwindcyclingdmgpercent, {}, skill, s.enemyAnemores, cr, cd}));
}

void computeZhongliRows(MyHomePageState& s) {
  if (s.currentcharacter != "zhongli") return;
  const double geo = s.bonusGeoDMGpercent;
  const double all = s.bonusDMGpercent;
  const std::array skill{geo, s.bonusSkillDMGpercent, all};
  const std::array burst{geo, s.bonusBurstDMGpercent, all};
  const std::array skillAdds{rows::zhongliHpAddition(s, 1.9)};
  const std::array burstAdds{rows::zhongliHpAddition(s, 33.0)};
  const double res = s.enemyGeores;
  const double cr = s.allCR;
  const double cd = s.allCD;

  DROVANK_STORE(s, stonestelepressdmg,
                atkRow(s, {s.stonestelepressdmgpercent, skillAdds, skill, res, cr, cd}));
  DROVANK_STORE(s, stonesteleholddmg,
                atkRow(s, {s.stonesteleholddmgpercent, skillAdds, skill, res, cr, cd}));
  DROVANK_STORE(s, resonancedmg, atkRow(s, {s.resonancedmgpercent, skillAdds, skill, res, cr, cd}));
  DROVANK_STORE(s, planetbefalldmg,
                atkRow(s, {s.planetbefalldmgpercent, burstAdds, burst, res, cr, cd}));

  s.jadeshieldabsorption = (s.zhonglishieldbaseabsorption +
                            s.zhongliadditionalshieldabsorptionpercent / 100.0 * s.allHP) *
                           (1.0 + s.bonusshieldstrength / 100.0) * 1.5;
}

void computeYaeRows(MyHomePageState& s) {
  if (s.currentcharacter != "yae") return;
  const double electro = s.bonusElectroDMGpercent;
  const double all = s.bonusDMGpercent;
  const std::array normal{electro, s.bonusNormalATKDMGpercent, all};
  const std::array charged{electro, s.bonusChargedATKDMGpercent, all};
  const std::array plunge{electro, s.bonusPlungeATKDMGpercent, all};
  const std::array skill{electro, s.bonusSkillDMGpercent, all};
  const std::array burst{electro, s.bonusBurstDMGpercent, all};
  const std::array hitAdds{rows::yunjinAddition(s)};
  const double res = s.enemyElectrores;
  const double cr = s.allCR;
  const double cd = s.allCD;

  auto hit = [&](double m) { return atkRow(s, {m, hitAdds, normal, res, cr, cd}); };
  DROVANK_STORE(s, yaehit1dmg, hit(s.hit1dmgpercent));
  DROVANK_STORE(s, yaehit2dmg, hit(s.hit2dmgpercent));
  DROVANK_STORE(s, yaehit3dmg, hit(s.hit3dmgpercent));
  DROVANK_STORE(s, yaechargedatkdmg,
                atkRow(s, {s.chargedattackdmgpercent, {}, charged, res, cr, cd}));
  auto plungeRow = [&](double m) { return atkRow(s, {m, {}, plunge, res, cr, cd}); };
  DROVANK_STORE(s, yaeplungedmg, plungeRow(s.plungedmgpercent));
  DROVANK_STORE(s, yaelplungedmg, plungeRow(s.lplungedmgpercent));
  DROVANK_STORE(s, yaehplungedmg, plungeRow(s.hplungedmgpercent));
  // The sixth constellation ignores 60 % of the enemy's DEF for the totem only.
  DROVANK_STORE(
      s, sesshousakuradmg,
      atkRow(s, {s.sesshousakuradmgpercent, {}, skill, res, cr, cd, s.yaec6On ? 0.4 : 1.0}));
  DROVANK_STORE(s, tenkokenshindmg, atkRow(s, {s.tenkokenshindmgpercent, {}, burst, res, cr, cd}));
  DROVANK_STORE(s, tenkothunderboltdmg,
                atkRow(s, {s.tenkothunderboltdmgpercent, {}, burst, res, cr, cd}));
}

}  // namespace drovank::engine
