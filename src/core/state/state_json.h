#pragma once

#include <nlohmann/json.hpp>

#include "state/state.h"

namespace drovank {

// Every registered field of the state in declaration order, as one JSON
// object: switches as booleans, ints as integers, doubles as floats, texts as
// strings, curves and game tables as nested objects (keys as text). The banner
// handle is written as whether a banner exists.
nlohmann::ordered_json stateToJson(const MyHomePageState& state);

}  // namespace drovank
