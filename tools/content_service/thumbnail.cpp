/*
 * Draws a video thumbnail with QPainter on a fixed 400×225 coordinate canvas scaled to the
 * requested size. It returns the result encoded as PNG bytes.
 */
#include "thumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace drovank::http {

QByteArray thumbnailPng(QSize size, const QColor& colour, const QString& title,
                        const QString& corner) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 400×225 canvas, scaled to the size asked for.
  painter.scale(size.width() / 400.0, size.height() / 225.0);
  QLinearGradient gradient(0, 0, 400, 225);
  gradient.setColorAt(0, colour.lighter(130));
  gradient.setColorAt(1, colour.darker(160));
  painter.fillRect(QRect(0, 0, 400, 225), gradient);
  // A play mark in a ring.
  painter.setPen(QPen(QColor(255, 255, 255, 220), 6));
  painter.drawEllipse(QPointF(200, 96), 44, 44);
  QPainterPath play;
  play.moveTo(186, 74);
  play.lineTo(224, 96);
  play.lineTo(186, 118);
  play.closeSubpath();
  painter.fillPath(play, QColor(255, 255, 255, 230));
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(18);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(12, 150, 376, 60), Qt::AlignCenter | Qt::TextWordWrap, title);
  font.setPixelSize(12);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(QRect(8, 4, 384, 20), Qt::AlignRight, corner);
  // Painting must end before the image is saved, or the image may still be held by the painter.
  painter.end();
  QByteArray png;
  // The QBuffer writes the encoded PNG straight into png.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

}  // namespace drovank::http
