// The build record's key list and its import.

#include "exchange/build_record.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/rebuild.h"
#include "state/field_registry.h"

namespace drovank::exchange {
namespace {

using Json = nlohmann::ordered_json;

// The record of a state, read field by field through the registry.
Json recordOf(const MyHomePageState& s) {
  // The keys go in the order buildRecordKeys gives them, and ordered_json keeps insertion order,
  // so the dumped text lists them in record order.
  Json record = Json::object();
  for (const std::string& key : buildRecordKeys()) {
    // The record's "character" key is stored in the state field currentcharacter, so it is renamed
    // for the registry lookup; the dereference relies on getField knowing every other key.
    const FieldValue v = *getField(s, key == "character" ? "currentcharacter" : key);
    // Whatever alternative the FieldValue holds is written as is, so switches stay booleans,
    // numbers stay numbers and text stays text in the JSON.
    std::visit([&](const auto& x) { record[key] = x; }, v);
  }
  return record;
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
  // This overwrites the double field after it was read, so the record carries a JSON integer; the
  // import test expects it back as 5.0.
  record["stat1atkpercent"] = 5;  // an integer is fine for a percent
  return record;
}

TEST(BuildRecord, KeysAreTheFieldsInRecordOrder) {
  const std::vector<std::string>& keys = buildRecordKeys();
  ASSERT_EQ(keys.size(), 180u);
  // A set of the same size as the list means no key appears twice.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 180u);
  // kRequiredKeys splits the list: indices below it are required, and the optional part starts at
  // enemylv.
  EXPECT_EQ(keys[kRequiredKeys - 1], "stat5def");
  EXPECT_EQ(keys[kRequiredKeys], "enemylv");
  EXPECT_EQ(keys[13], "stat1atkpercentOn");
  EXPECT_EQ(keys[19], "stat1CDpercentOn");  // Crit Damage before Crit Rate
  EXPECT_EQ(keys[129], "tena4pOn");
  EXPECT_EQ(keys.back(), "manualresdebuff");
  // The scan starts at 1 because keys[0] is "character", which the registry knows only as
  // currentcharacter.
  for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_TRUE(findField(keys[i])) << keys[i];
}

TEST(BuildRecord, ImportAppliesEveryKeyAndKeepsTheWeapon) {
  MyHomePageState s;
  // These values differ from what the record sets, so the checks below show the import overwrote
  // them; the expected count of 2 matches the two sub-stat switches the record turns on.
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

  // Rebuilding with the theme the import reported keeps the imported weapon instead of the
  // character's default, and clears manualset.
  rebuild(s, *r.themeId);
  EXPECT_EQ(s.weapon, "rust");
  EXPECT_FALSE(s.manualset);
}

TEST(BuildRecord, OptionalKeysMayBeAbsentOrNull) {
  Json record = hutaoRecord();
  const std::vector<std::string>& keys = buildRecordKeys();
  // Only the required keys are left, plus manualEM as null and manualDMGpercent as an integer.
  for (std::size_t i = kRequiredKeys; i < keys.size(); ++i) record.erase(keys[i]);
  record["manualEM"] = nullptr;
  record["manualDMGpercent"] = 12;
  MyHomePageState s;
  s.manualEM = 7;
  s.manualEMcontroller = "7";
  const ImportResult r = setbuild(s, record.dump());
  ASSERT_TRUE(r.ok) << r.error;
  // An absent optional key leaves the state's own value, and a null one leaves both the value and
  // its controller text.
  EXPECT_EQ(s.enemylv, 80);
  EXPECT_EQ(s.manualEM, 7);
  EXPECT_EQ(s.manualEMcontroller, "7");
  EXPECT_EQ(s.manualDMGpercent, 12);
  EXPECT_EQ(s.manualDMGpercentcontroller, "12");
}

TEST(BuildRecord, RefusedRecordsStopWhereTheFaultIs) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;      // part of the message
    bool characterApplied;  // the character, theme and manualset had switched
  };
  // Each helper changes one key of an otherwise valid record, so the refusal can only come from
  // that key.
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
  const Case cases[] = {
      {"not JSON", "{\"character\":", "parse error", false},
      {"an array", "[]", "not a JSON object", false},
      {"null", "null", "not a JSON object", false},
      {"empty", "{}", "character", false},
      {"unknown character", with("character", "paimon"), "character", false},
      {"level 80.0", with("level", 80.0), "\"level\"", true},
      {"level beyond int64", with("level", 18446744073709551615u), "\"level\"", true},
      {"required key missing", without("stat5def"), "\"stat5def\"", true},
      {"required key null", with("stat5def", nullptr), "\"stat5def\"", true},
      {"text input as text", with("bennetbasicatk", "600"), "\"bennetbasicatk\"", true},
  };
  for (const Case& c : cases) {
    MyHomePageState s;
    const ImportResult r = setbuild(s, c.text);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    // The message must not carry the JSON library's exception text.
    EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << c.what;
    EXPECT_EQ(r.themeId.has_value(), c.characterApplied) << c.what;
    EXPECT_EQ(s.manualset, c.characterApplied) << c.what;
    // "ganyu" is the state's starting character, kept when the refusal comes before the character
    // is applied.
    EXPECT_EQ(s.currentcharacter, c.characterApplied ? "hutao" : "ganyu") << c.what;
  }

  // Keys before the fault are stored, the fault and everything after keep their values.
  MyHomePageState s;
  // enemylv comes before bennetbasicatk in key order, so it is already stored when the text value
  // is refused.
  setbuild(s, with("bennetbasicatk", "600"));
  EXPECT_EQ(s.enemylv, 90);
  EXPECT_EQ(s.bennetbasicatk, 500);
  EXPECT_EQ(s.bennetbasicatkcontroller, "500");
  MyHomePageState t;
  setbuild(t, with("level", 80.0));
  // The level fault comes before the weapon key, so the weapon keeps its starting value although
  // the character switched to hutao.
  EXPECT_EQ(t.weapon, "amos");
}

}  // namespace
}  // namespace drovank::exchange
