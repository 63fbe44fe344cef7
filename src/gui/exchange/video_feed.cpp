#include "exchange/video_feed.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QUrl>
#include <QtDebug>
#include <memory>
#include <string>
#include <vector>

#include "common/translator.h"
#include "exchange/content_service.h"
#include "exchange/http_answer.h"
#include "services/url_launcher.h"

namespace drovank {
namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines as one message, one line each.
void printLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  qInfo().noquote() << qs(text);
}

}  // namespace

VideoFeed::VideoFeed(const Translator& translator, UrlLauncher* launcher, QObject* parent)
    : QObject(parent),
      launcher_(launcher),
      titleText_(qs(translator.tr("Recommended Video"))),
      openVideoLabel_(qs(translator.tr("Open Video"))),
      openBuildLabel_(qs(translator.tr("Open Build"))),
      failureText_(qs(translator.tr("The video list could not be loaded."))),
      backLabel_(qs(translator.tr("Back"))),
      undecodableText_(qs(translator.tr("The content service's answer could not be decoded"))) {}

VideoFeed::~VideoFeed() {
  // The page has closed: its answer, if it ever comes, is of no use.
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
}

void VideoFeed::fetch(QNetworkAccessManager& network, const ContentSettings& settings,
                      std::chrono::milliseconds timeout) {
  if (const auto error = exchange::serviceAddressError(settings.address.toStdString())) {
    fail(qs(*error));
    return;
  }
  QNetworkRequest request(QUrl(settings.address + qs(exchange::kVideoListPath)));
  reply_ = network.get(request);
  watchReply(*reply_, timeout, exchange::kMaxVideoListBytes);
  connect(reply_, &QNetworkReply::finished, this, &VideoFeed::onFinished);
}

void VideoFeed::onFinished() {
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  reply->deleteLater();
  HttpAnswer answer = readAnswer(*reply);
  if (answer.failure == ReplyFailure::TooLarge) {
    fail(QStringLiteral("the video list is larger than %1 MiB")
             .arg(exchange::kMaxVideoListBytes >> 20));
    return;
  }
  if (answer.failure == ReplyFailure::Undecodable) {
    fail(undecodableText_);
    return;
  }
  if (!answer.answered()) {
    fail(answer.transportError);
    return;
  }
  if (answer.bodyLost) {
    // An error status, whose body Qt could not inflate: the status alone fails the list.
    qInfo().noquote() << "The video list's answer" << answer.status
                      << "came without its body:" << answer.transportError;
    fail(qs(exchange::kVideoListStatusFailure));
    return;
  }
  if (!answer.body.ok()) {
    fail(qs(answer.body.error));
    return;
  }
  // A long list takes a while to read: on a worker thread, so that the window goes on
  // answering meanwhile. The list comes back to the event loop, to this feed if the page is
  // still open.
  QThreadPool::globalInstance()->start([feed = QPointer<VideoFeed>(this), status = answer.status,
                                        text = std::move(answer.body.text)] {
    auto list = std::make_shared<exchange::VideoList>(exchange::readVideoList(status, text));
    // A line per element read, written from here in one call: a list of many thousand
    // elements takes the console a while.
    printLines(list->console);
    list->console = {};
    QMetaObject::invokeMethod(QCoreApplication::instance(), [feed, list] {
      if (feed) feed->onListRead(std::move(*list));
    });
  });
}

void VideoFeed::onListRead(exchange::VideoList list) {
  if (!list.ok()) {
    fail(qs(list.error));
    return;
  }
  videos_.setVideos(std::move(list.videos));
  state_ = State::Ready;
  emit stateChanged();
}

void VideoFeed::fail(const QString& detail) {
  qInfo().noquote() << "The video list failed:" << detail;
  failureDetail_ = detail;
  state_ = State::Failed;
  emit stateChanged();
}

QVariantMap VideoFeed::grid(double width) const {
  const exchange::VideoGrid grid = exchange::videoGrid(width);
  return {{"columns", grid.columns},
          {"cardWidth", grid.cardWidth},
          {"gap", grid.gap},
          {"rowSpacing", grid.rowSpacing}};
}

void VideoFeed::open(const QString& link) {
  if (exchange::isWebLink(link.toStdString()) && launcher_ && launcher_->canLaunch(QUrl(link))) {
    launcher_->launch(QUrl(link));
    return;
  }
  qInfo().noquote() << "Could not launch " + link;
}

}  // namespace drovank
