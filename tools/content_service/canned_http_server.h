#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace drovank::http {

// One request as it arrived: the headers in the order they were sent.
struct Request {
  QByteArray method;
  QByteArray target;  // path and query
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  QByteArray path() const {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
  }
  // The first header of this name (any case); empty when there is none.
  QByteArray header(const QByteArray& name) const;
  // How many headers of this name (any case) came.
  int headerCount(const QByteArray& name) const;
};

// What the server does with a request.
struct Answer {
  enum class Kind {
    Reply,   // status, content type and body
    Drop,    // closes the connection without a word
    Silent,  // keeps the connection open and never answers
    Cut      // sends the headers and the body, then closes short of the length it declared
  };
  Kind kind = Kind::Reply;
  int status = 200;
  QByteArray contentType;  // no header when empty
  QByteArray body;
  QByteArray location;                           // a redirect's target; no header when empty
  QList<QPair<QByteArray, QByteArray>> headers;  // more headers, after the others
  // This many zero bytes follow the body, written as the connection takes them: a long answer
  // that the server never holds whole.
  qint64 filler = 0;

  Answer withHeader(QByteArray name, QByteArray value) const {
    Answer answer = *this;
    answer.headers.append({std::move(name), std::move(value)});
    return answer;
  }
  Answer withFiller(qint64 bytes) const {
    Answer answer = *this;
    answer.filler = bytes;
    return answer;
  }

  static Answer reply(int status, QByteArray contentType, QByteArray body);
  static Answer json(int status, QByteArray body);
  static Answer redirect(int status, QByteArray location) {
    Answer answer = of(Kind::Reply, status);
    answer.location = std::move(location);
    return answer;
  }
  static Answer drop() { return of(Kind::Drop, 0); }
  static Answer silent() { return of(Kind::Silent, 0); }
  static Answer cut(int status, QByteArray contentType, QByteArray body) {
    Answer answer = reply(status, std::move(contentType), std::move(body));
    answer.kind = Kind::Cut;
    return answer;
  }

 private:
  static Answer of(Kind kind, int status) {
    Answer answer;
    answer.kind = kind;
    answer.status = status;
    return answer;
  }
};

// A small HTTP/1.1 server on the loopback address only, answering each request from a table of
// canned answers (by path and query, else by path alone) or, failing that, a handler; anything
// else gets 404. One request per connection ("Connection: close"). For tests and the local
// content service; not for the open network.
class CannedServer : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<Answer(const Request&)>;

  explicit CannedServer(QObject* parent = nullptr);
  ~CannedServer() override;

  // Listens on 127.0.0.1 at `port` (0: any free port).
  bool listen(quint16 port = 0);
  quint16 port() const;
  // "http://127.0.0.1:<port>", the form the app takes as the service's address.
  QString address() const;
  QString errorString() const;

  // The answer to requests for `target`: a path with its query, or a path alone.
  void setAnswer(const QByteArray& target, Answer answer);
  void setHandler(Handler handler) { handler_ = std::move(handler); }
  void clear();

  // Every request so far, in order.
  const QList<Request>& requests() const { return requests_; }

  // Requests larger than this are refused with 413.
  static constexpr qsizetype kMaxRequestBytes = 4 * 1024 * 1024;

 signals:
  void requestReceived(const drovank::http::Request& request);

 private:
  void onConnection();
  void onReadable(QTcpSocket* socket);
  void respond(QTcpSocket* socket, const Request& request);
  // Writes `left` more zero bytes to `socket` as it drains, then closes it.
  void writeFiller(QTcpSocket* socket, qint64 left);
  Answer answerFor(const Request& request) const;

  QTcpServer* server_;
  QHash<QByteArray, Answer> answers_;
  Handler handler_;
  QList<Request> requests_;
  QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace drovank::http
