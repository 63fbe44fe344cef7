#pragma once

#include <string_view>

namespace drovank::screen {

// The credit line under the tools column. A build names its provider by defining
// DROVANK_PROVIDER_CREDIT (the CMake cache variable of the same name does so).
std::string_view providerCredit();

}  // namespace drovank::screen
