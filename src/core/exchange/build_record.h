#pragma once

// The build record: the 180 named inputs of a build, in their fixed order, its compact JSON text,
// and its import.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/field_registry.h"
#include "state/state.h"

namespace drovank::exchange {

// The JSON type a key's value has in the record.
enum class RecordKind { Text, Int, Double, Bool };

struct RecordKey {
  std::string_view key;
  RecordKind kind;
  const FieldInfo* field;  // the state field behind the key ("character": currentcharacter)
};

// The one table of the record's keys, in record order. The first kRequiredKeys must be present on
// import; the rest may be absent.
const std::vector<RecordKey>& buildRecordTable();
inline constexpr std::size_t kRecordKeys = 180;
inline constexpr std::size_t kRequiredKeys = 124;

// The thirteen integer keys edited through text inputs; each has a "<key>controller" text.
bool isTextInputKey(std::string_view key);

// A record: the 180 pairs in record order.
using BuildRecord = std::vector<std::pair<std::string_view, FieldValue>>;

// The record of the state's current build. Reads only.
BuildRecord exportdata(const MyHomePageState& state);

// Text written by the record writer, or why it could not be written.
struct WrittenText {
  std::string text;
  std::string error;  // empty when the text was written
  bool ok() const { return error.empty(); }
};

// The compact JSON text of a record: no whitespace, pairs in order, integers in decimal, doubles
// in their shortest form with a fraction part. A double that is not finite has no JSON form.
WrittenText recordText(const BuildRecord& record);

// exportdata and recordText in one.
WrittenText exportText(const MyHomePageState& state);

// Records larger than this are refused before they are parsed.
inline constexpr std::size_t kMaxRecordBytes = 1 << 20;

struct ImportResult {
  bool ok = false;
  std::string error;  // why the record was refused (without the "Error: " the screen puts first)
  // The record's character's theme id: the caller switches the theme to it and rebuilds.
  std::optional<int> themeId;
  std::vector<std::string> console;  // diagnostic lines, in the order they were made
};

// Applies a record given as JSON text. The whole record is checked first (a JSON object, a known
// character, every required key present, every key of its type, every number finite); a record
// that fails any check changes nothing. A good record switches the character, sets manualset,
// then stores the keys in record order, loading the weapon and re-deriving the set effects on the
// way, keeping each slot's count of switched-on sub-stats and the text inputs' texts in step.
// Fields outside the record, and absent optional keys, keep their values. It does not rebuild.
ImportResult setbuild(MyHomePageState& state, std::string_view text);

}  // namespace drovank::exchange
