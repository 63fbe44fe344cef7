#include "services/bundled_images.h"

#include <QMutexLocker>
#include <climits>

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
    original = decoded_.insert(id, image);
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
