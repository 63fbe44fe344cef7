#pragma once

// The translation tables as the app ships them, read from the resources folder.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "common/translator.h"

namespace drovank::test {

// The table's text; empty when it cannot be read.
inline std::string readLangTable(std::string_view tag) {
  std::ifstream in(std::string(DROVANK_RESOURCES_DIR) + "/langs/" + std::string(tag) + ".json",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A translator over the table; a table that does not load fails the test.
inline Translator loadLangTable(std::string_view tag) {
  Translator translator;
  EXPECT_TRUE(translator.loadFromText(readLangTable(tag))) << tag;
  return translator;
}

// The English table, loaded once.
inline const Translator& englishTable() {
  static const Translator table = loadLangTable("en");
  return table;
}

}  // namespace drovank::test
