#include "services/bundled_images.h"

#include <QMutexLocker>
#include <climits>
#include <utility>

namespace drovank {

namespace {

QSize fitted(QSize natural, QSize requested) {
  const bool byWidth = requested.width() > 0;
  const bool byHeight = requested.height() > 0;
  if (!byWidth && !byHeight) return natural;
  const QSize box(byWidth ? requested.width() : INT_MAX, byHeight ? requested.height() : INT_MAX);
  const QSize fit = natural.scaled(box, Qt::KeepAspectRatio);
  // Never larger than the picture itself.
  return fit.width() >= natural.width() || fit.height() >= natural.height() ? natural : fit;
}

// The picture in the format Qt Quick's textures take as it is. In any other format (PNG's
// straight alpha) each picture shown would be converted again and held twice: here and in the
// texture. The conversion is the one the texture would make, so the pixels are the same.
QImage textureReady(QImage image) {
  if (image.format() == QImage::Format_ARGB32_Premultiplied ||
      image.format() == QImage::Format_RGB32) {
    return image;
  }
  return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

BundledImages::BundledImages() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

QImage BundledImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QMutexLocker lock(&mutex_);
  auto original = decoded_.find(id);
  if (original == decoded_.end()) {
    QImage image(QStringLiteral(":/") + id);
    if (image.isNull()) {
      if (size) *size = QSize();
      return image;
    }
    original = decoded_.insert(id, textureReady(std::move(image)));
  }
  const QImage& natural = *original;
  if (size) *size = natural.size();
  const QSize target = fitted(natural.size(), requestedSize);
  if (target == natural.size()) return natural;

  const QString key = id + QLatin1Char('@') + QString::number(target.width()) + QLatin1Char('x') +
                      QString::number(target.height());
  auto scaled = scaled_.find(key);
  if (scaled == scaled_.end()) {
    scaled = scaled_.insert(
        key, natural.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return *scaled;
}

QUrl bundledImageUrl(std::string_view path) {
  QUrl url;
  url.setScheme(QStringLiteral("image"));
  url.setHost(QString::fromLatin1(BundledImages::kProviderId));
  url.setPath(QLatin1Char('/') +
              QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
  return url;
}

}  // namespace drovank
