#include "screen/stats/basic_panel.h"

#include "common/number_format.h"
#include "engine/stat_terms.h"
#include "screen/stats/breakdown.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;

double num(std::int64_t n) {
  return static_cast<double>(n);
}

// "<base> + <bonus> = <total>" after the stat's name, base as a whole number.
std::string totalsHeader(const PanelContext& c, std::string_view key, std::int64_t base,
                         double bonus, double total) {
  return c.tr(key) + ":" + formatWhole(base) + " + " + formatOneDecimal(bonus) + " = " +
         formatOneDecimal(total);
}

Row atkBlock(const PanelContext& c) {
  const S& s = c.state;
  const double r = engine::refinement(s);
  const auto tr = [&](std::string_view key) { return c.tr(key); };
  // Artifact and weapon percentages are printed as stored; refinement percentages with one
  // decimal.
  const auto stored = [&](std::string_view key, double p) {
    return percentTitle(tr(key), formatShortest(p));
  };
  const auto computed = [&](std::string_view key, double p) {
    return percentTitle(tr(key), formatOneDecimal(p));
  };
  const auto fixed = [&](std::string_view key, std::string_view literal) {
    return tr(key) + std::string(literal);
  };

  Breakdown b("basic.atk", totalsHeader(c, "ATK", s.basicatk, s.bonusatk, s.allatk), BarScale::Stat,
              s.statscale);
  b.add(1, "red", tr("level"), formatWhole(s.levelatk), num(s.levelatk));
  b.add(2, "blue", tr("weapon"), formatWhole(s.weaponatk), num(s.weaponatk));
  if (s.manualbasicatkOn) {
    b.add(3, "pink 900", tr("Basic ATK"), formatWhole(s.manualbasicatk), num(s.manualbasicatk));
  }
  // The weapon's ATK% bar stays even when the weapon has none (it is then 0 wide).
  if (s.weaponatkpercent != 0) {
    b.entry(4, "green", stored("weapon", s.weaponatkpercent),
            formatOneDecimal(s.weaponatkpercentstat));
  }
  b.bar(4, "green", s.weaponatkpercentstat);
  if (s.stat1atkOn) b.add(5, "yellow", tr("a1"), num(s.stat1atk));
  if (s.stat1atkpercentOn) b.add(6, "yellow 700", stored("a1", s.stat1atkpercent), s.a1percentatk);
  b.add(7, "pink", tr("a2"), formatWhole(s.a2atk), num(s.a2atk));
  if (s.stat2atkpercentOn) b.add(8, "pink 700", stored("a2", s.stat2atkpercent), s.a2percentatk);
  if (s.artifact3mainstatcat == 2) {
    b.add(9, "blue grey", stored("a3", s.a3atkpercentMain), s.a3percentatkMain);
  }
  if (s.stat3atkpercentOn) b.add(10, "blue grey", stored("a3", s.stat3atkpercent), s.a3percentatk);
  if (s.stat3atkOn) b.add(11, "blue grey 700", tr("a3"), num(s.stat3atk));
  if (s.artifact4mainstatcat == 2) {
    b.add(12, "purple", stored("a4", s.a4atkpercentMain), s.a4percentatkMain);
  }
  if (s.stat4atkpercentOn) b.add(13, "purple", stored("a4", s.stat4atkpercent), s.a4percentatk);
  if (s.stat4atkOn) b.add(14, "purple 700", tr("a4"), num(s.stat4atk));
  if (s.artifact5mainstatcat == 2) {
    b.add(15, "teal", stored("a5", s.a5atkpercentMain), s.a5percentatkMain);
  }
  if (s.stat5atkpercentOn) b.add(16, "teal", stored("a5", s.stat5atkpercent), s.a5percentatk);
  if (s.stat5atkOn) b.add(17, "teal 700", tr("a5"), num(s.stat5atk));

  if (s.pyro2On) b.add(18, "red", fixed("2 Pyro", "%(25)"), engine::pyroResonanceAtk(s));
  if (s.tena4pOn) b.add(19, "yellow 400", fixed("Tenacity4", "%(20)"), engine::partyTenacityAtk(s));
  if (s.nob4pOn) b.add(20, "blue 400", fixed("Noblesse4", "%(20)"), engine::partyNoblesseAtk(s));
  if (s.gladiator2pOn) b.add(21, "red", fixed("Gladiator2", "%(18)"), engine::gladiatorAtk(s));
  if (s.reminiscenceofshime2pOn) {
    b.add(22, "red", fixed("Reminiscence2", "%(18)"), engine::shimenawaAtk(s));
  }
  // The build's own Noblesse set, under the same title as the party buff above.
  if (s.royal4pOn) b.add(23, "blue", fixed("Noblesse4", "%(20)"), engine::noblesseAtk(s));
  if (s.prototypecrescentOn) {
    b.add(24, "teal accent", computed("Unreturning", engine::prototypeCrescentPercent(r)),
          engine::prototypeCrescentAtk(s));
  }
  if (s.deathmatch1On) {
    b.add(25, "teal accent", computed("Gladiator", engine::deathmatchCrowdPercent(r)),
          engine::deathmatchCrowdAtk(s));
  }
  if (s.deathmatch2On) {
    b.add(26, "teal accent", computed("Gladiator", engine::deathmatchDuelPercent(r)),
          engine::deathmatchDuelAtk(s));
  }
  if (s.jadespear1On) {
    b.add(27, "teal accent",
          computed("Eagle Spear of Justice", engine::jadeSpearPercentPerStack(r)),
          engine::jadeSpearAtk(s));
  }
  if (s.dragonslayerOn) {
    b.add(28, "grey", fixed("Dragon Slayers", "%(48)"), engine::dragonSlayersAtk(s));
  }
  if (s.bennetqOn) b.add(29, "red", tr("Bennet(burst)"), engine::bennettBurstAtk(s));
  if (s.kujoeOn) b.add(30, "purple", tr("Kujo(skill)"), engine::kujoSkillAtk(s));
  const std::string manualAtk = tr("Manual") + ":" + tr("ATK");
  if (s.manualatkOn) b.add(31, "red 300", manualAtk, num(s.manualatk));
  if (s.manualatkpercentOn) {
    b.add(32, "red 300", percentTitle(manualAtk, formatWhole(s.manualatkpercent)),
          engine::manualPercentAtk(s));
  }
  if (s.thunderingpulse1On) {
    b.add(33, "purple", computed("Rule by Thunder1", engine::thunderingPulsePercent(r)),
          engine::thunderingPulseAtk(s));
  }
  if (s.blackcliffOn && s.blackcliffstack > 0) {
    b.add(34, "black", computed("Press the Advantage", engine::blackcliffPercent(s)),
          engine::blackcliffAtk(s));
  }
  if (s.jadecutterOn) b.add(35, "green", tr("Protector's Virtue"), engine::jadeCutterAtk(s));
  if (s.engulfing1On) {
    // The key itself carries the opening "%(".
    b.add(36, "purple 300",
          tr("Timeless Dream%(") + formatOneDecimal(engine::engulfingAtkPercent(s)) + ")",
          engine::engulfingAtk(s));
  }
  const bool homa = s.weapon == "homa";
  if (homa) b.add(37, "red", tr("Reckless Cinnabar1"), engine::homaAtk(s));
  if (homa && s.lowhpOn) b.add(38, "amber", tr("Reckless Cinnabar2"), engine::homaLowHpAtk(s));
  if (s.currentcharacter == "hutao" && s.hutaoeOn) {
    b.add(39, "red", tr("Paramita Papilio"), engine::paramitaAtk(s));
  }
  if (s.weapon == "brokenpines") {
    b.add(40, "light blue accent", computed("Rebel's Banner-Hymn1", engine::brokenPinesPercent(r)),
          engine::brokenPinesAtk(s));
  }
  if (s.brokenpines2On) {
    b.add(41, "teal accent", computed("Rebel's Banner-Hymn2", engine::brokenPinesBannerPercent(r)),
          engine::brokenPinesBannerAtk(s));
  }
  if (s.pale4pOn && s.palestack > 0) {
    b.add(42, "blue grey 300", tr("pale4"), engine::paleFlameAtk(s));
  }
  if (s.weapon == "wolf") {
    b.add(43, "red 300", computed("Wolfish Tracker1", engine::wolfPercent(r)), engine::wolfAtk(s));
    if (s.wolf2On) {
      b.add(44, "red 400", computed("Wolfish Tracker2", engine::wolfLowHpPercent(r)),
            engine::wolfLowHpAtk(s));
    }
  }
  // The Unforged shows its passive even without stacks; Memory of Dust only with some.
  if (s.weapon == "unforged" || (s.weapon == "memoryofdust" && s.unforgedstack != 0)) {
    b.add(45, "yellow", computed("Golden Majesty", engine::unforgedPercent(s)),
          engine::unforgedAtk(s));
  }
  if (s.weapon == "vortex" && s.vortexstack != 0) {
    b.add(46, "yellow", computed("Golden Majesty", engine::vortexPercent(s)), engine::vortexAtk(s));
  }
  if (s.weapon == "polarstar" && s.polarstarstack != 0) {
    b.add(47, "blue 300", computed("Polar Star", engine::polarStarPercent(s)),
          engine::polarStarAtk(s));
  }
  if (s.currentcharacter == "itto" && s.ittoqOn) {
    const double d = engine::royalDescentAtk(s);
    b.add(48, "yellow", tr("Royal Descent:Behold, Itto the Evil") + "(" + formatOneDecimal(d) + ")",
          d);
  }
  if (s.weapon == "widsith" && s.widsithsong == 1) {
    b.add(49, "grey", tr("The Widsith"), engine::widsithAtk(s));
  }
  return std::move(b).take();
}

Row hpBlock(const PanelContext& c) {
  const S& s = c.state;
  const double r = engine::refinement(s);
  const auto tr = [&](std::string_view key) { return c.tr(key); };
  const auto stored = [&](std::string_view key, double p) {
    return percentTitle(tr(key), formatShortest(p));
  };

  Breakdown b("basic.hp", totalsHeader(c, "HP", s.lvlhp, s.bonusHP, s.allHP), BarScale::Hp,
              s.statscale);
  b.add(1, "red", tr("level"), formatWhole(s.lvlhp), num(s.lvlhp));
  if (s.weaponHPpercentstat > 0) {
    b.entry(2, "blue", stored("weapon", s.weaponHPpercent),
            formatOneDecimal(s.weaponHPpercentstat));
  }
  if (s.weaponHPpercent != 0) b.bar(2, "blue", s.weaponHPpercentstat);
  if (s.stat1hpOn) b.add(3, "yellow", tr("a1"), num(s.stat1hp));
  if (s.stat1hppercentOn) b.add(4, "yellow 700", stored("a1", s.stat1hppercent), s.a1percenthp);
  b.add(5, "yellow", tr("a1"), formatWhole(s.a1hp), num(s.a1hp));
  if (s.stat2hpOn) b.add(6, "pink", tr("a2"), num(s.stat2hp));
  if (s.stat2hppercentOn) b.add(7, "pink 700", stored("a2", s.stat2hppercent), s.a2percenthp);
  if (s.artifact3mainstatcat == 1) {
    b.add(8, "blue grey", stored("a3", s.a3HPpercentMain), s.a3percentHPMain);
  }
  if (s.stat3hppercentOn) b.add(9, "blue grey", stored("a3", s.stat3hppercent), s.a3percentHP);
  if (s.stat3hpOn) b.add(10, "blue grey 700", tr("a3"), num(s.stat3hp));
  if (s.artifact4mainstatcat == 1) {
    b.add(11, "purple", stored("a4", s.a4HPpercentMain), s.a4percentHPMain);
  }
  if (s.stat4hppercentOn) b.add(12, "purple", stored("a4", s.stat4hppercent), s.a4percentHP);
  if (s.stat4hpOn) b.add(13, "purple 700", tr("a4"), num(s.stat4hp));
  if (s.artifact5mainstatcat == 1) {
    b.add(14, "teal", stored("a5", s.a5HPpercentMain), s.a5percentHPMain);
  }
  if (s.stat5hppercentOn) b.add(15, "teal", stored("a5", s.stat5hppercent), s.a5percentHP);
  if (s.stat5hpOn) b.add(16, "teal 700", tr("a5"), num(s.stat5hp));
  if (s.jadecutterOn) {
    b.add(17, "green",
          percentTitle(tr("Protector's Virtue"), formatOneDecimal(engine::jadeCutterHpPercent(r))),
          engine::jadeCutterHp(s));
  }
  if (s.weapon == "homa") {
    b.add(18, "red",
          percentTitle(tr("Reckless Cinnabar1"), formatOneDecimal(engine::homaHpPercent(r))),
          engine::homaHp(s));
  }
  if (s.tenacity2pOn) b.add(19, "yellow 300", tr("Tenacity2") + "%(20)", engine::tenacityHp(s));
  return std::move(b).take();
}

Row defBlock(const PanelContext& c) {
  const S& s = c.state;
  const double r = engine::refinement(s);
  const auto tr = [&](std::string_view key) { return c.tr(key); };
  const auto stored = [&](std::string_view key, double p) {
    return percentTitle(tr(key), formatShortest(p));
  };
  const auto computed = [&](std::string_view key, double p) {
    return percentTitle(tr(key), formatOneDecimal(p));
  };

  Breakdown b("basic.def", totalsHeader(c, "DEF", s.lvldef, s.bonusdef, s.alldef), BarScale::Stat,
              s.statscale);
  b.add(1, "red", tr("level"), formatWhole(s.lvldef), num(s.lvldef));
  // Green like the weapon's ATK% entry: the weapon's secondary stat.
  if (s.weapondefpercentstat != 0) {
    b.add(2, "green", stored("weapon", s.weapondefpercent), s.weapondefpercentstat);
  }
  if (s.stat1defOn) b.add(3, "yellow", tr("a1"), num(s.stat1def));
  if (s.stat1defpercentOn) {
    b.add(4, "yellow 700", stored("a1", s.stat1defpercent), s.a1percentdef);
  }
  if (s.stat2defOn) b.add(5, "pink", tr("a2"), num(s.stat2def));
  if (s.stat2defpercentOn) b.add(6, "pink 700", stored("a2", s.stat2defpercent), s.a2percentdef);
  if (s.artifact3mainstatcat == 3) {
    b.add(7, "blue grey", stored("a3", s.a3defpercentMain), s.a3percentdefMain);
  }
  if (s.stat3defpercentOn) {
    b.add(8, "blue grey", stored("a3", s.stat3defpercent), s.a3percentdef);
  }
  if (s.stat3defOn) b.add(9, "blue grey 700", tr("a3"), num(s.stat3def));
  if (s.artifact4mainstatcat == 3) {
    b.add(10, "purple", stored("a4", s.a4defpercentMain), s.a4percentdefMain);
  }
  if (s.stat4defpercentOn) b.add(11, "purple", stored("a4", s.stat4defpercent), s.a4percentdef);
  if (s.stat4defOn) b.add(12, "purple 700", tr("a4"), num(s.stat4def));
  if (s.artifact5mainstatcat == 3) {
    b.add(13, "teal", stored("a5", s.a5defpercentMain), s.a5percentdefMain);
  }
  if (s.stat5defpercentOn) b.add(14, "teal", stored("a5", s.stat5defpercent), s.a5percentdef);
  if (s.stat5defOn) b.add(15, "teal 700", tr("a5"), num(s.stat5def));
  if (s.deathmatch1On) {
    b.add(16, "teal accent", computed("Gladiator", engine::deathmatchCrowdPercent(r)),
          engine::deathmatchCrowdDef(s));
  }
  if (s.weapon == "redhorn") {
    b.add(17, "brown 200", computed("Gokadaiou Otogibanashi", engine::redhornDefPercent(r)),
          engine::redhornDef(s));
  }
  if (s.husk2pOn) b.add(18, "yellow 800", tr("husk2") + "%(30)", engine::huskDef(s));
  if (s.husk4pOn && s.huskstack > 0) {
    b.add(19, "yellow 900", computed("husk4", engine::huskStackDefPercent(s)),
          engine::huskStackDef(s));
  }
  if (s.eulagrimheart2On && s.eulagrimheartstack > 0) {
    b.add(20, "yellow 900", computed("Grimheart", engine::grimheartDefPercent(s)),
          engine::grimheartDef(s));
  }
  if (s.goroue1On) b.add(21, "yellow 800", tr("Gorou(skill:1 geo)"), engine::gorouSkillDef(s));
  if (s.goroutalentOn) {
    b.add(22, "yellow 700", tr("Gorou(talent)") + "%(25)", engine::gorouTalentDef(s));
  }
  return std::move(b).take();
}

Row energyRechargeBlock(const PanelContext& c) {
  const S& s = c.state;
  const double r = engine::refinement(s);
  const auto tr = [&](std::string_view key) { return c.tr(key); };
  const auto percent = [&](std::string_view key) { return tr(key) + "%"; };
  // Percent points, all printed as stored.
  const auto stored = [](double p) { return formatShortest(p); };

  const std::string header = tr("Energy Recharge") + ":" + formatShortest(s.baseER) + "% + " +
                             formatOneDecimal(s.bonusER) + "% = " + formatOneDecimal(s.allER) + "%";
  Breakdown b("basic.er", header, BarScale::Percent, s.statscale);
  b.add(1, "red", percent("baseER"), stored(s.baseER), s.baseER);
  if (s.weaponERpercent != 0) {
    b.add(2, "blue", percent("weapon"), stored(s.weaponERpercent), s.weaponERpercent);
  }
  if (s.stat1ERpercentOn) {
    b.add(3, "yellow 700", percent("a1"), stored(s.stat1ERpercent), s.stat1ERpercent);
  }
  if (s.stat2ERpercentOn) {
    b.add(4, "pink 700", percent("a2"), stored(s.stat2ERpercent), s.stat2ERpercent);
  }
  if (s.artifact3mainstatcat == 5) {
    b.add(5, "blue grey", percent("a3"), stored(s.a3ERpercentMain), s.a3ERpercentMain);
  }
  if (s.stat3ERpercentOn) {
    b.add(6, "blue grey", percent("a3"), stored(s.stat3ERpercent), s.stat3ERpercent);
  }
  if (s.stat4ERpercentOn) {
    b.add(7, "purple", percent("a4"), stored(s.stat4ERpercent), s.stat4ERpercent);
  }
  if (s.stat5ERpercentOn) {
    b.add(8, "teal", percent("a5"), stored(s.stat5ERpercent), s.stat5ERpercent);
  }
  if (s.tsuba2pOn) {
    b.add(9, "deep purple", percent("Emblem of Severed Fate"), "20",
          engine::kSeveredFateEnergyRecharge);
  }
  if (s.engulfing2On) {
    const double er = engine::engulfingEnergyRecharge(r);
    b.add(10, "amber", tr("Timeless Dream"), formatNearestInt(er), er);
  }
  return std::move(b).take();
}

Row shieldBlock(const PanelContext& c) {
  const S& s = c.state;
  const double r = engine::refinement(s);
  const auto tr = [&](std::string_view key) { return c.tr(key); };

  Breakdown b("basic.shield",
              tr("Shield Strength") + ":" + formatOneDecimal(s.bonusshieldstrength) + "%",
              BarScale::Percent, s.statscale);
  if (s.tenacity4pOn) {
    b.add(1, "yellow 300", tr("Tenacity4"), "30", engine::kTenacityShieldStrength);
  }
  if (s.bolide2pOn) b.add(2, "orange 300", tr("Bolide2"), "35", engine::kBolideShieldStrength);
  if (s.weapon == "vortex") {
    const double vortex = engine::vortexShieldStrength(r);
    b.add(3, "yellow", tr("Golden Majesty"), formatNearestInt(vortex), vortex);
  }
  if (s.currentcharacter == "zhongli" && s.zhonglieOn) {
    const double zhongli = engine::zhongliShieldStrength(s);
    b.add(4, "amber", tr("Resonant Waves"), formatNearestInt(zhongli), zhongli);
  }
  return std::move(b).take();
}

}  // namespace

Panel buildBasicPanel(const PanelContext& context) {
  Panel panel{"basic", {}};
  panel.rows.push_back(titleRow("basic.title", context.tr("Basic Panel")));
  panel.rows.push_back(atkBlock(context));
  panel.rows.push_back(hpBlock(context));
  panel.rows.push_back(defBlock(context));
  panel.rows.push_back(energyRechargeBlock(context));
  if (context.state.bonusshieldstrength != 0) panel.rows.push_back(shieldBlock(context));
  return panel;
}

}  // namespace drovank::screen
