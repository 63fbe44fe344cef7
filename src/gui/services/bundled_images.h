#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>
#include <string_view>

namespace drovank {

// The bundle's pictures, decoded and kept as they are shown. A character change swaps the
// portrait, the icons and the weapon's picture; Qt's own cache keeps only about 2 MB of pictures
// no longer shown, so without this every change would decode them again. A picture is kept at
// the size it is shown at, and the least recently shown go first past a budget (the pickers
// show dozens of pictures that the page does not); one decoded only to be scaled goes before
// any shown. The build packs each picture's decoded pixels, so a first showing unpacks them
// from the resources instead of decoding a PNG.
class BundledImages : public QQuickImageProvider {
 public:
  static constexpr const char* kProviderId = "bundle";
  // The page's pictures for every character (about 14 MiB), with room to spare.
  static constexpr qsizetype kKeptBytes = 16 * 1024 * 1024;

  explicit BundledImages(qsizetype keptBytes = kKeptBytes);

  // A bundled picture, scaled down to fit the requested size (a width or height of 0 or less
  // follows the other one, keeping the proportions); never scaled up.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  // What the pictures kept take, in bytes.
  qsizetype keptBytes();

 private:
  struct Kept {
    QImage image;
    quint64 lastUse = 0;
  };
  // Keeps a picture as last used at `lastUse` (0: before any), and lets the least recently
  // used go while the budget is passed.
  void keep(const QString& key, const QImage& image, quint64 lastUse);

  QMutex mutex_;
  const qsizetype budget_;
  qsizetype kept_ = 0;
  quint64 uses_ = 0;
  QHash<QString, QSize> natural_;  // by path: the size as decoded
  QHash<QString, Kept> shown_;     // by path and size shown
};

// The address of a bundled picture (its table path, such as "images/hutao.png").
QUrl bundledImageUrl(std::string_view path);

}  // namespace drovank
