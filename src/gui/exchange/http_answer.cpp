#include "exchange/http_answer.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace drovank {
namespace {

// What a watched reply has read so far and why it was given up, if it was.
class ReplyWatch : public QObject {
 public:
  ReplyWatch(QNetworkReply& reply, qint64 maxBytes) : QObject(&reply), maxBytes(maxBytes) {}

  const qint64 maxBytes;
  QByteArray body;
  bool timedOut = false;
  bool tooLarge = false;
};

ReplyWatch* watchOf(QNetworkReply& reply) {
  for (QObject* child : reply.children()) {
    if (auto* watch = dynamic_cast<ReplyWatch*>(child)) return watch;
  }
  return nullptr;
}

// An upload body read front to back once: sequential, and it refuses to rewind.
class OneShotBody : public QIODevice {
 public:
  OneShotBody(QByteArray bytes, QObject* parent) : QIODevice(parent), bytes_(std::move(bytes)) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return true; }
  bool reset() override { return false; }
  qint64 bytesAvailable() const override { return bytes_.size() - at_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = std::min(maxSize, bytes_.size() - at_);
    std::memcpy(data, bytes_.constData() + at_, static_cast<std::size_t>(n));
    at_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray bytes_;
  qint64 at_ = 0;
};

// The errors Qt sets for an answer with an HTTP error status (4xx, 5xx). Any other error means
// that the answer did not come whole: a connection cut after the headers ends in
// RemoteHostClosedError whatever status the headers gave.
bool isStatusError(QNetworkReply::NetworkError e) {
  return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError &&
          e != QNetworkReply::ContentReSendError) ||
         (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError) ||
         e == QNetworkReply::ProtocolInvalidOperationError ||
         e == QNetworkReply::ProxyAuthenticationRequiredError;
}

}  // namespace

void watchReply(QNetworkReply& reply, std::chrono::milliseconds timeout, qint64 maxBytes) {
  auto* watch = new ReplyWatch(reply, maxBytes);
  auto* timer = new QTimer(watch);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, watch, [&reply, watch] {
    if (reply.isFinished()) return;
    watch->timedOut = true;
    reply.abort();
  });
  QObject::connect(&reply, &QNetworkReply::finished, timer, &QTimer::stop);
  QObject::connect(&reply, &QIODevice::readyRead, watch, [&reply, watch, maxBytes] {
    if (watch->tooLarge) return;
    watch->body += reply.read(maxBytes + 1 - watch->body.size());
    if (watch->body.size() > maxBytes) {
      watch->tooLarge = true;
      watch->body.clear();
      reply.abort();
    }
  });
  timer->start(timeout);
}

QNetworkReply* postOnce(QNetworkAccessManager& network, QNetworkRequest request,
                        const QByteArray& body) {
  // Without a length the manager would buffer the body whole, and a buffer rewinds.
  request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
  request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  auto* device = new OneShotBody(body, nullptr);
  QNetworkReply* reply = network.post(request, device);
  device->setParent(reply);  // read until the reply has finished
  return reply;
}

HttpAnswer readAnswer(QNetworkReply& reply) {
  HttpAnswer answer;
  const ReplyWatch* watch = watchOf(reply);
  QByteArray bytes = watch ? watch->body : QByteArray();
  if (reply.isOpen()) bytes += reply.readAll();  // an aborted reply is closed
  answer.timedOut = watch && watch->timedOut;
  answer.tooLarge = watch && (watch->tooLarge || bytes.size() > watch->maxBytes);
  // An HTTP error status sets error() too: that answer still came whole.
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const bool broken = reply.error() != QNetworkReply::NoError && !isStatusError(reply.error());
  if (!status.isValid() || answer.timedOut || answer.tooLarge || broken) {
    answer.transportError = answer.timedOut   ? QStringLiteral("no answer in time")
                            : answer.tooLarge ? QStringLiteral("the answer is too large")
                                              : reply.errorString();
    return answer;
  }
  answer.status = status.toInt();
  const QByteArray contentType = reply.rawHeader("Content-Type");
  answer.body = exchange::decodeBody(std::string_view(contentType.constData(), contentType.size()),
                                     std::string_view(bytes.constData(), bytes.size()));
  return answer;
}

}  // namespace drovank
