// Importing a build record: what a good record applies, the type rules, and refused records.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/rebuild.h"
#include "exchange/build_record.h"
#include "exchange/compact_json.h"
#include "state/state_json.h"

namespace drovank::exchange {
namespace {

using Json = nlohmann::ordered_json;

// The whole state as text, so that two states compare as a whole. A difference is reported by
// the names of the fields that differ, not by two pages of JSON.
struct WholeState {
  nlohmann::ordered_json fields;
  bool operator==(const WholeState& other) const { return fields == other.fields; }
};

WholeState wholeState(const MyHomePageState& s) {
  return {stateToJson(s)};
}

void PrintTo(const WholeState& state, std::ostream* out) {
  *out << "a state of " << state.fields.size() << " fields";
}

std::vector<std::string> differingFields(const WholeState& a, const WholeState& b) {
  std::vector<std::string> names;
  for (const auto& item : a.fields.items()) {
    if (!b.fields.contains(item.key()) || b.fields[item.key()] != item.value()) {
      names.push_back(item.key());
    }
  }
  return names;
}

Json recordOf(const MyHomePageState& s) {
  return Json::parse(exportText(s).text);
}

// A hutao build with a weapon that is not her default and a few sub-stats and buffs set.
Json hutaoRecord() {
  MyHomePageState s;
  s.currentcharacter = "hutao";
  s.weapon = "rust";
  s.level = 90;
  s.artifactAselect = "troupe";
  s.stat1atkpercentOn = true;
  s.stat1EMOn = true;
  s.stat1EM = 40;
  s.enemylv = 90;
  s.bennetbasicatk = 600;
  Json record = recordOf(s);
  record["stat1atkpercent"] = 5;  // an integer is fine for a percent
  return record;
}

// A state that differs from the defaults in and outside the record.
MyHomePageState busyState() {
  MyHomePageState s;
  rebuild(s, 6);  // itto
  s.level = 50;
  s.stat2CRpercentOn = true;
  s.stat2CRpercent = 12.4;
  s.stat2oncount = 1;
  s.manualEM = 33;
  s.manualEMcontroller = "33";
  s.lowhpOn = true;
  s.dialoglabel = "user1";
  s.dmgscale = 7;
  return s;
}

TEST(BuildImport, AppliesEveryKeyAndKeepsTheWeapon) {
  MyHomePageState s;
  s.stat1defOn = true;  // switched off by the record
  s.stat1oncount = 1;
  const ImportResult r = setbuild(s, hutaoRecord().dump());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.themeId, 4);
  EXPECT_EQ(s.currentcharacter, "hutao");
  EXPECT_TRUE(s.manualset);
  EXPECT_EQ(s.level, 90);
  EXPECT_EQ(s.stat1atkpercent, 5.0);
  EXPECT_EQ(s.stat1EM, 40);
  EXPECT_EQ(s.stat1oncount, 2);
  EXPECT_FALSE(s.stat1defOn);
  EXPECT_EQ(s.enemylv, 90);
  EXPECT_EQ(s.bennetbasicatk, 600);
  EXPECT_EQ(s.bennetbasicatkcontroller, "600");
  EXPECT_EQ(s.kujobasicatkcontroller, "869");
  EXPECT_EQ(r.console, (std::vector<std::string>{"90", "troupe", "600"}));
  // The weapon's passive switches and the set effects follow the imported choices.
  EXPECT_TRUE(s.rustOn);
  EXPECT_FALSE(s.amos1On);
  EXPECT_TRUE(s.troupe2pOn);
  EXPECT_FALSE(s.blizzard4pOn);

  rebuild(s, *r.themeId);
  EXPECT_EQ(s.weapon, "rust");
  EXPECT_FALSE(s.manualset);
  // A later change of character loads that character's default weapon again.
  rebuild(s, 0);
  EXPECT_EQ(s.weapon, "amos");
}

TEST(BuildImport, RoundTripIsByteIdenticalFromAnyState) {
  MyHomePageState source = busyState();
  source.stat3CDpercent = 61.870000000000005;
  source.stat3CDpercentOn = true;
  source.stat4ERpercent = 1e-7;
  source.manualresdebuff = -5;
  source.weapon = "claymore";  // the custom weapon
  const std::string text = exportText(source).text;

  MyHomePageState befores[] = {MyHomePageState(), busyState()};
  for (MyHomePageState& before : befores) {
    rebuild(before, 9);
    const ImportResult r = setbuild(before, text);
    ASSERT_TRUE(r.ok) << r.error;
    rebuild(before, *r.themeId);
    EXPECT_EQ(exportText(before).text, text);
  }
}

TEST(BuildImport, ReimportingTheOwnRecordChangesOnlyManualset) {
  // Every field outside the record (switches, stack counts, labels, scales, lastcharacter) stays.
  // Derived values too, once the page is rebuilt.
  MyHomePageState s = busyState();
  rebuild(s, 6);
  const WholeState before = wholeState(s);
  const ImportResult r = setbuild(s, exportText(s).text);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(s.manualset);
  rebuild(s, *r.themeId);
  EXPECT_EQ(differingFields(wholeState(s), before), std::vector<std::string>{});
}

TEST(BuildImport, TypeRules) {
  struct Case {
    const char* key;
    Json value;
    bool accepted;
    Json stored;  // the field's value afterwards, read back through a fresh export
  };
  const Case cases[] = {
      {"level", 70, true, 70},
      {"level", -5, true, -5},
      {"level", 80.0, false, nullptr},
      {"level", Json::parse("8e1"), false, nullptr},
      {"level", "80", false, nullptr},
      {"level", true, false, nullptr},
      {"level", Json::parse("9223372036854775807"), true, Json::parse("9223372036854775807")},
      {"level", Json::parse("9223372036854775808"), false, nullptr},
      {"stat1atkpercent", 5, true, 5.0},
      {"stat1atkpercent", 5.2, true, 5.2},
      {"stat1atkpercent", -3, true, -3.0},
      {"stat1atkpercent", "5", false, nullptr},
      {"stat1atkpercentOn", 1, false, nullptr},
      {"stat1atkpercentOn", true, true, true},
      {"weapon", 3, false, nullptr},
      {"weapon", "", true, ""},
      {"manualEM", "600", false, nullptr},
      {"manualEM", 12.5, false, nullptr},
      {"enemylv", Json::array(), false, nullptr},
      {"vsetOn", "true", false, nullptr},
  };
  for (const Case& c : cases) {
    Json record = hutaoRecord();
    record[c.key] = c.value;
    MyHomePageState s = busyState();
    const WholeState before = wholeState(s);
    const ImportResult r = setbuild(s, record.dump());
    EXPECT_EQ(r.ok, c.accepted) << c.key << " " << c.value.dump() << ": " << r.error;
    if (c.accepted) {
      const Json after = recordOf(s);
      EXPECT_EQ(after[c.key], c.stored) << c.key;
      // An integer stays an integer and a percent a double.
      EXPECT_EQ(after[c.key].is_number_float(), c.stored.is_number_float()) << c.key;
    } else {
      EXPECT_NE(r.error.find(std::string("\"") + c.key + "\""), std::string::npos) << r.error;
      EXPECT_EQ(differingFields(wholeState(s), before), std::vector<std::string>{}) << c.key;
    }
  }
}

TEST(BuildImport, OptionalKeysMayBeAbsentOrNull) {
  Json record = hutaoRecord();
  const std::vector<RecordKey>& table = buildRecordTable();
  for (std::size_t i = kRequiredKeys; i < table.size(); ++i) record.erase(table[i].key);
  record["manualEM"] = nullptr;
  record["manualDMGpercent"] = 12;
  MyHomePageState s;
  s.manualEM = 7;
  s.manualEMcontroller = "7";
  const ImportResult r = setbuild(s, record.dump());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(s.enemylv, 80);
  EXPECT_EQ(s.bennetbasicatk, 500);
  EXPECT_EQ(s.bennetbasicatkcontroller, "500");
  EXPECT_EQ(s.manualEM, 7);
  EXPECT_EQ(s.manualEMcontroller, "7");
  EXPECT_EQ(s.manualDMGpercent, 12);
  EXPECT_EQ(s.manualDMGpercentcontroller, "12");
  EXPECT_EQ(r.console, (std::vector<std::string>{"90", "troupe"}));

  record["manualresdebuff"] = -5;
  ASSERT_TRUE(setbuild(s, record.dump()).ok);
  EXPECT_EQ(s.manualresdebuffcontroller, "-5");
}

TEST(BuildImport, OrderAndUnknownKeysDoNotMatter) {
  const Json record = hutaoRecord();
  Json shuffled = Json::object();
  shuffled["comment"] = "not a record key";
  shuffled["Level"] = 1;  // keys are case-sensitive
  for (auto it = record.items().begin(); it != record.items().end(); ++it) {
    shuffled[it.key()] = it.value();
  }
  // Reversed: the switches now come after their values, "weapon" after "weaponlv".
  Json reversed = Json::object();
  std::vector<std::pair<std::string, Json>> pairs;
  for (const auto& item : shuffled.items()) pairs.emplace_back(item.key(), item.value());
  std::reverse(pairs.begin(), pairs.end());
  for (auto& [key, value] : pairs) reversed[key] = value;

  MyHomePageState a;
  MyHomePageState b;
  ASSERT_TRUE(setbuild(a, record.dump()).ok);
  ASSERT_TRUE(setbuild(b, reversed.dump()).ok);
  EXPECT_EQ(wholeState(a), wholeState(b));
  EXPECT_EQ(exportText(b).text, exportText(a).text);
}

TEST(BuildImport, SubStatCountsFollowTheRecord) {
  auto withSwitches = [](int on) {
    Json record = hutaoRecord();
    const char* kinds[] = {"atkpercent", "hppercent", "defpercent", "CDpercent", "CRpercent",
                           "EM",         "ERpercent", "atk",        "hp",        "def"};
    for (int i = 0; i < 10; ++i) record[std::string("stat3") + kinds[i] + "On"] = i < on;
    return record.dump();
  };
  MyHomePageState s;
  ASSERT_TRUE(setbuild(s, withSwitches(4)).ok);
  EXPECT_EQ(s.stat3oncount, 4);
  ASSERT_TRUE(setbuild(s, withSwitches(0)).ok);
  EXPECT_EQ(s.stat3oncount, 0);
  // More than four is a good record; the editor then only accepts switching kinds off.
  ASSERT_TRUE(setbuild(s, withSwitches(7)).ok);
  EXPECT_EQ(s.stat3oncount, 7);
  EXPECT_EQ(s.stat1oncount, 2);
}

TEST(BuildImport, RefusedRecordsChangeNothing) {
  auto with = [](const char* key, Json value) {
    Json r = hutaoRecord();
    r[key] = std::move(value);
    return r.dump();
  };
  auto without = [](const char* key) {
    Json r = hutaoRecord();
    r.erase(key);
    return r.dump();
  };
  // The record with one more member written as raw text at its end.
  auto withText = [](const char* member) {
    std::string text = hutaoRecord().dump();
    return text.insert(text.size() - 1, std::string(",") + member);
  };
  std::string padded = hutaoRecord().dump();
  padded.append(kMaxRecordBytes + 1 - padded.size(), ' ');
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // the message, or a part of it
  };
  const Case cases[] = {
      // The reader's message alone: no position, no quote of what it read last.
      {"not JSON", "{\"character\":", "syntax error while parsing value - unexpected end of input"},
      {"empty text", "", "syntax error while parsing value - unexpected end of input"},
      {"bad UTF-8", "{\"character\":\"hu\xff\"}", "invalid string: ill-formed UTF-8 byte"},
      {"a character cut by the reason", "{\"character\":\xC3\xA9}",
       "syntax error while parsing value - invalid literal"},
      {"a number too large", withText("\"stat1hppercent\":1e400"), "number overflow"},
      {"an array", "[]", "the build record is not a JSON object"},
      {"null", "null", "the build record is not a JSON object"},
      {"empty object", "{}", "the build record lacks \"character\""},
      {"unknown character", with("character", "paimon"), "\"character\" is not one of"},
      {"character not a text", with("character", 4), "\"character\" is not one of"},
      {"level 80.0", with("level", 80.0), "\"level\" must be an integer"},
      {"level too large", with("level", 18446744073709551615u), "\"level\" is too large"},
      {"first required key missing", without("level"), "the build record lacks \"level\""},
      {"last required key missing", without("stat5def"), "the build record lacks \"stat5def\""},
      {"required key null", with("stat5def", nullptr), "the build record lacks \"stat5def\""},
      {"last optional key mistyped", with("manualresdebuff", false),
       "\"manualresdebuff\" must be an integer"},
      {"switch mistyped", with("stat2hpOn", 0), "\"stat2hpOn\" must be true or false"},
      {"text mistyped", with("artifactBselect", nullptr), "the build record lacks"},
      {"percent mistyped", with("stat4CRpercent", "1"), "\"stat4CRpercent\" must be a number"},
      {"over 1 MiB", padded, "the build record is larger than 1 MiB"},
      {"deeply nested",
       std::string(kMaxRecordBytes / 2, '[') + std::string(kMaxRecordBytes / 2, ']'),
       "the JSON text is nested more than 64 levels deep"},
  };
  for (const Case& c : cases) {
    MyHomePageState s = busyState();
    const WholeState before = wholeState(s);
    const ImportResult r = setbuild(s, c.text);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_FALSE(r.themeId.has_value()) << c.what;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    for (const char* excerpt : {"[json.exception", "parse error", "line ", "last read", "1e400"}) {
      EXPECT_EQ(r.error.find(excerpt), std::string::npos) << c.what << ": " << r.error;
    }
    EXPECT_TRUE(isValidUtf8(r.error)) << c.what;
    EXPECT_EQ(differingFields(wholeState(s), before), std::vector<std::string>{}) << c.what;
  }
  // The limit is on the text: a record just under it is read.
  std::string fits = hutaoRecord().dump();
  fits.append(kMaxRecordBytes - fits.size(), ' ');
  MyHomePageState s;
  EXPECT_TRUE(setbuild(s, fits).ok);
}

}  // namespace
}  // namespace drovank::exchange
