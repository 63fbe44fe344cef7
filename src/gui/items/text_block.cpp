#include "items/text_block.h"

#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace drovank {

TextBlock::TextBlock(QQuickItem* parent) : PaintedText(parent) {
  measure();
}

void TextBlock::setPieces(const QVariantList& pieces) {
  if (pieces == pieces_) return;
  pieces_ = pieces;
  // Runs already shaped in the current font are kept: a new text (a language, a rebuild) most
  // often keeps some of its runs, numbers and names, as they were.
  QHash<QString, Shaped> kept;
  for (Piece& piece : shaped_) {
    for (Run& run : piece.runs) {
      if (run.ready) kept.insert(run.text, std::move(run.shaped));
    }
  }
  shaped_.clear();
  for (const QVariant& piece : pieces_) {
    Piece made;
    for (const QVariant& run : piece.toList()) {
      const QVariantMap fields = run.toMap();
      Run shown;
      shown.text = fields.value(QStringLiteral("text")).toString();
      shown.color = fields.value(QStringLiteral("color")).value<QColor>();
      const auto old = kept.constFind(shown.text);
      if (old != kept.cend()) {
        shown.shaped = *old;
        shown.ready = true;
      }
      made.runs.push_back(std::move(shown));
    }
    shaped_.push_back(std::move(made));
  }
  unshaped_ = true;
  fit();
  emit contentChanged();
}

void TextBlock::setSpacing(qreal spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  laidOutWidth_ = -1;
  layOut();
}

QStringList TextBlock::pieceTexts() const {
  QStringList texts;
  for (const Piece& piece : shaped_) {
    QString text;
    for (const Run& run : piece.runs) text += run.text;
    texts.append(text);
  }
  return texts;
}

QStringList TextBlock::pieceMarkup() const {
  QStringList texts;
  for (const Piece& piece : shaped_) {
    QString text;
    for (const Run& run : piece.runs) {
      text += run.color.isValid() ? QStringLiteral("<font color=\"%1\">%2</font>")
                                        .arg(styledColorName(run.color), run.text.toHtmlEscaped())
                                  : run.text.toHtmlEscaped();
    }
    texts.append(text);
  }
  return texts;
}

QVariantList TextBlock::pieceRects() const {
  settleFont();
  QVariantList rects;
  for (const Piece& piece : shaped_) {
    rects.append(QRectF(piece.at, QSizeF(piece.width, piece.width > 0 ? piece.height : 0)));
  }
  return rects;
}

void TextBlock::measure() {
  forgetShapes();
  fit();
}

void TextBlock::forgetShapes() {
  for (Piece& piece : shaped_) {
    for (Run& run : piece.runs) run.ready = false;
  }
  unshaped_ = true;
}

void TextBlock::fit() {
  if (waits()) return;
  if (unshaped_) shapeAll();
  layOut();
}

void TextBlock::shapeAll() {
  unshaped_ = false;
  qreal widest = 0;
  for (Piece& piece : shaped_) {
    qreal width = 0;
    qreal descent = 0;
    piece.ascent = 0;
    for (Run& run : piece.runs) {
      if (!run.ready) {
        run.shaped = shape(run.text);
        run.ready = true;
      }
      width += run.shaped.width;
      piece.ascent = std::max(piece.ascent, run.shaped.ascent);
      descent = std::max(descent, run.shaped.height - run.shaped.ascent);
    }
    piece.width = width;
    piece.height = qCeil(piece.ascent + descent);
    widest = std::max(widest, piece.width);
  }
  setImplicitWidth(widest);
  laidOutWidth_ = -1;
}

void TextBlock::layOut() {
  if (waits()) return;
  const qreal available = std::max(width(), implicitWidth());
  if (available == laidOutWidth_) return;
  laidOutWidth_ = available;
  setImplicitHeight(flow(shaped_, available, spacing_));
  update();
  emit layoutChanged();
}

void TextBlock::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  PaintedText::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width()) layOut();
}

void TextBlock::paint(QPainter* painter) {
  if (!textShown()) return;
  for (const Piece& piece : shaped_) {
    qreal x = piece.at.x();
    for (const Run& run : piece.runs) {
      const QPointF at(x, piece.at.y() + piece.ascent - run.shaped.ascent);
      draw(painter, run.shaped, at, colorOr(run.color));
      x += run.shaped.width;
    }
  }
}

}  // namespace drovank
