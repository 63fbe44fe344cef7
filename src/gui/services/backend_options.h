#pragma once

#include <stdexcept>
#include <string>

#include "services/platform.h"

namespace drovank {

// What the phone backend needs to start: one record per phone platform.
struct BackendOptions {
  std::string apiKey;
  std::string appId;
  std::string messagingSenderId;
  std::string projectId;
  std::string storageBucket;
  std::string iosClientId;  // iOS only
  std::string iosBundleId;  // iOS only

  friend bool operator==(const BackendOptions&, const BackendOptions&) = default;
};

// Asked for something the platform cannot do.
class UnsupportedOperation : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The backend options of the platform the app runs on. Everything but the API keys is a
// setting of the build; the keys are secrets and come at run time from the environment
// (DROVANK_ANDROID_API_KEY, DROVANK_IOS_API_KEY) or else from the preference store
// ("backend/androidApiKey", "backend/iosApiKey"), so no key is ever compiled in.
class DefaultBackendOptions {
 public:
  DefaultBackendOptions() = delete;

  // Throws UnsupportedOperation on any platform but Android and iOS.
  static BackendOptions currentPlatform();
  static BackendOptions forPlatform(Platform platform);
};

}  // namespace drovank
