#pragma once

#include <QtQml/qqmlregistration.h>

#include <QRectF>
#include <QStringList>
#include <QTextLayout>
#include <QVariantList>
#include <memory>
#include <vector>

#include "items/painted_text.h"

namespace drovank {

// Read-only text drawn as one item: pieces of coloured runs of plain text, laid out left to
// right and wrapping between pieces within its width; with a wrap width set, a piece wider than
// it also wraps inside, where its language lets a line break. A page shows hundreds of such
// texts; one painted item costs far less to make and to render than a text item per piece in a
// flow.
//
// A piece is a list of runs {text, color}; a run without a colour takes the block's. A piece
// may also be a group, a list of such pieces (its parts): a group stays on one line where it
// fits one, starting a new line rather than breaking, and only a group wider than a line
// wraps between its parts. Stacked, every piece (or group) starts a line of its own. The
// item's implicit width is its widest piece (or part), its implicit height that of the pieces
// laid out within max(width, implicit width); an empty piece takes no room.
//
// With `wrapWidth` above 0, lines are no wider than it wherever the words allow: a piece (or
// part) wider than it starts a line and breaks at the places its language allows (after a
// space; in Chinese and Japanese between most characters), and counts in the implicit width by
// its widest stretch that holds no such place. Only a single word wider than the wrap width
// passes it. The breaks are found only for pieces wider than the wrap width, once per text and
// font.
// The base named in full, so the QML tools find it.
class TextBlock : public drovank::PaintedText {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList pieces READ pieces WRITE setPieces NOTIFY contentChanged)
  // Between two pieces of a line, and between two lines.
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
  // Where pieces (parts) wider than it wrap inside; 0, the default: never inside a piece.
  Q_PROPERTY(qreal wrapWidth READ wrapWidth WRITE setWrapWidth NOTIFY wrapWidthChanged)
  // Each piece on a line of its own, however wide the block.
  Q_PROPERTY(bool stacked READ stacked WRITE setStacked NOTIFY layoutChanged)
  // How wide the pieces are all on one line, with the spacing between them.
  Q_PROPERTY(qreal lineWidth READ lineWidth NOTIFY lineWidthChanged)
  // What stands between two pieces in the words (the parts of a group join with nothing): a
  // space for pieces that name separate things, nothing for pieces cut from one text.
  Q_PROPERTY(QString separator READ separator WRITE setSeparator NOTIFY contentChanged)

 public:
  explicit TextBlock(QQuickItem* parent = nullptr);

  QVariantList pieces() const { return pieces_; }
  void setPieces(const QVariantList& pieces);
  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);
  qreal wrapWidth() const { return wrapWidth_; }
  void setWrapWidth(qreal width);
  bool stacked() const { return stacked_; }
  void setStacked(bool stacked);
  qreal lineWidth() const { return lineWidth_; }
  QString separator() const { return separator_; }
  void setSeparator(const QString& separator);

  // Each piece's (each part's) words and where it lies in the item, for C++ callers (QML has no
  // use for them).
  QStringList pieceTexts() const;
  QVariantList pieceRects() const;
  // Each line of each piece (a piece that wraps inside has several): its words and where it
  // lies in the item.
  struct TextLine {
    QString text;
    QRectF rect;
  };
  std::vector<TextLine> pieceLines() const;
  // The pieces' words, joined by the separator.
  QString plainText() const override { return joined(pieceTexts()); }

  // Calls visit(group, runs) for each piece of `pieces` in order, a group's parts one by one:
  // `group` counts the top-level pieces, `runs` is the piece's list of runs.
  template <typename Visit>
  static void forEachPiece(const QVariantList& pieces, Visit visit) {
    int group = 0;
    for (const QVariant& piece : pieces) {
      const QVariantList items = piece.toList();
      if (isGroup(items)) {
        for (const QVariant& part : items) visit(group, part.toList());
      } else {
        visit(group, items);
      }
      ++group;
    }
  }
  // The width of pieces of these widths side by side, `spacing` between two; a piece of no
  // width takes no room.
  static qreal oneLineWidth(const std::vector<qreal>& widths, qreal spacing);

  void paint(QPainter* painter) override;

 signals:
  void layoutChanged();
  void lineWidthChanged();
  void wrapWidthChanged();

 protected:
  void measure() override;
  void forgetShapes() override;
  void catchUp() override { fit(); }
  // The text as shown: the pieces of a line joined by the separator, stacked pieces by a line
  // break, a group's parts by nothing; a wrap made for the width adds nothing, and an empty
  // piece is left out.
  void mapSelection(SelectionMap& map) const override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct Run {
    QString text;
    QColor color;  // invalid: the block's
    Shaped shaped;
    bool ready = false;  // shaped in the current font
  };
  // A line of a piece that wraps inside: a stretch of the piece's words, laid out by `wrap`.
  struct Line {
    int from = 0;
    int length = 0;
    qreal width = 0;
    qreal height = 0;
    QPointF at;  // in the item
  };
  struct Piece {
    int group = 0;
    std::vector<Run> runs;
    qreal width = 0;
    qreal ascent = 0;  // the runs share one baseline
    qreal height = 0;
    QPointF at;
    // Made the first time the piece is wider than the wrap width: the piece's words laid out
    // to wrap, the widest stretch of them that holds no break, and the lines it takes now
    // (none while it stands whole on one line).
    std::unique_ptr<QTextLayout> wrap;
    qreal unbreakable = 0;
    std::vector<Line> lines;
  };

  // Shapes the runs not shaped yet, then lays the pieces out.
  void fit();
  void shapeAll();
  // The implicit width: the widest piece, or for one wider than the wrap width its widest
  // stretch without a break.
  void setWidest();
  // Readies a piece for wrapping inside (its layout and its widest unbreakable stretch).
  void prepareWrap(Piece& piece) const;
  // Breaks a piece into lines no wider than `limit` where it can, the first line's top left at
  // `at`, the block's spacing between two lines.
  void wrapPiece(Piece& piece, QPointF at, qreal limit) const;
  void layOut();
  // Places the pieces within `available` and gives the height they take.
  qreal place(qreal available);
  QString joined(const QStringList& texts) const;
  // Whether a piece's items are parts (pieces) rather than runs.
  static bool isGroup(const QVariantList& items);

  QVariantList pieces_;
  std::vector<Piece> shaped_;
  qreal spacing_ = 0;
  qreal wrapWidth_ = 0;
  bool stacked_ = false;
  qreal lineWidth_ = 0;
  QString separator_ = QStringLiteral(" ");
  qreal laidOutWidth_ = -1;
  bool unshaped_ = true;
  bool widestStale_ = true;
};

}  // namespace drovank
