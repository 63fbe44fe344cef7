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

// Why a reply brought no whole answer.
enum class ReplyFailure {
  None,
  Unreachable,  // no connection, or it broke before the answer was whole
  TimedOut,     // given up by its time limit
  TooLarge,     // given up past its size limit
  Undecodable,  // a compressed body that could not be inflated
  Redirected,   // a redirect that was not followed (an upload's body goes out once)
};

// A finished reply's bytes, before any reading of them as text or picture.
struct ReplyBytes {
  int status = 0;  // the HTTP status; 0 when no whole answer came
  ReplyFailure failure = ReplyFailure::None;
  QString failureDetail;  // for the console: why no whole answer came, or why the body is lost
  QByteArray body;        // as received, after Qt has inflated it
  // An error status (4xx, 5xx) whose body Qt could not inflate: an answer of that status, with
  // no body to read.
  bool bodyLost = false;
  bool answered() const { return failure == ReplyFailure::None; }
};

// The body of a watched reply and whether it came whole. An answer with an HTTP error status
// (4xx, 5xx) came whole, also when Qt could not inflate its body (then the body is lost); any
// other error Qt reports means it did not, whatever the status.
// One gap remains: a compressed answer cut short of its declared length ends without an error
// from Qt, and the length it declared is not the inflated body's, so when the cut falls after a
// complete JSON text that text passes as the answer.
ReplyBytes readReply(QNetworkReply& reply);

// A finished reply as the core's rules read it.
struct HttpAnswer {
  int status = 0;  // the HTTP status; 0 when no whole answer came
  ReplyFailure failure = ReplyFailure::None;
  QString transportError;      // why no whole answer came, or why the body is lost
  exchange::DecodedText body;  // by the charset of the answer's content type; empty when lost
  bool bodyLost = false;       // an error status whose body could not be inflated (ReplyBytes)
  bool answered() const { return failure == ReplyFailure::None; }
};

HttpAnswer readAnswer(QNetworkReply& reply);

}  // namespace drovank
