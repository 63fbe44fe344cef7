// Damage bonus sums in percent: one per attack type, one for all damage, the
// Frostflake Bloom variant of the charged bonus, and one per element. Each sum
// adds its terms in the order they are listed, starting from 0.

#include <array>
#include <string_view>

#include "common/ordered_table.h"
#include "engine/bonus_terms.h"
#include "engine/stages.h"
#include "state/game_tables.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;

// Amos, reminiscence, Ayaka's first talent, the Black Sword, Shenhe's hold, bolide and Bane of All
// Evil also appear in chargedBonus, so each of those switches moves both sums.
double normalBonus(const S& s, double r) {
  double sum = 0.0;
  addTerm(sum, amosFirstBonus(s, r));
  addTerm(sum, amosStackBonus(s, r));
  addTerm(sum, rustNormalBonus(s, r));
  addTerm(sum, reminiscence4pBonus(s));
  addTerm(sum, ayakaTalent1Bonus(s));
  addTerm(sum, gladiator4pBonus(s));
  addTerm(sum, thunderingPulseBonus(s, r));
  addTerm(sum, blackSwordBonus(s, r));
  addTerm(sum, shenheHoldBonus(s));
  addTerm(sum, yunjinC2Bonus(s));
  addTerm(sum, bolide4pBonus(s));
  addTerm(sum, baneOfAllEvilBonus(s));
  addTerm(sum, hamayumiNormalBonus(s, r));
  addTerm(sum, whiteTasselBonus(s, r));
  return sum;
}

double chargedBonus(const S& s, double r) {
  double sum = 0.0;
  addTerm(sum, amosFirstBonus(s, r));
  addTerm(sum, amosStackBonus(s, r));
  addTerm(sum, reminiscence4pBonus(s));
  addTerm(sum, ayakaTalent1Bonus(s));
  // The rust switch adds 10r+30 to normal attacks and applies this -10 only to charged attacks.
  addTerm(sum, rustChargedBonus(s));
  addTerm(sum, ayakaC6Bonus(s));
  addTerm(sum, troupe4pBonus(s));
  addTerm(sum, blackSwordBonus(s, r));
  addTerm(sum, shenheHoldBonus(s));
  addTerm(sum, bolide4pBonus(s));
  addTerm(sum, baneOfAllEvilBonus(s));
  addTerm(sum, hamayumiChargedBonus(s, r));
  return sum;
}

// Plunging attacks get just three shared terms, and no weapon terms.
double plungeBonus(const S& s) {
  double sum = 0.0;
  addTerm(sum, reminiscence4pBonus(s));
  addTerm(sum, shenheHoldBonus(s));
  addTerm(sum, baneOfAllEvilBonus(s));
  return sum;
}

double skillBonus(const S& s, double r) {
  double sum = 0.0;
  addTerm(sum, shenhePressBonus(s));
  addTerm(sum, yaeTalentBonus(s));
  addTerm(sum, polarStarBonus(s, r));
  addTerm(sum, xiaoSkillBonus(s));
  addTerm(sum, kaguraSkillBonus(s, r));
  return sum;
}

// polarStarBonus and shenhePressBonus also appear in skillBonus, so they count once in each of the
// two sums.
double burstBonus(const S& s, double r) {
  double sum = 0.0;
  addTerm(sum, royal2pBonus(s));
  // Reads allER, so the stat aggregation has to have filled it first.
  addTerm(sum, emblemBonus(s));
  addTerm(sum, catchBonus(s, r));
  addTerm(sum, polarStarBonus(s, r));
  addTerm(sum, transcendenceBonus(s));
  addTerm(sum, raidenSkillBonus(s));
  addTerm(sum, seaLordBonus(s, r));
  addTerm(sum, shenhePressBonus(s));
  return sum;
}

double allDamageBonus(const S& s, double r) {
  double sum = 0.0;
  addTerm(sum, thundersoother4pBonus(s));
  addTerm(sum, monaBurstBonus(s));
  addTerm(sum, jadeSpearBonus(s, r));
  addTerm(sum, dragonsBaneBonus(s, r));
  addTerm(sum, manualDamageBonus(s));
  addTerm(sum, skywardPrideBonus(s, r));
  addTerm(sum, lostPrayerBonus(s, r));
  addTerm(sum, skywardAtlasBonus(s, r));
  addTerm(sum, serpentSpineBonus(s, r));
  addTerm(sum, geoResonanceBonus(s));
  addTerm(sum, conquerorOfEvilBonus(s));
  addTerm(sum, kaguraFullStackBonus(s, r));
  addTerm(sum, widsithDamageBonus(s, r));
  return sum;
}

// Ganyu's Frostflake Bloom counts the Amos' Bow flight stacks as amosstack + 3,
// at most 5.
double bloomChargedBonus(const S& s, double r) {
  // Reads the stored charged sum, so it has to run after bonusChargedATKDMGpercent is assigned.
  const double charged = s.bonusChargedATKDMGpercent;
  if (!s.amos2On) return charged;
  // With 3 or more stacks the effective count reaches the cap of 5: the listed stack term is taken
  // out and 5·(2r+6) = 10r+30 is put in, which is 40 at r=1.
  if (s.amosstack >= 3) return charged - amosStackBonus(s, r).amount + (10 * r + 30);
  // Below 3 stacks, three more stacks' worth, 3·(2r+6), are added; amosstack 1 at r=1 gives 8 + 24
  // = 32, which is 4 stacks of 8.
  return charged + (6 * r + 18);
}

enum class Element { Physical, Pyro, Hydro, Cryo, Electro, Anemo, Geo };

// Member pointers to one element's fields, so one sumElementBonus serves all seven elements.
struct ElementFields {
  Element element;
  std::string_view name;    // as the character catalogue spells it
  std::int64_t gobletCode;  // artifact4mainstatcat that selects it
  const LevelMap* S::*weaponCurve;
  double S::*level;
  double S::*weapon;
  double S::*gobletMain;
  double S::*goblet;
  double S::*bonus;
};

// For example, DROVANK_ELEMENT(Pyro, "pyro", 6) points at weaponPyroDMGpercentmap,
// levelPyroDMGpercent, weaponPyroDMGpercent, a4PyroDMGpercentMain, a4PyroDMGpercent and
// bonusPyroDMGpercent.
#define DROVANK_ELEMENT(El, name, code)                                                 \
  ElementFields {                                                                       \
    Element::El, name, code, &S::weapon##El##DMGpercentmap, &S::level##El##DMGpercent,  \
        &S::weapon##El##DMGpercent, &S::a4##El##DMGpercentMain, &S::a4##El##DMGpercent, \
        &S::bonus##El##DMGpercent                                                       \
  }

// Goblet codes 5 to 11 each select one element, and the element sums are written in this array's
// order.
constexpr std::array<ElementFields, 7> kElements = {
    DROVANK_ELEMENT(Physical, "physical", 5), DROVANK_ELEMENT(Pyro, "pyro", 6),
    DROVANK_ELEMENT(Hydro, "hydro", 7),       DROVANK_ELEMENT(Cryo, "cryo", 8),
    DROVANK_ELEMENT(Electro, "electro", 9),   DROVANK_ELEMENT(Anemo, "anemo", 10),
    DROVANK_ELEMENT(Geo, "geo", 11),
};

#undef DROVANK_ELEMENT

// Geo alone is keyed by the current character as well as the level; the other six elements use the
// level only. The final return is reached only for a value outside the enum.
double levelBonus(const S& s, Element e) {
  switch (e) {
    case Element::Physical:
      return lookupNum(game::levelPhysicalDMGpercentmap(), s.level);
    case Element::Pyro:
      return lookupNum(game::levelPyroDMGpercentmap(), s.level);
    case Element::Hydro:
      return lookupNum(game::levelHydroDMGpercentmap(), s.level);
    case Element::Cryo:
      return lookupNum(game::levelCryoDMGpercentmap(), s.level);
    case Element::Electro:
      return lookupNum(game::levelElectroDMGpercentmap(), s.level);
    case Element::Anemo:
      return lookupNum(game::levelAnemoDMGpercentmap(), s.level);
    case Element::Geo:
      return lookupNum(game::levelGeoDMGpercentmap(), s.currentcharacter, s.level);
  }
  return 0.0;
}

// The effects on one element, added to the running sum in their listed order.
void addElementEffects(const S& s, const ElementFields& el, double r, double& sum) {
  switch (el.element) {
    case Element::Physical:
      addTerm(sum, pale2pBonus(s));
      addTerm(sum, pale4pBonus(s));
      addTerm(sum, eulaC1Bonus(s));
      addTerm(sum, blood2pBonus(s));
      break;
    case Element::Pyro:
      addTerm(sum, yoimiyaTalentBonus(s));
      addTerm(sum, yoimiyaC2Bonus(s));
      addTerm(sum, witch2pBonus(s));
      addTerm(sum, witch4pBonus(s));
      addTerm(sum, hutaoLowHpBonus(s));
      break;
    case Element::Cryo:
      addTerm(sum, blizzard2pBonus(s));
      addTerm(sum, ganyuTalent2Bonus(s));
      addTerm(sum, ayakaTalent2Bonus(s));
      addTerm(sum, shenheBurstBonus(s));
      break;
    case Element::Electro:
      addTerm(sum, thunderbird2pBonus(s));
      addTerm(sum, enlightenedOneBonus(s));
      addTerm(sum, yaeC4Bonus(s));
      break;
    case Element::Anemo:
      addTerm(sum, viridescent2pBonus(s));
      break;
    case Element::Geo:
      addTerm(sum, husk4pBonus(s));
      addTerm(sum, gorouSkillBonus(s));
      addTerm(sum, archaic2pBonus(s));
      break;
    case Element::Hydro:
      break;
  }
  // Kazuha's term applies to these four elements only. Mistsplitter's two terms apply to every
  // element but Physical, and the stack term also checks el.name against the character's element.
  const bool swirlable = el.element == Element::Pyro || el.element == Element::Hydro ||
                         el.element == Element::Cryo || el.element == Element::Electro;
  if (swirlable) addTerm(sum, kazuhaBonus(s));
  if (el.element != Element::Physical) {
    addTerm(sum, mistsplitterFirstBonus(s, r));
    addTerm(sum, mistsplitterStackBonus(s, r, el.name));
  }
}

void sumElementBonus(S& s, const ElementFields& el, double r) {
  // The level, weapon and counted goblet parts are stored one by one, then summed in that order
  // before the element's effects are added.
  s.*(el.level) = levelBonus(s, el.element);
  const LevelMap* curve = s.*(el.weaponCurve);
  s.*(el.weapon) = curve ? lookupNum(*curve, s.weaponlv) : 0.0;
  // One goblet table serves all six elements; Physical has its own.
  s.*(el.gobletMain) = el.element == Element::Physical
                           ? lookupNum(game::a4PhysicalDMGpercentmap(), s.gstar, s.glv)
                           : lookupNum(game::a4ElementalDMGpercentmap(), s.gstar, s.glv);
  // The goblet counts only when artifact4mainstatcat equals this element's code, so on any pass at
  // most one element's goblet field is non-zero.
  s.*(el.goblet) = s.artifact4mainstatcat == el.gobletCode ? s.*(el.gobletMain) : 0.0;

  double sum = 0.0;
  sum += s.*(el.level);
  sum += s.*(el.weapon);
  sum += s.*(el.goblet);
  addElementEffects(s, el, r, sum);
  s.*(el.bonus) = sum;
}

}  // namespace

// bloomChargedBonus must follow chargedBonus, because it reads the charged sum stored just before
// it.
void sumDamageBonuses(MyHomePageState& s) {
  const double r = refinement(s);
  s.bonusNormalATKDMGpercent = normalBonus(s, r);
  s.bonusChargedATKDMGpercent = chargedBonus(s, r);
  s.bonusPlungeATKDMGpercent = plungeBonus(s);
  s.bonusSkillDMGpercent = skillBonus(s, r);
  s.bonusBurstDMGpercent = burstBonus(s, r);
  s.bonusDMGpercent = allDamageBonus(s, r);
  s.bloomBonusChargedATKDMGpercent = bloomChargedBonus(s, r);
  for (const ElementFields& el : kElements) sumElementBonus(s, el, r);
}

}  // namespace drovank::engine
