#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"

namespace drovank::equipment {

// Stores setId as set choice "A" or "B" (any other slot stores nothing), then
// derives every set-effect switch from the two choices: a set chosen once has
// its 2-piece effect, a set chosen twice also its 4-piece effect. Set stack
// counts are left alone.
void artifactstatcontrol(MyHomePageState& s, std::string_view slot, std::string_view setId);

// One entry of the set pickers.
struct SetOption {
  std::string_view displayKey;  // translation key of the shown name
  std::string_view id;          // passed to artifactstatcontrol
  std::string imagePath;
};

// The 17 set options, in the pickers' display order (both pickers list the same).
const std::vector<SetOption>& setOptions();

// The 17 set ids, in the pickers' display order.
const std::vector<std::string>& artifactSetIds();

}  // namespace drovank::equipment
