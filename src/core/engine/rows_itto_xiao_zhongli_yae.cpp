// Rows of Itto (his own attacks, Kesagiri and Saichimonji slashes, skill), Xiao
// (his own attacks, skill), Zhongli (skill, burst, Jade Shield) and Yae (her own
// attacks, Sesshou Sakura, burst). Itto's and Xiao's attacks change element with
// their bursts.

#include <array>

#include "engine/damage_rows.h"
#include "engine/row_support.h"

namespace drovank::engine {

using rows::atkRow;

// Returns at once unless Itto is selected.
void computeIttoRows(MyHomePageState& s) {
  if (s.currentcharacter != "itto") return;
  const double all = s.bonusDMGpercent;
  // The burst switch chooses the Geo bonus and the Geo resistance together; with it off, both are
  // Physical. The own-attack and slash rows follow this choice.
  const double element = s.ittoqOn ? s.bonusGeoDMGpercent : s.bonusPhysicalDMGpercent;
  const double res = s.ittoqOn ? s.enemyGeores : s.enemyPhysicalres;
  const std::array charged{element, s.bonusChargedATKDMGpercent, all};
  const double redhorn = rows::redhornAddition(s);
  const std::array hitAdds{redhorn, rows::yunjinAddition(s)};
  // With the talent on, the Kesagiri slashes add 35 % of total DEF as a flat amount: alldef 2000
  // gives 700, on top of the Redhorn addition.
  const std::array kesagiriAdds{s.ittotalent2On ? 0.35 * s.alldef : 0.0, redhorn};
  // Saichimonji takes the Redhorn addition alone, without Yun Jin's.
  const std::array slashAdds{redhorn};
  const double cr = s.allCR;
  const double cd = s.allCD;
  // The sixth constellation raises the crit damage of his charged slashes only.
  const double slashCd = s.ittoc6On ? s.allCD + 70.0 : s.allCD;

  // His charged attacks are the slashes below.
  static constexpr std::array hits{DROVANK_STORED_ROW(ittohit1dmg), DROVANK_STORED_ROW(ittohit2dmg),
                                   DROVANK_STORED_ROW(ittohit3dmg),
                                   DROVANK_STORED_ROW(ittohit4dmg)};
  // The empty second slot stores no generic charged row. The hits and plunges get the
  // burst-dependent element and resistance, plus the Redhorn and Yun Jin additions.
  rows::storeOwnAttacks(s,
                        {hits, std::nullopt, DROVANK_STORED_ROW(ittoplungedmg),
                         DROVANK_STORED_ROW(ittolplungedmg), DROVANK_STORED_ROW(ittohplungedmg)},
                        element, res, hitAdds);
  // Both Kesagiri rows use slashCd: with allCD at 150 and the constellation on, they crit for 220.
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
  // Uses the Geo resistance directly with no additions and the shared crit stats.
  DROVANK_STORE(
      s, masatsuzetsugiakaushiburstdmg,
      atkRow(s, {s.masatsuzetsugiakaushiburstdmgpercent, {}, skill, s.enemyGeores, cr, cd}));
}

// Returns at once unless Xiao is selected.
void computeXiaoRows(MyHomePageState& s) {
  if (s.currentcharacter != "xiao") return;
  // His burst turns his own attacks Anemo.
  static constexpr std::array hits{
      DROVANK_STORED_ROW(xiaohit1dmg), DROVANK_STORED_ROW(xiaohit2dmg),
      DROVANK_STORED_ROW(xiaohit3dmg), DROVANK_STORED_ROW(xiaohit4dmg),
      DROVANK_STORED_ROW(xiaohit5dmg), DROVANK_STORED_ROW(xiaohit6dmg)};
  const std::array hitAdds{rows::yunjinAddition(s)};
  // The bonus and the resistance switch together on xiaoqOn, so Anemo bonuses always meet the
  // Anemo resistance; the hits also take the Yun Jin addition.
  rows::storeOwnAttacks(
      s,
      {hits, DROVANK_STORED_ROW(xiaochargedatkdmg), DROVANK_STORED_ROW(xiaoplungedmg),
       DROVANK_STORED_ROW(xiaolplungedmg), DROVANK_STORED_ROW(xiaohplungedmg)},
      s.xiaoqOn ? s.bonusAnemoDMGpercent : s.bonusPhysicalDMGpercent,
      s.xiaoqOn ? s.enemyAnemores : s.enemyPhysicalres, hitAdds);
  // The skill is Anemo whatever the burst switch says.
  const std::array skill{s.bonusAnemoDMGpercent, s.bonusSkillDMGpercent, s.bonusDMGpercent};
  // The skill row takes no additions and always uses the Anemo resistance.
  DROVANK_STORE(
      s, lemniscaticwindcyclingdmg,
      atkRow(s,
             {s.lemniscaticwindcyclingdmgpercent, {}, skill, s.enemyAnemores, s.allCR, s.allCD}));
}

// Returns at once unless Zhongli is selected.
void computeZhongliRows(MyHomePageState& s) {
  if (s.currentcharacter != "zhongli") return;
  const double geo = s.bonusGeoDMGpercent;
  const double all = s.bonusDMGpercent;
  const std::array skill{geo, s.bonusSkillDMGpercent, all};
  const std::array burst{geo, s.bonusBurstDMGpercent, all};
  // The skill rows and the burst row each take an HP-based flat addition, built with a different
  // factor: 1.9 for the skill and 33.0 for the burst.
  const std::array skillAdds{rows::zhongliHpAddition(s, 1.9)};
  const std::array burstAdds{rows::zhongliHpAddition(s, 33.0)};
  const double res = s.enemyGeores;
  const double cr = s.allCR;
  const double cd = s.allCD;

  // The three skill rows share the skill additions and bonuses and differ only in their
  // multiplier.
  DROVANK_STORE(s, stonestelepressdmg,
                atkRow(s, {s.stonestelepressdmgpercent, skillAdds, skill, res, cr, cd}));
  DROVANK_STORE(s, stonesteleholddmg,
                atkRow(s, {s.stonesteleholddmgpercent, skillAdds, skill, res, cr, cd}));
  DROVANK_STORE(s, resonancedmg, atkRow(s, {s.resonancedmgpercent, skillAdds, skill, res, cr, cd}));
  DROVANK_STORE(s, planetbefalldmg,
                atkRow(s, {s.planetbefalldmgpercent, burstAdds, burst, res, cr, cd}));

  // Example: base 1000 plus 10 % of 30000 HP gives 4000; shield strength 20 makes 4800; the factor
  // of 1.5 gives 7200.
  s.jadeshieldabsorption = (s.zhonglishieldbaseabsorption +
                            s.zhongliadditionalshieldabsorptionpercent / 100.0 * s.allHP) *
                           (1.0 + s.bonusshieldstrength / 100.0) * 1.5;
}

// Returns at once unless Yae is selected.
void computeYaeRows(MyHomePageState& s) {
  if (s.currentcharacter != "yae") return;
  const double electro = s.bonusElectroDMGpercent;
  const double all = s.bonusDMGpercent;
  const std::array skill{electro, s.bonusSkillDMGpercent, all};
  const std::array burst{electro, s.bonusBurstDMGpercent, all};
  const double res = s.enemyElectrores;
  const double cr = s.allCR;
  const double cd = s.allCD;

  static constexpr std::array hits{DROVANK_STORED_ROW(yaehit1dmg), DROVANK_STORED_ROW(yaehit2dmg),
                                   DROVANK_STORED_ROW(yaehit3dmg)};
  const std::array hitAdds{rows::yunjinAddition(s)};
  // Her own attacks are always Electro and take the Yun Jin addition.
  rows::storeOwnAttacks(
      s,
      {hits, DROVANK_STORED_ROW(yaechargedatkdmg), DROVANK_STORED_ROW(yaeplungedmg),
       DROVANK_STORED_ROW(yaelplungedmg), DROVANK_STORED_ROW(yaehplungedmg)},
      electro, res, hitAdds);
  // The sixth constellation ignores 60 % of the enemy's DEF for the totem only.
  DROVANK_STORE(
      s, sesshousakuradmg,
      atkRow(s, {s.sesshousakuradmgpercent, {}, skill, res, cr, cd, s.yaec6On ? 0.4 : 1.0}));
  // Her burst rows use the shared crit rate; burstCR is not added here.
  DROVANK_STORE(s, tenkokenshindmg, atkRow(s, {s.tenkokenshindmgpercent, {}, burst, res, cr, cd}));
  DROVANK_STORE(s, tenkothunderboltdmg,
                atkRow(s, {s.tenkothunderboltdmgpercent, {}, burst, res, cr, cd}));
}

}  // namespace drovank::engine
