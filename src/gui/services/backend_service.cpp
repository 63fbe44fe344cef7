/*
 * Decides which platforms start the backend and, on those, hands the provider's options to the
 * service.
 */
#include "services/backend_service.h"

namespace drovank {

bool platformUsesBackend(Platform platform) {
  return platform == Platform::Android || platform == Platform::IOS;
}

void initializeBackend(Platform platform, BackendService& service,
                       const BackendOptionsProvider& options) {
  if (!platformUsesBackend(platform)) return;
  service.initialize(options());
}

}  // namespace drovank
