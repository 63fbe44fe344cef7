#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace drovank {

// Read-only text drawn as one item: pieces of coloured runs of plain text, laid out left to
// right and wrapping between pieces, never inside one, within its width. A page shows hundreds
// of such texts; one painted item costs far less to make and to render than a text item per
// piece in a flow.
//
// A piece is a list of runs {text, color}; a run without a colour takes the block's. The
// item's implicit width is its widest piece, its implicit height that of the pieces wrapped
// within max(width, implicit width). Its family follows the application font, which the
// language sets.
class TextBlock : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList pieces READ pieces WRITE setPieces NOTIFY piecesChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY fontChanged)
  Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY fontChanged)
  // Between two pieces of a line, and between two lines.
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
  // False while something else shows the text (an editor laid over it for selecting).
  Q_PROPERTY(bool textShown READ textShown WRITE setTextShown NOTIFY textShownChanged)
  Q_PROPERTY(QFont font READ font NOTIFY fontChanged)
  // Each piece's words, its runs as styled text (coloured runs in <font> tags, text escaped),
  // and where it lies in the item.
  Q_PROPERTY(QStringList pieceTexts READ pieceTexts NOTIFY piecesChanged)
  Q_PROPERTY(QStringList pieceMarkup READ pieceMarkup NOTIFY piecesChanged)
  Q_PROPERTY(QVariantList pieceRects READ pieceRects NOTIFY layoutChanged)
  // The pieces' words and styled texts, joined by a space.
  Q_PROPERTY(QString plainText READ plainText NOTIFY piecesChanged)
  Q_PROPERTY(QString markup READ markup NOTIFY piecesChanged)

 public:
  explicit TextBlock(QQuickItem* parent = nullptr);
  ~TextBlock() override;

  QVariantList pieces() const { return pieces_; }
  void setPieces(const QVariantList& pieces);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  int pixelSize() const { return font_.pixelSize(); }
  void setPixelSize(int size);
  bool bold() const { return font_.bold(); }
  void setBold(bool bold);
  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);
  bool textShown() const { return textShown_; }
  void setTextShown(bool shown);
  QFont font() const { return font_; }

  QStringList pieceTexts() const;
  QStringList pieceMarkup() const;
  QVariantList pieceRects() const;
  QString plainText() const { return pieceTexts().join(u' '); }
  QString markup() const { return pieceMarkup().join(u' '); }

  void paint(QPainter* painter) override;
  // Takes the families of the application font (set for the language).
  void followApplicationFont(const QFont& font);

 signals:
  void piecesChanged();
  void colorChanged();
  void fontChanged();
  void layoutChanged();
  void textShownChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct Run {
    QString text;
    QColor color;  // invalid: the block's
    qreal width = 0;
  };
  struct Piece {
    std::vector<Run> runs;
    qreal width = 0;
    QPointF at;
  };

  void measure();
  void layOut();

  QVariantList pieces_;
  std::vector<Piece> shaped_;
  QColor color_{Qt::black};
  QFont font_;
  qreal spacing_ = 0;
  qreal lineHeight_ = 0;
  qreal ascent_ = 0;
  qreal laidOutWidth_ = -1;
  bool textShown_ = true;
};

}  // namespace drovank
