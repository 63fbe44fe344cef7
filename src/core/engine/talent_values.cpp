// Talent multipliers: each rebuild copies the current character's talent rows at
// the current talent levels into the record; everything downstream reads only
// these fields. A level outside the tables' 1 to 15 (only an imported build
// brings one) reads as the nearer of them (game::talentTableLevel).

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string_view>

#include "common/ordered_table.h"
#include "engine/stages.h"
#include "state/game_tables.h"
#include "state/talents.h"

namespace drovank::engine {
namespace {

using S = MyHomePageState;

// Says which of the character's three talent levels picks a row's column. levelOf turns it into
// the stored level.
enum class Level { Normal, Skill, Burst };

// One character-specific read: the record field it writes, the exact row label in the character's
// table, and the level the row is read at.
struct TalentRead {
  double S::*field;
  std::string_view row;
  Level level;
};

// Returns the stored level as it is. The file's header describes how a level outside the tables is
// handled.
std::int64_t levelOf(const S& s, Level level) {
  switch (level) {
    case Level::Normal:
      return s.normalatklv;
    case Level::Skill:
      return s.eskilllv;
    case Level::Burst:
      return s.eburstlv;
  }
  // Reached only for a value outside the three enumerators. It keeps every path returning a value.
  return 0;
}

// The generic rows, all read at the normal attack level; which of them a
// character's table holds.
struct GenericRows {
  // Flags follow kGeneric's optional rows. A false flag means copyTalentValues never writes that
  // field, so the field keeps the value it held before.
  bool hit4;
  bool hit5;
  bool hit6;
  bool charged;
  bool aim;
};

// One generic read. held points at the GenericRows flag telling whether the character's table has
// this row.
struct GenericRead {
  double S::*field;
  std::string_view row;
  bool GenericRows::*held;  // nullptr: every table holds the row
};

// CharacterRows::generic is filled and read by index in parallel with this array, so the two
// orders must match. Every generic row is read at the normal attack level.
constexpr GenericRead kGeneric[] = {
    {&S::hit1dmgpercent, "1hitDMG", nullptr},
    {&S::hit2dmgpercent, "2hitDMG", nullptr},
    {&S::hit3dmgpercent, "3hitDMG", nullptr},
    {&S::hit4dmgpercent, "4hitDMG", &GenericRows::hit4},
    {&S::hit5dmgpercent, "5hitDMG", &GenericRows::hit5},
    {&S::hit6dmgpercent, "6hitDMG", &GenericRows::hit6},
    {&S::chargedattackdmgpercent, "ChargedAttackDMG", &GenericRows::charged},
    {&S::plungedmgpercent, "PlungeDMG", nullptr},
    {&S::lplungedmgpercent, "LPlungeDMG", nullptr},
    {&S::hplungedmgpercent, "HPlungeDMG", nullptr},
    {&S::aimdmgpercent, "AimShootDMG", &GenericRows::aim},
};

// Each character's own reads. rowsOf fills CharacterRows::own in this order, and copyTalentValues
// reads it back by the same index.
constexpr TalentRead kYoimiya[] = {
    {&S::yoimiyacaimdmgpercent, "ChargedAimShootDMG", Level::Normal},
    {&S::kindlingdmgpercent, "KindlingArrowDMG", Level::Normal},
    {&S::teikafiredancebonuspercent, "Teika Fire Dance Bonus", Level::Skill},
    {&S::ryukinsaxifragedmgpercent, "Ryukin Saxifrage DMG", Level::Burst},
    {&S::aurousblazedmgpercent, "Aurous Blaze DMG", Level::Burst},
};

constexpr TalentRead kGanyu[] = {
    {&S::ganyucaimdmgpercent, "ChargedAimShootDMG", Level::Normal},
    {&S::frostflakedmgpercent, "Frostflake Arrow DMG", Level::Normal},
    {&S::frostflakebloomdmgpercent, "Frostflake Arrow Bloom DMG", Level::Normal},
    {&S::trailoftheqilindmgpercent, "Trail of the Qilin DMG", Level::Skill},
    {&S::trailoftheqilinhppercent, "Trail of the Qilin HP", Level::Skill},
    {&S::celestialshowerdmgpercent, "Celestial Shower DMG", Level::Burst},
};

constexpr TalentRead kAyaka[] = {
    {&S::hyoukadmgpercent, "Kamisato Art: Hyouka DMG", Level::Skill},
    {&S::soumetsucuttingdmgpercent, "Kamisato Art: Soumetsu(Cutting) DMG", Level::Burst},
    {&S::soumetsubloomdmgpercent, "Kamisato Art: Soumetsu(Bloom) DMG", Level::Burst},
};

// With 15 reads this list is the longest, so it fixes kMostOwnReads and the size of every
// CharacterRows::own.
constexpr TalentRead kRaiden[] = {
    {&S::transcendencedmgpercent, "transcendence", Level::Skill},
    {&S::transcendencecodmgpercent, "transcendenceco", Level::Skill},
    {&S::musounohitotachidmgpercent, "Secret Art: Musoushinsetsu Musounohitotachi DMG",
     Level::Burst},
    {&S::musoushinsetsuhit1dmgpercent, "Secret Art: Musoushinsetsu 1hitDMG", Level::Burst},
    {&S::musoushinsetsuhit2dmgpercent, "Secret Art: Musoushinsetsu 2hitDMG", Level::Burst},
    {&S::musoushinsetsuhit3dmgpercent, "Secret Art: Musoushinsetsu 3hitDMG", Level::Burst},
    {&S::musoushinsetsuhit4dmgpercent, "Secret Art: Musoushinsetsu 4hitDMG", Level::Burst},
    {&S::musoushinsetsuhit5dmgpercent, "Secret Art: Musoushinsetsu 5hitDMG", Level::Burst},
    {&S::musoushinsetsuchargedatkdmgpercent, "Secret Art: Musoushinsetsu ChargedAttackDMG",
     Level::Burst},
    {&S::musoushinsetsuplungedmgpercent, "Secret Art: Musoushinsetsu PlungeDMG", Level::Burst},
    {&S::musoushinsetsulplungedmgpercent, "Secret Art: Musoushinsetsu LPlungeDMG", Level::Burst},
    {&S::musoushinsetsuhplungedmgpercent, "Secret Art: Musoushinsetsu HPlungeDMG", Level::Burst},
    {&S::resolveinitpercent, "Resolve Bonus Init", Level::Burst},
    {&S::resolvepercent, "Resolve Bonus", Level::Burst},
    {&S::musouisshinenergyrestoration, "Musou Isshin Energy Restoration", Level::Burst},
};

constexpr TalentRead kHutao[] = {
    {&S::bloodblossomdmgpercent, "Blood Blossom DMG", Level::Skill},
    {&S::spiritsootherdmgpercent, "Spirit Soother DMG", Level::Burst},
    {&S::spiritsootherlowhpdmgpercent, "Spirit Soother Low HP DMG", Level::Burst},
};

constexpr TalentRead kEula[] = {
    {&S::chargedattackspinningdmgpercent, "ChargedAttackSpinningDMG", Level::Normal},
    {&S::chargedattackfinaldmgpercent, "ChargedAttackFinalDMG", Level::Normal},
    {&S::icetidevortexpressdmgpercent, "Icetide Vortex Press DMG", Level::Skill},
    {&S::icetidevortexholddmgpercent, "Icetide Vortex Hold DMG", Level::Skill},
    {&S::icewhirlbranddmgpercent, "Icewhirl Brand DMG", Level::Skill},
    {&S::glacialilluminationdmgpercent, "Glacial Illumination DMG", Level::Burst},
    {&S::lightfallswordbasedmgpercent, "Lightfall Sword Base DMG", Level::Burst},
    {&S::lighyfallswordperstackdmgpercent, "Lightfall Sword Per Stack DMG", Level::Burst},
};

constexpr TalentRead kItto[] = {
    {&S::aratakikesagiricomboslashdmgpercent, "Arataki Kesagiri Combo Slash DMG", Level::Normal},
    {&S::aratakikesagirifinalslashdmgpercent, "Arataki Kesagiri Final Slash DMG", Level::Normal},
    {&S::saichimonjislashdmgpercent, "Saichimonji Slash DMG", Level::Normal},
    {&S::masatsuzetsugiakaushiburstdmgpercent, "Masatsu Zetsugi:Akaushi Burst DMG", Level::Skill},
};

constexpr TalentRead kXiao[] = {
    {&S::lemniscaticwindcyclingdmgpercent, "Lemniscatic Wind Cycling DMG", Level::Skill},
};

constexpr TalentRead kZhongli[] = {
    {&S::stonestelepressdmgpercent, "Stone Stele Press DMG", Level::Skill},
    {&S::stonesteleholddmgpercent, "Stone Stele Hold DMG", Level::Skill},
    {&S::resonancedmgpercent, "Resonance DMG", Level::Skill},
    {&S::zhonglishieldbaseabsorption, "Shield Base Absorption", Level::Skill},
    {&S::zhongliadditionalshieldabsorptionpercent, "Additional Shield Absorption", Level::Skill},
    {&S::planetbefalldmgpercent, "Planet Befall DMG", Level::Burst},
};

// Yae's skill row is not listed here. Its label depends on yaesakuralv, so sesshouSakuraValue
// builds it at each rebuild.
constexpr TalentRead kYae[] = {
    {&S::tenkokenshindmgpercent, "Tenko Kenshin DMG", Level::Burst},
    {&S::tenkothunderboltdmgpercent, "Tenko Thunderbolt DMG", Level::Burst},
};

// Yae's skill row is the one whose label depends on a value: "Sesshou Sakura
// LV" + the totem level + " DMG". It is formed in a stack buffer, so an
// imported level of any size yields a label (that no row has) without
// allocating.
double sesshouSakuraValue(const S& s) {
  constexpr std::string_view kPrefix = "Sesshou Sakura LV";
  constexpr std::string_view kSuffix = " DMG";
  // The 20 middle places fit the decimal form of any 64-bit integer with its sign, since
  // -9223372036854775808 has 20 characters.
  std::array<char, kPrefix.size() + 20 + kSuffix.size()> label{};
  char* out = std::copy(kPrefix.begin(), kPrefix.end(), label.data());
  // Example: yaesakuralv 2 gives "Sesshou Sakura LV2 DMG".
  out = std::to_chars(out, label.data() + label.size(), s.yaesakuralv).ptr;
  out = std::copy(kSuffix.begin(), kSuffix.end(), out);
  // The view covers only the written characters. It points into the local buffer, so it is used
  // only before this function returns.
  const std::string_view row(label.data(), static_cast<std::size_t>(out - label.data()));
  return game::talentValue(game::yaetalentmap(), row, s.eskilllv);
}

// id is matched against currentcharacter. table returns the character's talent table. generic and
// own say which rows to read.
struct CharacterTalents {
  std::string_view id;
  const NamedLevelMap& (*table)();
  GenericRows generic;
  std::span<const TalentRead> own;
};

// In the order the current character is matched against.
constexpr std::array<CharacterTalents, 10> kCharacters = {{
    {"yoimiya", &game::yoimiyatalentmap, {true, true, false, false, true}, kYoimiya},
    {"ganyu", &game::ganyutalentmap, {true, true, true, false, true}, kGanyu},
    {"ayaka", &game::ayakatalentmap, {true, true, false, true, false}, kAyaka},
    {"raiden", &game::raidentalentmap, {true, true, false, true, false}, kRaiden},
    {"hutao", &game::hutaotalentmap, {true, true, true, true, false}, kHutao},
    {"eula", &game::eulatalentmap, {true, true, false, false, false}, kEula},
    {"itto", &game::ittotalentmap, {true, false, false, false, false}, kItto},
    {"xiao", &game::xiaotalentmap, {true, true, true, true, false}, kXiao},
    {"zhongli", &game::zhonglitalentmap, {true, true, true, true, false}, kZhongli},
    {"yae", &game::yaetalentmap, {false, false, false, true, false}, kYae},
}};

// Computed at compile time as the longest own list (15, Raiden). Shorter characters leave their
// trailing own slots default-constructed, and copyTalentValues never reads those slots.
constexpr std::size_t kMostOwnReads = [] {
  std::size_t most = 0;
  for (const CharacterTalents& c : kCharacters) most = std::max(most, c.own.size());
  return most;
}();

// Every read's row, found by its label once, in the order of kGeneric and of the character's
// own reads. Fixed arrays: a rebuild allocates nothing, not even the first.
struct CharacterRows {
  std::array<game::TalentRow, std::size(kGeneric)> generic;
  std::array<game::TalentRow, kMostOwnReads> own;
};

// On the first call, every label of all ten characters is resolved into a static table, not only
// the current character's. Later calls only index into it. character must be below
// kCharacters.size().
const CharacterRows& rowsOf(std::size_t character) {
  static const std::array<CharacterRows, kCharacters.size()> rows = [] {
    std::array<CharacterRows, kCharacters.size()> all;
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
      const NamedLevelMap& table = kCharacters[i].table();
      for (std::size_t g = 0; g < std::size(kGeneric); ++g) {
        // Generic rows are looked up for every character, even rows its table lacks.
        // copyTalentValues skips those rows through the held flags.
        all[i].generic[g] = game::TalentRow(table, kGeneric[g].row);
      }
      for (std::size_t k = 0; k < kCharacters[i].own.size(); ++k) {
        all[i].own[k] = game::TalentRow(table, kCharacters[i].own[k].row);
      }
    }
    return all;
  }();
  return rows[character];
}

}  // namespace

// The three static rows are resolved by label once, on first call.
void readHeadTalentValues(MyHomePageState& s) {
  static const game::TalentRow def2Atk(game::ittotalentmap(),
                                       "Royal Descent:Behold, Itto the Evil DEF2ATK");
  static const game::TalentRow baneOfAllEvil(game::xiaotalentmap(), "Bane of All Evil DMG Bonus");
  static const game::TalentRow transcendenceBuff(game::raidentalentmap(), "transcendencebuff");
  // These two run for every current character, reading Itto's and Xiao's tables at the current
  // burst level.
  s.royaldescentbeholdittotheevildef2atkpercent = def2Atk.at(s.eburstlv);
  s.baneofallevilbonusdmgpercent = baneOfAllEvil.at(s.eburstlv);
  if (s.currentcharacter == "raiden") s.transcendenceburstbuff = transcendenceBuff.at(s.eskilllv);
  // lookupInt reads the raw table, so the level is brought into range here with talentTableLevel.
  if (s.currentcharacter == "eula") {
    // The one talent value kept as an integer.
    s.icetideresdecreasepercent = lookupInt(game::eulatalentmap(), "Icetide RES Decrease",
                                            game::talentTableLevel(s.eskilllv));
  }
}

// For an id not in kCharacters, only the four hit 6 fields are written. Every other talent field
// keeps its previous value.
void copyTalentValues(MyHomePageState& s) {
  // Only characters with a sixth hit set it again below; everyone else's hit 6
  // stays 0 for the rest of the rebuild.
  s.hit6dmgnc = 0.0;
  s.hit6dmgexp = 0.0;
  s.hit6dmgc = 0.0;
  s.hit6dmgpercent = 0.0;

  // Linear match in kCharacters order. The return at the end stops at the first character whose id
  // matches.
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    const CharacterTalents& c = kCharacters[i];
    if (s.currentcharacter != c.id) continue;
    const CharacterRows& rows = rowsOf(i);
    for (std::size_t g = 0; g < std::size(kGeneric); ++g) {
      const GenericRead& read = kGeneric[g];
      // Example: Itto's flags {true, false, false, false, false} read 4hitDMG but skip the 5- and
      // 6-hit, charged and aim rows, which keep what they held before, apart from hit 6 reset
      // above.
      if (read.held == nullptr || c.generic.*read.held) {
        s.*(read.field) = rows.generic[g].at(s.normalatklv);
      }
    }
    for (std::size_t k = 0; k < c.own.size(); ++k) {
      // levelOf picks each read's column. Raiden's Resolve Bonus, for instance, is read at
      // eburstlv and transcendence at eskilllv.
      s.*(c.own[k].field) = rows.own[k].at(levelOf(s, c.own[k].level));
    }
    // Runs after Yae's list, since the label needs yaesakuralv and the row is read at her skill
    // level.
    if (c.id == "yae") s.sesshousakuradmgpercent = sesshouSakuraValue(s);
    return;
  }
}

}  // namespace drovank::engine
