#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>
#include <string_view>

namespace drovank {

// The bundle's pictures, decoded once and kept for the app's life. A character change swaps the
// portrait, the icons and the weapon's picture; Qt's own cache keeps only about 2 MB of pictures
// no longer shown, so without this every change would decode them again. The bundle is small
// enough to keep whole.
class BundledImages : public QQuickImageProvider {
 public:
  static constexpr const char* kProviderId = "bundle";

  BundledImages();

  // A bundled picture, scaled down to fit the requested size (a width or height of 0 or less
  // follows the other one, keeping the proportions); never scaled up.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QMutex mutex_;
  QHash<QString, QImage> decoded_;  // by path
  QHash<QString, QImage> scaled_;   // by path and requested size
};

// The address of a bundled picture (its table path, such as "images/hutao.png").
QUrl bundledImageUrl(std::string_view path);

}  // namespace drovank
