/*
 * Decides which links count as web links and opens only those in the system browser.
 */
#include "services/url_launcher.h"

#include <QDesktopServices>

namespace drovank {

bool isWebLink(const QUrl& url) {
  const QString scheme = url.scheme();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

bool DesktopUrlLauncher::canLaunch(const QUrl& url) const {
  return isWebLink(url);
}

bool DesktopUrlLauncher::launch(const QUrl& url) {
  // Refused links never reach QDesktopServices.
  return canLaunch(url) && QDesktopServices::openUrl(url);
}

}  // namespace drovank
