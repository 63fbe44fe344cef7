#include "exchange/http_answer.h"

#include <QNetworkReply>
#include <QTimer>

namespace drovank {
namespace {

constexpr char kTimedOut[] = "drovankTimedOut";

}  // namespace

void limitTime(QNetworkReply& reply, std::chrono::milliseconds timeout) {
  auto* timer = new QTimer(&reply);
  timer->setSingleShot(true);
  QObject::connect(timer, &QTimer::timeout, &reply, [&reply] {
    if (reply.isFinished()) return;
    reply.setProperty(kTimedOut, true);
    reply.abort();
  });
  QObject::connect(&reply, &QNetworkReply::finished, timer, &QTimer::stop);
  timer->start(timeout);
}

HttpAnswer readAnswer(QNetworkReply& reply) {
  HttpAnswer answer;
  // An HTTP error status sets error() too: only a missing status means that no answer came.
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  answer.timedOut = reply.property(kTimedOut).toBool();
  if (!status.isValid() || answer.timedOut) {
    answer.transportError =
        answer.timedOut ? QStringLiteral("no answer in time") : reply.errorString();
    return answer;
  }
  answer.status = status.toInt();
  const QByteArray contentType = reply.rawHeader("Content-Type");
  const QByteArray bytes = reply.readAll();
  answer.body = exchange::decodeBody(std::string_view(contentType.constData(), contentType.size()),
                                     std::string_view(bytes.constData(), bytes.size()));
  return answer;
}

}  // namespace drovank
