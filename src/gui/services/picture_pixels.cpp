#include "services/picture_pixels.h"

#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <climits>
#include <cstring>
#include <utility>

namespace drovank::pictures {

namespace {

// "DPX1", width, height, QImage format: four 32-bit words in the machine's order (the packing
// tool runs where the app is built).
constexpr quint32 kMagic = 0x31585044;
using Header = std::array<quint32, 4>;

bool textureReady(QImage::Format format) {
  return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

bool everyPixelOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 255) return false;
    }
  }
  return true;
}

}  // namespace

QImage decode(const QString& path) {
  // Read as the suffix names it, without a guess: a guess asks every image plugin whether it
  // knows the data, and so loads them all at start. A file its suffix misnames is still read
  // by its contents.
  QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  QImage image = reader.read();
  if (image.isNull()) image.load(path);
  // In any other format (PNG's straight alpha) each picture shown would be converted again and
  // held twice: here and in the texture. The conversion is the one the texture would make, so
  // the pixels are the same.
  if (image.isNull()) return image;
  if (!textureReady(image.format())) {
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // A picture with no see-through pixel (a portrait) is kept as opaque, with the same bytes:
  // the software renderer then paints nothing beneath it, where it would paint the panel's
  // colour under the whole portrait at every change of character.
  if (image.format() == QImage::Format_ARGB32_Premultiplied && everyPixelOpaque(image)) {
    image.reinterpretAsFormat(QImage::Format_RGB32);
  }
  return image;
}

QSize fitted(QSize natural, QSize requested) {
  const bool byWidth = requested.width() > 0;
  const bool byHeight = requested.height() > 0;
  if (!byWidth && !byHeight) return natural;
  const QSize box(byWidth ? requested.width() : INT_MAX, byHeight ? requested.height() : INT_MAX);
  const QSize fit = natural.scaled(box, Qt::KeepAspectRatio);
  // Never larger than the picture itself.
  return fit.width() >= natural.width() || fit.height() >= natural.height() ? natural : fit;
}

QImage scaled(const QImage& image, QSize size) {
  if (image.format() != QImage::Format_RGB32) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // An opaque picture is scaled as the premultiplied one it was decoded from, so its pixels are
  // those that picture gives; it stays opaque where they all are.
  QImage premultiplied = image;
  premultiplied.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
  QImage result = premultiplied.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (everyPixelOpaque(result)) result.reinterpretAsFormat(QImage::Format_RGB32);
  return result;
}

QByteArray packed(const QImage& image) {
  Q_ASSERT(textureReady(image.format()));
  const Header header{kMagic, static_cast<quint32>(image.width()),
                      static_cast<quint32>(image.height()), static_cast<quint32>(image.format())};
  const qsizetype row = qsizetype(image.width()) * 4;
  QByteArray bytes(sizeof(header) + row * image.height(), Qt::Uninitialized);
  std::memcpy(bytes.data(), header.data(), sizeof(header));
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(bytes.data() + sizeof(header) + row * y, image.constScanLine(y), row);
  }
  return bytes;
}

QImage unpacked(QByteArray bytes) {
  Header header{};
  if (bytes.size() < qsizetype(sizeof(header))) return {};
  std::memcpy(header.data(), bytes.constData(), sizeof(header));
  const auto [magic, width, height, format] = header;
  if (magic != kMagic || width == 0 || height == 0 || width > 16384 || height > 16384 ||
      !textureReady(static_cast<QImage::Format>(format))) {
    return {};
  }
  const qsizetype row = qsizetype(width) * 4;
  if (bytes.size() != qsizetype(sizeof(header)) + row * height) return {};
  // The image takes the rows where they lie, without a copy (a buffer borrowed from the
  // resource data is copied here once); QImage wants them 32-bit aligned, as Qt allocates.
  auto* owner = new QByteArray(std::move(bytes));
  uchar* rows = reinterpret_cast<uchar*>(owner->data()) + sizeof(header);
  const auto imageFormat = static_cast<QImage::Format>(format);
  if (reinterpret_cast<quintptr>(rows) % alignof(quint32) != 0) {
    QImage image(int(width), int(height), imageFormat);
    for (int y = 0; !image.isNull() && y < int(height); ++y) {
      std::memcpy(image.scanLine(y), rows + row * y, row);
    }
    delete owner;
    return image;
  }
  return QImage(
      rows, int(width), int(height), row, imageFormat,
      [](void* held) { delete static_cast<QByteArray*>(held); }, owner);
}

QString packedPath(const QString& id) {
  return QStringLiteral("pixels/") + id;
}

}  // namespace drovank::pictures
