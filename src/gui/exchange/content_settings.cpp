/*
 * Builds the content service's settings afresh on each call: the address and the token each come
 * from the environment first, then the preference store; only the address falls back to the
 * build's own, and the share page base is always the build's.
 */
#include "exchange/content_settings.h"

#include <QtGlobal>

#include "build_settings.h"
#include "services/preference_store.h"

namespace drovank {
namespace {

// The environment first, then the preference store; empty when neither has a value.
QString overridden(const char* env, const PreferenceStore& preferences, const char* key) {
  const QString fromEnv = qEnvironmentVariable(env).trimmed();
  if (!fromEnv.isEmpty()) return fromEnv;
  return preferences.value(QString::fromLatin1(key)).toString().trimmed();
}

}  // namespace

ContentSettings readContentSettings(const PreferenceStore& preferences) {
  ContentSettings settings;
  settings.address = overridden(kContentServiceEnv, preferences, kContentServiceKey);
  // An override of only spaces counts as none, because overridden trims both sources before
  // testing for empty.
  if (settings.address.isEmpty())
    settings.address = QString::fromUtf8(build_settings::kContentService);
  settings.shareBase = QString::fromUtf8(build_settings::kSharePageBase);
  settings.token = overridden(kContentTokenEnv, preferences, kContentTokenKey);
  return settings;
}

}  // namespace drovank
