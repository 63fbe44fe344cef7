/*
 * Builds the damage bonus panel: a title row, then one breakdown block per attack kind, element,
 * skill, burst and general bonus. Each block has a header for its total, plus a legend entry and a
 * percent bar per engine term. The local Block wraps BreakdownBuilder so that every term call,
 * shown or not, takes the next row number, and an off term is passed to the context's note and
 * skipped. Element blocks share a first three rows (character, weapon, goblet) read through an
 * ElementView of pointers to state fields. A negative charged total adds a gap after the charged
 * block.
 */
#include "screen/stats/damage_bonus_panel.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "common/joined.h"
#include "common/number_format.h"
#include "engine/bonus_terms.h"
#include "screen/stats/breakdown_builder.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;
using engine::Term;

using Format = std::string (*)(double);

// A term that the panel shows under a stricter condition than the sum adds it.
Term onlyIf(Term term, bool condition) {
  // Only on is narrowed and the amount is kept, so a term turned off by the stricter condition is
  // skipped like any other off term.
  term.on = term.on && condition;
  return term;
}

// One block of the panel: its header while the total is not 0 (NaN is not 0), then one legend
// entry and one percent bar per term.
class Block {
 public:
  // Two rules apply. The header is empty when total is 0, and with rowsFollowTotal true the rows
  // are hidden as well, though each term still takes its number. With rowsFollowTotal false and a
  // total of 0, the rows appear under an empty header. A NaN total is not 0, so it keeps both
  // header and rows.
  Block(const PanelContext& c, FixedText id, std::string_view headerKey, double total,
        bool rowsFollowTotal = false)
      : c_(c),
        b_(std::move(id), total != 0 ? header(c, headerKey, total) : std::string(),
           !rowsFollowTotal || total != 0) {}

  // A term that is off takes its number and nothing else: no title, value or colour is made.
  void term(const Term& t, std::string_view key, std::string_view colourName, Format format) {
    if (!t.on) return skip(key);
    // This uses the single-condition add, so entry and bar are both shown. The legend prints the
    // amount through format while the bar width takes the exact amount through percentBarWidth, so
    // the two can differ in rounding.
    b_.add(true, colour(colourName), c_.tr(key), format(t.amount), percentBarWidth(t.amount));
  }
  // Same as above, for a colour given as an Rgb value rather than by name.
  void term(const Term& t, std::string_view key, Rgb rgb, Format format) {
    if (!t.on) return skip(key);
    b_.add(true, rgb, c_.tr(key), format(t.amount), percentBarWidth(t.amount));
  }
  // A legend entry without a bar.
  void legendOnly(const Term& t, std::string_view key, std::string_view colourName, Format format) {
    if (!t.on) return skip(key);
    // The legend is shown and the bar is not; the width 0 is never used since no bar is built.
    b_.add(true, false, colour(colourName), c_.tr(key), format(t.amount), 0);
  }

  Row take() { return b_.take(); }

 private:
  void skip(std::string_view key) {
    // The key goes to the context's note even though nothing is shown, and then the row number is
    // used up.
    c_.note(key);
    b_.skip();
  }

  static std::string header(const PanelContext& c, std::string_view key, double total) {
    // A total of 15 under "Plunge Damage" gives the translated name, a colon, 15 by the
    // one-decimal rule and "%".
    return c.tr(key) + ":" + formatOneDecimal(total) + "%";
  }

  const PanelContext& c_;
  BreakdownBuilder b_;
};

Row normalBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  // rowsFollowTotal is true, so with a total of 0 the block shows neither header nor rows. Its
  // fourteen terms take numbers 1 to 14 in call order.
  Block b(c, "damageplus.normal", "Normal Attack Damage", s.bonusNormalATKDMGpercent, true);
  b.term(engine::amosFirstBonus(s, r), "Strong Willed1", "purple 300", formatNearestInt);
  b.term(engine::amosStackBonus(s, r), "Strong Willed2", "blue 300", formatNearestInt);
  b.term(engine::thunderingPulseBonus(s, r), "Rule by Thunder2", "amber", formatNearestInt);
  b.term(engine::rustNormalBonus(s, r), "Rapid Firing", "teal 300", formatNearestInt);
  b.term(engine::reminiscence4pBonus(s), "Reminiscence4", "red", formatNearestInt);
  b.term(engine::ayakaTalent1Bonus(s), "amatsumi", "blue", formatNearestInt);
  b.term(engine::gladiator4pBonus(s), "Gladiator", "red", formatNearestInt);
  b.term(engine::blackSwordBonus(s, r), "Justice", "black", formatNearestInt);
  b.term(engine::shenheHoldBonus(s), "Shenhe(skill:hold)", "blue", formatNearestInt);
  b.term(engine::yunjinC2Bonus(s), "Yun Jin(Constellation2)", "orange", formatNearestInt);
  b.term(engine::baneOfAllEvilBonus(s), "Bane of All Evil", "green 700", formatShortest);
  b.term(engine::bolide4pBonus(s), "Bolide4", "orange 300", formatNearestInt);
  b.term(engine::hamayumiNormalBonus(s, r), "Hamayumi", "purple 200", formatNearestInt);
  b.term(engine::whiteTasselBonus(s, r), "White Tassel", "grey", formatNearestInt);
  return b.take();
}

Row chargedBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  // This block also follows its total, and a negative total still shows header and rows, since
  // only 0 hides them. The Rapid Firing row is number 5, shown in the legend only.
  Block b(c, "damageplus.charged", "Charged Attack Damage", s.bonusChargedATKDMGpercent, true);
  b.term(engine::amosFirstBonus(s, r), "Strong Willed1", "purple 300", formatNearestInt);
  b.term(engine::amosStackBonus(s, r), "Strong Willed2", "blue 300", formatNearestInt);
  b.term(engine::troupe4pBonus(s), "Troupe's Dawnlight 4 set", "green 400", formatNearestInt);
  b.term(engine::reminiscence4pBonus(s), "Reminiscence4", "red", formatNearestInt);
  // A penalty: listed, but drawn as no bar.
  b.legendOnly(engine::rustChargedBonus(s), "Rapid Firing", "teal 300", formatNearestInt);
  b.term(engine::ayakaTalent1Bonus(s), "amatsumi", "blue", formatNearestInt);
  b.term(engine::blackSwordBonus(s, r), "Justice", "black", formatNearestInt);
  b.term(engine::ayakaC6Bonus(s), "ayakaconstellation6", "grey", formatNearestInt);
  b.term(engine::shenheHoldBonus(s), "Shenhe(skill:hold)", "blue", formatNearestInt);
  b.term(engine::baneOfAllEvilBonus(s), "Bane of All Evil", "green 700", formatShortest);
  b.term(engine::bolide4pBonus(s), "Bolide4", "orange 300", formatNearestInt);
  b.term(engine::hamayumiChargedBonus(s, r), "Hamayumi", "purple 200", formatNearestInt);
  return b.take();
}

Row plungeBlock(const PanelContext& c) {
  const S& s = c.state;
  // Rows do not follow the total here: with a total of 0 the header is empty, but shown terms
  // still appear.
  Block b(c, "damageplus.plunge", "Plunge Damage", s.bonusPlungeATKDMGpercent);
  b.term(engine::reminiscence4pBonus(s), "Reminiscence4", "red", formatNearestInt);
  b.term(engine::shenheHoldBonus(s), "Shenhe(skill:hold)", "blue", formatNearestInt);
  b.term(engine::baneOfAllEvilBonus(s), "Bane of All Evil", "green 700", formatShortest);
  return b.take();
}

// What every element block starts with: the character's, the weapon's and the goblet's share.
struct ElementView {
  std::string_view name;  // the block's id and the character catalogue's spelling
  std::string_view headerKey;
  // Compared with artifact4mainstatcat to decide whether the goblet row is shown.
  std::int64_t gobletCode;
  std::string_view weaponColour;
  // Pointers to members of the state, read through s.*(...) in elementBlock, so one function
  // serves all seven elements.
  double S::*total;
  double S::*level;
  double S::*weapon;
  double S::*goblet;
};

// Token pasting builds the four field names from El. For example, Pyro gives bonusPyroDMGpercent,
// levelPyroDMGpercent, weaponPyroDMGpercent and a4PyroDMGpercent, and #El " Damage" gives the
// header key "Pyro Damage".
#define DROVANK_ELEMENT(El, name, code, weaponColour)                                              \
  ElementView {                                                                                    \
    name, #El " Damage", code, weaponColour, &S::bonus##El##DMGpercent, &S::level##El##DMGpercent, \
        &S::weapon##El##DMGpercent, &S::a4##El##DMGpercent                                         \
  }

// Each element has its own goblet code, which elementBlock matches, and its own weapon colour.
constexpr ElementView kPhysical = DROVANK_ELEMENT(Physical, "physical", 5, "blue");
constexpr ElementView kPyro = DROVANK_ELEMENT(Pyro, "pyro", 6, "deep orange");
constexpr ElementView kHydro = DROVANK_ELEMENT(Hydro, "hydro", 7, "light blue");
constexpr ElementView kCryo = DROVANK_ELEMENT(Cryo, "cryo", 8, "cyan");
constexpr ElementView kElectro = DROVANK_ELEMENT(Electro, "electro", 9, "indigo");
constexpr ElementView kAnemo = DROVANK_ELEMENT(Anemo, "anemo", 10, "teal");
constexpr ElementView kGeo = DROVANK_ELEMENT(Geo, "geo", 11, "orange 700");

#undef DROVANK_ELEMENT

// Returns the Block with its first three rows added, so the caller's own terms start at row 4. The
// Block keeps a reference to c, so c must outlive it.
Block elementBlock(const PanelContext& c, const ElementView& el, bool rowsFollowTotal = false) {
  const S& s = c.state;
  Block b(c, joined("damageplus.", el.name), el.headerKey, s.*(el.total), rowsFollowTotal);
  const double level = s.*(el.level);
  const double weapon = s.*(el.weapon);
  // The character and weapon rows are shown only when their stored value is not 0. The goblet row
  // is shown only when the goblet's main stat category equals this element's code, whatever its
  // value.
  b.term(Term{level != 0, level}, "character", "red", formatShortest);
  b.term(Term{weapon != 0, weapon}, "weapon", el.weaponColour, formatShortest);
  b.term(Term{s.artifact4mainstatcat == el.gobletCode, s.*(el.goblet)}, "a4", "purple",
         formatShortest);
  return b;
}

void mistsplitterEdges(Block& b, const S& s, double r, const ElementView& el) {
  // Two rows, always both numbered; the stack term also receives the element's name.
  b.term(engine::mistsplitterFirstBonus(s, r), "mistsplitteredge1", "purple", formatNearestInt);
  b.term(engine::mistsplitterStackBonus(s, r, el.name), "mistsplitteredge2", "amber",
         formatNearestInt);
}

void kazuha(Block& b, const S& s) {
  // Kazuha's bonus is printed by the one-decimal rule.
  b.term(engine::kazuhaBonus(s), "Kazuha(talent)", "green", formatOneDecimal);
}

Row physicalBlock(const PanelContext& c) {
  const S& s = c.state;
  Block b = elementBlock(c, kPhysical);
  const Term pale2 = engine::pale2pBonus(s);
  // The 4-piece amount is folded into the 2-piece row, so one row stands for both, and that row
  // follows only the 2-piece's condition. With a 2-piece of 25 and a 4-piece of 25, both on, the
  // row carries 50.
  b.term(Term{pale2.on, pale2.amount + engine::amountOrZero(engine::pale4pBonus(s))}, "pale2",
         "blue grey 300", formatNearestInt);
  b.term(engine::eulaC1Bonus(s), "Constellation1", "grey", formatNearestInt);
  b.term(engine::blood2pBonus(s), "blood2", "grey 400", formatNearestInt);
  return b.take();
}

Row pyroBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  // rowsFollowTotal is true, so a pyro total of 0 hides every row below.
  Block b = elementBlock(c, kPyro, true);
  const Term yoimiya = engine::yoimiyaTalentBonus(s);
  // The talent term counts only when its stacks are not 0; with 0 stacks the row is skipped but
  // keeps number 4.
  b.term(onlyIf(yoimiya, s.yoimiyatalentstack != 0), "Tricks of the Trouble-Maker", "red",
         formatNearestInt);
  b.term(engine::yoimiyaC2Bonus(s), "A Procession of Bonfires", "amber", formatNearestInt);
  mistsplitterEdges(b, s, r, kPyro);
  const Term witch2 = engine::witch2pBonus(s);
  const Term witch4 = engine::witch4pBonus(s);
  // Either branch adds one row, so later rows keep their numbers. With the 4-piece on, its amount
  // joins the 2-piece row, printed by the shortest rule, and the row still needs the 2-piece on.
  // Otherwise the 2-piece alone is rounded to the nearest integer.
  if (witch4.on) {
    b.term(Term{witch2.on, witch2.amount + witch4.amount}, "witch2", "red 600", formatShortest);
  } else {
    b.term(witch2, "witch2", "red 600", formatNearestInt);
  }
  b.term(engine::hutaoLowHpBonus(s), "Sanguine Rouge", "amber", formatNearestInt);
  kazuha(b, s);
  return b.take();
}

Row hydroBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  Block b = elementBlock(c, kHydro);
  // The three shared rows come first, then the two edges and Kazuha as numbers 4 to 6.
  mistsplitterEdges(b, s, r, kHydro);
  kazuha(b, s);
  return b.take();
}

Row cryoBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  Block b = elementBlock(c, kCryo);
  // The Blizzard 2-piece is row 4, and Shenhe's burst comes last, after Kazuha, at row 10.
  b.term(engine::blizzard2pBonus(s), "Blizzard2", "blue 300", formatNearestInt);
  b.term(engine::ganyuTalent2Bonus(s), "Harmony between Heaven and Earth", "amber",
         formatNearestInt);
  b.term(engine::ayakaTalent2Bonus(s), "katen", "blue", formatNearestInt);
  mistsplitterEdges(b, s, r, kCryo);
  kazuha(b, s);
  b.term(engine::shenheBurstBonus(s), "Shenhe(burst)", "blue", formatNearestInt);
  return b.take();
}

Row electroBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  Block b = elementBlock(c, kElectro);
  // Enlightened One and Kazuha use the one-decimal rule, and Yae's constellation is the last row,
  // number 9.
  b.term(engine::thunderbird2pBonus(s), "Thundering Fury 2 Set", "purple 400", formatNearestInt);
  mistsplitterEdges(b, s, r, kElectro);
  b.term(engine::enlightenedOneBonus(s), "Enlightened One", "purple 400", formatOneDecimal);
  kazuha(b, s);
  b.term(engine::yaeC4Bonus(s), "Yae(Constellation4)", "purple 400", formatNearestInt);
  return b.take();
}

Row anemoBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  Block b = elementBlock(c, kAnemo);
  // The edges take rows 4 and 5, ahead of VV2 at row 6.
  mistsplitterEdges(b, s, r, kAnemo);
  b.term(engine::viridescent2pBonus(s), "VV2", "green 300", formatNearestInt);
  return b.take();
}

Row geoBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  Block b = elementBlock(c, kGeo);
  mistsplitterEdges(b, s, r, kGeo);
  // The Husk 4-piece row needs at least one stack; a huskstack of 0 or below skips it.
  b.term(onlyIf(engine::husk4pBonus(s), s.huskstack > 0), "husk4", "yellow 900", formatNearestInt);
  b.term(engine::gorouSkillBonus(s), "Gorou(skill:3 geo)", "yellow 800", formatNearestInt);
  b.term(engine::archaic2pBonus(s), "Archaic2", "brown 300", formatNearestInt);
  return b.take();
}

Row skillBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  // Rows are not tied to the total here, so each term decides alone.
  Block b(c, "damageplus.skill", "Elemental Skill Damage", s.bonusSkillDMGpercent);
  b.term(engine::shenhePressBonus(s), "Shenhe(skill:press)", "blue", formatNearestInt);
  b.term(engine::polarStarBonus(s, r), "Polar Star", "blue 300", formatNearestInt);
  // Xiao's row needs a positive talent value and Yae's a positive total EM, on top of each term's
  // own condition.
  b.term(onlyIf(engine::xiaoSkillBonus(s), s.xiaotalent2value > 0), "Dissolution Eon", "green",
         formatNearestInt);
  b.term(onlyIf(engine::yaeTalentBonus(s), s.allEM > 0), "Enlightened Blessing", "purple 300",
         formatOneDecimal);
  b.term(engine::kaguraSkillBonus(s, r), "Kagura's Verity", "purple 200", formatNearestInt);
  return b.take();
}

Row burstBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  Block b(c, "damageplus.burst", "Elemental Burst Damage", s.bonusBurstDMGpercent);
  b.term(engine::royal2pBonus(s), "Noblesse Oblige 2 Set", "blue", formatNearestInt);
  // The products below are rounded for the legend only; their bars keep the exact value.
  b.term(engine::emblemBonus(s), "Emblem of Severed Fate", "deep purple", formatNearestInt);
  b.term(engine::catchBonus(s, r), "The Catch", "light blue", formatNearestInt);
  b.term(engine::polarStarBonus(s, r), "Polar Star", "blue 300", formatNearestInt);
  b.term(engine::transcendenceBonus(s), "Transcendence", "purple", formatNearestInt);
  b.term(engine::raidenSkillBonus(s), "Raiden(skill)", "purple", formatNearestInt);
  b.term(engine::seaLordBonus(s, r), "Oceanic Victory", "blue grey", formatNearestInt);
  b.term(engine::shenhePressBonus(s), "Shenhe(skill:press)", "blue", formatNearestInt);
  return b.take();
}

Row allDamageBlock(const PanelContext& c, double r) {
  const S& s = c.state;
  // Given as an Rgb value, so Thundersoother uses the Rgb overload of term.
  constexpr Rgb kVioletBlue = 0x6480ff;
  // Follows its total: with a general damage bonus of 0, the block has neither header nor rows.
  Block b(c, "damageplus.all", "Damage Bonus", s.bonusDMGpercent, true);
  b.term(engine::monaBurstBonus(s), "Mona(burst)", "purple 300", formatOneDecimal);
  b.term(engine::thundersoother4pBonus(s), "Thundersoother 4 Set", kVioletBlue, formatNearestInt);
  b.term(engine::jadeSpearBonus(s, r), "Eagle Spear of Justice", "green accent", formatNearestInt);
  b.term(engine::dragonsBaneBonus(s, r), "Bane of Flame and Water", "red 700", formatNearestInt);
  b.term(engine::manualDamageBonus(s), "Manual", "red 300", formatOneDecimal);
  b.term(engine::skywardPrideBonus(s, r), "Sky-ripping Dragon Spine1", "teal accent",
         formatNearestInt);
  b.term(engine::lostPrayerBonus(s, r), "Lost Prayer to the Sacred Winds", "blue",
         formatNearestInt);
  b.term(engine::skywardAtlasBonus(s, r), "Skyward Atlas", "teal accent", formatNearestInt);
  // Wavesplitter's row needs serpentstack not 0, besides its own condition.
  b.term(onlyIf(engine::serpentSpineBonus(s, r), s.serpentstack != 0), "Wavesplitter", "grey",
         formatNearestInt);
  b.term(engine::geoResonanceBonus(s), "2 Geo", "yellow 300", formatNearestInt);
  b.term(engine::conquerorOfEvilBonus(s), "Conqueror of Evil", "green", formatNearestInt);
  b.term(engine::kaguraFullStackBonus(s, r), "Kagura's Verity", "purple 200", formatNearestInt);
  b.term(engine::widsithDamageBonus(s, r), "The Widsith", "grey", formatNearestInt);
  return b.take();
}

Row gap(FixedText id, double height) {
  return {std::move(id), kinds::Gap{height}};
}

}  // namespace

Panel buildDamageBonusPanel(const PanelContext& c) {
  const S& s = c.state;
  // The refinement is read once through the engine and shared by every weapon term below.
  const double r = engine::refinement(s);
  Panel p;
  p.id = "damageplus";
  p.rows.push_back(titleRow("damageplus.title", c.tr("Damageplus Panel")));
  p.rows.push_back(normalBlock(c, r));
  p.rows.push_back(chargedBlock(c, r));
  // Only a negative charged total adds the gap of height 20, between the charged and plunge
  // blocks; 0 or NaN adds none.
  if (s.bonusChargedATKDMGpercent < 0) p.rows.push_back(gap("damageplus.charged.gap", 20));
  p.rows.push_back(plungeBlock(c));
  p.rows.push_back(physicalBlock(c));
  p.rows.push_back(pyroBlock(c, r));
  p.rows.push_back(hydroBlock(c, r));
  p.rows.push_back(cryoBlock(c, r));
  p.rows.push_back(electroBlock(c, r));
  p.rows.push_back(anemoBlock(c, r));
  p.rows.push_back(geoBlock(c, r));
  p.rows.push_back(skillBlock(c, r));
  p.rows.push_back(burstBlock(c, r));
  // The blocks are pushed in a fixed order, so each block's place never depends on the state; only
  // the gap row comes and goes.
  p.rows.push_back(allDamageBlock(c, r));
  return p;
}

}  // namespace drovank::screen
