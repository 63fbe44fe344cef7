/*
 * Computes each conditional damage-bonus term as a Term that pairs an on flag with an amount in
 * percent points. The flag comes from a switch in the state, the equipped weapon's id or the
 * current character's id; the amount comes from fixed numbers, stack counts, totals such as allER
 * and allEM, or level tables. Most refinement formulas have the form a·r + 3a, so they give 4a at
 * refinement 1 and 8a at refinement 5. Terms that read allER or allEM depend on those totals being
 * aggregated before the terms are evaluated.
 */
#include "engine/bonus_terms.h"

#include "common/ordered_table.h"
#include "state/game_tables.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;

bool isCurrent(const S& s, std::string_view id) {
  return s.currentcharacter == id;
}

const game::CharacterInfo* currentInfo(const S& s) {
  return game::characterinfo().find(s.currentcharacter);
}

Term when(bool on, double amount) {
  return Term{on, amount};
}

double count(std::int64_t n) {
  return static_cast<double>(n);
}

}  // namespace

// At r=1 this gives 12; at r=5 it gives 24.
Term amosFirstBonus(const S& s, double r) {
  return when(s.amos1On, 3 * r + 9);
}
Term amosStackBonus(const S& s, double r) {
  // Per flight stack the bonus is 2r+6, so r=1 with 5 stacks gives 8·5 = 40. amosstack is not
  // bounded here.
  return when(s.amos2On, (2 * r + 6) * count(s.amosstack));
}
Term rustNormalBonus(const S& s, double r) {
  return when(s.rustOn, 10 * r + 30);
}
Term rustChargedBonus(const S& s) {
  return when(s.rustOn, -10);
}
Term reminiscence4pBonus(const S& s) {
  return when(s.reminiscenceofshime4pOn, 50);
}
Term ayakaTalent1Bonus(const S& s) {
  return when(s.ayakatalent1On, 30);
}
Term gladiator4pBonus(const S& s) {
  // With the set switched off, the term returns an empty Term and the catalogue is not consulted.
  if (!s.gladiator4pOn) return Term{};
  // If the current character is not in the catalogue, wtype is empty; an empty type is neither bow
  // nor catalyst, so the bonus counts.
  const game::CharacterInfo* info = currentInfo(s);
  const std::string_view wtype = info ? std::string_view(info->wtype) : std::string_view();
  return when(wtype != "bow" && wtype != "catalyst", 35);
}
Term thunderingPulseBonus(const S& s, double r) {
  // Stacks 1 and 2 have their own formulas. Any other stack value, 0 and 3 included, takes the
  // full 10r+30, which is 40 at r=1.
  if (s.thunderingpulsestack == 1) return when(s.thunderingpulse2On, 3 * r + 9);
  if (s.thunderingpulsestack == 2) return when(s.thunderingpulse2On, 6 * r + 18);
  return when(s.thunderingpulse2On, 10 * r + 30);
}
Term blackSwordBonus(const S& s, double r) {
  return when(s.theblackswordOn, 5 * r + 15);
}
Term shenheHoldBonus(const S& s) {
  return when(s.shenheeholdOn, 15);
}
Term yunjinC2Bonus(const S& s) {
  return when(s.yunjinc2On, 15);
}
Term bolide4pBonus(const S& s) {
  return when(s.bolide4pOn, 40);
}
Term baneOfAllEvilBonus(const S& s) {
  return when(isCurrent(s, "xiao") && s.xiaoqOn, s.baneofallevilbonusdmgpercent);
}
Term hamayumiNormalBonus(const S& s, double r) {
  // Doubles while hamayumienergyOn is set: at r=1 it is 16 instead of 8 for normal attacks.
  return when(s.weapon == "hamayumi", s.hamayumienergyOn ? 8 * r + 24 : 4 * r + 12);
}
Term hamayumiChargedBonus(const S& s, double r) {
  // For charged attacks at r=1 it is 24 with full energy and 12 without.
  return when(s.weapon == "hamayumi", s.hamayumienergyOn ? 6 * r + 18 : 3 * r + 9);
}
Term whiteTasselBonus(const S& s, double r) {
  return when(s.weapon == "whitetassel", 6 * r + 18);
}
Term ayakaC6Bonus(const S& s) {
  return when(s.ayakac6On, 298);
}
Term troupe4pBonus(const S& s) {
  return when(s.troupe4pOn, 35);
}

Term shenhePressBonus(const S& s) {
  return when(s.shenheepressOn, 15);
}
Term yaeTalentBonus(const S& s) {
  // Adds 0.15 per point of allEM, so allEM 500 gives 75. allEM must already be aggregated.
  return when(isCurrent(s, "yae"), 0.15 * count(s.allEM));
}
Term polarStarBonus(const S& s, double r) {
  return when(s.weapon == "polarstar", 3 * r + 9);
}
Term xiaoSkillBonus(const S& s) {
  return when(isCurrent(s, "xiao"), count(s.xiaotalent2value));
}
Term kaguraSkillBonus(const S& s, double r) {
  // Gives 3r+9 per stack, so r=1 with 3 stacks gives 36.
  return when(s.weapon == "kagura", (3 * r + 9) * count(s.kagurastack));
}
Term royal2pBonus(const S& s) {
  return when(s.royal2pOn, 20);
}
Term emblemBonus(const S& s) {
  // A NaN quarter is kept rather than capped.
  const double quarter = s.allER / 4;
  // With allER 280 the quarter is 70 and is kept; with 320 the quarter is 80 and is cut to 75.
  return when(s.tsuba4pOn, quarter >= 75 ? 75 : quarter);
}
Term catchBonus(const S& s, double r) {
  return when(s.weapon == "catch", 4 * r + 12);
}
Term transcendenceBonus(const S& s) {
  return when(isCurrent(s, "raiden"), 90 * s.transcendenceburstbuff);
}
Term raidenSkillBonus(const S& s) {
  // Counts only while the party Raiden's skill is on and Raiden is not herself the current
  // character.
  if (!(s.raideneOn && !isCurrent(s, "raiden"))) return Term{};
  const game::CharacterInfo* info = currentInfo(s);
  // The amount is the current character's catalogue energy times the per-level factor from
  // raidenemap. An uncatalogued character gets energy 0, so the term is on with an amount of 0.
  const double energy = info ? count(info->energy) : 0.0;
  return when(true, energy * lookupNum(game::raidenemap(), s.raidenelv));
}
Term seaLordBonus(const S& s, double r) {
  return when(s.weapon == "sealord", 3 * r + 9);
}

Term thundersoother4pBonus(const S& s) {
  return when(s.thundersoother4pOn, 35);
}
Term monaBurstBonus(const S& s) {
  if (!s.monaqOn) return Term{};
  return when(true, lookupNum(game::monaqmap(), s.monaqlv));
}
Term jadeSpearBonus(const S& s, double r) {
  return when(s.jadespear2On, 3 * r + 9);
}
Term dragonsBaneBonus(const S& s, double r) {
  // Unlike most terms this one is not a·r + 3a: it gives 20 at r=1 and 36 at r=5.
  return when(s.dragonsbaneOn, 4 * r + 16);
}
Term manualDamageBonus(const S& s) {
  return when(s.manualDMGpercentOn, count(s.manualDMGpercent));
}
Term skywardPrideBonus(const S& s, double r) {
  return when(s.weapon == "skywardpride", 2 * r + 6);
}
Term lostPrayerBonus(const S& s, double r) {
  return when(s.weapon == "lostprayer", count(s.lostprayerstack) * (2 * r + 6));
}
Term skywardAtlasBonus(const S& s, double r) {
  return when(s.weapon == "skywardatlas", 3 * r + 9);
}
Term serpentSpineBonus(const S& s, double r) {
  // Gives r+5 per stack, so r=1 with 4 stacks gives 24.
  return when(s.weapon == "serpent", (r + 5) * count(s.serpentstack));
}
Term geoResonanceBonus(const S& s) {
  return when(s.geo2On, 15);
}
Term conquerorOfEvilBonus(const S& s) {
  return when(isCurrent(s, "xiao") && s.xiaoqOn, count(s.xiaotalent1value));
}
Term kaguraFullStackBonus(const S& s, double r) {
  // Counts only at exactly 3 stacks; it comes on top of kaguraSkillBonus, which scales with the
  // stack count.
  return when(s.weapon == "kagura" && s.kagurastack == 3, 3 * r + 9);
}
Term widsithDamageBonus(const S& s, double r) {
  // Counts only while widsithsong is 2; other song values give nothing here.
  return when(s.weapon == "widsith" && s.widsithsong == 2, 12 * r + 36);
}

Term pale2pBonus(const S& s) {
  return when(s.pale2pOn, 25);
}
Term pale4pBonus(const S& s) {
  // Needs the 2-piece switch as well as the 4-piece one, and palestack of exactly 2.
  return when(s.pale2pOn && s.pale4pOn && s.palestack == 2, 25);
}
Term eulaC1Bonus(const S& s) {
  return when(isCurrent(s, "eula") && s.eulac1On, 30);
}
Term blood2pBonus(const S& s) {
  return when(s.blood2pOn, 25);
}
Term yoimiyaTalentBonus(const S& s) {
  // The flag is always on, so the term is 2 per stack for any character; 0 stacks gives 0.
  return when(true, 2 * count(s.yoimiyatalentstack));
}
Term yoimiyaC2Bonus(const S& s) {
  return when(s.yoimiyac2On, 25);
}
Term witch2pBonus(const S& s) {
  return when(s.witch2pOn, 15);
}
Term witch4pBonus(const S& s) {
  // Gives 7.5 per stack, only while both witch switches are on; 2 stacks give 15.
  return when(s.witch2pOn && s.witch4pOn, 7.5 * count(s.witchstack));
}
Term hutaoLowHpBonus(const S& s) {
  return when(isCurrent(s, "hutao") && s.lowhpOn, 33);
}
Term blizzard2pBonus(const S& s) {
  return when(s.blizzard2pOn, 15);
}
Term ganyuTalent2Bonus(const S& s) {
  return when(s.ganyutalent2On, 20);
}
Term ayakaTalent2Bonus(const S& s) {
  return when(s.ayakatalent2On, 18);
}
Term shenheBurstBonus(const S& s) {
  return when(s.shenheqOn, 15);
}
Term thunderbird2pBonus(const S& s) {
  return when(s.thunderbird2pOn, 15);
}
Term enlightenedOneBonus(const S& s) {
  // Adds 0.4 per point of Energy Recharge above 100: allER 250 gives 60, and an allER below 100
  // gives a negative amount.
  return when(isCurrent(s, "raiden"), (s.allER - 100) * 0.4);
}
Term yaeC4Bonus(const S& s) {
  return when(s.yaec4On && isCurrent(s, "yae"), 20);
}
Term viridescent2pBonus(const S& s) {
  return when(s.viridescent2pOn, 15);
}
Term husk4pBonus(const S& s) {
  return when(s.husk4pOn, 6 * count(s.huskstack));
}
Term gorouSkillBonus(const S& s) {
  return when(s.goroue3On, 15);
}
Term archaic2pBonus(const S& s) {
  return when(s.archaic2pOn, 15);
}
Term kazuhaBonus(const S& s) {
  // Adds 0.04 per point of kazuhaem, so 1000 gives 40.
  return when(s.kazuhatOn, 0.04 * count(s.kazuhaem));
}
Term mistsplitterFirstBonus(const S& s, double r) {
  return when(s.mistsplitter1On, 3 * r + 9);
}
Term mistsplitterStackBonus(const S& s, double r, std::string_view element) {
  // Needs the stack switch and a current character whose catalogue element equals element. Stack 1
  // gives 2r+6, stack 2 gives 4r+12, and any other value, 0 included, gives 7r+21.
  if (!s.mistsplitter2On) return Term{};
  const game::CharacterInfo* info = currentInfo(s);
  if (!info || info->element != element) return Term{};
  if (s.mistsplitterstack == 1) return when(true, 2 * r + 6);
  if (s.mistsplitterstack == 2) return when(true, 4 * r + 12);
  return when(true, 7 * r + 21);
}

}  // namespace drovank::engine
