/*
 * Returns the build-defined credit text, or the default below when the macro is undefined.
 */
#include "screen/frame/provider_credit.h"

#ifndef DROVANK_PROVIDER_CREDIT
#define DROVANK_PROVIDER_CREDIT "Drovank"
#endif

namespace drovank::screen {

std::string_view providerCredit() {
  return DROVANK_PROVIDER_CREDIT;
}

}  // namespace drovank::screen
