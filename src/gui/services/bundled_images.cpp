#include "services/bundled_images.h"

#include <QMutexLocker>
#include <QResource>

#include "services/picture_pixels.h"

namespace drovank {

namespace {

// The picture `id` as the build packed it, or decoded from its file where it is not packed.
QImage decode(const QString& id) {
  const QResource packed(QStringLiteral(":/") + pictures::packedPath(id));
  if (packed.isValid()) {
    QImage image = pictures::unpacked(packed.uncompressedData());
    if (!image.isNull()) return image;
  }
  return pictures::decode(QStringLiteral(":/") + id);
}

QString keyOf(const QString& id, QSize size) {
  return id + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
         QString::number(size.height());
}

}  // namespace

BundledImages::BundledImages(qsizetype keptBytes)
    : QQuickImageProvider(QQmlImageProviderBase::Image), budget_(keptBytes) {}

QImage BundledImages::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  QMutexLocker lock(&mutex_);
  const auto failed = [size] {
    if (size) *size = QSize();
    return QImage();
  };
  // A picture never seen is decoded first, which tells its natural size; one seen before is
  // looked up by the size it is shown at.
  QImage decoded;
  auto natural = natural_.constFind(id);
  if (natural == natural_.cend()) {
    decoded = decode(id);
    if (decoded.isNull()) return failed();
    natural = natural_.insert(id, decoded.size());
  }
  if (size) *size = *natural;
  const QSize target = pictures::fitted(*natural, requestedSize);
  const QString key = keyOf(id, target);
  if (const auto found = shown_.find(key); found != shown_.end()) {
    found->lastUse = ++uses_;
    return found->image;
  }
  const QString naturalKey = keyOf(id, *natural);
  if (decoded.isNull()) {
    const auto kept = shown_.constFind(naturalKey);
    decoded = kept != shown_.cend() ? kept->image : decode(id);
    if (decoded.isNull()) return failed();
  }
  if (target == *natural) {
    keep(key, decoded, ++uses_);
    return decoded;
  }
  // The picture as decoded, for another size (the layout often asks twice as it settles), but
  // the first to go past the budget.
  if (!shown_.contains(naturalKey)) keep(naturalKey, decoded, 0);
  const QImage scaled = pictures::scaled(decoded, target);
  keep(key, scaled, ++uses_);
  return scaled;
}

qsizetype BundledImages::keptBytes() {
  QMutexLocker lock(&mutex_);
  return kept_;
}

void BundledImages::keep(const QString& key, const QImage& image, quint64 lastUse) {
  shown_.insert(key, Kept{image, lastUse});
  kept_ += image.sizeInBytes();
  // The least recently shown go first; the picture just kept stays, however large.
  while (kept_ > budget_ && shown_.size() > 1) {
    auto oldest = shown_.end();
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
      if (it.key() != key && (oldest == shown_.end() || it->lastUse < oldest->lastUse)) {
        oldest = it;
      }
    }
    kept_ -= oldest->image.sizeInBytes();
    shown_.erase(oldest);
  }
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
