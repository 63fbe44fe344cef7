#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QQuickItem>
#include <algorithm>
#include <vector>

namespace drovank {

// What the read-only texts drawn as one painted item share: the text's colour, size and
// weight, the family of the application font (which the language sets, and which the item
// follows), a switch that hides the text while an editor lies over it for selecting, and the
// text as plain words (for assistive tools) and as styled text (for that editor).
//
// Painted into an image that becomes the scene's texture as it is, so each text holds its
// pixels once (a painted item keeps its buffer and, once painted again, a second copy for the
// texture).
class PaintedText : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY fontChanged)
  Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY fontChanged)
  Q_PROPERTY(QFont font READ font NOTIFY fontChanged)
  // False while something else shows the text (an editor laid over it for selecting).
  Q_PROPERTY(bool textShown READ textShown WRITE setTextShown NOTIFY textShownChanged)
  Q_PROPERTY(QString plainText READ plainText NOTIFY contentChanged)
  Q_PROPERTY(QString markup READ markup NOTIFY contentChanged)

 public:
  explicit PaintedText(QQuickItem* parent = nullptr);
  ~PaintedText() override;

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  int pixelSize() const { return font_.pixelSize(); }
  void setPixelSize(int size);
  bool bold() const { return font_.bold(); }
  void setBold(bool bold);
  QFont font() const { return font_; }
  bool textShown() const { return textShown_; }
  void setTextShown(bool shown);
  virtual QString plainText() const { return {}; }
  virtual QString markup() const { return {}; }

  // Takes the families of the application font (set for the language). Nothing is shaped
  // here: a change of language brings new words right after, which are then shaped once, in
  // the new font; what keeps its words is shaped anew before the next frame, or when its
  // layout is read.
  void followApplicationFont(const QFont& font);

 signals:
  void colorChanged();
  void fontChanged();
  void textShownChanged();
  void contentChanged();

 protected:
  // A line of text laid out as a Text item lays it out (design metrics, the same fallback
  // fonts), ready to draw any number of times.
  struct Shaped {
    QList<QGlyphRun> glyphs;
    qreal width = 0;
    qreal ascent = 0;
    qreal height = 0;  // of the line, as a Text item of it would be high
  };
  Shaped shape(const QString& text) const;
  // Draws a shaped line with its top left at `at`, in `color`.
  static void draw(QPainter* painter, const Shaped& line, QPointF at, const QColor& color);

  // Places boxes (each with width, height and at) left to right in lines no wider than
  // `available`, wrapping before a box that would pass it; a box wider than a line stands
  // alone, a box of no width takes no room. `spacing` lies between two boxes of a line and
  // between two lines. Gives the height of all the lines.
  template <typename Box>
  static qreal flow(std::vector<Box>& boxes, qreal available, qreal spacing) {
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    bool lineStarted = false;
    for (Box& box : boxes) {
      if (box.width <= 0) {
        box.at = QPointF(0, 0);
        continue;
      }
      if (lineStarted && x + spacing + box.width > available) {
        y += lineHeight + spacing;
        lineHeight = 0;
        x = 0;
        lineStarted = false;
      }
      if (lineStarted) x += spacing;
      box.at = QPointF(x, y);
      x += box.width;
      lineHeight = std::max(lineHeight, box.height);
      lineStarted = true;
    }
    return y + lineHeight;
  }

  // The text or the font changed: measure the text again. Not before the item is complete:
  // QML sets the inputs one by one, and the text is measured once, when all are in.
  virtual void measure() {}
  // Drops what was shaped in the old font, shaping nothing yet.
  virtual void forgetShapes() {}
  // Shapes what a new font left unshaped, now (for readers of the layout before the frame).
  void settleFont() const;
  void updatePolish() override;
  void componentComplete() override;
  // Draws the text, the item's top left at (0, 0); before a frame, after update() or a change
  // of size.
  virtual void paint(QPainter* painter) = 0;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  // Whether shaping and layout wait: before the item is complete, and while it is hidden (a
  // parked row, a row of another character), where nothing reads its size; catchUp() runs
  // when it is shown. A change of language reaches every kept row at once.
  bool waits();
  virtual void catchUp() {}
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  // A run's colour, or the text's where it has none.
  QColor colorOr(const QColor& run) const { return run.isValid() ? run : color_; }

 private:
  Shaped shapeAnew(const QString& text) const;

  QColor color_{Qt::black};
  QFont font_;
  bool textShown_ = true;
  bool waiting_ = false;
  bool fontPending_ = false;
};

// A colour as the styled text of a Text item spells it.
QString styledColorName(const QColor& color);

}  // namespace drovank
