#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <QUrl>
#include <chrono>

namespace drovank {

// The video cards' thumbnails, read from the web within bounds. At most kMaxBytes of an answer
// are read: a longer one is given up as it arrives. A picture whose header declares more than
// kMaxSide pixels on a side is not decoded, and one wider than the card asks for is decoded at
// that width (a picture is never scaled up). Past a bound, or when the answer is not a picture,
// the image fails and the card shows its placeholder. Each request has a reply of its own,
// given up when the card no longer wants the picture; pictures are decoded off the loading
// thread.
class VideoThumbnails : public QQuickAsyncImageProvider {
 public:
  static constexpr const char* kProviderId = "thumbnail";
  static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;
  static constexpr int kMaxSide = 4096;
  static constexpr std::chrono::milliseconds kTimeout{30000};

  // `id` is a source's path as thumbnailSource() makes it; `requestedSize` bounds the decoded
  // picture (a width or height of 0 or less does not bound).
  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};

// The image source that loads the thumbnail at `link` through VideoThumbnails; empty unless
// `link` is an http or https address.
QUrl thumbnailSource(const QString& link);

// The picture `bytes` hold, decoded to fit `requested` (see fitted()); a null image when they
// hold no picture that can be read or it declares a side longer than VideoThumbnails::kMaxSide.
QImage decodeThumbnail(const QByteArray& bytes, QSize requested);

}  // namespace drovank
