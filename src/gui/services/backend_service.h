#pragma once

#include <functional>
#include <optional>

#include "services/backend_options.h"
#include "services/platform.h"

namespace drovank {

// The phone backend as start-up sees it.
class BackendService {
 public:
  virtual ~BackendService() = default;
  virtual void initialize(const BackendOptions& options) = 0;
};

// This build links no backend SDK: the service only keeps the options it was started with,
// which is where a phone build hooks its SDK in.
class DefaultBackendService : public BackendService {
 public:
  void initialize(const BackendOptions& options) override { options_ = options; }
  const std::optional<BackendOptions>& options() const { return options_; }

 private:
  std::optional<BackendOptions> options_;
};

using BackendOptionsProvider = std::function<BackendOptions()>;

// Only the phones start the backend; desktops never even ask for the options.
bool platformUsesBackend(Platform platform);

// Start-up's backend step: on Android and iOS, initialises the service with the options the
// provider gives; elsewhere does nothing. Errors are not caught: start-up stops on them.
void initializeBackend(Platform platform, BackendService& service,
                       const BackendOptionsProvider& options);

}  // namespace drovank
