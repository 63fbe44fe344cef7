// The build record's key table, exportdata and the compact text writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/rebuild.h"
#include "exchange/build_record.h"
#include "exchange/compact_json.h"

namespace drovank::exchange {
namespace {

// The table must hold exactly kRecordKeys entries with no repeated key, and its kinds must split 4
// Text + 65 Int + 30 Double + 81 Bool = 180, which matches the last listed position, 180
// "manualresdebuff".
TEST(RecordTable, KeysKindsAndFieldsInRecordOrder) {
  const std::vector<RecordKey>& table = buildRecordTable();
  ASSERT_EQ(table.size(), kRecordKeys);
  std::set<std::string_view> distinct;
  // One slot per kind, indexed by the kind's integer value, so the four RecordKind values must map
  // to 0..3.
  int counts[4] = {};
  for (const RecordKey& k : table) {
    distinct.insert(k.key);
    ++counts[static_cast<int>(k.kind)];
    ASSERT_NE(k.field, nullptr) << k.key;
    // A key is Bool exactly when it ends in "On": "stat1atkpercentOn" is Bool, while its partner
    // "stat1atkpercent" is not.
    EXPECT_EQ(k.key.ends_with("On"), k.kind == RecordKind::Bool) << k.key;
    // The doubles are exactly the thirty sub-stat percent values.
    const bool subStatPercent = k.key.starts_with("stat") && k.key.ends_with("percent");
    EXPECT_EQ(subStatPercent, k.kind == RecordKind::Double) << k.key;
    // Every key names its field directly except "character", the first entry, whose field is
    // checked below to be "currentcharacter".
    if (k.key != "character") {
      EXPECT_EQ(k.field->name, k.key);
    }
  }
  EXPECT_EQ(distinct.size(), kRecordKeys);
  EXPECT_EQ(counts[static_cast<int>(RecordKind::Text)], 4);
  EXPECT_EQ(counts[static_cast<int>(RecordKind::Int)], 65);
  EXPECT_EQ(counts[static_cast<int>(RecordKind::Double)], 30);
  EXPECT_EQ(counts[static_cast<int>(RecordKind::Bool)], 81);
  EXPECT_EQ(table.front().field->name, "currentcharacter");

  // Positions are counted from 1, hence the position - 1 when indexing the table.
  const std::pair<std::size_t, std::string_view> positions[] = {{1, "character"},
                                                                {7, "weapon"},
                                                                {11, "artifactBselect"},
                                                                {14, "stat1atkpercentOn"},
                                                                {20, "stat1CDpercentOn"},
                                                                {22, "stat1CRpercentOn"},
                                                                {28, "stat1atkOn"},
                                                                {33, "stat1def"},
                                                                {56, "artifact3mainstatcat"},
                                                                {57, "sstar"},
                                                                {124, "stat5def"},
                                                                {125, "enemylv"},
                                                                {130, "tena4pOn"},
                                                                {132, "cryo2On"},
                                                                {165, "manualatkOn"},
                                                                {180, "manualresdebuff"}};
  for (const auto& [position, key] : positions) EXPECT_EQ(table[position - 1].key, key);
  // Together with position 124 above, this pins kRequiredKeys at 124, so the required prefix of
  // the record ends with "stat5def".
  EXPECT_EQ(table[kRequiredKeys - 1].key, "stat5def");

  // Each text-input key must be an Int and must have a companion field whose name is the key
  // followed by "controller", for example key "X" with field "Xcontroller"; there are 13 such
  // keys.
  int textInputs = 0;
  for (const RecordKey& k : table) {
    if (!isTextInputKey(k.key)) continue;
    ++textInputs;
    EXPECT_EQ(k.kind, RecordKind::Int) << k.key;
    EXPECT_NE(findField(std::string(k.key) + "controller"), nullptr) << k.key;
  }
  EXPECT_EQ(textInputs, 13);
}

// The cases fix the format: shortest round-trip digits, ".0" kept on whole values, and plain
// decimals from 0.000001 up to 999999999999999900000.0. Smaller values such as 1e-7 and values
// from 1e21 up switch to exponent form with no padded exponent and an explicit "+" for positive
// exponents.
TEST(RecordText, Doubles) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {31.0, "31.0"},
      {46.6, "46.6"},
      {3.9, "3.9"},
      {-2.5, "-2.5"},
      {61.870000000000005, "61.870000000000005"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {-1.5e-7, "-1.5e-7"},
      {5e-324, "5e-324"},
      {1e20, "100000000000000000000.0"},
      {123456789012345680000.0, "123456789012345680000.0"},
      {999999999999999900000.0, "999999999999999900000.0"},
      {1e21, "1e+21"},
      {1.5e21, "1.5e+21"},
      {-1e21, "-1e+21"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  // The round trip cannot tell -0.0 from 0.0, because they compare equal; only the expected text
  // "-0.0" pins the sign.
  for (const auto& [x, text] : cases) {
    EXPECT_EQ(jsonDouble(x), std::optional<std::string>(text)) << text;
    // What we write reads back as the same double.
    EXPECT_EQ(nlohmann::json::parse(text).get<double>(), x) << text;
  }
  // Non-finite values give no text at all rather than a token JSON cannot hold.
  EXPECT_EQ(jsonDouble(std::nan("")), std::nullopt);
  EXPECT_EQ(jsonDouble(-std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(RecordText, Strings) {
  const std::pair<std::string, const char*> cases[] = {
      {"amos", R"("amos")"},
      {"a\"b\\c/d", R"("a\"b\\c/d")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\x00\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
      {"雷电将军 é", "\"雷电将军 é\""},
      {"", R"("")"},
  };
  for (const auto& [text, json] : cases) {
    std::string out;
    appendJsonString(out, text);
    EXPECT_EQ(out, json);
    EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), text) << json;
  }
}

TEST(RecordText, DefaultBuild) {
  MyHomePageState s;
  // Runs the rebuild step with 0 before exporting, so the export sees the state that step
  // produces.
  rebuild(s, 0);
  const WrittenText written = exportText(s);
  ASSERT_TRUE(written.ok()) << written.error;
  const std::string& text = written.text;
  // The byte count pins the whole output, so any change to a default value or to the key table
  // changes this number.
  EXPECT_EQ(text.size(), 3411u);
  EXPECT_TRUE(text.starts_with(
      R"({"character":"ganyu","level":80,"normalatklv":8,"eskilllv":8,"eburstlv":8,)"
      R"("Constellation":0,"weapon":"amos","weaponlv":80,"weaponref":1,)"
      R"("artifactAselect":"blizzard","artifactBselect":"blizzard","fstar":5,"flv":20,)"
      R"("stat1atkpercentOn":false,"stat1atkpercent":0.0,"stat1hppercentOn":false,)"
      R"("stat1hppercent":0.0,)"))
      << text;
  // Whole values of Int keys such as "manualDMGpercent" are written bare, with no ".0".
  EXPECT_TRUE(text.ends_with(R"("manualDMGpercentOn":false,"manualDMGpercent":0,)"
                             R"("manualresdebuffOn":false,"manualresdebuff":0})"));
  // "artifact3mainstatcat":2 followed directly by "sstar" also checks that table positions 56 and
  // 57 are written next to each other.
  for (const char* pair : {R"("stat1EM":0,)", R"("artifact3mainstatcat":2,"sstar")",
                           R"("artifact4mainstatcat":8,"gstar")",
                           R"("artifact5mainstatcat":6,"cstar")", R"("bennetbasicatk":500,)"}) {
    EXPECT_NE(text.find(pair), std::string::npos) << pair;
  }
  // Two calls with nothing changed in between write the same bytes.
  EXPECT_EQ(exportText(s).text, text);
}

// Values are written as stored: no clamping, switched-off values still present, and fields outside
// the key table never written.
TEST(RecordText, CarriesValuesAsStored) {
  MyHomePageState s;
  s.stat2CDpercent = 46.6;
  s.stat2CDpercentOn = false;  // switched off: the value still travels
  s.stat3atkpercent = 31.0;
  s.stat4hppercent = 61.870000000000005;
  s.stat5ERpercent = -0.0;
  s.stat1defpercent = 1.5e21;
  s.level = 90;
  s.enemytype = -7;
  // The minimum int64 must appear in full, so Int values are written without passing through int
  // or double.
  s.manualEM = std::numeric_limits<std::int64_t>::min();
  s.weapon = "a \"custom\"\n武器";
  s.lowhpOn = !s.lowhpOn;  // outside the record
  s.stat1oncount = 4;      // outside the record
  const std::string text = exportText(s).text;
  for (const char* pair :
       {R"("stat2CDpercentOn":false,"stat2CDpercent":46.6,)", R"("stat3atkpercent":31.0,)",
        R"("stat4hppercent":61.870000000000005,)", R"("stat5ERpercent":-0.0,)",
        R"("stat1defpercent":1.5e+21,)", R"("level":90,)", R"("enemytype":-7,)",
        R"("manualEM":-9223372036854775808,)", "\"weapon\":\"a \\\"custom\\\"\\n武器\","}) {
    EXPECT_NE(text.find(pair), std::string::npos) << pair;
  }
  EXPECT_EQ(text.find("lowhpOn"), std::string::npos);
  EXPECT_EQ(text.find("oncount"), std::string::npos);
  // The output has no spaces between tokens.
  EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 1);  // the one inside the weapon's text
}

// One non-finite double fails the whole export: the text is left empty and the error quotes the
// offending key.
TEST(RecordText, NonFiniteValueIsAnError) {
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    MyHomePageState s;
    s.stat3CRpercent = bad;
    const WrittenText written = exportText(s);
    EXPECT_FALSE(written.ok());
    EXPECT_TRUE(written.text.empty());
    EXPECT_NE(written.error.find("\"stat3CRpercent\""), std::string::npos) << written.error;
  }
}

}  // namespace
}  // namespace drovank::exchange
