#include "exchange/video_thumbnails.h"

#include <QBuffer>
#include <QFuture>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QThreadStorage>
#include <memory>

#include "exchange/content_service.h"
#include "exchange/http_answer.h"
#include "services/picture_pixels.h"

namespace drovank {
namespace {

// Requests come on Qt Quick's loading thread: its replies belong to a manager of that thread,
// which goes with the thread.
QNetworkAccessManager& threadNetwork() {
  static QThreadStorage<QNetworkAccessManager*> managers;
  if (!managers.hasLocalData()) managers.setLocalData(new QNetworkAccessManager);
  return *managers.localData();
}

// One thumbnail on its way: its reply, then its decoding on the thread pool.
class ThumbnailResponse : public QQuickImageResponse {
 public:
  ThumbnailResponse(const QUrl& link, QSize requested) : requested_(requested) {
    if (!link.isValid()) {
      finish({}, QStringLiteral("not a thumbnail address"));
      return;
    }
    reply_ = threadNetwork().get(QNetworkRequest(link));
    watchReply(*reply_, VideoThumbnails::kTimeout, VideoThumbnails::kMaxBytes);
    connect(reply_, &QNetworkReply::finished, this, &ThumbnailResponse::onReplyFinished);
  }

  ~ThumbnailResponse() override {
    if (reply_) {
      reply_->disconnect(this);
      reply_->abort();
      reply_->deleteLater();
    }
  }

  QQuickTextureFactory* textureFactory() const override {
    return QQuickTextureFactory::textureFactoryForImage(image_);
  }
  QString errorString() const override { return error_; }

  // The card no longer wants the picture: its download stops.
  void cancel() override {
    if (reply_) {
      reply_->disconnect(this);
      reply_->abort();
      reply_->deleteLater();
      reply_ = nullptr;
    }
    finish({}, QStringLiteral("cancelled"));
  }

 private:
  void onReplyFinished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    ReplyBytes read = readReply(*reply);
    if (!read.answered() || read.status / 100 != 2) {
      finish({},
             read.answered() ? QStringLiteral("status %1").arg(read.status) : read.failureDetail);
      return;
    }
    // Decoded on the pool, so that one large picture holds up no other loading; the result
    // comes back to this thread, and to this response only while it lives.
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> decoded = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, bytes = std::move(read.body), requested = requested_] {
          promise->addResult(decodeThumbnail(bytes, requested));
          promise->finish();
        });
    decoded.then(this, [this](const QImage& image) {
      finish(image, image.isNull() ? QStringLiteral("not a picture within bounds") : QString());
    });
  }

  void finish(QImage image, QString error) {
    if (done_) return;
    done_ = true;
    image_ = std::move(image);
    error_ = std::move(error);
    emit finished();
  }

  const QSize requested_;
  QPointer<QNetworkReply> reply_;
  QImage image_;
  QString error_;
  bool done_ = false;
};

}  // namespace

QQuickImageResponse* VideoThumbnails::requestImageResponse(const QString& id,
                                                           const QSize& requestedSize) {
  const QByteArray link = QByteArray::fromBase64(
      id.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  const bool web = exchange::isWebLink(std::string_view(link.constData(), link.size()));
  return new ThumbnailResponse(web ? QUrl(QString::fromUtf8(link)) : QUrl(), requestedSize);
}

QUrl thumbnailSource(const QString& link) {
  const QByteArray bytes = link.toUtf8();
  if (!exchange::isWebLink(std::string_view(bytes.constData(), bytes.size()))) return {};
  // The link as one path segment that no URL parsing alters.
  return QUrl(QStringLiteral("image://") + QLatin1String(VideoThumbnails::kProviderId) +
              QLatin1Char('/') +
              QString::fromLatin1(
                  bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
}

QImage decodeThumbnail(const QByteArray& bytes, QSize requested) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The header's size, read before any pixel: a picture of unknown size is not decoded either.
  const QSize declared = reader.size();
  if (declared.isEmpty() || declared.width() > VideoThumbnails::kMaxSide ||
      declared.height() > VideoThumbnails::kMaxSide) {
    return {};
  }
  const QSize shown = pictures::fitted(declared, requested);
  if (shown != declared) reader.setScaledSize(shown);
  return reader.read();
}

}  // namespace drovank
