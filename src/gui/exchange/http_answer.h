#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>

#include "exchange/content_service.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace drovank {

// Watches a reply from its start. Qt sets no time limit of its own, and a service that takes the
// request and never answers must not leave the app waiting for ever: the request is given up
// after `timeout`. The body is read as it arrives (after decompression) and the request given up
// as soon as it passes `maxBytes`, before the app holds an answer of any size.
void watchReply(QNetworkReply& reply, std::chrono::milliseconds timeout, qint64 maxBytes);

// Posts `body` so that it goes out once: the manager sends a request again when the connection
// closes before an answer, and a body it cannot rewind makes that second send fail instead.
QNetworkReply* postOnce(QNetworkAccessManager& network, QNetworkRequest request,
                        const QByteArray& body);

// A finished reply as the core's rules read it.
struct HttpAnswer {
  int status = 0;              // the HTTP status; 0 when no whole answer came
  bool timedOut = false;       // given up by its time limit
  bool tooLarge = false;       // given up past its size limit
  QString transportError;      // why no whole answer came (empty when one did)
  exchange::DecodedText body;  // by the charset of the answer's content type
  bool answered() const { return status != 0; }
};

HttpAnswer readAnswer(QNetworkReply& reply);

}  // namespace drovank
