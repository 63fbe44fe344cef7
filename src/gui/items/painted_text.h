#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <algorithm>
#include <memory>
#include <vector>

#include "items/press_away.h"

class QSGImageNode;
class QTextLine;

namespace drovank {

// What the read-only texts drawn as one painted item share: the text's colour, size and
// weight, the family of the application font (which the language sets, and which the item
// follows), the text as plain words (for assistive tools), and selecting from it.
//
// Painted into an image that becomes the scene's texture as it is, so each text holds its
// pixels once (a painted item keeps its buffer and, once painted again, a second copy for the
// texture).
//
// Selecting draws in the item itself, so every word stays where it stands: the selected
// characters are drawn in `selectedTextColor` over rectangles of `selectionColor`, laid under
// the texture with their edges on the screen's pixels. Nothing of it exists until
// beginSelecting(): then the item builds where each character of its text as shown lies (the
// subclass says, mapSelection()), takes the keyboard's focus and the left button (a drag
// selects, and the page does not take it over; a double click selects a word), Ctrl+C copies,
// Ctrl+A selects all, the Menu key and Shift+F10 ask for the menu at the selection's end, and
// Escape or a press anywhere outside the item and the window's popups ends it. A change of the
// text as shown clears the selection. What asks for the menu, and ends selecting when the
// focus leaves for anything but that menu, is the QML that calls beginSelecting().
class PaintedText : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY fontChanged)
  Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY fontChanged)
  Q_PROPERTY(QFont font READ font NOTIFY fontChanged)
  Q_PROPERTY(QString plainText READ plainText NOTIFY contentChanged)
  Q_PROPERTY(bool selecting READ selecting NOTIFY selectingChanged)
  Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY
                 selectionColorChanged)
  Q_PROPERTY(QColor selectedTextColor READ selectedTextColor WRITE setSelectedTextColor NOTIFY
                 selectionColorChanged)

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
  virtual QString plainText() const { return {}; }
  bool selecting() const { return selection_ != nullptr; }
  QColor selectionColor() const { return selectionColor_; }
  void setSelectionColor(const QColor& color);
  QColor selectedTextColor() const { return selectedTextColor_; }
  void setSelectedTextColor(const QColor& color);

  // Starts selecting, or goes on: `at` (in the item) is where it was asked. With `selectWord`
  // the word under `at` is selected; otherwise a selection that `at` lies in is kept, and any
  // other is dropped.
  Q_INVOKABLE void beginSelecting(QPointF at, bool selectWord);
  Q_INVOKABLE void endSelecting();
  Q_INVOKABLE void selectAll();
  // Puts the selected text, or the whole text where nothing is selected, on the clipboard as
  // plain text.
  Q_INVOKABLE void copy();
  // The text as the item shows it (see mapSelection()), and the selected part of it.
  QString shownText() const;
  QString selectedText() const;
  // The selected characters' boxes in the item, one a line stretch (empty: none selected).
  std::vector<QRectF> selectionBoxes() const;
  // Whether `at` (in the item) lies on a drawn line of the text, between its first glyph's left
  // edge and its last one's right, within the line's height: not beside a line, nor below the
  // last. Worked out when asked, from the text as laid out now; nothing is kept.
  bool drawnAt(QPointF at) const;

  // Takes the families of the application font (set for the language). Nothing is shaped
  // here: a change of language brings new words right after, which are then shaped once, in
  // the new font; what keeps its words is shaped anew before the next frame, or when its
  // layout is read.
  void followApplicationFont(const QFont& font);

 signals:
  void colorChanged();
  void fontChanged();
  void contentChanged();
  void selectingChanged();
  void selectionChanged();
  void selectionColorChanged();
  // The menu is wanted at `at` (in the item): the Menu key or Shift+F10 while selecting.
  void menuRequested(QPointF at);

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
  // A run's colour, or the text's where it has none; the selected text's colour while the
  // selected characters are drawn.
  QColor colorOr(const QColor& run) const {
    if (drawingSelected_) return selectedTextColor_;
    return run.isValid() ? run : color_;
  }
  // Whether paint() is drawing the selected characters (over the selection, in their colour):
  // what is not text (a legend's squares) is left out then.
  bool drawingSelected() const { return drawingSelected_; }

  // Where the characters of the text as shown lie: the text, and stretches of it drawn on one
  // line, in the text's order. Between two stretches the text may hold characters drawn
  // nowhere (a separator, a line break).
  struct SelectionSpan {
    int start = 0;  // in the text
    qreal top = 0;
    qreal height = 0;
    std::vector<qreal> edges;  // x of each place between characters, the first one's left first
  };
  struct SelectionMap {
    QString text;
    std::vector<SelectionSpan> spans;
  };
  // Fills the map of the text as laid out now (a text that is never selected leaves it empty).
  virtual void mapSelection(SelectionMap& map) const { Q_UNUSED(map); }
  // Adds `text` to the map as a stretch with its top left at `at`, `height` high, laid out in
  // the item's font as shape() lays it out.
  void mapLine(SelectionMap& map, const QString& text, QPointF at, qreal height) const;
  // Adds `length` characters of `line`'s layout from `from` (the layout's text is `text`) as a
  // stretch, the layout's origin at `origin`.
  static void mapLayoutLine(SelectionMap& map, const QTextLine& line, const QString& text, int from,
                            int length, QPointF origin, qreal top, qreal height);
  // The text or where it lies has changed: while selecting, the map is made again before the
  // next frame, and a text that reads otherwise now drops the selection.
  void forgetSelectionMap();

  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  Shaped shapeAnew(const QString& text) const;
  const SelectionMap& selectionMap() const;
  // The place between two characters nearest `at`, or with `under` the character under it.
  int indexAt(QPointF at, bool under) const;
  void select(int anchor, int cursor);
  void selectWordAt(QPointF at);
  // Where the menu goes for the keys: under the selection's end.
  QPointF selectionEndPoint() const;
  // `node`, made where null, showing the image over the item.
  QSGImageNode* showImage(QSGImageNode* node, const QImage& image);
  QSGNode* paintWithSelection(QSGNode* old, const QImage& image, const std::vector<QRectF>& boxes);

  QColor color_{Qt::black};
  QFont font_;
  bool waiting_ = false;
  bool fontPending_ = false;

  bool drawingSelected_ = false;
  QColor selectionColor_{0x21, 0x96, 0xf3};
  QColor selectedTextColor_{Qt::white};
  // What selecting holds, made as it starts and dropped as it ends: a text no one selects from
  // carries nothing of it.
  struct Selection {
    int anchor = 0;
    int cursor = 0;
    SelectionMap map;
    bool mapStale = true;
    PressAway away;  // a press elsewhere ends it
  };
  std::unique_ptr<Selection> selection_;
};

}  // namespace drovank
