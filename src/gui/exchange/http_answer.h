#pragma once

#include <QString>
#include <chrono>

#include "exchange/content_service.h"

class QNetworkReply;

namespace drovank {

// Gives the request up after `timeout`: Qt's network access sets no time limit of its own, and a
// service that takes the request and never answers must not leave the app waiting for ever.
void limitTime(QNetworkReply& reply, std::chrono::milliseconds timeout);

// A finished reply as the core's rules read it.
struct HttpAnswer {
  int status = 0;              // the HTTP status; 0 when no answer came
  bool timedOut = false;       // given up by limitTime
  QString transportError;      // why no answer came (empty when one did)
  exchange::DecodedText body;  // by the charset of the answer's content type
  bool answered() const { return status != 0; }
};

HttpAnswer readAnswer(QNetworkReply& reply);

}  // namespace drovank
