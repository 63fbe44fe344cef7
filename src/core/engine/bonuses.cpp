// Damage bonus sums in percent: one per attack type, one for all damage, the
// Frostflake Bloom variant of the charged bonus, and one per element. Each sum
// adds its terms in the order they are listed, starting from 0.

#include <array>
#include <string_view>

#include "common/ordered_table.h"
#include "engine/stages.h"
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

double normalBonus(const S& s, double r) {
  double sum = 0.0;
  if (s.amos1On) sum += 3 * r + 9;
  if (s.amos2On) sum += (2 * r + 6) * static_cast<double>(s.amosstack);
  if (s.rustOn) sum += 10 * r + 30;
  if (s.reminiscenceofshime4pOn) sum += 50;
  if (s.ayakatalent1On) sum += 30;
  if (s.gladiator4pOn) {
    const game::CharacterInfo* info = currentInfo(s);
    const std::string_view wtype = info ? std::string_view(info->wtype) : std::string_view();
    if (wtype != "bow" && wtype != "catalyst") sum += 35;
  }
  if (s.thunderingpulse2On) {
    if (s.thunderingpulsestack == 1) {
      sum += 3 * r + 9;
    } else if (s.thunderingpulsestack == 2) {
      sum += 6 * r + 18;
    } else {
      sum += 10 * r + 30;
    }
  }
  if (s.theblackswordOn) sum += 5 * r + 15;
  if (s.shenheeholdOn) sum += 15;
  if (s.yunjinc2On) sum += 15;
  if (s.bolide4pOn) sum += 40;
  if (isCurrent(s, "xiao") && s.xiaoqOn) sum += s.baneofallevilbonusdmgpercent;
  if (s.weapon == "hamayumi") sum += s.hamayumienergyOn ? 8 * r + 24 : 4 * r + 12;
  if (s.weapon == "whitetassel") sum += 6 * r + 18;
  return sum;
}

double chargedBonus(const S& s, double r) {
  double sum = 0.0;
  if (s.amos1On) sum += 3 * r + 9;
  if (s.amos2On) sum += (2 * r + 6) * static_cast<double>(s.amosstack);
  if (s.reminiscenceofshime4pOn) sum += 50;
  if (s.ayakatalent1On) sum += 30;
  if (s.rustOn) sum += -10;
  if (s.ayakac6On) sum += 298;
  if (s.troupe4pOn) sum += 35;
  if (s.theblackswordOn) sum += 5 * r + 15;
  if (s.shenheeholdOn) sum += 15;
  if (s.bolide4pOn) sum += 40;
  if (isCurrent(s, "xiao") && s.xiaoqOn) sum += s.baneofallevilbonusdmgpercent;
  if (s.weapon == "hamayumi") sum += s.hamayumienergyOn ? 6 * r + 18 : 3 * r + 9;
  return sum;
}

double plungeBonus(const S& s) {
  double sum = 0.0;
  if (s.reminiscenceofshime4pOn) sum += 50;
  if (s.shenheeholdOn) sum += 15;
  if (isCurrent(s, "xiao") && s.xiaoqOn) sum += s.baneofallevilbonusdmgpercent;
  return sum;
}

double skillBonus(const S& s, double r) {
  double sum = 0.0;
  if (s.shenheepressOn) sum += 15;
  if (isCurrent(s, "yae")) sum += 0.15 * static_cast<double>(s.allEM);
  if (s.weapon == "polarstar") sum += 3 * r + 9;
  if (isCurrent(s, "xiao")) sum += static_cast<double>(s.xiaotalent2value);
  if (s.weapon == "kagura") sum += (3 * r + 9) * static_cast<double>(s.kagurastack);
  return sum;
}

double burstBonus(const S& s, double r) {
  double sum = 0.0;
  if (s.royal2pOn) sum += 20;
  if (s.tsuba4pOn) {
    // A quarter of the Energy Recharge, at most 75 (a NaN quarter is kept).
    const double quarter = s.allER / 4;
    sum += quarter >= 75 ? 75 : quarter;
  }
  if (s.weapon == "catch") sum += 4 * r + 12;
  if (s.weapon == "polarstar") sum += 3 * r + 9;
  if (isCurrent(s, "raiden")) sum += 90 * s.transcendenceburstbuff;
  if (s.raideneOn && !isCurrent(s, "raiden")) {
    const game::CharacterInfo* info = currentInfo(s);
    const double energy = info ? static_cast<double>(info->energy) : 0.0;
    sum += energy * lookupNum(game::raidenemap(), s.raidenelv);
  }
  if (s.weapon == "sealord") sum += 3 * r + 9;
  if (s.shenheepressOn) sum += 15;
  return sum;
}

double allDamageBonus(const S& s, double r) {
  double sum = 0.0;
  if (s.thundersoother4pOn) sum += 35;
  if (s.monaqOn) sum += lookupNum(game::monaqmap(), s.monaqlv);
  if (s.jadespear2On) sum += 3 * r + 9;
  if (s.dragonsbaneOn) sum += 4 * r + 16;
  if (s.manualDMGpercentOn) sum += static_cast<double>(s.manualDMGpercent);
  if (s.weapon == "skywardpride") sum += 2 * r + 6;
  if (s.weapon == "lostprayer") sum += static_cast<double>(s.lostprayerstack) * (2 * r + 6);
  if (s.weapon == "skywardatlas") sum += 3 * r + 9;
  if (s.weapon == "serpent") sum += (r + 5) * static_cast<double>(s.serpentstack);
  if (s.geo2On) sum += 15;
  if (isCurrent(s, "xiao") && s.xiaoqOn) sum += static_cast<double>(s.xiaotalent1value);
  if (s.weapon == "kagura" && s.kagurastack == 3) sum += 3 * r + 9;
  if (s.weapon == "widsith" && s.widsithsong == 2) sum += 12 * r + 36;
  return sum;
}

// Ganyu's Frostflake Bloom counts the Amos' Bow flight stacks as amosstack + 3,
// at most 5.
double bloomChargedBonus(const S& s, double r) {
  const double charged = s.bonusChargedATKDMGpercent;
  if (!s.amos2On) return charged;
  if (s.amosstack >= 3) {
    return charged - (2 * r + 6) * static_cast<double>(s.amosstack) + (10 * r + 30);
  }
  return charged + (6 * r + 18);
}

enum class Element { Physical, Pyro, Hydro, Cryo, Electro, Anemo, Geo };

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

#define DROVANK_ELEMENT(El, name, code)                                                 \
  ElementFields {                                                                       \
    Element::El, name, code, &S::weapon##El##DMGpercentmap, &S::level##El##DMGpercent,  \
        &S::weapon##El##DMGpercent, &S::a4##El##DMGpercentMain, &S::a4##El##DMGpercent, \
        &S::bonus##El##DMGpercent                                                       \
  }

constexpr std::array<ElementFields, 7> kElements = {
    DROVANK_ELEMENT(Physical, "physical", 5), DROVANK_ELEMENT(Pyro, "pyro", 6),
    DROVANK_ELEMENT(Hydro, "hydro", 7),       DROVANK_ELEMENT(Cryo, "cryo", 8),
    DROVANK_ELEMENT(Electro, "electro", 9),   DROVANK_ELEMENT(Anemo, "anemo", 10),
    DROVANK_ELEMENT(Geo, "geo", 11),
};

#undef DROVANK_ELEMENT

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

double mistsplitterStackBonus(const S& s, double r) {
  if (s.mistsplitterstack == 1) return 2 * r + 6;
  if (s.mistsplitterstack == 2) return 4 * r + 12;
  return 7 * r + 21;
}

// The effects on one element, added to the running sum in their listed order.
void addElementEffects(const S& s, const ElementFields& el, double r, double& sum) {
  switch (el.element) {
    case Element::Physical:
      if (s.pale2pOn) {
        sum += 25;
        if (s.pale4pOn && s.palestack == 2) sum += 25;
      }
      if (isCurrent(s, "eula") && s.eulac1On) sum += 30;
      if (s.blood2pOn) sum += 25;
      break;
    case Element::Pyro:
      sum += 2 * static_cast<double>(s.yoimiyatalentstack);  // whatever the character
      if (s.yoimiyac2On) sum += 25;
      if (s.witch2pOn) {
        sum += 15;
        if (s.witch4pOn) sum += 7.5 * static_cast<double>(s.witchstack);
      }
      if (isCurrent(s, "hutao") && s.lowhpOn) sum += 33;
      break;
    case Element::Cryo:
      if (s.blizzard2pOn) sum += 15;
      if (s.ganyutalent2On) sum += 20;
      if (s.ayakatalent2On) sum += 18;
      if (s.shenheqOn) sum += 15;
      break;
    case Element::Electro:
      if (s.thunderbird2pOn) sum += 15;
      if (isCurrent(s, "raiden")) sum += (s.allER - 100) * 0.4;
      if (s.yaec4On && isCurrent(s, "yae")) sum += 20;
      break;
    case Element::Anemo:
      if (s.viridescent2pOn) sum += 15;
      break;
    case Element::Geo:
      if (s.husk4pOn) sum += 6 * static_cast<double>(s.huskstack);
      if (s.goroue3On) sum += 15;
      if (s.archaic2pOn) sum += 15;
      break;
    case Element::Hydro:
      break;
  }
  const bool swirlable = el.element == Element::Pyro || el.element == Element::Hydro ||
                         el.element == Element::Cryo || el.element == Element::Electro;
  if (swirlable && s.kazuhatOn) sum += 0.04 * static_cast<double>(s.kazuhaem);
  if (el.element != Element::Physical) {
    if (s.mistsplitter1On) sum += 3 * r + 9;
    if (s.mistsplitter2On) {
      const game::CharacterInfo* info = currentInfo(s);
      if (info && info->element == el.name) sum += mistsplitterStackBonus(s, r);
    }
  }
}

void sumElementBonus(S& s, const ElementFields& el, double r) {
  s.*(el.level) = levelBonus(s, el.element);
  const LevelMap* curve = s.*(el.weaponCurve);
  s.*(el.weapon) = curve ? lookupNum(*curve, s.weaponlv) : 0.0;
  // One goblet table serves all six elements; Physical has its own.
  s.*(el.gobletMain) = el.element == Element::Physical
                           ? lookupNum(game::a4PhysicalDMGpercentmap(), s.gstar, s.glv)
                           : lookupNum(game::a4ElementalDMGpercentmap(), s.gstar, s.glv);
  s.*(el.goblet) = s.artifact4mainstatcat == el.gobletCode ? s.*(el.gobletMain) : 0.0;

  double sum = 0.0;
  sum += s.*(el.level);
  sum += s.*(el.weapon);
  sum += s.*(el.goblet);
  addElementEffects(s, el, r, sum);
  s.*(el.bonus) = sum;
}

}  // namespace

void sumDamageBonuses(MyHomePageState& s) {
  const double r = static_cast<double>(s.weaponref);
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
