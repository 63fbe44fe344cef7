/*
 * Checks the name-to-member registry of MyHomePageState. fieldRegistry lists each field with its
 * kind, and findField looks one up by name. getField and setField read and write the value kinds
 * through a FieldValue. fieldPtr hands out a typed member pointer only when the asked type
 * matches, and tableJson renders curve and game-table fields as ordered JSON. The tests write
 * every value field by name and read it back, pin the fresh state's defaults, check refused writes
 * against a full copy of the state, and check the JSON shape of curves and tables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "state/field_registry.h"
#include "state/game_tables.h"
#include "state/state.h"
#include "state/weapon_curves.h"

namespace drovank {
namespace {

using Json = nlohmann::ordered_json;

// The kinds getField and setField deal in; curves, tables and the banner fall outside, so the
// round-trip and refusal checks skip them.
bool isValueKind(FieldKind k) {
  return k == FieldKind::Bool || k == FieldKind::Int || k == FieldKind::Double ||
         k == FieldKind::Text;
}

// A value of the field's own type that differs from its default, unique per index where the type
// allows it.
FieldValue distinctValue(const FieldInfo& f, const MyHomePageState& fresh, std::size_t i) {
  // Bools can only differ by negating the fresh default, so they are not unique per index and the
  // address check catches shared bool members instead. At index 3 an Int gets 100003, a Double
  // 3.25 and a Text "value 3"; the default branch serves only Text because callers filter with
  // isValueKind.
  switch (f.kind) {
    case FieldKind::Bool:
      return !(fresh.*(f.boolMember));
    case FieldKind::Int:
      return static_cast<std::int64_t>(100000 + i);
    case FieldKind::Double:
      return static_cast<double>(i) + 0.25;
    default:
      return "value " + std::to_string(i);
  }
}

TEST(StateRegistry, NamesAreUniqueAndFoundAgain) {
  // Comparing the returned address with &f proves findField hands back the registry's own entry.
  std::set<std::string_view> seen;
  for (const FieldInfo& f : fieldRegistry()) {
    EXPECT_TRUE(seen.insert(f.name).second) << "duplicate " << f.name;
    EXPECT_EQ(findField(f.name), &f) << f.name;
  }
}

// Writes every value field by name, then reads them all back: a field bound to the wrong member
// (or two names sharing one) shows up as a clobbered value or a shared address.
TEST(StateRegistry, EveryValueFieldRoundTripsByName) {
  // Left untouched so distinctValue can negate each bool's default on both passes.
  const MyHomePageState fresh;
  MyHomePageState s;
  const auto& registry = fieldRegistry();
  std::set<const void*> addresses;

  for (std::size_t i = 0; i < registry.size(); ++i) {
    const FieldInfo& f = registry[i];
    if (!isValueKind(f.kind)) continue;
    // A refused write stops the test here, since the reads below would then fail for an unrelated
    // reason.
    ASSERT_TRUE(setField(s, f.name, distinctValue(f, fresh, i))) << f.name;
    const void* addr = nullptr;
    // fieldPtr's type follows the kind; a mismatch would give nullptr, which the check below turns
    // into a failure.
    switch (f.kind) {
      case FieldKind::Bool:
        addr = fieldPtr<bool>(s, f.name);
        break;
      case FieldKind::Int:
        addr = fieldPtr<std::int64_t>(s, f.name);
        break;
      case FieldKind::Double:
        addr = fieldPtr<double>(s, f.name);
        break;
      default:
        addr = fieldPtr<std::string>(s, f.name);
        break;
    }
    ASSERT_NE(addr, nullptr) << f.name;
    // Two names bound to one member give the same address, so the second insert returns false.
    EXPECT_TRUE(addresses.insert(addr).second) << f.name << " shares its member";
  }

  // Reading only after every write has been made means a later write landing on an earlier field's
  // member shows as a wrong value; distinctValue with the same index rebuilds the expected one.
  for (std::size_t i = 0; i < registry.size(); ++i) {
    const FieldInfo& f = registry[i];
    if (!isValueKind(f.kind)) continue;
    const std::optional<FieldValue> got = getField(s, f.name);
    ASSERT_TRUE(got.has_value()) << f.name;
    EXPECT_EQ(*got, distinctValue(f, fresh, i)) << f.name;
  }
}

// Both the const and the non-const overload must yield the member's own address, including for the
// pointer-typed curve and banner members.
TEST(StateRegistry, TypedPointerMatchesMemberAndRefusesOtherTypes) {
  MyHomePageState s;
  const MyHomePageState& cs = s;
  EXPECT_EQ(fieldPtr<std::int64_t>(s, "level"), &s.level);
  EXPECT_EQ(fieldPtr<std::int64_t>(cs, "level"), &s.level);
  EXPECT_EQ(fieldPtr<double>(s, "baseCR"), &s.baseCR);
  EXPECT_EQ(fieldPtr<std::string>(s, "weapon"), &s.weapon);
  EXPECT_EQ(fieldPtr<bool>(s, "amos1On"), &s.amos1On);
  EXPECT_EQ(fieldPtr<const LevelMap*>(s, "weaponatkmap"), &s.weaponatkmap);
  EXPECT_EQ(fieldPtr<std::shared_ptr<BannerAd>>(s, "bannerad"), &s.bannerad);

  // Any type other than the member's exact type is refused with nullptr; levelatkmap is a Table
  // entry, so even the curve pointer type finds nothing there.
  EXPECT_EQ(fieldPtr<double>(s, "level"), nullptr);
  EXPECT_EQ(fieldPtr<std::int64_t>(cs, "baseCR"), nullptr);
  EXPECT_EQ(fieldPtr<bool>(s, "weapon"), nullptr);
  EXPECT_EQ(fieldPtr<std::string>(s, "nosuchfield"), nullptr);
  EXPECT_EQ(fieldPtr<const LevelMap*>(s, "levelatkmap"), nullptr);  // a game table
}

struct DefaultCase {
  const char* name;
  FieldValue value;
};

// The kind matters as much as the number: 5.0 is not 5, and "800" is text.
TEST(StateRegistry, DefaultsHaveTheirValueAndType) {
  // FieldValue equality compares the held alternative as well as the value, so baseCR's 5.0 would
  // not match an int 5, and kazuhaemcontroller's "800" is a string.
  const std::vector<DefaultCase> cases = {
      {"level", std::int64_t{80}},
      {"Constellation", std::int64_t{0}},
      {"weapon", std::string("amos")},
      {"currentcharacter", std::string("ganyu")},
      {"lastcharacter", std::string("")},
      {"dialoglabel", std::string("")},
      {"dmgscale", std::int64_t{10}},
      {"statscale", std::int64_t{10}},
      {"manualset", false},
      {"spoilermode", false},
      {"baseCR", 5.0},
      {"baseCD", 50.0},
      {"allatk", 0.0},
      {"allEM", std::int64_t{0}},
      {"basicatk", std::int64_t{0}},
      {"lvldef", std::int64_t{0}},
      {"icetideresdecreasepercent", std::int64_t{0}},
      {"enemydefdebuff", std::int64_t{0}},
      {"stat3EM", std::int64_t{0}},
      {"stat3CDpercent", 0.0},
      {"stat5def", std::int64_t{0}},
      {"manualDMGpercent", std::int64_t{0}},
      {"brokenpines2On", true},
      {"amos1On", true},
      {"amos2On", true},
      {"amosstack", std::int64_t{1}},
      {"palestack", std::int64_t{2}},
      {"huskstack", std::int64_t{4}},
      {"witchstack", std::int64_t{0}},
      {"serpentstack", std::int64_t{5}},
      {"thunderingpulsestack", std::int64_t{2}},
      {"enemyPhysicalres", 10.0},
      {"enemyGeores", 10.0},
      {"enemyPyroresv", std::int64_t{10}},
      {"enemyDendroresv", std::int64_t{10}},
      {"kazuhaemcontroller", std::string("800")},
      {"manualresdebuffcontroller", std::string("0")},
      {"raidenelv", std::int64_t{9}},
      {"yunjinpartynum", std::int64_t{3}},
      {"shenheatk", std::int64_t{2700}},
      {"xiaotalent1value", std::int64_t{25}},
      {"eulagrimheartstack", std::int64_t{1}},
      {"zhongliresonantstack", std::int64_t{1}},
      {"yaesakuralv", std::int64_t{1}},
      {"swirlDMGonElectro", 0.0},
      {"dragonspineicec", 0.0},
      {"jadeshieldabsorption", 0.0},
  };
  const MyHomePageState s;
  for (const DefaultCase& c : cases) {
    const std::optional<FieldValue> got = getField(s, c.name);
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, c.value) << c.name;
  }
}

TEST(StateRegistry, FreshStateIsTheDefaultBuild) {
  const MyHomePageState s;
  EXPECT_EQ(s.currentcharacter, "ganyu");
  EXPECT_EQ(s.level, 80);
  EXPECT_EQ(s.Constellation, 0);
  EXPECT_EQ(s.normalatklv, 8);
  EXPECT_EQ(s.eskilllv, 8);
  EXPECT_EQ(s.eburstlv, 8);
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_EQ(s.weaponlv, 80);
  EXPECT_EQ(s.weaponref, 1);
  EXPECT_EQ(s.artifactAselect, "blizzard");
  EXPECT_EQ(s.artifactBselect, "blizzard");
  // The stars and levels of all five artifact slots are checked in one loop each.
  for (const std::int64_t star : {s.fstar, s.pstar, s.sstar, s.gstar, s.cstar}) EXPECT_EQ(star, 5);
  for (const std::int64_t lv : {s.flv, s.plv, s.slv, s.glv, s.clv}) EXPECT_EQ(lv, 20);
  EXPECT_EQ(s.artifact3mainstatcat, 2);  // ATK%
  EXPECT_EQ(s.artifact4mainstatcat, 8);  // Cryo DMG%
  EXPECT_EQ(s.artifact5mainstatcat, 6);  // CRIT DMG
  EXPECT_EQ(s.enemytype, 1);
  EXPECT_EQ(s.enemylv, 80);
  EXPECT_EQ(s.enemydefinput, 0);
  EXPECT_EQ(s.bannerad, nullptr);

  // The only switches on at start: the blizzard set, the amos passives, and the four passives
  // that default on for whichever weapon later has them.
  const std::set<std::string_view> onAtStart = {
      "blizzard2pOn",     "blizzard4pOn",   "blizzard4pfrozenOn", "amos1On",       "amos2On",
      "unforgedshieldOn", "vortexshieldOn", "hamayumienergyOn",   "brokenpines2On"};
  // Every Bool field is checked, so any switch that starts on must also be listed in onAtStart or
  // this fails.
  for (const FieldInfo& f : fieldRegistry()) {
    if (f.kind != FieldKind::Bool) continue;
    EXPECT_EQ(s.*(f.boolMember), onAtStart.contains(f.name)) << f.name;
  }

  // Current weapon: amos's base-ATK and ATK% curves, the thirteen others empty.
  EXPECT_EQ(s.weaponatkmap, &game::baseAtkCurve(1));
  EXPECT_EQ(s.weaponatkpercentmap, &game::secondaryCurve(1));
  EXPECT_FALSE(s.weaponatkmap->empty());
  EXPECT_FALSE(s.weaponatkpercentmap->empty());
  int emptyCurves = 0;
  for (const FieldInfo& f : fieldRegistry()) {
    if (f.kind != FieldKind::Curve) continue;
    // Non-null is asserted before the dereference; adding a curve field changes the expected count
    // of empty ones.
    ASSERT_NE(s.*(f.curveMember), nullptr) << f.name;
    if ((s.*(f.curveMember))->empty()) ++emptyCurves;
  }
  EXPECT_EQ(emptyCurves, 13);
}

// Each numeric input's text starts as its integer field written in decimal.
TEST(StateRegistry, InputTextsMirrorTheirFields) {
  const MyHomePageState s;
  // A Text field named X followed by "controller" mirrors the Int field X; kazuhaemcontroller, 18
  // characters, loses 10 to give "kazuhaem", whose default must therefore be 800.
  const std::string_view suffix = "controller";
  int controllers = 0;
  for (const FieldInfo& f : fieldRegistry()) {
    if (f.kind != FieldKind::Text || !f.name.ends_with(suffix)) continue;
    ++controllers;
    const std::string_view fieldName = f.name.substr(0, f.name.size() - suffix.size());
    const std::int64_t* value = fieldPtr<std::int64_t>(s, fieldName);
    // A controller without a matching Int field fails here instead of dereferencing null.
    ASSERT_NE(value, nullptr) << f.name;
    EXPECT_EQ(s.*(f.textMember), std::to_string(*value)) << f.name;
  }
  EXPECT_EQ(controllers, 13);
}

struct RefusedWrite {
  const char* name;
  FieldValue value;
};

TEST(StateRegistry, RefusesUnknownNamesWrongTypesAndReadOnlyFields) {
  const std::vector<RefusedWrite> cases = {
      {"nosuchfield", std::int64_t{1}},
      {"", false},
      {"Level", std::int64_t{90}},         // names are case-sensitive
      {"constellation", std::int64_t{2}},  // the field is "Constellation"
      {"level", 90.0},                     // an int field takes no double
      {"level", std::string("90")},
      {"baseCR", std::int64_t{5}},  // a double field takes no int
      {"weapon", true},
      {"amos1On", std::int64_t{1}},
      {"kazuhaemcontroller", std::int64_t{800}},
      {"weaponatkmap", std::int64_t{0}},    // curve
      {"levelatkmap", std::int64_t{0}},     // game table
      {"characterinfo", std::string("x")},  // game table
      {"bannerad", false},                  // banner
      {"enemylist", std::int64_t{0}},       // not a state field
  };
  MyHomePageState s;
  for (const RefusedWrite& c : cases) {
    // A full copy taken before each write; every value field is compared afterwards, so a refusal
    // that still wrote something shows.
    const MyHomePageState before = s;
    EXPECT_FALSE(setField(s, c.name, c.value)) << c.name;
    for (const FieldInfo& f : fieldRegistry()) {
      if (!isValueKind(f.kind)) continue;
      ASSERT_EQ(getField(s, f.name), getField(before, f.name)) << c.name << " changed " << f.name;
    }
  }
  // Nullopt comes back for non-value kinds (curve, table, banner) as well as for unknown names.
  EXPECT_EQ(getField(s, "nosuchfield"), std::nullopt);
  EXPECT_EQ(getField(s, "weaponatkmap"), std::nullopt);
  EXPECT_EQ(getField(s, "enemyresmap"), std::nullopt);
  EXPECT_EQ(getField(s, "bannerad"), std::nullopt);
  // Unlike the tables, which have entries that refuse reads and writes, enemylist has no entry at
  // all.
  EXPECT_EQ(findField("enemylist"), nullptr);
}

TEST(StateRegistry, TablesAreListedByNameAndReadOnly) {
  const std::vector<std::string_view> someTables = {
      "characterinfo", "characterindex", "elementimages",  "levelGeoDMGpercentmap",
      "a5CDmap",       "enemyresmap",    "yunjinpartymap", "yaetalentmap"};
  MyHomePageState s;
  for (const std::string_view name : someTables) {
    const FieldInfo* f = findField(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->kind, FieldKind::Table) << name;
    EXPECT_NE(f->renderTable, nullptr) << name;
    EXPECT_EQ(getField(s, name), std::nullopt) << name;
    EXPECT_FALSE(setField(s, name, std::int64_t{0})) << name;
    EXPECT_EQ(fieldPtr<const LevelMap*>(s, name), nullptr) << name;
    // A table gives no value through getField, yet it still renders through tableJson.
    EXPECT_TRUE(tableJson(s, name).has_value()) << name;
  }
  // Tables sit between the options and the weapon curves, in declaration order.
  const auto& registry = fieldRegistry();
  // The pointers can be compared because findField returns addresses into the one registry
  // sequence, so a lower address is an earlier entry.
  EXPECT_LT(findField("lowhpOn"), findField("characterinfo"));
  EXPECT_LT(findField("yaetalentmap"), findField("weaponatkmap"));
  EXPECT_EQ(registry.front().name, "bannerad");
}

TEST(StateRegistry, CopiesAreIndependent) {
  MyHomePageState a;
  MyHomePageState b = a;
  ASSERT_TRUE(setField(b, "weapon", std::string("skywardharp")));
  ASSERT_TRUE(setField(b, "level", std::int64_t{90}));
  // Repointing b's curve leaves a's pointer on the game curve; neither curve is written.
  b.weaponatkmap = &emptyLevelMap();
  EXPECT_EQ(a.weapon, "amos");
  EXPECT_EQ(a.level, 80);
  EXPECT_EQ(a.weaponatkmap, &game::baseAtkCurve(1));
}

TEST(StateTableJson, CurvesKeepIntegersAndDoublesApart) {
  MyHomePageState s;
  const std::optional<Json> atk = tableJson(s, "weaponatkmap");
  const std::optional<Json> pct = tableJson(s, "weaponatkpercentmap");
  ASSERT_TRUE(atk && pct);
  ASSERT_EQ(atk->size(), s.weaponatkmap->size());
  ASSERT_EQ(pct->size(), s.weaponatkpercentmap->size());

  // Walking the JSON in step with the curve map checks key order too, since ordered_json keeps
  // insertion order.
  auto key = atk->begin();
  for (const auto& [level, value] : *s.weaponatkmap) {
    EXPECT_EQ(key.key(), std::to_string(level));
    ASSERT_TRUE(key.value().is_number_integer()) << key.key();
    EXPECT_EQ(key.value().get<std::int64_t>(), value.asInt());
    ++key;
  }
  for (const auto& [level, value] : *s.weaponatkpercentmap) {
    const Json& v = pct->at(std::to_string(level));
    // Percentage curves come out as floats and base-ATK curves as integers, each following its
    // map's stored type.
    ASSERT_TRUE(v.is_number_float());
    EXPECT_EQ(v.get<double>(), value.v);
  }

  // A swapped-out curve renders empty, a null one does not crash.
  s.weaponatkmap = &emptyLevelMap();
  // Both the empty map and a null pointer render as an empty object.
  EXPECT_EQ(tableJson(s, "weaponatkmap"), Json::object());
  s.weaponatkmap = nullptr;
  EXPECT_EQ(tableJson(s, "weaponatkmap"), Json::object());

  // Value fields and unknown names have no table form.
  EXPECT_EQ(tableJson(s, "level"), std::nullopt);
  EXPECT_EQ(tableJson(s, "nosuchfield"), std::nullopt);
}

TEST(StateTableJson, GameTablesRenderAsNestedObjects) {
  const MyHomePageState s;

  // Character entries keep their seven attributes in order, numbers as integers.
  const std::optional<Json> info = tableJson(s, "characterinfo");
  ASSERT_TRUE(info && info->is_object());
  ASSERT_EQ(info->size(), game::characterinfo().size());
  for (const auto& [id, entry] : info->items()) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : entry.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"iconimage", "splashimage", "element", "wtype",
                                              "color", "en", "energy"}))
        << id;
    // color and energy stay integers and wtype stays a string, so no value is coerced into another
    // JSON type.
    EXPECT_TRUE(entry.at("color").is_number_integer()) << id;
    EXPECT_TRUE(entry.at("energy").is_number_integer()) << id;
    EXPECT_TRUE(entry.at("wtype").is_string()) << id;
  }

  // Integer keys in decimal, in the table's own order; text values as strings.
  const std::optional<Json> index = tableJson(s, "characterindex");
  ASSERT_TRUE(index);
  auto it = index->begin();
  for (const auto& [themeId, id] : game::characterindex()) {
    ASSERT_NE(it, index->end());
    EXPECT_EQ(it.key(), std::to_string(themeId));
    EXPECT_EQ(it.value(), id);
    ++it;
  }

  // Two levels of nesting: enemy kind -> element -> resistance.
  const std::optional<Json> res = tableJson(s, "enemyresmap");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->size(), game::enemyresmap().size());
  // Guards the dereference of begin() below.
  ASSERT_FALSE(game::enemyresmap().empty());
  const auto& [firstKind, firstRow] = *game::enemyresmap().begin();
  const Json& row = res->at(std::to_string(firstKind));
  ASSERT_EQ(row.size(), firstRow.size());
  for (const auto& [element, value] : firstRow) {
    // Each stored value's isInt flag decides whether it renders as an integer or a float.
    EXPECT_EQ(row.at(element).is_number_integer(), value.isInt) << element;
  }

  const std::optional<Json> images = tableJson(s, "elementimages");
  ASSERT_TRUE(images);
  for (const auto& [name, path] : images->items()) EXPECT_TRUE(path.is_string()) << name;
}

}  // namespace
}  // namespace drovank
