// The record as a file and as clipboard text, before the import sees it.

#include "exchange/record_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/build_record.h"
#include "exchange/compact_json.h"

namespace drovank::exchange {
namespace {

TEST(RecordFile, ExportName) {
  EXPECT_EQ(exportFileName("hutao"), "hutao.txt");
  EXPECT_EQ(exportFileName("ganyu"), "ganyu.txt");
}

// What an import reads of a path, and the words of its refusals.
TEST(RecordFile, ImportFileReadsTheFileItsPathNames) {
  namespace fs = std::filesystem;
  // A folder of this run's own: another run of the tests may be reading its own at once.
  const fs::path folder =
      fs::path(::testing::TempDir()) /
      ("record_file_import_" +
       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string file = (folder / "a.txt").string();
  std::ofstream(file, std::ios::binary) << "{}";
  struct Case {
    const char* what;
    std::string path;
    std::size_t limit;
    std::string bytes;
    std::string error;
  };
  const Case cases[] = {
      {"a regular file", file, 64, "{}", ""},
      {"cut at the limit", file, 1, "{", ""},
      {"a directory", folder.string(), 64, "",
       "cannot read " + folder.string() + ": it is a directory"},
      {"missing", file + ".png", 64, "", "cannot read " + file + ".png: No such file or directory"},
      // The system would open the part before the NUL: another file than the one named.
      {"a NUL in the path", file + std::string(1, '\0') + ".png", 64, "",
       "cannot read " + file + "\xE2\x80\xA6: the path holds a NUL character"},
  };
  for (const Case& c : cases) {
    const ImportFileBytes read = readImportFile(c.path, c.limit);
    EXPECT_EQ(read.error, c.error) << c.what;
    EXPECT_EQ(read.bytes, c.bytes) << c.what;
  }
  fs::remove_all(folder);
}

TEST(RecordFile, FileBytes) {
  const std::string record = R"({"character":"雷"})";
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"plain", record, record, ""},
      {"byte-order mark skipped", "\xEF\xBB\xBF" + record, record, ""},
      {"only one mark skipped", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "\xEF\xBB\xBF{}", ""},
      {"empty file", "", "", ""},  // the import then says what is wrong with it
      {"Latin-1 byte", "{\"character\":\"caf\xe9\"}", "", "the file is not valid UTF-8 text"},
      {"cut sequence", record.substr(0, 16), "", "the file is not valid UTF-8 text"},
      {"UTF-16 mark", "\xFF\xFE{", "", "the file is not valid UTF-8 text"},
      {"over 1 MiB", std::string(kMaxRecordBytes + 1, ' '), "", "the file is larger than 1 MiB"},
      {"1 MiB after the mark", "\xEF\xBB\xBF" + std::string(kMaxRecordBytes, ' '),
       std::string(kMaxRecordBytes, ' '), ""},
  };
  for (const Case& c : cases) {
    const DecodedText decoded = recordTextFromFile(c.bytes);
    EXPECT_EQ(decoded.error, c.error) << c.what;
    EXPECT_EQ(decoded.text, c.text) << c.what;
  }
}

TEST(RecordFile, ClipboardText) {
  EXPECT_EQ(recordTextFromClipboard(std::nullopt).error, "the clipboard holds no text");
  EXPECT_EQ(recordTextFromClipboard(std::string()).error, "the clipboard holds no text");
  EXPECT_EQ(recordTextFromClipboard(std::string(kMaxRecordBytes + 1, 'x')).error,
            "the clipboard text is larger than 1 MiB");
  // Used unchanged: no trimming.
  EXPECT_EQ(recordTextFromClipboard(std::string(" {} \n")).text, " {} \n");
}

TEST(RecordFile, Utf8Check) {
  const std::pair<std::string, bool> cases[] = {
      {"ascii", true},
      {"\xc3\xa9\xe9\x9b\xb7\xf0\x9f\x98\x80", true},  // é 雷 😀
      {"\xf4\x8f\xbf\xbf", true},                      // U+10FFFF
      {"\xc0\xaf", false},                             // overlong "/"
      {"\xe0\x80\xaf", false},                         // overlong, three bytes
      {"\xed\xa0\x80", false},                         // a surrogate
      {"\xf4\x90\x80\x80", false},                     // beyond U+10FFFF
      {"\x80", false},                                 // a lone continuation byte
      {"\xe9\x9b", false},                             // cut at the end
      {"\xe9\x41\x41", false},                         // not continued
  };
  for (const auto& [bytes, valid] : cases) EXPECT_EQ(isValidUtf8(bytes), valid) << bytes.size();
}

}  // namespace
}  // namespace drovank::exchange
