/*
 * Draws pieces of coloured text runs as one painted item that wraps only between pieces. setPieces
 * turns the variant list into Piece and Run records. measure() gives each run and piece its width
 * and sets the line height, then layOut() places the pieces within max(width, implicit width).
 * paint() draws each run at its piece's point, shifted by the widths of the runs before it. Font
 * changes go through measure(), width changes through layOut() alone, and one process-wide event
 * filter relays application font changes to every registered block.
 */
#include "screen/text_block.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <QtMath>
#include <algorithm>

namespace drovank {

namespace {

// QGuiApplication::setFont tells the application object alone (ApplicationFontChange): one
// filter hears it for every block, which then takes the new families.
class ApplicationFontWatch : public QObject {
 public:
  // Created on first use, parented to the application object, and installs its filter in its
  // constructor. Blocks add themselves when constructed and remove themselves when destroyed.
  static ApplicationFontWatch& instance() {
    static auto* watch = new ApplicationFontWatch(qGuiApp);
    return *watch;
  }
  void add(TextBlock* block) { blocks_.insert(block); }
  void remove(TextBlock* block) { blocks_.remove(block); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) {
      const QFont font = QGuiApplication::font();
      for (TextBlock* block : std::as_const(blocks_)) block->followApplicationFont(font);
    }
    // Returning false lets the event reach the application as usual.
    return false;
  }

 private:
  explicit ApplicationFontWatch(QObject* parent) : QObject(parent) {
    qGuiApp->installEventFilter(this);
  }
  QSet<TextBlock*> blocks_;
};

QString colourName(const QColor& color) {
  // Opaque colours give #rrggbb; any alpha below 255 gives #aarrggbb, so the transparency survives
  // in markup.
  return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

}  // namespace

TextBlock::TextBlock(QQuickItem* parent)
    : QQuickPaintedItem(parent), font_(QGuiApplication::font()) {
  // The default size is 15 px; setPixelSize later ignores values of 0 or below.
  font_.setPixelSize(15);
  ApplicationFontWatch::instance().add(this);
  measure();
}

TextBlock::~TextBlock() {
  ApplicationFontWatch::instance().remove(this);
}

void TextBlock::setPieces(const QVariantList& pieces) {
  if (pieces == pieces_) return;
  pieces_ = pieces;
  // The runs are rebuilt from scratch. A run with no "color" field gets an invalid QColor and is
  // drawn in the block's colour.
  shaped_.clear();
  for (const QVariant& piece : pieces_) {
    Piece made;
    for (const QVariant& run : piece.toList()) {
      const QVariantMap fields = run.toMap();
      made.runs.push_back({fields.value(QStringLiteral("text")).toString(),
                           fields.value(QStringLiteral("color")).value<QColor>()});
    }
    shaped_.push_back(std::move(made));
  }
  measure();
  emit piecesChanged();
}

void TextBlock::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  emit colorChanged();
}

void TextBlock::setPixelSize(int size) {
  if (size == font_.pixelSize() || size <= 0) return;
  font_.setPixelSize(size);
  measure();
  emit fontChanged();
}

void TextBlock::setBold(bool bold) {
  if (bold == font_.bold()) return;
  font_.setBold(bold);
  measure();
  emit fontChanged();
}

void TextBlock::setSpacing(qreal spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  // Clearing the cached width defeats layOut's early return at an unchanged width. The
  // layoutChanged that layOut emits also serves as this property's notify signal.
  laidOutWidth_ = -1;
  layOut();
}

void TextBlock::setTextShown(bool shown) {
  if (shown == textShown_) return;
  textShown_ = shown;
  update();
  emit textShownChanged();
}

void TextBlock::followApplicationFont(const QFont& font) {
  // Only the families are taken, so the block's own pixel size and weight stay as they were.
  if (font.families() == font_.families()) return;
  font_.setFamilies(font.families());
  measure();
  emit fontChanged();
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
                                        .arg(colourName(run.color), run.text.toHtmlEscaped())
                                  : run.text.toHtmlEscaped();
    }
    texts.append(text);
  }
  return texts;
}

QVariantList TextBlock::pieceRects() const {
  QVariantList rects;
  for (const Piece& piece : shaped_) {
    // An empty piece gets a zero-size rect at (0,0), the point where layOut leaves it.
    rects.append(QRectF(piece.at, QSizeF(piece.width, piece.width > 0 ? lineHeight_ : 0)));
  }
  return rects;
}

void TextBlock::measure() {
  const QFontMetricsF metrics(font_);
  ascent_ = metrics.ascent();
  // Rounded up to whole pixels: an ascent of 11.2 plus a descent of 3.1 gives 15.
  lineHeight_ = qCeil(metrics.ascent() + metrics.descent());
  qreal widest = 0;
  for (Piece& piece : shaped_) {
    qreal width = 0;
    for (Run& run : piece.runs) {
      run.width = metrics.horizontalAdvance(run.text);
      width += run.width;
    }
    piece.width = qCeil(width);
    widest = std::max(widest, piece.width);
  }
  setImplicitWidth(widest);
  // Run widths may change while the available width does not, so the cache is cleared to force a
  // new layout.
  laidOutWidth_ = -1;
  layOut();
}

void TextBlock::layOut() {
  // The available width is never narrower than the widest piece, so a piece alone on a line always
  // fits.
  const qreal available = std::max(width(), implicitWidth());
  if (available == laidOutWidth_) return;
  laidOutWidth_ = available;
  qreal x = 0;
  qreal y = 0;
  bool any = false;
  bool lineStarted = false;
  for (Piece& piece : shaped_) {
    if (piece.width <= 0) {
      piece.at = QPointF(0, 0);
      continue;  // an empty piece takes no room
    }
    // A piece wraps only when another piece already starts the line. Example: with 100 available,
    // spacing 4 and pieces of 60 and 40, 60+4+40 = 104 > 100, so the second piece starts at (0,
    // lineHeight + 4).
    if (lineStarted && x + spacing_ + piece.width > available) {
      y += lineHeight_ + spacing_;
      x = 0;
      lineStarted = false;
    }
    if (lineStarted) x += spacing_;
    piece.at = QPointF(x, y);
    x += piece.width;
    lineStarted = true;
    any = true;
  }
  // The height is the top of the last line plus one line height; no placed piece gives 0.
  setImplicitHeight(any ? y + lineHeight_ : 0);
  update();
  emit layoutChanged();
}

void TextBlock::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // Height-only changes keep the layout, which depends on width alone.
  if (newGeometry.width() != oldGeometry.width()) layOut();
}

void TextBlock::paint(QPainter* painter) {
  if (!textShown_) return;
  painter->setFont(font_);
  for (const Piece& piece : shaped_) {
    qreal x = piece.at.x();
    const qreal baseline = piece.at.y() + ascent_;
    for (const Run& run : piece.runs) {
      // Runs share the piece's baseline, and each one advances x by its measured width, so the
      // runs follow on without gaps.
      painter->setPen(run.color.isValid() ? run.color : color_);
      painter->drawText(QPointF(x, baseline), run.text);
      x += run.width;
    }
  }
}

}  // namespace drovank
