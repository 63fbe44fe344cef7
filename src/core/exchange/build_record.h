#pragma once

// The build record: the 180 named inputs of a build, in their fixed order, and its import.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"

namespace drovank::exchange {

// The record's keys in record order. Each names the state field it carries, except "character"
// (currentcharacter). The first kRequiredKeys must be present on import; the rest may be absent.
const std::vector<std::string>& buildRecordKeys();
inline constexpr std::size_t kRequiredKeys = 124;

struct ImportResult {
  bool ok = false;
  std::string error;  // why the import stopped (without the "Error: " the screen puts first)
  // The record's character's theme id, once the character was accepted: the caller switches the
  // theme to it and rebuilds, also when the import stopped later on.
  std::optional<int> themeId;
  std::vector<std::string> console;  // diagnostic lines, in the order they were made
};

// Applies a record given as JSON text: switches the character, sets manualset, then stores the
// keys in record order, loading the weapon and re-deriving the set effects on the way, keeping
// each slot's count of switched-on sub-stats and the number fields' texts in step. Stops at the
// first key it cannot apply; what was stored before stays (nothing is rolled back). It does not
// rebuild.
ImportResult setbuild(MyHomePageState& state, std::string_view text);

}  // namespace drovank::exchange
