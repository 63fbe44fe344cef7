#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A bundled picture's pixels: decoded from its file, scaled, and packed as the build stores them
// for the sizes the page shows. The build's packing tool and the app run this same code, so a
// picture unpacked gives the pixels decoding and scaling its file gives.
namespace drovank::pictures {

// The picture in the file at `path`, in the format Qt Quick's textures take as it is
// (premultiplied alpha, or RGB32 where no pixel is see-through, so that it is drawn as opaque);
// a null image where it cannot be read.
QImage decode(const QString& path);

// The size a picture of `natural` size is shown at to fit `requested`, keeping its proportions
// (a requested width or height of 0 or less follows the other one); never larger than `natural`.
QSize fitted(QSize natural, QSize requested);

// `image` scaled to exactly `size`, smoothly, opaque where the result is.
QImage scaled(const QImage& image, QSize size);

// The pixels of a texture-ready image as stored: a short header, then the rows.
QByteArray packed(const QImage& image);
// The image `bytes` hold; a null image where they are not a packed picture.
QImage unpacked(QByteArray bytes);

// Where the packed pixels of the picture `id` (a path such as "images/hutao.png") lie, under the
// resource root.
QString packedPath(const QString& id);

}  // namespace drovank::pictures
