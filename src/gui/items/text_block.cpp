/*
 * Lays out pieces, each a line of coloured runs tagged with a group number, flowing left to right,
 * and paints them. fit() runs three stages in order, each only when marked stale. shapeAll()
 * shapes runs not yet ready and sizes pieces, setWidest() sets the implicit width, and layOut()
 * places pieces through place() when the available width changed. Each setter marks the stage it
 * invalidates (unshaped_, widestStale_, laidOutWidth_ = -1) and resumes from there. A piece wider
 * than the wrap width breaks into lines through a QTextLayout it keeps, which paint() and
 * mapSelection() read.
 */
#include "items/text_block.h"

#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace drovank {

TextBlock::TextBlock(QQuickItem* parent) : PaintedText(parent) {
  // fit() does nothing while waits() holds, so a block made in QML is first laid out once it is
  // complete.
  measure();
}

void TextBlock::setPieces(const QVariantList& pieces) {
  if (pieces == pieces_) return;
  pieces_ = pieces;
  // Runs already shaped in the current font are kept: a new text (a language, a rebuild) most
  // often keeps some of its runs, numbers and names, as they were.
  QHash<QString, Shaped> kept;
  // Only runs still marked ready are kept, so shapes dropped by forgetShapes() after a font change
  // are never reused; runs are keyed by text alone, since colour does not change a shape.
  for (Piece& piece : shaped_) {
    for (Run& run : piece.runs) {
      if (run.ready) kept.insert(run.text, std::move(run.shaped));
    }
  }
  shaped_.clear();
  forEachPiece(pieces_, [&](int group, const QVariantList& runs) {
    Piece made;
    made.group = group;
    for (const QVariant& run : runs) {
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
  });
  // New pieces have no sizes or wrap layouts yet, so the block is measured again, shaping only
  // runs the hash did not supply.
  unshaped_ = true;
  fit();
  forgetSelectionMap();
  emit contentChanged();
}

void TextBlock::setSpacing(qreal spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  // Forgets the laid-out width so layOut() does not skip on an unchanged width; spacing changes no
  // piece's width, so shapes and the implicit width stay.
  laidOutWidth_ = -1;
  layOut();
}

void TextBlock::setWrapWidth(qreal width) {
  if (width == wrapWidth_) return;
  wrapWidth_ = width;
  // The implicit width counts a piece wider than the wrap width by its longest unbreakable
  // stretch, so it depends on the wrap width.
  widestStale_ = true;
  laidOutWidth_ = -1;
  fit();
  emit wrapWidthChanged();
}

void TextBlock::setStacked(bool stacked) {
  if (stacked == stacked_) return;
  stacked_ = stacked;
  laidOutWidth_ = -1;
  layOut();
}

void TextBlock::setSeparator(const QString& separator) {
  // place() never draws the separator; it only joins group texts for reading and selecting, so no
  // layout is needed.
  if (separator == separator_) return;
  separator_ = separator;
  forgetSelectionMap();
  emit contentChanged();
}

bool TextBlock::isGroup(const QVariantList& items) {
  // A run is a map, which reads as no list; a part is a list of runs.
  return !items.isEmpty() && !items.first().toList().isEmpty();
}

// Widths of zero or less take no room and no spacing: widths 10, 0, 20 with spacing 4 give 10 + 4
// + 20 = 34.
qreal TextBlock::oneLineWidth(const std::vector<qreal>& widths, qreal spacing) {
  qreal width = 0;
  int shown = 0;
  for (const qreal w : widths) {
    if (w <= 0) continue;
    width += w;
    ++shown;
  }
  return shown > 1 ? width + (shown - 1) * spacing : width;
}

QString TextBlock::joined(const QStringList& texts) const {
  QString text;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    // Texts of pieces in different groups get the separator between them; an index past shaped_
    // counts as a new group. Groups 0, 0, 1 with texts a, b, c give ab, the separator, then c.
    const bool sameGroup =
        i > 0 && i < static_cast<qsizetype>(shaped_.size()) &&
        shaped_[static_cast<size_t>(i)].group == shaped_[static_cast<size_t>(i - 1)].group;
    if (i > 0 && !sameGroup) text += separator_;
    text += texts[i];
  }
  return text;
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

QVariantList TextBlock::pieceRects() const {
  // Shapes and lays out what a font change left pending, so the rects are current.
  settleFont();
  QVariantList rects;
  for (const Piece& piece : shaped_) {
    if (piece.lines.empty()) {
      rects.append(QRectF(piece.at, QSizeF(piece.width, piece.width > 0 ? piece.height : 0)));
      continue;
    }
    QRectF bounds;
    for (const Line& line : piece.lines) bounds |= QRectF(line.at, QSizeF(line.width, line.height));
    rects.append(bounds);
  }
  return rects;
}

std::vector<TextBlock::TextLine> TextBlock::pieceLines() const {
  settleFont();
  std::vector<TextLine> lines;
  const QStringList texts = pieceTexts();
  for (std::size_t i = 0; i < shaped_.size(); ++i) {
    const Piece& piece = shaped_[i];
    const QString& text = texts[static_cast<qsizetype>(i)];
    // An unwrapped piece gives one entry; a wrapped one gives one per line, with the part of the
    // text that line holds.
    if (piece.lines.empty()) {
      lines.push_back(
          {text, QRectF(piece.at, QSizeF(piece.width, piece.width > 0 ? piece.height : 0))});
    }
    for (const Line& line : piece.lines) {
      lines.push_back(
          {text.mid(line.from, line.length), QRectF(line.at, QSizeF(line.width, line.height))});
    }
  }
  return lines;
}

void TextBlock::measure() {
  forgetShapes();
  fit();
}

void TextBlock::forgetShapes() {
  // Wrap layouts were built in the old font, so they go with the shapes; runs keep their text and
  // colour.
  for (Piece& piece : shaped_) {
    for (Run& run : piece.runs) run.ready = false;
    piece.wrap.reset();
    piece.lines.clear();
  }
  unshaped_ = true;
}

void TextBlock::fit() {
  if (waits()) return;
  if (unshaped_) shapeAll();
  if (widestStale_) setWidest();
  layOut();
}

void TextBlock::shapeAll() {
  unshaped_ = false;
  for (Piece& piece : shaped_) {
    qreal width = 0;
    qreal descent = 0;
    piece.ascent = 0;
    // Runs share a baseline: ascent 10 with height 14 and ascent 12 with height 15 give ascent 12,
    // descent 4, height 16.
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
  }
  widestStale_ = true;
  laidOutWidth_ = -1;
}

void TextBlock::setWidest() {
  widestStale_ = false;
  qreal widest = 0;
  for (Piece& piece : shaped_) {
    // With wrap width 100, a piece 250 wide whose longest word is 60 counts as 60.
    if (wrapWidth_ > 0 && piece.width > wrapWidth_) {
      prepareWrap(piece);
      widest = std::max(widest, piece.unbreakable);
    } else {
      widest = std::max(widest, piece.width);
    }
  }
  setImplicitWidth(widest);
}

void TextBlock::prepareWrap(Piece& piece) const {
  // The layout stays on the piece until forgetShapes() or new pieces, and wrapPiece() lays it out
  // again at the real width.
  if (piece.wrap) return;
  QString text;
  for (const Run& run : piece.runs) text += run.text;
  piece.wrap = std::make_unique<QTextLayout>(text, font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setUseDesignMetrics(true);
  piece.wrap->setTextOption(option);
  // Laid out in lines of no width, each line holds one stretch between two breaks.
  piece.unbreakable = 0;
  piece.wrap->beginLayout();
  for (QTextLine line = piece.wrap->createLine(); line.isValid(); line = piece.wrap->createLine()) {
    line.setLineWidth(0);
    piece.unbreakable = std::max(piece.unbreakable, line.naturalTextWidth());
  }
  piece.wrap->endLayout();
}

void TextBlock::wrapPiece(Piece& piece, QPointF at, qreal limit) const {
  prepareWrap(piece);
  piece.lines.clear();
  qreal y = 0;
  piece.wrap->beginLayout();
  for (QTextLine line = piece.wrap->createLine(); line.isValid(); line = piece.wrap->createLine()) {
    // Lines sit at y from the piece's top inside the layout, so glyph runs drawn at the piece's
    // top left land on them; Line.at is the same place in the item.
    line.setLineWidth(limit);
    if (!piece.lines.empty()) y += piece.lines.back().height + spacing_;
    line.setPosition(QPointF(0, y));
    piece.lines.push_back(Line{line.textStart(), line.textLength(), line.naturalTextWidth(),
                               static_cast<qreal>(qCeil(line.height())), at + QPointF(0, y)});
  }
  piece.wrap->endLayout();
}

void TextBlock::layOut() {
  if (waits()) return;
  // Before the item has a width, the implicit width stands in; an unchanged width skips the whole
  // pass.
  const qreal available = std::max(width(), implicitWidth());
  if (available == laidOutWidth_) return;
  laidOutWidth_ = available;
  std::vector<qreal> widths;
  for (const Piece& piece : shaped_) widths.push_back(piece.width);
  const qreal lineWidth = oneLineWidth(widths, spacing_);
  setImplicitHeight(place(available));
  update();
  forgetSelectionMap();
  emit layoutChanged();
  // Fires only when the width all pieces would take on one line, groups ignored, changes.
  if (lineWidth != lineWidth_) {
    lineWidth_ = lineWidth;
    emit lineWidthChanged();
  }
}

qreal TextBlock::place(qreal available) {
  // Lines stay within the wrap width wherever the words allow.
  if (wrapWidth_ > 0) available = std::min(available, wrapWidth_);
  qreal x = 0;
  qreal y = 0;
  qreal lineHeight = 0;
  bool lineStarted = false;
  // Breaks only after something was put on the line, so an empty line never adds spacing.
  const auto newLine = [&] {
    if (!lineStarted) return;
    y += lineHeight + spacing_;
    lineHeight = 0;
    x = 0;
    lineStarted = false;
  };
  const auto put = [&](Piece& piece) {
    if (lineStarted) x += spacing_;
    piece.at = QPointF(x, y);
    x += piece.width;
    lineHeight = std::max(lineHeight, piece.height);
    lineStarted = true;
  };
  for (auto first = shaped_.begin(); first != shaped_.end();) {
    auto end = std::find_if(first, shaped_.end(),
                            [&](const Piece& piece) { return piece.group != first->group; });
    std::vector<qreal> widths;
    for (auto it = first; it != end; ++it) {
      if (it->width <= 0) it->at = QPointF(0, 0);
      widths.push_back(it->width);
    }
    const qreal width = oneLineWidth(widths, spacing_);
    if (width > 0) {
      // A group goes whole on the line where it fits, or else on a new one; only a group
      // wider than a line breaks, between its parts.
      if (stacked_ || (lineStarted && x + spacing_ + width > available)) newLine();
      for (auto it = first; it != end; ++it) {
        it->lines.clear();
        if (it->width <= 0) continue;
        // A part wider than the line always starts a new line here, so its wrapped lines begin at
        // x 0.
        if (lineStarted && x + spacing_ + it->width > available) newLine();
        if (wrapWidth_ > 0 && it->width > available) {
          // Wider than a line: it breaks inside, and what follows goes on after its last line.
          it->at = QPointF(x, y);
          wrapPiece(*it, it->at, available);
          const Line& last = it->lines.back();
          y = last.at.y();
          x = last.width;
          lineHeight = last.height;
          lineStarted = true;
          continue;
        }
        put(*it);
      }
    }
    first = end;
  }
  return y + lineHeight;
}

void TextBlock::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  PaintedText::geometryChange(newGeometry, oldGeometry);
  // Only the width decides where lines break; height changes need no layout.
  if (newGeometry.width() != oldGeometry.width()) layOut();
}

void TextBlock::mapSelection(SelectionMap& map) const {
  bool first = true;
  int group = -1;
  const QStringList texts = pieceTexts();
  for (std::size_t i = 0; i < shaped_.size(); ++i) {
    const Piece& piece = shaped_[i];
    const QString& text = texts[static_cast<qsizetype>(i)];
    if (text.isEmpty()) continue;
    // Groups join with a line break when stacked, else with the separator; empty pieces add
    // neither.
    if (!first && piece.group != group) map.text += stacked_ ? QStringLiteral("\n") : separator_;
    first = false;
    group = piece.group;
    if (piece.lines.empty()) {
      qreal x = piece.at.x();
      for (const Run& run : piece.runs) {
        mapLine(map, run.text, QPointF(x, piece.at.y()), piece.height);
        x += run.shaped.width;
      }
      continue;
    }
    // The lines lie in the layout as they lie from the piece's top left.
    for (std::size_t k = 0; k < piece.lines.size(); ++k) {
      const Line& line = piece.lines[k];
      mapLayoutLine(map, piece.wrap->lineAt(static_cast<int>(k)), text, line.from, line.length,
                    piece.at, line.at.y(), line.height);
    }
  }
}

// colorOr() gives the selected text's colour while the selection is drawn, so the same pass serves
// both.
void TextBlock::paint(QPainter* painter) {
  for (const Piece& piece : shaped_) {
    if (!piece.lines.empty()) {
      // The lines lie in the layout as they lie from the piece's top left.
      int from = 0;
      for (const Run& run : piece.runs) {
        painter->setPen(colorOr(run.color));
        const auto length = static_cast<int>(run.text.size());
        for (const QGlyphRun& glyphs : piece.wrap->glyphRuns(from, length))
          painter->drawGlyphRun(piece.at, glyphs);
        from += length;
      }
      continue;
    }
    qreal x = piece.at.x();
    for (const Run& run : piece.runs) {
      // Baselines meet: piece ascent 12 and run ascent 10 draw the run 2 lower.
      const QPointF at(x, piece.at.y() + piece.ascent - run.shaped.ascent);
      draw(painter, run.shaped, at, colorOr(run.color));
      x += run.shaped.width;
    }
  }
}

}  // namespace drovank
