/*
 * Tests how choosing a weapon and choosing artifact sets rewrite a fresh state, and what the
 * weapon and set pickers list. weaponstatcontrol fills the base ATK curve and one secondary curve,
 * clears the flat weapon stats and rewrites the weapon passive switches. artifactstatcontrol
 * stores a slot's set choice and derives every set switch from the two stored choices. The
 * member-pointer tables below let one loop set, read and name any switch or curve, so each test
 * can turn everything on first and then see exactly which fields a single call changed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "state/state.h"

namespace drovank::equipment {
namespace {

using S = MyHomePageState;

// Pairs a printable name with a pointer to a bool member of the state, so setAll and onSwitches
// work on any switch and failures can report switches by name.
struct NamedSwitch {
  std::string_view name;
  bool S::*field;
};

// Stringizes the member name with #f, so the name in a table entry always matches the member it
// points to.
#define SW(f)   \
  NamedSwitch { \
#f, &S::f   \
  }

// The passive switches a weapon choice writes; WritesAllPassiveSwitches turns them all on first,
// so any switch still on afterwards was left or set by the choice itself.
const std::vector<NamedSwitch> kWeaponSwitches{
    SW(amos1On),
    SW(amos2On),
    SW(skywardharpOn),
    SW(prototypecrescentOn),
    SW(thunderingpulse1On),
    SW(thunderingpulse2On),
    SW(rustOn),
    SW(mistsplitter1On),
    SW(mistsplitter2On),
    SW(jadecutterOn),
    SW(skywardblade1On),
    SW(skywardblade2On),
    SW(amenomakageuchiOn),
    SW(blackcliffOn),
    SW(theblackswordOn),
    SW(engulfing1On),
    SW(engulfing2On),
    SW(skywardspine1On),
    SW(skywardspine2On),
    SW(jadespear1On),
    SW(jadespear2On),
    SW(deathmatch1On),
    SW(deathmatch2On),
    SW(dragonsbaneOn),
    SW(brokenpines2On),
    SW(wolf2On),
};

// The set switches artifactstatcontrol derives, including blizzard4pfrozenOn, which the blizzard +
// blizzard case shows turning on with the 4-piece switch.
const std::vector<NamedSwitch> kSetSwitches{
    SW(blizzard2pOn),
    SW(blizzard4pOn),
    SW(blizzard4pfrozenOn),
    SW(troupe2pOn),
    SW(troupe4pOn),
    SW(royal2pOn),
    SW(royal4pOn),
    SW(gladiator2pOn),
    SW(gladiator4pOn),
    SW(maiden2pOn),
    SW(maiden4pOn),
    SW(thunderbird2pOn),
    SW(thunderbird4pOn),
    SW(thundersoother2pOn),
    SW(thundersoother4pOn),
    SW(reminiscenceofshime2pOn),
    SW(reminiscenceofshime4pOn),
    SW(witch2pOn),
    SW(witch4pOn),
    SW(tsuba2pOn),
    SW(tsuba4pOn),
    SW(pale2pOn),
    SW(pale4pOn),
    SW(husk2pOn),
    SW(husk4pOn),
    SW(blood2pOn),
    SW(viridescent2pOn),
    SW(archaic2pOn),
    SW(tenacity2pOn),
    SW(tenacity4pOn),
    SW(bolide2pOn),
    SW(bolide4pOn),
};

#undef SW

// The state holds each curve through a pointer, so reading one takes two steps: the member pointer
// gives the LevelMap pointer, which is then dereferenced.
struct NamedCurve {
  std::string_view name;
  const LevelMap* S::*field;
};

// Every secondary-stat curve; the fill test requires exactly one of these to be non-empty after a
// choice, and curveByName resolves case names against this list.
const std::vector<NamedCurve> kSecondaryCurves{
    {"weaponatkpercentmap", &S::weaponatkpercentmap},
    {"weapondefpercentmap", &S::weapondefpercentmap},
    {"weaponERpercentmap", &S::weaponERpercentmap},
    {"weaponPhysicalDMGpercentmap", &S::weaponPhysicalDMGpercentmap},
    {"weaponPyroDMGpercentmap", &S::weaponPyroDMGpercentmap},
    {"weaponHydroDMGpercentmap", &S::weaponHydroDMGpercentmap},
    {"weaponCryoDMGpercentmap", &S::weaponCryoDMGpercentmap},
    {"weaponElectroDMGpercentmap", &S::weaponElectroDMGpercentmap},
    {"weaponAnemoDMGpercentmap", &S::weaponAnemoDMGpercentmap},
    {"weaponGeoDMGpercentmap", &S::weaponGeoDMGpercentmap},
    {"weaponHPpercentmap", &S::weaponHPpercentmap},
    {"weaponEMmap", &S::weaponEMmap},
    {"weaponCRmap", &S::weaponCRmap},
    {"weaponCDmap", &S::weaponCDmap},
};

// Every filled curve must have exactly these keys in this order, because keysOf reads them in the
// map's own iteration order.
const std::vector<std::int64_t> kWeaponLevels{1,  5,  10, 15, 20, 25, 30, 35, 40, 45,
                                              50, 55, 60, 65, 70, 75, 80, 85, 90};

// Writes through each member pointer, so the same helper works for the weapon list and the set
// list.
void setAll(S& s, const std::vector<NamedSwitch>& switches, bool on) {
  for (const auto& sw : switches) s.*sw.field = on;
}

// The names of the switches that are on, for readable failures.
std::set<std::string_view> onSwitches(const S& s, const std::vector<NamedSwitch>& switches) {
  // A set makes the comparison ignore table order and prints the on switches by name when a check
  // fails.
  std::set<std::string_view> on;
  for (const auto& sw : switches) {
    if (s.*sw.field) on.insert(sw.name);
  }
  return on;
}

// Keeps the map's iteration order, so comparing with kWeaponLevels checks both which levels exist
// and their order.
std::vector<std::int64_t> keysOf(const LevelMap& m) {
  std::vector<std::int64_t> keys;
  for (const auto& e : m) keys.push_back(e.first);
  return keys;
}

// --- weapon curves -------------------------------------------------------

struct CurveCase {
  std::string_view weapon;
  std::string_view curve;  // "base" or a secondary curve field
  // Either "base", meaning weaponatkmap, or a name from kSecondaryCurves.
  std::int64_t level;
  Num expected;  // an int Num where the curve holds integers
};

// An unknown name records a non-fatal failure and returns the shared empty map, so the caller
// still gets a valid reference.
const LevelMap& curveByName(const S& s, std::string_view name) {
  if (name == "base") return *s.weaponatkmap;
  for (const auto& c : kSecondaryCurves) {
    if (c.name == name) return *(s.*c.field);
  }
  ADD_FAILURE() << "unknown curve " << name;
  return emptyLevelMap();
}

// Spot values compared on both the number and its int flag; prototypecrescent is checked beside
// rust at the same level and at neighbouring levels, e.g. base ATK 306 against rust's 309 at 55,
// with 266 at 50 and 327 at 60 also pinned.
TEST(WeaponStatControl, CurveValuesAtLevels) {
  const CurveCase cases[] = {
      {"amos", "base", 1, 46},
      {"amos", "base", 90, 608},
      {"amos", "weaponatkpercentmap", 20, 19.1},
      {"amos", "weaponatkpercentmap", 45, 30.0},
      {"skywardharp", "weaponCRmap", 90, 22.1},
      {"thunderingpulse", "weaponCDmap", 55, 45.8},
      // prototypecrescent differs from the shared curves at one level each.
      {"prototypecrescent", "base", 55, 306},
      {"prototypecrescent", "base", 50, 266},
      {"prototypecrescent", "base", 60, 327},
      {"rust", "base", 55, 309},
      {"prototypecrescent", "weaponatkpercentmap", 75, 35.7},
      {"prototypecrescent", "weaponatkpercentmap", 80, 37.7},
      {"rust", "weaponatkpercentmap", 75, 35.9},
      {"deathmatch", "weaponCRmap", 1, 9.0},
      {"deathmatch", "weaponCRmap", 5, 9.3},
      {"deathmatch", "base", 20, 99},
      {"skywardspine", "weaponERpercentmap", 1, 8.0},
      {"skywardpride", "weaponERpercentmap", 1, 8.0},
      {"dragonsbane", "weaponEMmap", 1, 48},
      {"dragonsbane", "weaponEMmap", 55, 153},
      {"dragonsbane", "weaponEMmap", 90, 221},
      {"brokenpines", "base", 90, 741},
      {"brokenpines", "weaponPhysicalDMGpercentmap", 20, 8.0},
      {"blacktassel", "base", 55, 223},
      {"blacktassel", "weaponHPpercentmap", 90, 46.9},
      {"whitetassel", "base", 20, 94},
      {"whitetassel", "weaponCRmap", 1, 5.1},
      {"redhorn", "weaponCDmap", 90, 88.2},
      {"favoniuslance", "weaponERpercentmap", 55, 21.2},
      {"skywardatlas", "weaponatkpercentmap", 90, 33.1},
  };
  for (const auto& c : cases) {
    // A fresh state per case, so curves left by an earlier choice cannot leak into a lookup.
    S s;
    weaponstatcontrol(s, c.weapon);
    const Num* got = curveByName(s, c.curve).find(c.level);
    // An ASSERT inside the loop returns from the whole test, so a missing level ends the remaining
    // cases too.
    ASSERT_NE(got, nullptr) << c.weapon << " " << c.curve << " @" << c.level;
    EXPECT_EQ(got->v, c.expected.v) << c.weapon << " " << c.curve << " @" << c.level;
    EXPECT_EQ(got->isInt, c.expected.isInt) << c.weapon << " " << c.curve << " @" << c.level;
  }
}

// For every table row, the base ATK curve covers all levels, and the only filled secondary curve
// is the one curveFieldOf maps the row's stat to.
TEST(WeaponStatControl, EveryWeaponFillsBaseAtkAndExactlyItsSecondaryCurve) {
  for (const auto& w : weaponTable()) {
    S s;
    weaponstatcontrol(s, w.id);
    EXPECT_EQ(s.weapon, w.id);
    EXPECT_EQ(keysOf(*s.weaponatkmap), kWeaponLevels) << w.id;
    int filled = 0;
    for (const auto& c : kSecondaryCurves) {
      const LevelMap& m = *(s.*c.field);
      if (m.empty()) continue;
      ++filled;
      // Compares member pointers, so the check is about which field was filled, not about its
      // contents.
      EXPECT_TRUE(c.field == curveFieldOf(w.stat)) << w.id << " filled " << c.name;
      EXPECT_EQ(keysOf(m), kWeaponLevels) << w.id << " " << c.name;
      for (const auto& [level, value] : m) {
        // Only Elemental Mastery curves hold integers; every other secondary stat is a fractional
        // percent value.
        EXPECT_EQ(value.isInt, w.stat == SecondaryStat::ElementalMastery) << w.id << " @" << level;
      }
    }
    EXPECT_EQ(filled, 1) << w.id;
  }
}

// A second choice empties the first weapon's EM curve and zeroes the flat secondary stats, while
// weaponatk keeps its value.
TEST(WeaponStatControl, ResetsStatsAndPreviousCurves) {
  S s;
  weaponstatcontrol(s, "dragonsbane");
  s.weaponatkpercent = 12.5;
  s.weaponCR = 3.0;
  s.weaponGeoDMGpercent = 7.0;
  s.weaponEM = 201;
  s.weaponatk = 401;
  weaponstatcontrol(s, "amos");
  EXPECT_TRUE(s.weaponEMmap->empty());
  EXPECT_FALSE(s.weaponatkpercentmap->empty());
  EXPECT_EQ(s.weaponatkpercent, 0.0);
  EXPECT_EQ(s.weaponCR, 0.0);
  EXPECT_EQ(s.weaponGeoDMGpercent, 0.0);
  EXPECT_EQ(s.weaponEM, 0);
  EXPECT_EQ(s.weaponatk, 401);  // the rebuild derives it, not the weapon choice
}

// Generic type names, a wrong case, a trailing space, an empty id and an id with no row all give a
// weapon with an all-zero integer base curve, no secondary curve and no passive switch on, while
// the id itself is still stored.
TEST(WeaponStatControl, IdsWithoutARowGiveAWeaponWithoutStats) {
  for (std::string_view id : {"bow", "claymore", "catalyst", "Amos", "amos ", "", "alleyhunter"}) {
    S s;
    // Starting from thunderingpulse with every switch on and a CRIT DMG value set makes each reset
    // visible.
    weaponstatcontrol(s, "thunderingpulse");
    setAll(s, kWeaponSwitches, true);
    s.weaponCD = 60.3;
    weaponstatcontrol(s, id);
    EXPECT_EQ(s.weapon, id);
    EXPECT_EQ(keysOf(*s.weaponatkmap), kWeaponLevels) << id;
    for (const auto& [level, value] : *s.weaponatkmap) {
      EXPECT_EQ(value, Num(0)) << id << " @" << level;
    }
    for (const auto& c : kSecondaryCurves) EXPECT_TRUE((s.*c.field)->empty()) << id << c.name;
    EXPECT_EQ(s.weaponCD, 0.0);
    EXPECT_TRUE(onSwitches(s, kWeaponSwitches).empty()) << id;
  }
}

// --- weapon passive switches ----------------------------------------------

struct SwitchCase {
  std::string_view weapon;
  std::set<std::string_view> on;  // with every switch on before the choice
};

// Starting with every passive switch on, a choice leaves exactly the listed switches on; for
// jadespear and deathmatch only the first switch stays on, and weapons with no listed switch clear
// them all.
TEST(WeaponStatControl, WritesAllPassiveSwitches) {
  const SwitchCase cases[] = {
      {"amos", {"amos1On", "amos2On"}},
      {"skywardharp", {"skywardharpOn"}},
      {"thunderingpulse", {"thunderingpulse1On", "thunderingpulse2On"}},
      {"mistsplitterreforged", {"mistsplitter1On", "mistsplitter2On"}},
      {"skywardblade", {"skywardblade1On", "skywardblade2On"}},
      {"amenomakageuchi", {"amenomakageuchiOn"}},
      {"engulfinglightning", {"engulfing1On", "engulfing2On"}},
      {"skywardspine", {"skywardspine1On", "skywardspine2On"}},
      {"primordialjadewingedspear", {"jadespear1On"}},
      {"deathmatch", {"deathmatch1On"}},
      {"dragonsbane", {"dragonsbaneOn"}},
      {"brokenpines", {"brokenpines2On"}},
      {"wolf", {"wolf2On"}},  // kept as it was
      {"homa", {}},
      {"favoniuslance", {}},
      {"kagura", {}},
  };
  for (const auto& c : cases) {
    S s;
    setAll(s, kWeaponSwitches, true);
    weaponstatcontrol(s, c.weapon);
    EXPECT_EQ(onSwitches(s, kWeaponSwitches), c.on) << c.weapon;
  }
}

// Choosing the same weapon again restores its switch defaults, undoing manual changes both ways,
// while the jadespear stack count of 7 survives.
TEST(WeaponStatControl, RechoosingAWeaponReappliesItsSwitches) {
  S s;
  weaponstatcontrol(s, "prototypecrescent");
  s.prototypecrescentOn = false;
  weaponstatcontrol(s, "prototypecrescent");
  EXPECT_TRUE(s.prototypecrescentOn);

  weaponstatcontrol(s, "primordialjadewingedspear");
  s.jadespear2On = true;
  s.jadespearstack = 7;
  weaponstatcontrol(s, "primordialjadewingedspear");
  EXPECT_FALSE(s.jadespear2On);
  EXPECT_EQ(s.jadespearstack, 7);

  weaponstatcontrol(s, "deathmatch");
  s.deathmatch1On = false;
  s.deathmatch2On = true;
  weaponstatcontrol(s, "deathmatch");
  EXPECT_TRUE(s.deathmatch1On);
  EXPECT_FALSE(s.deathmatch2On);
}

// wolf2On keeps its current value when wolf is chosen, unlike the other switches, so it is on only
// after being turned on by hand, and choosing any other weapon clears it.
TEST(WeaponStatControl, WolfKeepsItsSwitchOnlyWhileChosen) {
  S s;
  weaponstatcontrol(s, "wolf");
  EXPECT_FALSE(s.wolf2On);  // the previous weapon's choice cleared it
  s.wolf2On = true;
  weaponstatcontrol(s, "wolf");
  EXPECT_TRUE(s.wolf2On);
  weaponstatcontrol(s, "sealord");
  EXPECT_FALSE(s.wolf2On);
}

// Values set before a chain of choices, including switching away and back, to show stack counts
// and option switches outside kWeaponSwitches are never touched by weaponstatcontrol.
TEST(WeaponStatControl, LeavesStackCountsAndOtherOptionsAlone) {
  S s;
  s.serpentstack = 3;
  s.amosstack = 4;
  s.thunderingpulsestack = 1;
  s.widsithsong = 0;
  s.kagurastack = 2;
  s.unforgedshieldOn = false;
  s.hamayumienergyOn = false;
  s.lowhpOn = true;
  weaponstatcontrol(s, "serpent");
  weaponstatcontrol(s, "amos");
  weaponstatcontrol(s, "serpent");
  EXPECT_EQ(s.serpentstack, 3);
  EXPECT_EQ(s.amosstack, 4);
  EXPECT_EQ(s.thunderingpulsestack, 1);
  EXPECT_EQ(s.widsithsong, 0);
  EXPECT_EQ(s.kagurastack, 2);
  EXPECT_FALSE(s.unforgedshieldOn);
  EXPECT_FALSE(s.hamayumienergyOn);
  EXPECT_TRUE(s.lowhpOn);
}

// A default-constructed state already carries amos with the curves choosing amos produces; its
// switches additionally include brokenpines2On, which is compared as a literal set, not against
// the chosen state.
TEST(WeaponStatControl, FreshStateHoldsWhatChoosingAmosGives) {
  const S fresh;
  S chosen;
  weaponstatcontrol(chosen, "amos");
  EXPECT_EQ(fresh.weapon, "amos");
  EXPECT_EQ(fresh.weaponatkmap->entries(), chosen.weaponatkmap->entries());
  for (const auto& c : kSecondaryCurves) {
    EXPECT_EQ((fresh.*c.field)->entries(), (chosen.*c.field)->entries()) << c.name;
  }
  EXPECT_EQ(onSwitches(fresh, kWeaponSwitches),
            (std::set<std::string_view>{"amos1On", "amos2On", "brokenpines2On"}));
}

// --- weapon picker ----------------------------------------------------------

TEST(WeaponOptions, ListEveryWeaponOnceUnderItsTypeThenCustom) {
  // Collects ids across all five types; insert fails on a repeat, and the final size check against
  // the 39-row table proves every weapon appears exactly once under one type.
  std::set<std::string_view> listed;
  for (std::string_view type : {"bow", "sword", "claymore", "polearm", "catalyst"}) {
    const auto& options = weaponOptions(type);
    ASSERT_FALSE(options.empty()) << type;
    EXPECT_EQ(options.back().displayKey, "Custom");
    EXPECT_EQ(options.back().id, type);
    // Stops before the last entry, the Custom option, whose id is the type name itself, one of the
    // ids weaponstatcontrol treats as having no row.
    for (std::size_t i = 0; i + 1 < options.size(); ++i) {
      const WeaponEntry* w = findWeapon(options[i].id);
      ASSERT_NE(w, nullptr) << options[i].id;
      EXPECT_EQ(w->wtype, type) << w->id;
      EXPECT_EQ(options[i].displayKey, w->displayKey);
      EXPECT_TRUE(listed.insert(w->id).second) << w->id << " listed twice";
    }
    for (const auto& o : options) EXPECT_FALSE(o.imagePath.empty()) << o.id;
  }
  EXPECT_EQ(listed.size(), weaponTable().size());
  EXPECT_EQ(weaponTable().size(), 39u);
  // Type names are matched exactly: an unknown type or a capitalised one gives an empty list.
  EXPECT_TRUE(weaponOptions("spear").empty());
  EXPECT_TRUE(weaponOptions("Bow").empty());
}

// Picker order is fixed per type and can differ from table order; the Custom entry closes each
// list with its generic icon.
TEST(WeaponOptions, DisplayOrderAndImages) {
  const auto& claymore = weaponOptions("claymore");
  std::vector<std::string_view> ids;
  for (const auto& o : claymore) ids.push_back(o.id);
  EXPECT_EQ(ids,
            (std::vector<std::string_view>{"brokenpines", "redhorn", "wolf", "sealord", "serpent",
                                           "snowtomb", "unforged", "skywardpride", "claymore"}));
  EXPECT_EQ(claymore[1].imagePath, "images/weapon/ittobis.png");
  EXPECT_EQ(claymore.back().imagePath, "images/weapon/Icon_Claymore.png");
  const auto& bow = weaponOptions("bow");
  EXPECT_EQ(bow[0].displayKey, "Amos' Bow");
  EXPECT_EQ(bow[3].id, "prototypecrescent");  // the picker order, not the table order
  EXPECT_EQ(bow.back().imagePath, "images/weapon/Icon_Bow.png");
}

// --- artifact sets ------------------------------------------------------------

struct SetCase {
  std::string_view a;
  std::string_view b;
  std::set<std::string_view> on;
};

// Slots "A" and "B" store the choice, then switches are derived from both stored choices, so
// swapping slots gives the same result; thundersoother pairs give only the 4-piece switch, maiden
// pairs nothing, and unknown, wrong-case or empty ids nothing.
TEST(ArtifactStatControl, DerivesSwitchesFromBothChoices) {
  const SetCase cases[] = {
      {"witch", "witch", {"witch2pOn", "witch4pOn"}},
      {"witch", "pale", {"witch2pOn", "pale2pOn"}},
      {"pale", "witch", {"witch2pOn", "pale2pOn"}},
      {"blizzard", "blizzard", {"blizzard2pOn", "blizzard4pOn", "blizzard4pfrozenOn"}},
      {"blizzard", "tenacity", {"blizzard2pOn", "tenacity2pOn"}},
      {"blood", "blood", {"blood2pOn"}},
      {"viridescent", "archaic", {"viridescent2pOn", "archaic2pOn"}},
      {"thundersoother", "gladiator", {"gladiator2pOn"}},
      {"thundersoother", "thundersoother", {"thundersoother4pOn"}},
      {"maiden", "maiden", {}},
      {"husk", "bolide", {"husk2pOn", "bolide2pOn"}},
      {"tsuba", "tsuba", {"tsuba2pOn", "tsuba4pOn"}},
      {"unknown", "Witch", {}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    S s;
    setAll(s, kSetSwitches, true);
    artifactstatcontrol(s, "A", c.a);
    artifactstatcontrol(s, "B", c.b);
    EXPECT_EQ(s.artifactAselect, c.a);
    EXPECT_EQ(s.artifactBselect, c.b);
    EXPECT_EQ(onSwitches(s, kSetSwitches), c.on) << c.a << " + " << c.b;
  }
}

// Any slot other than exactly "A" or "B", even lowercase "a", leaves both choices alone and only
// rederives: witch + witch turns witch4pOn back on and blizzard2pOn off, whatever set id is
// passed, and stack counts stay.
TEST(ArtifactStatControl, OtherSlotsOnlyRederive) {
  S s;
  s.artifactAselect = "witch";
  s.artifactBselect = "witch";
  s.witchstack = 3;
  s.palestack = 1;
  s.witch4pOn = false;
  s.blizzard2pOn = true;
  // The build import passes the two choices themselves as slot and set id.
  for (std::string_view slot : {"C", "a", "witch"}) {
    artifactstatcontrol(s, slot, "pale");
    EXPECT_EQ(s.artifactAselect, "witch") << slot;
    EXPECT_EQ(s.artifactBselect, "witch") << slot;
    EXPECT_EQ(onSwitches(s, kSetSwitches), (std::set<std::string_view>{"witch2pOn", "witch4pOn"}))
        << slot;
  }
  EXPECT_EQ(s.witchstack, 3);
  EXPECT_EQ(s.palestack, 1);
}

// Slot "C" only rederives, so this checks that a fresh state's set switches already agree with its
// own stored choices.
TEST(ArtifactStatControl, FreshStateMatchesTheRule) {
  const S fresh;
  S derived;
  artifactstatcontrol(derived, "C", "");
  EXPECT_EQ(onSwitches(derived, kSetSwitches), onSwitches(fresh, kSetSwitches));
}

// The option list and artifactSetIds share one order of 17 sets, and each set paired with itself
// turns at least one switch on, except maiden, which derives none.
TEST(SetOptions, SeventeenSetsInPickerOrderWithImages) {
  const auto& options = setOptions();
  const auto& ids = artifactSetIds();
  ASSERT_EQ(options.size(), 17u);
  ASSERT_EQ(ids.size(), 17u);
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(options[i].id, ids[i]);
    EXPECT_FALSE(options[i].imagePath.empty()) << options[i].id;
    // Every listed set is one the effect rule knows.
    S s;
    // All switches start off, so anything on afterwards came from the two choices.
    setAll(s, kSetSwitches, false);
    artifactstatcontrol(s, "A", ids[i]);
    artifactstatcontrol(s, "B", ids[i]);
    if (ids[i] != "maiden") {
      EXPECT_FALSE(onSwitches(s, kSetSwitches).empty()) << ids[i];
    }
  }
  EXPECT_EQ(ids[8], "tsuba");
  EXPECT_EQ(ids[9], "witch");
  EXPECT_EQ(options[8].displayKey, "Emblem of Severed Fate");
  EXPECT_EQ(options[0].imagePath, "images/Item_Snowswept_Memory.png");
}

}  // namespace
}  // namespace drovank::equipment
