// drovank_content_service: a local content service to try "Share Build" and the video page
// against, on 127.0.0.1 only.
//
//   drovank_content_service [--port 8642] [--token-file FILE]
//
// The upload's bearer token comes from --token-file (the file's first line) or else from
// DROVANK_CONTENT_TOKEN; it is never printed. Without one, every upload is refused with 401.
// The video list holds a few canned videos whose thumbnails are drawn at start-up.

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <iostream>
#include <map>

#include "canned_http_server.h"
#include "thumbnail.h"

namespace {

using drovank::http::Answer;
using drovank::http::Request;

// withBuild decides whether dbuildlink is a link or null, and withDescription decides whether a
// description key appears at all.
struct Video {
  const char* title;
  const char* user;
  QColor colour;
  bool withBuild;
  bool withDescription;
};

// Our own sample entries: one of each kind of card.
const Video kVideos[] = {
    {"Hu Tao: vaporize rotation explained", "Drovank Team", QColor(0xc6, 0x28, 0x28), true, true},
    {"Ganyu charged shots, frame by frame", "Frost Notes", QColor(0x15, 0x65, 0xc0), false, true},
    {"雷电将军 配装思路", "示例用户", QColor(0x6a, 0x1b, 0x9a), true, false},
    {"Zhongli shield uptime in a minute", "Drovank Team", QColor(0xef, 0x6c, 0x00), false, false},
};

// Each entry is numbered from 1 in array order. Video 1 gets videoimagelink
// "<base>/thumbnails/1.png", which matches the path main registers for its thumbnail.
QByteArray videoList(const QString& base) {
  QJsonArray data;
  int number = 0;
  for (const Video& video : kVideos) {
    ++number;
    QJsonObject attributes{
        {"id", number},
        {"title", QString::fromUtf8(video.title)},
        {"user", QString::fromUtf8(video.user)},
        {"videolink", QString("https://videos.drovank.example/watch/%1").arg(number)},
        {"videoimagelink", QString("%1/thumbnails/%2.png").arg(base).arg(number)},
    };
    // A video without a build still carries the key, set to an explicit JSON null.
    attributes.insert("dbuildlink",
                      video.withBuild
                          ? QJsonValue(QString("%1/build.html?id=%2").arg(base).arg(number))
                          : QJsonValue(QJsonValue::Null));
    if (video.withDescription) {
      attributes.insert("description", QString("Sample video %1 of the local content service, "
                                               "with a build to go with it.")
                                           .arg(number));
    }
    data.append(QJsonObject{{"id", number}, {"attributes", attributes}});
  }
  // After the loop, number equals the count of kVideos, so meta.total is 4.
  return QJsonDocument(QJsonObject{{"data", data}, {"meta", QJsonObject{{"total", number}}}})
      .toJson(QJsonDocument::Compact);
}

// Compares without stopping at the first difference.
bool sameSecret(const QByteArray& given, const QByteArray& expected) {
  // Both sides are hashed to SHA-256, so the loop always compares two 32-byte digests and visits
  // every byte, whatever the lengths of the inputs.
  const QByteArray a = QCryptographicHash::hash(given, QCryptographicHash::Sha256);
  const QByteArray b = QCryptographicHash::hash(expected, QCryptographicHash::Sha256);
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

QByteArray htmlEscaped(const QString& text) {
  return text.toHtmlEscaped().toUtf8();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Fonts for the thumbnails need a gui application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("A local content service for Drovank, on 127.0.0.1.");
  parser.addHelpOption();
  parser.addOptions({
      {"port", "Port to listen on (0: any free port).", "port", "8642"},
      {"token-file", "File whose first line is the upload's bearer token.", "file"},
  });
  parser.process(app);

  bool portOk = false;
  // toUInt fails on text and negative numbers. The upper bound is checked here because the quint16
  // cast below would wrap a value such as 70000.
  const uint port = parser.value("port").toUInt(&portOk);
  if (!portOk || port > 65535) {
    std::cerr << "--port takes a number from 0 to 65535\n";
    return 2;
  }
  // The environment is read first. When --token-file is set, its first line replaces the
  // environment's token, even if that line is empty, and an empty token refuses every upload.
  QByteArray token = qgetenv("DROVANK_CONTENT_TOKEN").trimmed();
  if (parser.isSet("token-file")) {
    QFile file(parser.value("token-file"));
    if (!file.open(QIODevice::ReadOnly)) {
      std::cerr << "Cannot read the token file\n";
      return 2;
    }
    // Only the first line is read, and trimmed() removes its line break.
    token = file.readLine().trimmed();
  }

  drovank::http::CannedServer server;
  if (!server.listen(static_cast<quint16>(port))) {
    std::cerr << "Cannot listen on 127.0.0.1:" << port << ": " << server.errorString().toStdString()
              << '\n';
    return 1;
  }
  // Taken after listen, so with --port 0 the links in the video list name the port actually
  // chosen.
  const QString base = server.address();

  int number = 0;
  for (const Video& video : kVideos) {
    ++number;
    // Each thumbnail is drawn once, here, and served as fixed bytes. The numbering follows the
    // same order as videoList, so each videoimagelink has an answer.
    server.setAnswer(QString("/thumbnails/%1.png").arg(number).toUtf8(),
                     Answer::reply(200, "image/png",
                                   drovank::http::thumbnailPng(QSize(400, 225), video.colour,
                                                               QString::fromUtf8(video.title),
                                                               QString("sample %1").arg(number))));
  }
  // Exact targets are looked up before the handler, so requests for these paths never reach it.
  // "/api/d-videos?page=2" also gets this answer, through the path-only lookup.
  server.setAnswer("/api/d-videos", Answer::json(200, videoList(base)));

  std::map<int, QString> builds;  // id -> build record text
  server.setHandler([&](const Request& request) -> Answer {
    // The path must match exactly, trailing slash included. A method other than POST gets 405
    // before the token is checked.
    if (request.path() == "/api/dbuilds/") {
      if (request.method != "POST") return Answer::json(405, R"({"error":"POST only"})");
      // The header must equal "Bearer " followed by the token, exactly.
      if (token.isEmpty() || !sameSecret(request.header("Authorization"), "Bearer " + token)) {
        return Answer::json(401, R"({"error":"unauthorized"})");
      }
      // A body that is not JSON, or has no data object, yields an empty object, so the checks
      // below answer 400.
      const QJsonObject data =
          QJsonDocument::fromJson(request.body).object().value("data").toObject();
      if (!data.value("character").isString() || !data.value("buildinfo").isString()) {
        return Answer::json(400, R"({"error":"expected data.character and data.buildinfo"})");
      }
      // Ids run 1, 2, 3 and so on. Since no entry is ever removed, size() + 1 is always unused.
      const int id = static_cast<int>(builds.size()) + 1;
      builds[id] = data.value("buildinfo").toString();
      std::cout << "Stored build " << id << " of "
                << data.value("character").toString().toStdString() << " (" << request.body.size()
                << " bytes)" << std::endl;
      return Answer::json(
          200,
          QJsonDocument(
              QJsonObject{
                  {"data", QJsonObject{{"id", id},
                                       {"attributes",
                                        QJsonObject{{"character", data.value("character")}}}}}})
              .toJson(QJsonDocument::Compact));
    }
    if (request.path() == "/build.html") {
      // With no '?', indexOf gives -1 and mid(0) passes the whole path. The query then has no id,
      // toInt gives 0, and no build 0 exists, so the answer is 404.
      const int id =
          QUrlQuery(QString::fromUtf8(request.target.mid(request.target.indexOf('?') + 1)))
              .queryItemValue("id")
              .toInt();
      const auto found = builds.find(id);
      // A stored build shadows the sample text for the same id. After the first upload, id=1 shows
      // the uploaded record instead of "(the build of sample video 1)".
      const QString record = found != builds.end() ? found->second
                             : id >= 1 && id <= static_cast<int>(std::size(kVideos))
                                 ? QString("(the build of sample video %1)").arg(id)
                                 : QString();
      if (record.isEmpty())
        return Answer::reply(404, "text/plain; charset=utf-8", "no such build\n");
      // The record is escaped, so upload text cannot add markup to the page.
      return Answer::reply(200, "text/html; charset=utf-8",
                           "<!doctype html><meta charset=utf-8><title>Drovank build</title><pre>" +
                               htmlEscaped(record) + "</pre>\n");
    }
    // Every other target not answered from the table ends here with 404.
    return Answer::reply(404, "text/plain; charset=utf-8", "not found\n");
  });

  std::cout << "Content service on " << base.toStdString() << '\n'
            << (token.isEmpty() ? "No token given: uploads are refused.\n"
                                : "Uploads need the bearer token given.\n")
            << "Point the app at it with DROVANK_CONTENT_SERVICE=" << base.toStdString()
            << std::endl;
  // Requests are served only while the event loop runs.
  return app.exec();
}
