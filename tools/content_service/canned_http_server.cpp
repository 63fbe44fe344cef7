/*
 * A loopback HTTP/1.1 server that answers each request once, then closes the connection.
 * onConnection gives each new socket an empty entry in buffers_. onReadable adds arriving bytes to
 * that entry until the head and the declared body are complete, then removes the entry and passes
 * the parsed request to respond. respond records the request, picks an answer through answerFor
 * and writes the head and body, and writeFiller then streams any zero filler before closing. A
 * socket with no entry in buffers_ counts as answered, so bytes arriving after that are read and
 * dropped.
 */
#include "canned_http_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>
#include <optional>

namespace drovank::http {
namespace {

// Any status not listed gets the generic phrase, so redirect(302, ...) starts with "HTTP/1.1 302
// Status".
QByteArray reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 413:
      return "Payload Too Large";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    default:
      return "Status";
  }
}

// The header block is complete: the request line and headers, or nothing when it is malformed.
std::optional<Request> parseHead(const QByteArray& head) {
  // Splitting on '\n' leaves a '\r' at each line's end, and the trimmed() calls below remove it.
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
  // The request line must have exactly three space-separated parts, so "GET /a b HTTP/1.1" is
  // refused, and the version must start with HTTP/1.
  if (start.size() != 3 || !start[2].startsWith("HTTP/1.")) return std::nullopt;
  Request request;
  request.method = start[0];
  request.target = start[1];
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    if (line.isEmpty()) continue;
    const qsizetype colon = line.indexOf(':');
    // A line with no colon, or with an empty name (colon at 0), makes the whole head malformed.
    // Only the first colon splits, so a value may hold colons of its own.
    if (colon <= 0) return std::nullopt;
    request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
  }
  return request;
}

}  // namespace

QByteArray Request::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    // The first match wins, and later duplicates are ignored here; headerCount is how a caller
    // sees them.
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

int Request::headerCount(const QByteArray& name) const {
  int count = 0;
  // The bool comparison adds 1 for each match.
  for (const auto& header : headers) count += header.first.compare(name, Qt::CaseInsensitive) == 0;
  return count;
}

Answer Answer::reply(int status, QByteArray contentType, QByteArray body) {
  Answer answer = of(Kind::Reply, status);
  answer.contentType = std::move(contentType);
  answer.body = std::move(body);
  return answer;
}

Answer Answer::json(int status, QByteArray body) {
  return reply(status, "application/json; charset=utf-8", std::move(body));
}

CannedServer::CannedServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
  connect(server_, &QTcpServer::newConnection, this, &CannedServer::onConnection);
}

CannedServer::~CannedServer() = default;

bool CannedServer::listen(quint16 port) {
  // Binds to the IPv4 loopback only. With port 0 the system picks a port, which port() then
  // reports.
  return server_->listen(QHostAddress::LocalHost, port);
}

quint16 CannedServer::port() const {
  return server_->serverPort();
}

QString CannedServer::address() const {
  // Built from port(), so it names the real port only after listen has succeeded.
  return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString CannedServer::errorString() const {
  return server_->errorString();
}

void CannedServer::setAnswer(const QByteArray& target, Answer answer) {
  // A second answer for the same target replaces the first.
  answers_.insert(target, std::move(answer));
}

// The handler and any open connections are kept.
void CannedServer::clear() {
  answers_.clear();
  requests_.clear();
}

void CannedServer::onConnection() {
  // One newConnection signal may stand for several pending sockets, so the loop drains them all.
  while (QTcpSocket* socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    buffers_.insert(socket, {});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      // The entry is dropped on disconnect so that buffers_ holds no pointer to a deleted socket.
      buffers_.remove(socket);
      socket->deleteLater();
    });
  }
}

void CannedServer::onReadable(QTcpSocket* socket) {
  auto buffer = buffers_.find(socket);
  if (buffer == buffers_.end()) {  // answered already: the rest is of no interest
    socket->readAll();
    return;
  }
  buffer->append(socket->readAll());
  // Erasing the entry before writing means any further bytes from this client go to the discarding
  // branch above.
  const auto refuse = [&](int status) {
    buffers_.erase(buffer);
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) +
                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
  };
  // The limit applies to the raw bytes before parsing, so more than 4 MiB gets 413 even when the
  // head is still incomplete.
  if (buffer->size() > kMaxRequestBytes) return refuse(413);
  const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
  if (headEnd < 0) return;
  std::optional<Request> request = parseHead(buffer->left(headEnd));
  if (!request) return refuse(400);
  bool lengthOk = true;
  const QByteArray lengthText = request->header("Content-Length");
  // With no Content-Length the body is empty. A value such as "abc" clears lengthOk and gets 400.
  const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
  if (!lengthOk || length < 0 || length > kMaxRequestBytes) return refuse(400);
  // For example, a head ending at index 100 with length 10 needs 114 bytes: 100, then 4 for the
  // blank line, then 10. Bytes past the body are ignored.
  if (buffer->size() < headEnd + 4 + length) return;  // the body is still on its way
  request->body = buffer->mid(headEnd + 4, length);
  // Erased before respond, so a later readyRead on this socket only discards data.
  buffers_.erase(buffer);
  respond(socket, *request);
}

Answer CannedServer::answerFor(const Request& request) const {
  // "/a?x=1" matches an answer set for "/a?x=1" first, then one for "/a". The handler runs only
  // when neither exists.
  if (const auto exact = answers_.constFind(request.target); exact != answers_.constEnd()) {
    return *exact;
  }
  if (const auto byPath = answers_.constFind(request.path()); byPath != answers_.constEnd()) {
    return *byPath;
  }
  if (handler_) return handler_(request);
  return Answer::reply(404, "text/plain; charset=utf-8", "not found\n");
}

void CannedServer::respond(QTcpSocket* socket, const Request& request) {
  // The request is recorded and signalled before the answer is chosen, so Drop and Silent requests
  // also appear in requests().
  requests_.append(request);
  emit requestReceived(request);
  const Answer answer = answerFor(request);
  switch (answer.kind) {
    case Answer::Kind::Drop:
      // abort() resets the connection at once and writes nothing.
      socket->abort();
      return;
    case Answer::Kind::Silent:
      return;  // the socket stays open until the client gives up or the server goes
    case Answer::Kind::Reply:
    case Answer::Kind::Cut:
      break;
  }
  // A cut answer promises more than it sends.
  const qint64 declared =
      answer.body.size() + answer.filler + (answer.kind == Answer::Kind::Cut ? 100 : 0);
  // Example: a Cut answer with a 20-byte body and no filler declares Content-Length 120 but sends
  // only 20 bytes.
  QByteArray out =
      "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
  if (!answer.contentType.isEmpty()) out += "Content-Type: " + answer.contentType + "\r\n";
  if (!answer.location.isEmpty()) out += "Location: " + answer.location + "\r\n";
  for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
  out += "Content-Length: " + QByteArray::number(declared) + "\r\nConnection: close\r\n\r\n" +
         answer.body;
  socket->write(out);
  // Called even when filler is 0, because this is where the connection gets closed.
  writeFiller(socket, answer.filler);
}

void CannedServer::writeFiller(QTcpSocket* socket, qint64 left) {
  // With at most 4 chunks (256 KiB) queued, a 1 MiB filler writes four chunks now and waits for
  // the socket to drain before writing the rest.
  constexpr qint64 kChunk = 64 * 1024;
  if (left <= 0) {
    socket->disconnectFromHost();
    return;
  }
  // A few chunks ahead of the connection at most.
  while (left > 0 && socket->bytesToWrite() < 4 * kChunk) {
    const qint64 n = std::min(left, kChunk);
    socket->write(QByteArray(n, '\0'));
    left -= n;
  }
  if (left == 0) {
    socket->disconnectFromHost();
    return;
  }
  // The connection is kept in a shared_ptr so the lambda can disconnect itself. Each resumption
  // captures the remaining count and makes a fresh connection if more is left.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, left, connection] {
    // bytesWritten fires after every flush, so writing resumes only once the queue has dropped
    // below the threshold.
    if (socket->bytesToWrite() >= 4 * kChunk) return;
    disconnect(*connection);
    writeFiller(socket, left);
  });
}

}  // namespace drovank::http
