#pragma once

#include <QString>

namespace drovank {

class PreferenceStore;

// Where the content service is and how the app may write to it, read afresh for each request.
struct ContentSettings {
  // Scheme and host of the service; the build's own, unless the environment
  // (DROVANK_CONTENT_SERVICE) or else the preference store overrides it.
  QString address;
  // The web page of shared builds, scheme and host followed by "/": the build's own.
  QString shareBase;
  // The upload's bearer token: a secret, so never a setting of the build and never printed or
  // shown. From the environment (DROVANK_CONTENT_TOKEN), else the preference store; empty when
  // neither has one.
  QString token;
};

inline constexpr char kContentServiceEnv[] = "DROVANK_CONTENT_SERVICE";
inline constexpr char kContentTokenEnv[] = "DROVANK_CONTENT_TOKEN";
inline constexpr char kContentServiceKey[] = "contentService";
inline constexpr char kContentTokenKey[] = "contentServiceToken";

ContentSettings readContentSettings(const PreferenceStore& preferences);

}  // namespace drovank
