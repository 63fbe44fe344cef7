#pragma once

#include <QtQml/qqmlregistration.h>

#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "items/painted_text.h"

namespace drovank {

// Read-only text drawn as one item: pieces of coloured runs of plain text, laid out left to
// right and wrapping between pieces, never inside one, within its width. A page shows hundreds
// of such texts; one painted item costs far less to make and to render than a text item per
// piece in a flow.
//
// A piece is a list of runs {text, color}; a run without a colour takes the block's. The
// item's implicit width is its widest piece, its implicit height that of the pieces wrapped
// within max(width, implicit width); an empty piece takes no room.
// The base named in full, so the QML tools find it.
class TextBlock : public drovank::PaintedText {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList pieces READ pieces WRITE setPieces NOTIFY contentChanged)
  // Between two pieces of a line, and between two lines.
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
  // Each piece's words, its runs as styled text (coloured runs in <font> tags, text escaped),
  // and where it lies in the item.
  Q_PROPERTY(QStringList pieceTexts READ pieceTexts NOTIFY contentChanged)
  Q_PROPERTY(QStringList pieceMarkup READ pieceMarkup NOTIFY contentChanged)
  Q_PROPERTY(QVariantList pieceRects READ pieceRects NOTIFY layoutChanged)

 public:
  explicit TextBlock(QQuickItem* parent = nullptr);

  QVariantList pieces() const { return pieces_; }
  void setPieces(const QVariantList& pieces);
  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);

  QStringList pieceTexts() const;
  QStringList pieceMarkup() const;
  QVariantList pieceRects() const;
  // The pieces' words and styled texts, joined by a space.
  QString plainText() const override { return pieceTexts().join(u' '); }
  QString markup() const override { return pieceMarkup().join(u' '); }

  void paint(QPainter* painter) override;

 signals:
  void layoutChanged();

 protected:
  void measure() override;
  void forgetShapes() override;
  void catchUp() override { fit(); }
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct Run {
    QString text;
    QColor color;  // invalid: the block's
    Shaped shaped;
    bool ready = false;  // shaped in the current font
  };
  struct Piece {
    std::vector<Run> runs;
    qreal width = 0;
    qreal ascent = 0;  // the runs share one baseline
    qreal height = 0;
    QPointF at;
  };

  // Shapes the runs not shaped yet, then lays the pieces out.
  void fit();
  void shapeAll();
  void layOut();

  QVariantList pieces_;
  std::vector<Piece> shaped_;
  qreal spacing_ = 0;
  qreal laidOutWidth_ = -1;
  bool unshaped_ = true;
};

}  // namespace drovank
