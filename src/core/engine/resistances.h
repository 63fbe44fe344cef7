#pragma once

#include <cstdint>

namespace drovank::engine {

// The damage multiplier of an effective enemy resistance r in whole percent:
// a negative resistance counts half, up to 75 it is taken off directly, from 76
// it falls off as 1 / (4r/100 + 1), and 800 or more means immune (0). Pure: the
// rebuild and the panel analysis share it, so both agree to the last bit.
double enemyresvtores(std::int64_t r);

}  // namespace drovank::engine
