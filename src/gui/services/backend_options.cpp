/*
 * Builds the backend options for Android and iOS from build settings plus an API key read at run
 * time, and throws UnsupportedOperation for every other platform. Both records share the sender,
 * project and storage settings; only the iOS record fills the client and bundle ids.
 */
#include "services/backend_options.h"

#include <QSettings>
#include <QString>

#include "build_settings.h"

namespace drovank {
namespace {

std::string secret(const char* environmentVariable, const char* preferenceKey) {
  QString value = qEnvironmentVariable(environmentVariable);
  // The environment variable wins. Only when it is unset or empty is the preference store read,
  // and a missing preference gives an empty key rather than an error.
  if (value.isEmpty()) value = QSettings().value(preferenceKey).toString();
  return value.toStdString();
}

BackendOptions androidOptions() {
  BackendOptions o;
  o.apiKey = secret("DROVANK_ANDROID_API_KEY", "backend/androidApiKey");
  o.appId = build_settings::kBackendAndroidAppId;
  o.messagingSenderId = build_settings::kBackendSenderId;
  o.projectId = build_settings::kBackendProjectId;
  o.storageBucket = build_settings::kBackendStorageBucket;
  return o;
}

BackendOptions iosOptions() {
  BackendOptions o;
  o.apiKey = secret("DROVANK_IOS_API_KEY", "backend/iosApiKey");
  o.appId = build_settings::kBackendIosAppId;
  o.messagingSenderId = build_settings::kBackendSenderId;
  o.projectId = build_settings::kBackendProjectId;
  o.storageBucket = build_settings::kBackendStorageBucket;
  o.iosClientId = build_settings::kBackendIosClientId;
  o.iosBundleId = build_settings::kBackendIosBundleId;
  return o;
}

}  // namespace

BackendOptions DefaultBackendOptions::currentPlatform() {
  return forPlatform(hostPlatform());
}

BackendOptions DefaultBackendOptions::forPlatform(Platform platform) {
  switch (platform) {
    case Platform::Android:
      return androidOptions();
    case Platform::IOS:
      return iosOptions();
    case Platform::MacOS:
      // macOS gets its own message but the same exception type as every other unsupported
      // platform.
      throw UnsupportedOperation("DefaultBackendOptions have not been configured for macOS.");
    default:
      throw UnsupportedOperation("DefaultBackendOptions are not supported for this platform.");
  }
}

}  // namespace drovank
