#pragma once

namespace drovank {

// The operating system the app runs on, as the platform layers tell them apart.
enum class Platform { Android, IOS, MacOS, Windows, Linux, Other };

// The platform this binary was built for.
Platform hostPlatform();

const char* platformName(Platform platform);

}  // namespace drovank
