/*
 * Builds the elemental skill and burst panels for the current character. Each panel starts with a
 * title, then dispatches on the character name to append rows. These are plain attack rows, tiles
 * whose header is an attack over its reaction or follow-up rows, and bars for HP and shield
 * values. Labels come from multiplierLabel, or are assembled inline when a bonus or derived value
 * must be shown. The burst panel returns with no rows at all, not even a title, for itto and xiao.
 */
#include "screen/damage/skill_burst_panels.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/joined.h"
#include "common/number_format.h"
#include "screen/bars.h"
#include "screen/controls.h"
#include "screen/damage/damage_panel_rows.h"

namespace drovank::screen {

namespace {

using namespace damage;

// Element colour sets shared by both panels; geo uses the 600–800 range, unlike the other three.
Shades cryo() {
  return shades("light blue", 200, 400, 600);
}
Shades pyro() {
  return shades("red", 200, 400, 600);
}
Shades electro() {
  return shades("purple", 500, 700, 900);
}
Shades geo() {
  return shades("yellow", 600, 700, 800);
}

// A construct's HP: its caption and a bar of HP / 500, whatever the scales.
Row hpLine(FixedText id, std::string caption, double hp) {
  // For example, 2500 HP gives a bar value of 5.
  return lineRow(std::move(id), std::move(caption), "", colour("black"), colour("grey 900"),
                 hp / 500);
}

// An attack with one Melt row (Cryo) or a Vaporize and a Melt row (Pyro) in its tile.
Row cryoTile(const DamageRows& rows, const std::string& id, std::string label, Triple t) {
  // The header id is id + ".header". The single Melt row, at factor 1.5, reuses the header's
  // triple under id + ".melt".
  return tile(id, rows.attack(id + ".header", std::move(label), cryo(), t),
              rowsOf(rows.melt(id + ".melt", t, cryo(), 1.5)));
}
Row pyroTile(const DamageRows& rows, const std::string& id, std::string label, Triple t) {
  // Vaporize at factor 1.5 comes before Melt at factor 2.0, both on the header's triple.
  return tile(id, rows.attack(id + ".header", std::move(label), pyro(), t),
              rowsOf(rows.vaporize(id + ".vaporize", t, pyro(), 1.5),
                     rows.melt(id + ".melt", t, pyro(), 2.0)));
}

// Yoimiya's Teika Fire Dance tile: every label shows the skill bonus beside its own multiplier,
// and all rows are red 500–900.
void yoimiyaSkill(const DamageRows& rows, std::vector<Row>& out) {
  const PanelContext& c = rows.context();
  const S& s = rows.state();
  const std::string id = "skill.yoimiya.teikafiredance";
  const Shades sh = shades("red", 500, 700, 900);
  // Formatted once and shared by the header and all five hit labels.
  const std::string bonus = formatShortest(s.teikafiredancebonuspercent);
  // Hits that land twice name the bonus inside the bracket, the others after it.
  auto twice = [&](std::string_view key, double m) {
    // With multiplier M and bonus B this gives "key:(M% × B% × 2)", while once gives
    // "key:(M%)×B%".
    return c.tr(key) + ":(" + formatShortest(m) + "% × " + bonus + "% × 2)";
  };
  auto once = [&](std::string_view key, double m) {
    return c.tr(key) + ":(" + formatShortest(m) + "%)×" + bonus + "%";
  };
  // Hits 1 and 4 use the twice form, as they carry kTwice in yoimiyaCharged.
  std::vector<Row> body = {
      rows.attack(id + ".hit1", twice("1-Hit Damage", s.hit1dmgpercent), sh,
                  DROVANK_ROW_TRIPLE(teikafiredancehit1dmg)),
      rows.attack(id + ".hit2", once("2-Hit Damage", s.hit2dmgpercent), sh,
                  DROVANK_ROW_TRIPLE(teikafiredancehit2dmg)),
      rows.attack(id + ".hit3", once("3-Hit Damage", s.hit3dmgpercent), sh,
                  DROVANK_ROW_TRIPLE(teikafiredancehit3dmg)),
      rows.attack(id + ".hit4", twice("4-Hit Damage", s.hit4dmgpercent), sh,
                  DROVANK_ROW_TRIPLE(teikafiredancehit4dmg)),
      rows.attack(id + ".hit5", once("5-Hit Damage", s.hit5dmgpercent), sh,
                  DROVANK_ROW_TRIPLE(teikafiredancehit5dmg)),
  };
  // Reads "Teika Fire Dance/per loop:(B%)" followed directly by the translated "Normal Attack
  // Damage".
  const std::string header = c.tr("Teika Fire Dance") + "/" + c.tr("per loop") + ":(" + bonus +
                             "%)" + c.tr("Normal Attack Damage");
  out.push_back(tile(
      id, {rows.attack(id + ".header", header, sh, DROVANK_ROW_TRIPLE(teikafiredanceallhitdmg))},
      std::move(body)));
}

// Appends the skill rows under ids "skill.<who>.<name>"; the chain stops at the first matching
// name and adds nothing for any other.
void skillRows(const DamageRows& rows, const std::string& who, std::vector<Row>& out) {
  const PanelContext& c = rows.context();
  const S& s = rows.state();
  const std::string id = "skill." + who;
  // multiplierLabel with its default ending, since no skill row here names a hit count.
  auto label = [&](std::string_view key, double m) { return multiplierLabel(c, key, m); };
  if (who == "ganyu") {
    // The HP line comes before the damage tile, and its caption shows the HP value in brackets.
    out.push_back(
        hpLine(id + ".hp",
               c.tr("Trail of the Qilin HP") + ":(" + formatShortest(s.trailoftheqilinhp) + ")",
               s.trailoftheqilinhp));
    out.push_back(cryoTile(rows, id + ".trailoftheqilin",
                           label("Trail of the Qilin DMG", s.trailoftheqilindmgpercent),
                           DROVANK_ROW_TRIPLE(trailoftheqilindmg)));
  } else if (who == "ayaka") {
    out.push_back(cryoTile(rows, id + ".hyouka", label("Hyouka", s.hyoukadmgpercent),
                           DROVANK_ROW_TRIPLE(hyoukadmg)));
  } else if (who == "yoimiya") {
    yoimiyaSkill(rows, out);
  } else if (who == "raiden") {
    // The label is the multiplier label, a space, the transcendenceburstbuff value and a
    // translated tail, in that order.
    out.push_back(rows.attack(id + ".transcendence",
                              label("Transcendence: Baleful Omen", s.transcendencedmgpercent) +
                                  " " + formatShortest(s.transcendenceburstbuff) +
                                  c.tr("% Per energy E-Burst DMG Bonus"),
                              electro(), DROVANK_ROW_TRIPLE(transcendencedmg)));
    out.push_back(rows.attack(
        id + ".transcendenceco",
        label("Transcendence: Baleful Omen Coordinated Atk", s.transcendencecodmgpercent),
        electro(), DROVANK_ROW_TRIPLE(transcendencecodmg)));
  } else if (who == "hutao") {
    out.push_back(rows.attack(id + ".bloodblossom",
                              label("Blood Blossom DMG", s.bloodblossomdmgpercent), pyro(),
                              DROVANK_ROW_TRIPLE(bloodblossomdmg)));
  } else if (who == "eula") {
    const std::string tileId = id + ".icetidevortex";
    // The press hit is the header, with the hold hit and Icewhirl Brand in the body; all rows are
    // Cryo shades but no reaction rows are added.
    out.push_back(
        tile(tileId,
             {rows.attack(tileId + ".header",
                          label("IceTide Vortex(press)", s.icetidevortexpressdmgpercent), cryo(),
                          DROVANK_ROW_TRIPLE(icetidevortexpressdmg))},
             rowsOf(rows.attack(tileId + ".hold",
                                label("IceTide Vortex(hold)", s.icetidevortexholddmgpercent),
                                cryo(), DROVANK_ROW_TRIPLE(icetidevortexholddmg)),
                    rows.attack(tileId + ".icewhirlbrand",
                                label("Icewhirl Brand", s.icewhirlbranddmgpercent), cryo(),
                                DROVANK_ROW_TRIPLE(icewhirlbranddmg)))));
    // Shows half of the Lightfall Sword base percentage, e.g. a base of 300 shows 150, in a grey
    // row that is not a tile.
    out.push_back(rows.attack(id + ".roilingrime",
                              c.tr("Roiling Rime") + ":(" +
                                  twoDecimalsShortest(s.lightfallswordbasedmgpercent / 2) + "%)",
                              grey(), DROVANK_ROW_TRIPLE(roilingrimedmg)));
  } else if (who == "itto") {
    out.push_back(rows.attack(
        id + ".akaushiburst",
        label("Masatsu Zetsugi: Akaushi Burst DMG", s.masatsuzetsugiakaushiburstdmgpercent), geo(),
        DROVANK_ROW_TRIPLE(masatsuzetsugiakaushiburstdmg)));
    // allHP serves both the caption and the bar, so the bar is allHP / 500.
    out.push_back(hpLine(
        id + ".hp",
        c.tr("Masatsu Zetsugi: Akaushi Burst HP") + ":(" + formatShortest(s.allHP) + ")", s.allHP));
  } else if (who == "xiao") {
    out.push_back(
        rows.attack(id + ".lemniscaticwindcycling",
                    label("Lemniscatic Wind Cycling DMG", s.lemniscaticwindcyclingdmgpercent),
                    shades("green", 200, 400, 600), DROVANK_ROW_TRIPLE(lemniscaticwindcyclingdmg)));
  } else if (who == "zhongli") {
    out.push_back(rows.attack(id + ".stonestelepress",
                              label("Stone Stele Press DMG", s.stonestelepressdmgpercent), geo(),
                              DROVANK_ROW_TRIPLE(stonestelepressdmg)));
    out.push_back(rows.attack(id + ".stonestelehold",
                              label("Stone Stele Hold DMG", s.stonesteleholddmgpercent), geo(),
                              DROVANK_ROW_TRIPLE(stonesteleholddmg)));
    out.push_back(rows.attack(id + ".resonance", label("Resonance DMG", s.resonancedmgpercent),
                              geo(), DROVANK_ROW_TRIPLE(resonancedmg)));
    // Unlike hpLine, the shield bar is given dmgscale, and its caption shows the absorption to one
    // decimal.
    out.push_back(buildstatbarwithstat(
        id + ".jadeshield",
        c.tr("Jade Shield Absorption") + ":(" + formatOneDecimal(s.jadeshieldabsorption) + ")",
        colour("grey 900"), s.jadeshieldabsorption, s.dmgscale));
  } else if (who == "yae") {
    out.push_back(
        rows.attack(id + ".sesshousakura",
                    label("Yakan Evocation: Sesshou Sakura DMG", s.sesshousakuradmgpercent),
                    electro(), DROVANK_ROW_TRIPLE(sesshousakuradmg)));
  }
}

// Raiden's tile puts the burst hit as header over nine musoushinsetsu* hits. Each label shows its
// multiplier plus a Resolve bonus scaled by the stack count.
void raidenBurst(const DamageRows& rows, std::vector<Row>& out) {
  const PanelContext& c = rows.context();
  const S& s = rows.state();
  const std::string id = "burst.raiden.musounohitotachi";
  // The stack count is converted once for both bonus products below.
  const double stacks = static_cast<double>(s.raidenresolvestack);
  // "<key>:(<m>%) + Resolve Bonus:(<bonus, two decimals>%)"
  auto label = [&](std::string_view key, double m, double bonus) {
    return c.tr(key) + ":(" + formatShortest(m) + "%) + " + c.tr("Resolve Bonus") + ":(" +
           formatFixed(bonus, 2) + "%)";
  };
  // Every body hit shares this bonus. For example, 60 stacks at resolvepercent 0.73 give 43.8,
  // printed by formatFixed to two places.
  const double hitBonus = s.resolvepercent * stacks;
  struct Hit {
    std::string_view id;
    std::string_view key;
    double S::*multiplier;
    Triple triple;
  };
  const Hit hits[] = {
      {"hit1", "1-Hit Damage", &S::musoushinsetsuhit1dmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuhit1dmg)},
      {"hit2", "2-Hit Damage", &S::musoushinsetsuhit2dmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuhit2dmg)},
      {"hit3", "3-Hit Damage", &S::musoushinsetsuhit3dmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuhit3dmg)},
      {"hit4", "4-Hit Damage", &S::musoushinsetsuhit4dmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuhit4dmg)},
      {"hit5", "5-Hit Damage", &S::musoushinsetsuhit5dmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuhit5dmg)},
      {"chargedatk", "Charged Attack Damage", &S::musoushinsetsuchargedatkdmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuchargedatkdmg)},
      {"plunge", "Plunge Damage", &S::musoushinsetsuplungedmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuplungedmg)},
      {"lplunge", "Low Plunge Damage", &S::musoushinsetsulplungedmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsulplungedmg)},
      {"hplunge", "High Plunge Damage", &S::musoushinsetsuhplungedmgpercent,
       DROVANK_ROW_TRIPLE(musoushinsetsuhplungedmg)},
  };
  std::vector<Row> body;
  for (const Hit& h : hits) {
    body.push_back(rows.attack(FixedText::joined(id, ".", h.id),
                               label(h.key, s.*h.multiplier, hitBonus), electro(), h.triple));
  }
  // The header's bonus uses resolveinitpercent instead, multiplied by the same stacks.
  out.push_back(tile(id,
                     {rows.attack(id + ".header",
                                  label("Musounohitotachi", s.musounohitotachidmgpercent,
                                        s.resolveinitpercent * stacks),
                                  electro(), DROVANK_ROW_TRIPLE(musounohitotachidmg))},
                     std::move(body)));
}

// Appends burst rows under ids "burst.<who>.<name>"; itto and xiao never reach this, since
// buildBurstPanel returns before calling it.
void burstRows(const DamageRows& rows, const std::string& who, std::vector<Row>& out) {
  const PanelContext& c = rows.context();
  const S& s = rows.state();
  const std::string id = "burst." + who;
  auto label = [&](std::string_view key, double m) { return multiplierLabel(c, key, m); };
  if (who == "ganyu") {
    out.push_back(cryoTile(rows, id + ".celestialshower",
                           label("Celestial Shower/per Ice Shard", s.celestialshowerdmgpercent),
                           DROVANK_ROW_TRIPLE(celestialshowerdmg)));
  } else if (who == "ayaka") {
    out.push_back(cryoTile(rows, id + ".soumetsucutting",
                           label("Soumetsu(Cutting)", s.soumetsucuttingdmgpercent),
                           DROVANK_ROW_TRIPLE(soumetsucuttingdmg)));
    out.push_back(cryoTile(rows, id + ".soumetsubloom",
                           label("Soumetsu(Bloom)", s.soumetsubloomdmgpercent),
                           DROVANK_ROW_TRIPLE(soumetsubloomdmg)));
  } else if (who == "yoimiya") {
    out.push_back(pyroTile(rows, id + ".ryukinsaxifrage",
                           label("Ryukin Saxifrage", s.ryukinsaxifragedmgpercent),
                           DROVANK_ROW_TRIPLE(ryukinsaxifragedmg)));
    out.push_back(pyroTile(rows, id + ".aurousblaze",
                           label("Aurous Blaze", s.aurousblazedmgpercent),
                           DROVANK_ROW_TRIPLE(aurousblazedmg)));
  } else if (who == "raiden") {
    raidenBurst(rows, out);
  } else if (who == "hutao") {
    out.push_back(pyroTile(rows, id + ".spiritsoother",
                           label("Spirit Soother DMG", s.lowhpOn ? s.spiritsootherlowhpdmgpercent
                                                                 : s.spiritsootherdmgpercent),
                           DROVANK_ROW_TRIPLE(spiritsootherdmg)));
  } else if (who == "eula") {
    out.push_back(rows.attack(id + ".glacialillumination",
                              label("Glacial Illumination", s.glacialilluminationdmgpercent),
                              cryo(), DROVANK_ROW_TRIPLE(glacialilluminationdmg)));
    // Base plus the per-stack percent times eulalightfallstack, e.g. 300 + 60 × 10 = 900,
    // formatted by twoDecimalsShortest in a grey row.
    const double lightfall =
        s.lightfallswordbasedmgpercent +
        s.lighyfallswordperstackdmgpercent * static_cast<double>(s.eulalightfallstack);
    out.push_back(
        rows.attack(id + ".lightfallsword",
                    c.tr("Lightfall Sword") + ":(" + twoDecimalsShortest(lightfall) + "%)", grey(),
                    DROVANK_ROW_TRIPLE(lightfallsworddmg)));
  } else if (who == "zhongli") {
    out.push_back(rows.attack(id + ".planetbefall",
                              label("Planet Befall DMG", s.planetbefalldmgpercent), geo(),
                              DROVANK_ROW_TRIPLE(planetbefalldmg)));
  } else if (who == "yae") {
    // Two separate electro rows, neither of them a tile.
    out.push_back(rows.attack(id + ".tenkokenshin",
                              label("Great Secret Art:Tenko Kenshin DMG", s.tenkokenshindmgpercent),
                              electro(), DROVANK_ROW_TRIPLE(tenkokenshindmg)));
    out.push_back(rows.attack(id + ".tenkothunderbolt",
                              label("Tenko Thunderbolt DMG", s.tenkothunderboltdmgpercent),
                              electro(), DROVANK_ROW_TRIPLE(tenkothunderboltdmg)));
  }
}

}  // namespace

// Rows: the title, then the current character's damage rows, tiles (kind "tile") and lines.
// Ids carry the character, so another character's tiles are new tiles.
Panel buildSkillPanel(const PanelContext& context) {
  Panel panel{"skill", {}};
  panel.rows.push_back(titleRow("skill.title", context.tr("Elemental Skill Panel")));
  // The title is added for every character, including those skillRows adds nothing for.
  skillRows(DamageRows(context), context.state.currentcharacter, panel.rows);
  return panel;
}

Panel buildBurstPanel(const PanelContext& context) {
  Panel panel{"burst", {}};
  const std::string& who = context.state.currentcharacter;
  // These two get an empty "burst" panel with no title row.
  if (who == "itto" || who == "xiao") return panel;
  panel.rows.push_back(titleRow("burst.title", context.tr("Elemental Burst Panel")));
  burstRows(DamageRows(context), who, panel.rows);
  return panel;
}

}  // namespace drovank::screen
