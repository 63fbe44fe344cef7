#pragma once

// The terms of the damage bonus sums, in percent points. The sums add them in their fixed order;
// the damage bonus panel shows them one by one. r is the weapon's refinement as a double.

#include <string_view>

#include "engine/term.h"
#include "state/state.h"

namespace drovank::engine {

inline double refinement(const MyHomePageState& s) {
  return static_cast<double>(s.weaponref);
}

// Normal and charged attacks.
Term amosFirstBonus(const MyHomePageState& s, double r);  // 3r+9
Term amosStackBonus(const MyHomePageState& s, double r);  // (2r+6) per flight stack
Term rustNormalBonus(const MyHomePageState& s, double r);
Term rustChargedBonus(const MyHomePageState& s);  // a penalty: -10
Term reminiscence4pBonus(const MyHomePageState& s);
Term ayakaTalent1Bonus(const MyHomePageState& s);
Term gladiator4pBonus(const MyHomePageState& s);  // only for melee weapons
Term thunderingPulseBonus(const MyHomePageState& s, double r);
Term blackSwordBonus(const MyHomePageState& s, double r);
Term shenheHoldBonus(const MyHomePageState& s);
Term yunjinC2Bonus(const MyHomePageState& s);
Term bolide4pBonus(const MyHomePageState& s);
Term baneOfAllEvilBonus(const MyHomePageState& s);  // normal, charged and plunge alike
Term hamayumiNormalBonus(const MyHomePageState& s, double r);
Term hamayumiChargedBonus(const MyHomePageState& s, double r);
Term whiteTasselBonus(const MyHomePageState& s, double r);
Term ayakaC6Bonus(const MyHomePageState& s);
Term troupe4pBonus(const MyHomePageState& s);

// Elemental skill and burst.
Term shenhePressBonus(const MyHomePageState& s);  // skill and burst alike
Term yaeTalentBonus(const MyHomePageState& s);
Term polarStarBonus(const MyHomePageState& s, double r);  // skill and burst alike
Term xiaoSkillBonus(const MyHomePageState& s);
Term kaguraSkillBonus(const MyHomePageState& s, double r);
Term royal2pBonus(const MyHomePageState& s);
Term emblemBonus(const MyHomePageState& s);  // a quarter of the Energy Recharge, at most 75
Term catchBonus(const MyHomePageState& s, double r);
Term transcendenceBonus(const MyHomePageState& s);
Term raidenSkillBonus(const MyHomePageState& s);  // a party Raiden's skill
Term seaLordBonus(const MyHomePageState& s, double r);

// All damage.
Term thundersoother4pBonus(const MyHomePageState& s);
Term monaBurstBonus(const MyHomePageState& s);
Term jadeSpearBonus(const MyHomePageState& s, double r);
Term dragonsBaneBonus(const MyHomePageState& s, double r);
Term manualDamageBonus(const MyHomePageState& s);
Term skywardPrideBonus(const MyHomePageState& s, double r);
Term lostPrayerBonus(const MyHomePageState& s, double r);
Term skywardAtlasBonus(const MyHomePageState& s, double r);
Term serpentSpineBonus(const MyHomePageState& s, double r);
Term geoResonanceBonus(const MyHomePageState& s);
Term conquerorOfEvilBonus(const MyHomePageState& s);
Term kaguraFullStackBonus(const MyHomePageState& s, double r);
Term widsithDamageBonus(const MyHomePageState& s, double r);

// Elements. The pale and witch 4-piece parts come on top of their 2-piece parts.
Term pale2pBonus(const MyHomePageState& s);
Term pale4pBonus(const MyHomePageState& s);
Term eulaC1Bonus(const MyHomePageState& s);
Term blood2pBonus(const MyHomePageState& s);
Term yoimiyaTalentBonus(const MyHomePageState& s);  // whatever the character
Term yoimiyaC2Bonus(const MyHomePageState& s);
Term witch2pBonus(const MyHomePageState& s);
Term witch4pBonus(const MyHomePageState& s);
Term hutaoLowHpBonus(const MyHomePageState& s);
Term blizzard2pBonus(const MyHomePageState& s);
Term ganyuTalent2Bonus(const MyHomePageState& s);
Term ayakaTalent2Bonus(const MyHomePageState& s);
Term shenheBurstBonus(const MyHomePageState& s);
Term thunderbird2pBonus(const MyHomePageState& s);
Term enlightenedOneBonus(const MyHomePageState& s);
Term yaeC4Bonus(const MyHomePageState& s);
Term viridescent2pBonus(const MyHomePageState& s);
Term husk4pBonus(const MyHomePageState& s);
Term gorouSkillBonus(const MyHomePageState& s);
Term archaic2pBonus(const MyHomePageState& s);
Term kazuhaBonus(const MyHomePageState& s);                       // Pyro, Hydro, Cryo and Electro
Term mistsplitterFirstBonus(const MyHomePageState& s, double r);  // every element but Physical
// Counts only for the current character's element, named as the catalogue spells it ("pyro").
Term mistsplitterStackBonus(const MyHomePageState& s, double r, std::string_view element);

}  // namespace drovank::engine
