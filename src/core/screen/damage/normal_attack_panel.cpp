/*
 * Builds the normal attack panel for the current character: a title, then tiles and rows for that
 * character, a gap, and rows for the equipped weapon's own hits. Each attack is an Attack entry
 * whose pointer to member picks its multiplier from the state. Builder turns entries into rows
 * under a parent id through DamageRows. Helpers put entry lists together (generic hits, aim,
 * charged attack, plunges) with concat, and each character function appends to one shared output
 * vector. The order of calls in buildNormalAttackPanel is therefore the order of the rows.
 */
#include "screen/damage/normal_attack_panel.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/joined.h"
#include "screen/controls.h"
#include "screen/damage/damage_panel_rows.h"

namespace drovank::screen {

namespace {

using namespace damage;

// One attack of a table: its id (the end of the row id), key, multiplier, label suffix, triple.
struct Attack {
  std::string_view id;
  std::string_view key;
  // Points at the state field that holds the multiplier; Builder::attack reads it from the live
  // state, so an entry can be declared before any state exists.
  double S::*multiplier;
  // One of the endings below, handed to multiplierLabel together with the multiplier.
  std::string_view suffix;
  Triple triple;
};

// Label endings: each ends in a closing bracket after a percent sign. kTwice, kThrice and
// kFourTimes add a hit count, and kSpaced puts a space before the bracket.
constexpr std::string_view kPlain = "%)";
constexpr std::string_view kTwice = "% × 2)";
constexpr std::string_view kThrice = "% × 3)";
constexpr std::string_view kFourTimes = "% × 4)";
constexpr std::string_view kSpaced = "% )";

// Pairs the row factory with the state the multipliers are read from; s_ refers into the context's
// state, so a Builder must not outlive the PanelContext it was made from.
class Builder {
 public:
  explicit Builder(const PanelContext& context) : rows_(context), s_(context.state) {}

  // The row id joins parent, a dot and a.id, e.g. parent "normalattack.ganyu.caim" with id
  // "header" gives "normalattack.ganyu.caim.header". The label comes from the key, the multiplier
  // read through a.multiplier from the state, and a.suffix.
  Row attack(const std::string& parent, const Attack& a, Shades sh) const {
    return rows_.attack(FixedText::joined(parent, ".", a.id),
                        multiplierLabel(rows_.context(), a.key, s_.*a.multiplier, a.suffix), sh,
                        a.triple);
  }

  // Maps each entry through attack() in list order, all under the same parent and shades; an empty
  // list gives no rows.
  std::vector<Row> attacks(const std::string& parent, const std::vector<Attack>& list,
                           Shades sh) const {
    std::vector<Row> out;
    out.reserve(list.size());
    for (const Attack& a : list) out.push_back(attack(parent, a, sh));
    return out;
  }

  // "Normal Attack Damage/per loop:(100%)" over the whole string of hits.
  Row perLoop(const std::string& parent, Shades sh) const {
    const PanelContext& c = rows_.context();
    // The id is parent plus ".natkall". The multiplier is fixed at 100% rather than read from the
    // state, and the label is assembled here instead of by multiplierLabel.
    return rows_.attack(parent + ".natkall",
                        c.tr("Normal Attack Damage") + "/" + c.tr("per loop") + ":(100%)", sh,
                        DROVANK_ROW_TRIPLE(natkalldmg));
  }

  // Gives the character functions DamageRows' context, state and reaction rows, which Builder does
  // not wrap itself.
  const DamageRows& rows() const { return rows_; }

 private:
  DamageRows rows_;
  const S& s_;
};

// The generic hits, each with the suffix the character's string of hits gives it.
std::vector<Attack> genericHits(const std::vector<std::string_view>& suffixes) {
  // Table of six generic hits in order; a call takes as many of them as it passes suffixes,
  // starting at hit1.
  static const Attack all[] = {
      {"hit1", "1-Hit Damage", &S::hit1dmgpercent, kPlain, DROVANK_ROW_TRIPLE(hit1dmg)},
      {"hit2", "2-Hit Damage", &S::hit2dmgpercent, kPlain, DROVANK_ROW_TRIPLE(hit2dmg)},
      {"hit3", "3-Hit Damage", &S::hit3dmgpercent, kPlain, DROVANK_ROW_TRIPLE(hit3dmg)},
      {"hit4", "4-Hit Damage", &S::hit4dmgpercent, kPlain, DROVANK_ROW_TRIPLE(hit4dmg)},
      {"hit5", "5-Hit Damage", &S::hit5dmgpercent, kPlain, DROVANK_ROW_TRIPLE(hit5dmg)},
      {"hit6", "6-Hit Damage", &S::hit6dmgpercent, kPlain, DROVANK_ROW_TRIPLE(hit6dmg)},
  };
  std::vector<Attack> out;
  // The i-th suffix replaces the ending of hit i+1. For example {kTwice, kPlain, kPlain, kTwice,
  // kPlain} gives five entries, hit1 and hit4 ending in "% × 2)", and hit6 is left out.
  for (size_t i = 0; i < suffixes.size(); ++i) {
    out.push_back(all[i]);
    out.back().suffix = suffixes[i];
  }
  return out;
}

// Plunge, low plunge and high plunge, in that order, each with the plain ending; a fresh vector is
// returned, so callers can concat onto it.
std::vector<Attack> genericPlunges() {
  return {
      {"plunge", "Plunge Damage", &S::plungedmgpercent, kPlain, DROVANK_ROW_TRIPLE(plungedmg)},
      {"lplunge", "Low Plunge Damage", &S::lplungedmgpercent, kPlain,
       DROVANK_ROW_TRIPLE(lplungedmg)},
      {"hplunge", "High Plunge Damage", &S::hplungedmgpercent, kPlain,
       DROVANK_ROW_TRIPLE(hplungedmg)},
  };
}

// The aim shot entry, placed between the hits and the plunges in the bow charged tiles.
const Attack kAim{"aim", "Aim Shoot Damage", &S::aimdmgpercent, kPlain, DROVANK_ROW_TRIPLE(aimdmg)};

// Takes a by value and appends b, so nested calls build one list in order: hits, then the middle
// entries, then plunges.
std::vector<Attack> concat(std::vector<Attack> a, const std::vector<Attack>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Moves each row of a temporary list onto the end of to, keeping their order.
void append(std::vector<Row>& to, std::vector<Row> rows) {
  for (Row& r : rows) to.push_back(std::move(r));
}

// Element shades while the switch is on and grey otherwise, so a tile's colour shows the state of
// its switch.
Shades switched(bool on, Shades onShades) {
  return on ? onShades : grey();
}

// Ganyu's charged aim tile: a blue header on the charged aim shot. Its body holds six hits, the
// aim shot and three plunges in grey, then one blue Melt row at factor 1.5 on the header's triple,
// eleven body rows in all.
void ganyuCharged(const Builder& b, std::vector<Row>& out) {
  const std::string id = "normalattack.ganyu.caim";
  const Shades blue = shades("light blue", 200, 400, 600);
  const Triple caim = DROVANK_ROW_TRIPLE(ganyucaimdmg);
  std::vector<Row> body = b.attacks(
      id,
      concat(concat(genericHits({kPlain, kPlain, kPlain, kPlain, kPlain, kPlain}), {kAim}),
             genericPlunges()),
      grey());
  // Pushed after the attack rows, so the Melt row ends the tile; its id is the tile id plus
  // ".melt".
  body.push_back(b.rows().melt(id + ".melt", caim, blue, 1.5));
  out.push_back(tile(
      id,
      {b.attack(id, {"header", "Charged Aim Shoot Damage", &S::ganyucaimdmgpercent, kPlain, caim},
                blue)},
      std::move(body)));
}

// Laid out like Ganyu's tile but with five hits and no Melt row. The first and fourth hits carry
// kTwice, and only the header is red.
void yoimiyaCharged(const Builder& b, std::vector<Row>& out) {
  const std::string id = "normalattack.yoimiya.caim";
  out.push_back(
      tile(id,
           {b.attack(id,
                     {"header", "Charged Aim Shoot Damage", &S::yoimiyacaimdmgpercent, kPlain,
                      DROVANK_ROW_TRIPLE(yoimiyacaimdmg)},
                     shades("red", 200, 400, 600))},
           b.attacks(id,
                     concat(concat(genericHits({kTwice, kPlain, kPlain, kTwice, kPlain}), {kAim}),
                            genericPlunges()),
                     grey())));
}

// A tile headed by the whole string of hits, over the generic hits, charged attacks and plunges.
void perLoopTile(const Builder& b, std::vector<Row>& out, std::string_view character,
                 const std::vector<Attack>& body) {
  // For example, character "raiden" gives "normalattack.raiden.natk", whose header row id is
  // "normalattack.raiden.natk.natkall".
  const std::string id = "normalattack." + std::string(character) + ".natk";
  out.push_back(tile(id, {b.perLoop(id, grey())}, b.attacks(id, body, grey())));
}

// Generic charged attack entry with an ending chosen by the caller, since the characters mark its
// hit count differently.
Attack kCharged(std::string_view suffix) {
  return {"chargedatk", "Charged Attack Damage", &S::chargedattackdmgpercent, suffix,
          DROVANK_ROW_TRIPLE(chargedatkdmg)};
}

// Ayaka's Cryo tile: the translated "Senho" is joined directly to the charged attack label, with
// the kThrice ending. The body has five hits and three plunges that read the generic multipliers
// but show the cyro* triples, and all rows are blue.
void ayakaCryo(const Builder& b, std::vector<Row>& out) {
  const std::string id = "normalattack.ayaka.cryo";
  const PanelContext& c = b.rows().context();
  const Shades blue = shades("light blue", 200, 400, 600);
  // Built straight on DamageRows because Builder::attack takes its label from a single key. The
  // header id is therefore written out by hand as id + ".header".
  Row header = b.rows().attack(
      id + ".header",
      c.tr("Senho") + multiplierLabel(c, "Charged Attack Damage",
                                      b.rows().state().chargedattackdmgpercent, kThrice),
      blue, DROVANK_ROW_TRIPLE(cyrochargedatkdmg));
  const std::vector<Attack> body = {
      {"hit1", "1-Hit Damage", &S::hit1dmgpercent, kPlain, DROVANK_ROW_TRIPLE(cyrohit1dmg)},
      {"hit2", "2-Hit Damage", &S::hit2dmgpercent, kPlain, DROVANK_ROW_TRIPLE(cyrohit2dmg)},
      {"hit3", "3-Hit Damage", &S::hit3dmgpercent, kPlain, DROVANK_ROW_TRIPLE(cyrohit3dmg)},
      {"hit4", "4-Hit Damage", &S::hit4dmgpercent, kThrice, DROVANK_ROW_TRIPLE(cyrohit4dmg)},
      {"hit5", "5-Hit Damage", &S::hit5dmgpercent, kPlain, DROVANK_ROW_TRIPLE(cyrohit5dmg)},
      {"plunge", "Plunge Damage", &S::plungedmgpercent, kPlain, DROVANK_ROW_TRIPLE(cyroplungedmg)},
      {"lplunge", "Low Plunge Damage", &S::lplungedmgpercent, kPlain,
       DROVANK_ROW_TRIPLE(cyrolplungedmg)},
      {"hplunge", "High Plunge Damage", &S::hplungedmgpercent, kPlain,
       DROVANK_ROW_TRIPLE(cyrohplungedmg)},
  };
  out.push_back(tile(id, std::move(header), b.attacks(id, body, blue)));
}

// hutao's charged tile is red only while hutaoeOn is set and grey otherwise.
void hutaoTile(const Builder& b, std::vector<Row>& out) {
  const std::string id = "normalattack.hutao.charged";
  const S& s = b.rows().state();
  const Shades sh = switched(s.hutaoeOn, shades("red", 200, 400, 600));
  const Triple charged = DROVANK_ROW_TRIPLE(hutaochargedatkdmg);
  std::vector<Row> body;
  // Vaporize (factor 1.5) and Melt (factor 2.0) rows on the charged attack exist only while
  // hutaoeOn is set, and they lead the body, before the hits.
  if (s.hutaoeOn) {
    body.push_back(b.rows().vaporize(id + ".vaporize", charged, sh, 1.5));
    body.push_back(b.rows().melt(id + ".melt", charged, sh, 2.0));
  }
  // hit4 ends in kThrice. These rows are moved onto the end of body, after any reaction rows.
  append(body, b.attacks(id,
                         {
                             {"hit1", "1-Hit Damage", &S::hit1dmgpercent, kPlain,
                              DROVANK_ROW_TRIPLE(hutaohit1dmg)},
                             {"hit2", "2-Hit Damage", &S::hit2dmgpercent, kPlain,
                              DROVANK_ROW_TRIPLE(hutaohit2dmg)},
                             {"hit3", "3-Hit Damage", &S::hit3dmgpercent, kPlain,
                              DROVANK_ROW_TRIPLE(hutaohit3dmg)},
                             {"hit4", "4-Hit Damage", &S::hit4dmgpercent, kThrice,
                              DROVANK_ROW_TRIPLE(hutaohit4dmg)},
                             {"hit5", "5-Hit Damage", &S::hit5dmgpercent, kPlain,
                              DROVANK_ROW_TRIPLE(hutaohit5dmg)},
                             {"plunge", "Plunge Damage", &S::plungedmgpercent, kPlain,
                              DROVANK_ROW_TRIPLE(hutaoplungedmg)},
                             {"lplunge", "Low Plunge Damage", &S::lplungedmgpercent, kPlain,
                              DROVANK_ROW_TRIPLE(hutaolplungedmg)},
                             {"hplunge", "High Plunge Damage", &S::hplungedmgpercent, kPlain,
                              DROVANK_ROW_TRIPLE(hutaohplungedmg)},
                         },
                         sh));
  // The header ends in kSpaced and shares its triple with the reaction rows above.
  out.push_back(tile(
      id,
      {b.attack(id,
                {"header", "Charged Attack Damage", &S::chargedattackdmgpercent, kSpaced, charged},
                sh)},
      std::move(body)));
}

// Itto's Kesagiri tile has two header rows, the combo slash and the final slash. The body holds
// the Saichimonji slash, four hits and three plunges, all yellow while ittoqOn is set and grey
// otherwise.
void ittoTile(const Builder& b, std::vector<Row>& out) {
  const std::string id = "normalattack.itto.kesagiri";
  const Shades sh = switched(b.rows().state().ittoqOn, shades("yellow", 600, 700, 800));
  std::vector<Row> headers = b.attacks(
      id,
      {
          {"header", "Arataki Kesagiri Combo Slash", &S::aratakikesagiricomboslashdmgpercent,
           kPlain, DROVANK_ROW_TRIPLE(aratakikesagiricomboslashdmg)},
          {"header2", "Arataki Kesagiri Final Slash", &S::aratakikesagirifinalslashdmgpercent,
           kSpaced, DROVANK_ROW_TRIPLE(aratakikesagirifinalslashdmg)},
      },
      sh);
  std::vector<Row> body = b.attacks(
      id,
      {
          {"saichimonji", "Saichimonji Slash", &S::saichimonjislashdmgpercent, kSpaced,
           DROVANK_ROW_TRIPLE(saichimonjislashdmg)},
          {"hit1", "1-Hit Damage", &S::hit1dmgpercent, kPlain, DROVANK_ROW_TRIPLE(ittohit1dmg)},
          {"hit2", "2-Hit Damage", &S::hit2dmgpercent, kPlain, DROVANK_ROW_TRIPLE(ittohit2dmg)},
          {"hit3", "3-Hit Damage", &S::hit3dmgpercent, kPlain, DROVANK_ROW_TRIPLE(ittohit3dmg)},
          {"hit4", "4-Hit Damage", &S::hit4dmgpercent, kPlain, DROVANK_ROW_TRIPLE(ittohit4dmg)},
          {"plunge", "Plunge Damage", &S::plungedmgpercent, kPlain,
           DROVANK_ROW_TRIPLE(ittoplungedmg)},
          {"lplunge", "Low Plunge Damage", &S::lplungedmgpercent, kPlain,
           DROVANK_ROW_TRIPLE(ittolplungedmg)},
          {"hplunge", "High Plunge Damage", &S::hplungedmgpercent, kPlain,
           DROVANK_ROW_TRIPLE(ittohplungedmg)},
      },
      sh);
  out.push_back(tile(id, std::move(headers), std::move(body)));
}

// Xiao's plunge tile: the high plunge is the header. The body carries six hits (hit1 and hit4
// twice), the charged attack and the other two plunges, with shades following xiaoqOn.
void xiaoTile(const Builder& b, std::vector<Row>& out) {
  const std::string id = "normalattack.xiao.plunge";
  const Shades sh = switched(b.rows().state().xiaoqOn, shades("green", 200, 400, 600));
  std::vector<Row> body = b.attacks(
      id,
      {
          {"hit1", "1-Hit Damage", &S::hit1dmgpercent, kTwice, DROVANK_ROW_TRIPLE(xiaohit1dmg)},
          {"hit2", "2-Hit Damage", &S::hit2dmgpercent, kPlain, DROVANK_ROW_TRIPLE(xiaohit2dmg)},
          {"hit3", "3-Hit Damage", &S::hit3dmgpercent, kPlain, DROVANK_ROW_TRIPLE(xiaohit3dmg)},
          {"hit4", "4-Hit Damage", &S::hit4dmgpercent, kTwice, DROVANK_ROW_TRIPLE(xiaohit4dmg)},
          {"hit5", "5-Hit Damage", &S::hit5dmgpercent, kPlain, DROVANK_ROW_TRIPLE(xiaohit5dmg)},
          {"hit6", "6-Hit Damage", &S::hit6dmgpercent, kPlain, DROVANK_ROW_TRIPLE(xiaohit6dmg)},
          {"chargedatk", "Charged Attack Damage", &S::chargedattackdmgpercent, kSpaced,
           DROVANK_ROW_TRIPLE(xiaochargedatkdmg)},
          {"plunge", "Plunge Damage", &S::plungedmgpercent, kPlain,
           DROVANK_ROW_TRIPLE(xiaoplungedmg)},
          {"lplunge", "Low Plunge Damage", &S::lplungedmgpercent, kPlain,
           DROVANK_ROW_TRIPLE(xiaolplungedmg)},
      },
      sh);
  out.push_back(tile(id,
                     {b.attack(id,
                               {"header", "High Plunge Damage", &S::hplungedmgpercent, kPlain,
                                DROVANK_ROW_TRIPLE(xiaohplungedmg)},
                               sh)},
                     std::move(body)));
}

// Three separate tiles, each a blue header plus one Melt row at factor 1.5 on that header's
// triple.
void ganyuFrostflakes(const Builder& b, std::vector<Row>& out) {
  const Shades blue = shades("light blue", 200, 400, 600);
  const PanelContext& c = b.rows().context();
  struct Flake {
    std::string_view id;
    Row header;
    Triple triple;
  };
  const std::string base = "normalattack.ganyu.";
  // Headers are built up front. The first two go through Builder::attack and get
  // "<base><id>.header" ids. The third has a plain translated label with no multiplier, and its id
  // is written in the same shape by hand.
  const Flake flakes[] = {
      {"frostflake",
       b.attack(base + "frostflake",
                {"header", "Frostflake Arrow", &S::frostflakedmgpercent, kPlain,
                 DROVANK_ROW_TRIPLE(frostflakedmg)},
                blue),
       DROVANK_ROW_TRIPLE(frostflakedmg)},
      {"frostflakebloom",
       b.attack(base + "frostflakebloom",
                {"header", "Frostflake Bloom", &S::frostflakebloomdmgpercent, kPlain,
                 DROVANK_ROW_TRIPLE(frostflakebloomdmg)},
                blue),
       DROVANK_ROW_TRIPLE(frostflakebloomdmg)},
      {"frostflakeall",
       b.rows().attack(base + "frostflakeall.header", c.tr("Frostflake Arrow All"), blue,
                       DROVANK_ROW_TRIPLE(frostflakealldmg)),
       DROVANK_ROW_TRIPLE(frostflakealldmg)},
  };
  for (const Flake& f : flakes) {
    const std::string id = base + std::string(f.id);
    // The tile id is base plus the flake id, e.g. "normalattack.ganyu.frostflakebloom", and its
    // Melt row id adds ".melt"; the header row is copied out of the const array.
    out.push_back(tile(id, f.header, rowsOf(b.rows().melt(id + ".melt", f.triple, blue, 1.5))));
  }
}

// Yae's charged tile: a purple header with the kSpaced ending over three hits (hit1 twice) and
// three plunges, all purple with no switch.
void yaeTile(const Builder& b, std::vector<Row>& out) {
  const std::string id = "normalattack.yae.charged";
  const Shades sh = shades("purple", 500, 700, 900);
  out.push_back(tile(
      id,
      {b.attack(id,
                {"header", "Charged Attack Damage", &S::chargedattackdmgpercent, kSpaced,
                 DROVANK_ROW_TRIPLE(yaechargedatkdmg)},
                sh)},
      b.attacks(
          id,
          {
              {"hit1", "1-Hit Damage", &S::hit1dmgpercent, kTwice, DROVANK_ROW_TRIPLE(yaehit1dmg)},
              {"hit2", "2-Hit Damage", &S::hit2dmgpercent, kPlain, DROVANK_ROW_TRIPLE(yaehit2dmg)},
              {"hit3", "3-Hit Damage", &S::hit3dmgpercent, kPlain, DROVANK_ROW_TRIPLE(yaehit3dmg)},
              {"plunge", "Plunge Damage", &S::plungedmgpercent, kPlain,
               DROVANK_ROW_TRIPLE(yaeplungedmg)},
              {"lplunge", "Low Plunge Damage", &S::lplungedmgpercent, kPlain,
               DROVANK_ROW_TRIPLE(yaelplungedmg)},
              {"hplunge", "High Plunge Damage", &S::hplungedmgpercent, kPlain,
               DROVANK_ROW_TRIPLE(yaehplungedmg)},
          },
          sh)));
}

// The weapon's own hits, each only while its weapon (or its switch) says so.
void weaponRows(const Builder& b, std::vector<Row>& out) {
  const S& s = b.rows().state();
  const PanelContext& c = b.rows().context();
  // Most percentages grow linearly with r. For example, r = 1 gives Vacuum Blade 20·1 + 60 = 80%
  // and r = 5 gives 160%, while Echoing Ballad stays at 125% for any r.
  const std::int64_t r = s.weaponref;
  // Label and percent are computed for every entry whether shown or not; shown only decides
  // whether a row is emitted.
  struct Proc {
    bool shown;
    std::string_view id;
    std::string label;  // translated key(s)
    std::int64_t percent;
    Triple triple;
  };
  // Entries keep table order. snowtomb and dragonspine each have two entries, so those weapons
  // show two rows.
  const Proc procs[] = {
      {s.skywardharpOn, "echoingballad", c.tr("Echoing Ballad Physical AoE"), 125,
       DROVANK_ROW_TRIPLE(echoingballaddmg)},
      {s.skywardblade2On, "skypiercingfang", c.tr("Sky-Piercing Fang additional ATK"), 5 * r + 15,
       DROVANK_ROW_TRIPLE(skypiercingfangdmg)},
      {s.skywardspine2On, "blackwing", c.tr("Black Wing Vacuum Blade AoE"), 15 * r + 25,
       DROVANK_ROW_TRIPLE(blackwingdmg)},
      {s.weapon == "skywardpride", "vacuumblade", c.tr("Vacuum Blade"), 20 * r + 60,
       DROVANK_ROW_TRIPLE(vacuumbladedmg)},
      {s.weapon == "skywardatlas", "atlas", c.tr("Skyward Atlas") + c.tr("Physical DMG"),
       40 * r + 120, DROVANK_ROW_TRIPLE(atlasdmg)},
      {s.weapon == "snowtomb", "everfrost", c.tr("Everfrost Icicle"), 15 * r + 65,
       DROVANK_ROW_TRIPLE(everfrostdmg)},
      {s.weapon == "snowtomb", "everfrostice", c.tr("Everfrost Icicle(Affected by Cryo)"),
       40 * r + 160, DROVANK_ROW_TRIPLE(everfrosticedmg)},
      {s.weapon == "sealord", "tuna", c.tr("a huge onrush of tuna"), 25 * r + 75,
       DROVANK_ROW_TRIPLE(tunadmg)},
      {s.weapon == "dragonspine", "dragonspine", c.tr("Dragon Spine"), 15 * r + 65,
       DROVANK_ROW_TRIPLE(dragonspine)},
      {s.weapon == "dragonspine", "dragonspineice", c.tr("Dragon Spine") + c.tr("Cryo"),
       40 * r + 160, DROVANK_ROW_TRIPLE(dragonspineice)},
      {s.weapon == "crescentpike", "crescentpike", c.tr("Crescent Pike"), 5 * r + 15,
       DROVANK_ROW_TRIPLE(crescentpike)},
  };
  for (const Proc& p : procs) {
    if (!p.shown) continue;
    // The label is built here as "<label>:(<percent>%)" with an integer percent, not through
    // multiplierLabel. Rows are grey, with ids "normalattack.weapon.<id>".
    out.push_back(b.rows().attack(FixedText::joined("normalattack.weapon.", p.id),
                                  p.label + ":(" + std::to_string(p.percent) + "%)", grey(),
                                  p.triple));
  }
}

}  // namespace

// Rows: the title; per character its tiles (kind "tile") and plain damage rows; one gap; the
// weapon rows. Ids carry the character, so another character's tiles are new tiles.
Panel buildNormalAttackPanel(const PanelContext& context) {
  const S& s = context.state;
  // Each branch below compares the whole name; a character no branch matches gets only the title,
  // the gap and any weapon rows.
  const std::string& who = s.currentcharacter;
  const Builder b(context);
  Panel panel{"normalattack", {}};
  std::vector<Row>& out = panel.rows;
  out.push_back(titleRow("normalattack.title", context.tr("Normal ATK DMG Panel")));

  // Built once and shared by every per-loop tile below.
  const std::vector<Attack> plunges = genericPlunges();
  if (who == "ganyu") ganyuCharged(b, out);
  if (who == "yoimiya") yoimiyaCharged(b, out);
  if (who == "ayaka") {
    perLoopTile(
        b, out, who,
        concat(concat(genericHits({kPlain, kPlain, kPlain, kThrice, kPlain}), {kCharged(kThrice)}),
               plunges));
  }
  if (who == "raiden") {
    perLoopTile(
        b, out, who,
        concat(concat(genericHits({kPlain, kPlain, kPlain, kTwice, kPlain}), {kCharged(kPlain)}),
               plunges));
  }
  // Kindling Arrow is a loose row, not a tile, with id "normalattack.yoimiya.kindlingarrow". It
  // sits after Yoimiya's charged tile and before the gap.
  if (who == "yoimiya") {
    out.push_back(b.attack("normalattack.yoimiya",
                           {"kindlingarrow", "Kindling Arrow", &S::kindlingdmgpercent, kThrice,
                            DROVANK_ROW_TRIPLE(kindlingarrowdmg)},
                           shades("red", 200, 400, 600)));
  }
  // Pushed for every character, between the first group of tiles and the second.
  out.push_back(gapRow("normalattack.gap", 8));
  if (who == "ayaka") ayakaCryo(b, out);
  if (who == "hutao") hutaoTile(b, out);
  if (who == "itto") ittoTile(b, out);
  if (who == "eula") {
    // Eula's body puts spinning and final charged entries in place of the generic charged attack,
    // between the five hits and the plunges; hit4 uses kSpaced.
    perLoopTile(b, out, who,
                concat(concat(genericHits({kPlain, kPlain, kTwice, kSpaced, kTwice}),
                              {{"chargedattackspinning", "Charged Attack Spinning Damage",
                                &S::chargedattackspinningdmgpercent, kPlain,
                                DROVANK_ROW_TRIPLE(chargedattackspinningdmg)},
                               {"chargedattackfinal", "Charged Attack Final Damage",
                                &S::chargedattackfinaldmgpercent, kPlain,
                                DROVANK_ROW_TRIPLE(chargedattackfinaldmg)}}),
                       plunges));
  }
  if (who == "xiao") xiaoTile(b, out);
  if (who == "zhongli") {
    // Six hits with hit1 twice and hit5 four times, then the charged attack with the spaced
    // ending, then plunges.
    perLoopTile(b, out, who,
                concat(concat(genericHits({kTwice, kPlain, kPlain, kPlain, kFourTimes, kPlain}),
                              {kCharged(kSpaced)}),
                       plunges));
  }
  if (who == "ganyu") ganyuFrostflakes(b, out);
  if (who == "yae") yaeTile(b, out);
  // Weapon rows always come last, after every character's tiles.
  weaponRows(b, out);
  return panel;
}

}  // namespace drovank::screen
