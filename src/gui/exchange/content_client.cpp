#include "exchange/content_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtDebug>

#include "common/palette.h"
#include "exchange/content_service.h"
#include "exchange/http_answer.h"
#include "exchange/share_link.h"
#include "exchange/video_feed.h"
#include "screen/page.h"
#include "screen/page_dialogs.h"

namespace drovank {
namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

QByteArray bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// What the upload's red bar says when no whole answer came.
const char* failureMessage(ReplyFailure failure) {
  switch (failure) {
    case ReplyFailure::TimedOut:
      return "The content service did not answer in time";
    case ReplyFailure::TooLarge:
      return "The content service's answer is too large";
    case ReplyFailure::Undecodable:
      return "The content service's answer could not be decoded";
    case ReplyFailure::Redirected:
      return "The content service redirected the upload; it was not sent again";
    case ReplyFailure::None:
    case ReplyFailure::Unreachable:
      break;
  }
  return "Could not reach the content service";
}

}  // namespace

ContentClient::ContentClient(Page& page, PageDialogs& dialogs, PreferenceStore& preferences,
                             QObject* parent)
    : QObject(parent), page_(page), dialogs_(dialogs), preferences_(preferences) {
  connect(&page_, &Page::windowTaskRequested, this, &ContentClient::onWindowTask);
}

ContentClient::~ContentClient() = default;

QNetworkAccessManager& ContentClient::network() {
  if (!network_) network_ = new QNetworkAccessManager(this);
  return *network_;
}

ContentSettings ContentClient::settings() const {
  return readContentSettings(preferences_);
}

void ContentClient::onWindowTask(const QString& task) {
  // The file and clipboard tasks are handled elsewhere.
  if (task == QLatin1String("sharebuild")) {
    shareBuild();
  } else if (task == QLatin1String("openvideopage")) {
    openVideoPage();
  }
}

void ContentClient::showError(const QString& text) {
  page_.messages()->show(text, Page::errorColour());
}

void ContentClient::shareBuild() {
  const ContentSettings config = settings();
  if (const auto error = exchange::serviceAddressError(config.address.toStdString())) {
    showError(page_.translate("The content service's address cannot be used") + " (" + qs(*error) +
              ")");
    return;
  }
  if (config.token.isEmpty()) {
    showError(page_.translate("No upload token is set"));
    return;
  }
  const exchange::UploadRequest upload =
      exchange::makeUploadRequest(page_.state(), config.token.toStdString());
  if (!upload.ok()) {
    showError(page_.translate(upload.error));
    return;
  }

  QNetworkRequest request(QUrl(config.address + qs(upload.path)));
  for (const auto& [name, value] : upload.headers) request.setRawHeader(bytes(name), bytes(value));
  // The request carries the bearer token: a redirect may not take it to another host.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::SameOriginRedirectPolicy);
  // Each press is an upload of its own: no shared state, no cancelling an earlier one.
  const int loadingBar = page_.messages()->show(
      page_.translate("Loading....."), QColor::fromRgb(materialColor("blue", 500).value_or(0)));
  QNetworkReply* reply = postOnce(network(), request, bytes(upload.body));
  watchReply(*reply, timeout_, exchange::kMaxUploadAnswerBytes);
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, loadingBar] { onUploadFinished(reply, loadingBar); });
}

void ContentClient::onUploadFinished(QNetworkReply* reply, int loadingBar) {
  reply->deleteLater();
  // Its own bar only: another upload's bar, or any other message, stays.
  page_.messages()->hide(loadingBar);
  const HttpAnswer answer = readAnswer(*reply);
  if (!answer.answered()) {
    qInfo().noquote() << "Upload failed:" << answer.transportError;
    showError(page_.translate(failureMessage(answer.failure)));
    return;
  }
  if (answer.bodyLost) {
    // An error status whose body Qt could not inflate: the status is the answer.
    qInfo().noquote() << "Upload answer" << answer.status
                      << "came without its body:" << answer.transportError;
  } else if (!answer.body.ok()) {
    qInfo().noquote() << "Upload answer" << answer.status << "unreadable:" << qs(answer.body.error);
    showError(page_.translate("The content service's answer could not be read"));
    return;
  } else {
    // Only a short summary: an answer can be long, and it is the service's text, not ours.
    qInfo().noquote() << qs(exchange::consoleSummary(answer.body.text));
  }
  const exchange::UploadOutcome outcome =
      exchange::readUploadAnswer(answer.status, answer.body.text);
  if (!outcome.ok()) {
    showError(page_.translate(outcome.error));
    return;
  }
  openShareLink(qs(outcome.id));
}

void ContentClient::openShareLink(const QString& buildId) {
  auto* link = new ShareLink(page_.translator(), page_.urlLauncher(), *page_.messages(),
                             settings().shareBase, buildId);
  QObject* dialog = dialogs_.open(QUrl("qrc:/Drovank/exchange/qml/ShareLinkDialog.qml"),
                                  {{"session", QVariant::fromValue(link)}});
  if (!dialog) {
    delete link;
    return;
  }
  link->setParent(dialog);  // lives as long as its dialog
}

void ContentClient::openVideoPage() {
  qInfo().noquote() << page_.localeName();
  auto* feed = new VideoFeed(page_.translator(), page_.urlLauncher());
  QObject* videoPage = dialogs_.open(QUrl("qrc:/Drovank/exchange/qml/VideoPage.qml"),
                                     {{"feed", QVariant::fromValue(feed)}});
  if (!videoPage) {
    delete feed;
    return;
  }
  feed->setParent(videoPage);  // a page closed before its answer came lets the answer go
  feed->fetch(network(), settings(), timeout_);
}

}  // namespace drovank
