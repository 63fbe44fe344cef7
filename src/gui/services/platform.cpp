/*
 * Chooses the host platform at compile time from Qt's OS macros and gives each enum value its
 * display name.
 */
#include "services/platform.h"

#include <QtGlobal>

namespace drovank {

// Android is tested before Linux because Qt also defines Q_OS_LINUX on Android.
Platform hostPlatform() {
#if defined(Q_OS_ANDROID)
  return Platform::Android;
#elif defined(Q_OS_IOS)
  return Platform::IOS;
#elif defined(Q_OS_MACOS)
  return Platform::MacOS;
#elif defined(Q_OS_WIN)
  return Platform::Windows;
#elif defined(Q_OS_LINUX)
  return Platform::Linux;
#else
  return Platform::Other;
#endif
}

const char* platformName(Platform platform) {
  switch (platform) {
    case Platform::Android:
      return "Android";
    case Platform::IOS:
      return "iOS";
    case Platform::MacOS:
      return "macOS";
    case Platform::Windows:
      return "Windows";
    case Platform::Linux:
      return "Linux";
    // Other, and any value cast from outside the enumerators, ends at the lowercase "other" below.
    case Platform::Other:
      break;
  }
  return "other";
}

}  // namespace drovank
