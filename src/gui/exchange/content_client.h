#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>

#include "exchange/content_settings.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace drovank {

class Page;
class PageDialogs;
class PreferenceStore;

// The window's side of the content service: "Share Build" uploads the current build and
// offers its link, and the drawer's video entry opens the video page. The rules (the request,
// the reading of answers, the list, the grid) are the core's; this only sends, receives and
// shows. Every failure ends in a red bar or, on the video page, a failure text.
class ContentClient : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

  ContentClient(Page& page, PageDialogs& dialogs, PreferenceStore& preferences,
                QObject* parent = nullptr);
  ~ContentClient() override;

  // How long a request may take before it is given up (tests shorten it).
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  std::chrono::milliseconds timeout() const { return timeout_; }

  // The settings as they are now (the environment and the preference store are read anew).
  ContentSettings settings() const;

  // Uploads the build as it is at this moment; each call is an upload of its own.
  void shareBuild();
  // Prints the locale and opens a fresh video page over the calculator.
  void openVideoPage();
  // Opens the share-link dialog of a stored build (the answer of an upload).
  void openShareLink(const QString& buildId);

 private:
  void onWindowTask(const QString& task);
  void onUploadFinished(QNetworkReply* reply, int loadingBar);
  void showError(const QString& text);
  // Made at the first request: most runs never reach the content service.
  QNetworkAccessManager& network();

  Page& page_;
  PageDialogs& dialogs_;
  PreferenceStore& preferences_;
  QNetworkAccessManager* network_ = nullptr;
  std::chrono::milliseconds timeout_ = kDefaultTimeout;
};

}  // namespace drovank
