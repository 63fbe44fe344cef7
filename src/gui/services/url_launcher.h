#pragma once

#include <QUrl>

namespace drovank {

// Opens links outside the app. Only web links are ever opened: anything else a translation
// table or an imported build could bring (file:, smb:, a custom scheme) is refused.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  // Whether launch() would try the link.
  virtual bool canLaunch(const QUrl& url) const = 0;
  // Hands the link to the system; false when refused or when the system cannot open it.
  virtual bool launch(const QUrl& url) = 0;
};

// An absolute http or https link with a host.
bool isWebLink(const QUrl& url);

// The system's browser, through QDesktopServices.
class DesktopUrlLauncher : public UrlLauncher {
 public:
  bool canLaunch(const QUrl& url) const override;
  bool launch(const QUrl& url) override;
};

}  // namespace drovank
