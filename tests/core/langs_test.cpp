// The three translation tables: well-formed, no key given twice, and the same keys in all.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common/languages.h"
#include "lang_tables.h"

namespace {

using Json = nlohmann::ordered_json;

// Every interface language has a table.
std::vector<std::string> tableTags() {
  // The order follows kLanguages, and each tag is also the file name that readLangTable opens, so
  // a language added there without a table fails the first test.
  std::vector<std::string> tags;
  for (const drovank::Language& language : drovank::kLanguages) tags.emplace_back(language.tag);
  return tags;
}

using drovank::test::readLangTable;

// The duplicates list holds key names in the order they are met; a key written three times in one
// object appears twice.
struct ParsedTable {
  Json json;
  std::vector<std::string> duplicates;
};

// Parses a table and notes every key an object holds twice (a plain parse keeps only the last
// one, silently dropping a translation).
ParsedTable parseTable(const std::string& text) {
  ParsedTable table;
  // One key set per object still open, so the same key in two different objects is no duplicate:
  // {"a":{"x":""},"b":{"x":""}} passes.
  std::vector<std::set<std::string>> open;
  // Returning true keeps every value; the callback only watches.
  auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) open.emplace_back();
    if (event == Json::parse_event_t::object_end) open.pop_back();
    // open.back() is never empty here, since a key event only comes inside an open object;
    // insert's second is false when the innermost object already holds the key.
    if (event == Json::parse_event_t::key &&
        !open.back().insert(parsed.get<std::string>()).second) {
      table.duplicates.push_back(parsed.get<std::string>());
    }
    return true;
  };
  // Without exceptions, malformed text yields a discarded value rather than throwing, and the
  // test's is_object check turns that into a failure.
  table.json = Json::parse(text, callback, /*allow_exceptions=*/false);
  return table;
}

// Every key path to a text ("a.b" for nested objects); anything but text or object is a fault.
void collectKeys(const Json& node, const std::string& prefix, std::set<std::string>& keys,
                 std::vector<std::string>& notText) {
  for (const auto& [key, value] : node.items()) {
    // Nested keys join with dots: {"menu":{"open":"Open"}} gives "menu.open".
    const std::string path = prefix.empty() ? key : prefix + "." + key;
    if (value.is_object()) {
      collectKeys(value, path, keys, notText);
    } else if (value.is_string()) {
      keys.insert(path);
    } else {
      // Numbers, booleans, null and arrays are recorded by path and not entered.
      notText.push_back(path);
    }
  }
}

TEST(TranslationTables, ParseWithTextValuesAndNoRepeatedKey) {
  for (const std::string& tag : tableTags()) {
    SCOPED_TRACE(tag);
    const std::string text = readLangTable(tag);
    ASSERT_FALSE(text.empty());
    const ParsedTable table = parseTable(text);
    ASSERT_TRUE(table.json.is_object());
    // The streamed message runs only when the expectation fails, so front() is called only on a
    // non-empty list.
    EXPECT_TRUE(table.duplicates.empty()) << "repeated key: " << table.duplicates.front();
    std::set<std::string> keys;
    std::vector<std::string> notText;
    collectKeys(table.json, "", keys, notText);
    EXPECT_TRUE(notText.empty()) << "not a text: " << notText.front();
  }
}

TEST(TranslationTables, HoldTheSameKeys) {
  std::set<std::string> reference;
  std::vector<std::string> ignored;
  // English is the reference; non-text paths are dropped here because the first test already
  // reports them.
  collectKeys(parseTable(readLangTable("en")).json, "", reference, ignored);
  ASSERT_FALSE(reference.empty());
  for (const std::string& tag : tableTags()) {
    SCOPED_TRACE(tag);
    std::set<std::string> keys;
    collectKeys(parseTable(readLangTable(tag)).json, "", keys, ignored);
    // Checked both ways so a missing key and an extra key are reported separately; English against
    // itself always passes.
    for (const std::string& key : reference) EXPECT_TRUE(keys.count(key)) << "missing: " << key;
    for (const std::string& key : keys) EXPECT_TRUE(reference.count(key)) << "extra: " << key;
  }
}

TEST(TranslationTables, TranslateTheShellsKeys) {
  // contains looks only at the top level, so each of these must be a top-level key.
  const std::vector<std::string> used = {"title", "character", "Languages", "ganyu", "yoimiya",
                                         "ayaka", "raiden",    "hutao",     "eula",  "itto",
                                         "xiao",  "zhongli",   "yae"};
  for (const std::string& tag : tableTags()) {
    SCOPED_TRACE(tag);
    const Json table = parseTable(readLangTable(tag)).json;
    for (const std::string& key : used) EXPECT_TRUE(table.contains(key)) << key;
  }
}

}  // namespace
