#include "exchange/http_answer.h"

#include <QCoreApplication>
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

// Whether `error` is the one Qt sets for an answer whose HTTP status is `status`: an error status
// the server sent (4xx, 5xx), and that answer came whole. Judged by the status the server sent,
// not by the error alone: Qt gives some of the same errors for answers that did not come whole
// (UnknownContentError for a body it could not inflate, whatever the status).
bool isStatusError(QNetworkReply::NetworkError error, int status) {
  using Reply = QNetworkReply;
  switch (status) {
    case 400:
    case 418:
      return error == Reply::ProtocolInvalidOperationError;
    case 401:
      return error == Reply::AuthenticationRequiredError;
    case 403:
      return error == Reply::ContentAccessDenied;
    case 404:
      return error == Reply::ContentNotFoundError;
    case 405:
      return error == Reply::ContentOperationNotPermittedError;
    case 407:
      return error == Reply::ProxyAuthenticationRequiredError;
    case 409:
      return error == Reply::ContentConflictError;
    case 410:
      return error == Reply::ContentGoneError;
    case 500:
      return error == Reply::InternalServerError;
    case 501:
      return error == Reply::OperationNotImplementedError;
    case 503:
      return error == Reply::ServiceUnavailableError;
    default:
      if (status > 500) return error == Reply::UnknownServerError;
      if (status >= 400 && status < 500) return error == Reply::UnknownContentError;
      return false;
  }
}

// Whether Qt could not inflate the body the answer declared compressed. It reports that as
// UnknownContentError, the error it also gives a 4xx status of no error of its own (429): for
// such a status only its message, as Qt words it, tells the two apart.
bool inflateFailed(const QNetworkReply& reply, int status) {
  if (reply.error() != QNetworkReply::UnknownContentError ||
      !reply.hasRawHeader("Content-Encoding")) {
    return false;
  }
  if (!isStatusError(QNetworkReply::UnknownContentError, status)) return true;
  const QString inflateFailure =
      QCoreApplication::translate("QHttp", "Decompression failed: %1").arg(QString());
  return reply.errorString().startsWith(inflateFailure);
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

ReplyBytes readReply(QNetworkReply& reply) {
  ReplyBytes read;
  const ReplyWatch* watch = watchOf(reply);
  QByteArray bytes = watch ? watch->body : QByteArray();
  if (reply.isOpen()) bytes += reply.readAll();  // an aborted reply is closed
  const QVariant statusAttribute = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
  const QNetworkReply::NetworkError error = reply.error();
  if (watch && watch->timedOut) {
    read.failure = ReplyFailure::TimedOut;
    read.failureDetail = QStringLiteral("no answer in time");
  } else if (watch && (watch->tooLarge || bytes.size() > watch->maxBytes)) {
    read.failure = ReplyFailure::TooLarge;
    read.failureDetail = QStringLiteral("the answer is too large");
  } else if (status >= 400 && status < 600 && inflateFailed(reply, status)) {
    // The answer came whole and its status says all there is to say; Qt's raw bytes are no body.
    read.status = status;
    read.bodyLost = true;
    read.failureDetail = reply.errorString();
  } else if (status == 0 || (error != QNetworkReply::NoError && !isStatusError(error, status))) {
    // Qt inflates a body sent with a Content-Encoding; when it cannot, it reports
    // UnknownContentError and goes on with the raw bytes.
    read.failure = status >= 300 && status < 400 ? ReplyFailure::Redirected
                   : status >= 200 && status < 300 && inflateFailed(reply, status)
                       ? ReplyFailure::Undecodable
                       : ReplyFailure::Unreachable;
    read.failureDetail = reply.errorString();
  } else {
    read.status = status;
    read.body = std::move(bytes);
  }
  return read;
}

HttpAnswer readAnswer(QNetworkReply& reply) {
  HttpAnswer answer;
  ReplyBytes read = readReply(reply);
  answer.failure = read.failure;
  if (!read.answered()) {
    answer.transportError = read.failureDetail;
    return answer;
  }
  answer.status = read.status;
  if (read.bodyLost) {
    answer.bodyLost = true;
    answer.transportError = read.failureDetail;
    return answer;
  }
  const QByteArray contentType = reply.rawHeader("Content-Type");
  answer.body = exchange::decodeBody(std::string_view(contentType.constData(), contentType.size()),
                                     std::string_view(read.body.constData(), read.body.size()));
  return answer;
}

}  // namespace drovank
