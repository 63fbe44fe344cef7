#include "items/painted_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSet>
#include <QTextLayout>
#include <QtMath>
#include <unordered_map>

#include "items/hold_to_select.h"
#include "items/text_words.h"

namespace drovank {

namespace {

// QGuiApplication::setFont tells the application object alone (ApplicationFontChange): one
// filter hears it for every painted text, which then takes the new families. The watch is a
// child of the application, which deletes its children in turn on exit: texts that are its
// children too may go after the watch, so it is held by a guarded pointer.
class ApplicationFontWatch : public QObject {
 public:
  static ApplicationFontWatch& instance() {
    if (!current()) current() = new ApplicationFontWatch(qGuiApp);
    return *current();
  }
  static void forget(PaintedText* text) {
    if (current()) current()->texts_.remove(text);
  }
  void add(PaintedText* text) { texts_.insert(text); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange) {
      const QFont font = QGuiApplication::font();
      for (PaintedText* text : std::as_const(texts_)) text->followApplicationFont(font);
    }
    return false;
  }

 private:
  explicit ApplicationFontWatch(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("applicationFontWatch"));
    qGuiApp->installEventFilter(this);
  }
  static QPointer<ApplicationFontWatch>& current() {
    static QPointer<ApplicationFontWatch> watch;
    return watch;
  }
  QSet<PaintedText*> texts_;
};

}  // namespace

PaintedText::PaintedText(QQuickItem* parent) : QQuickItem(parent), font_(QGuiApplication::font()) {
  setFlag(ItemHasContents);
  font_.setPixelSize(15);
  ApplicationFontWatch::instance().add(this);
}

PaintedText::~PaintedText() {
  ApplicationFontWatch::forget(this);
}

void PaintedText::componentComplete() {
  QQuickItem::componentComplete();
  measure();
}

bool PaintedText::waits() {
  if (!isComponentComplete()) return true;
  if (isVisible()) return false;
  waiting_ = true;
  return true;
}

void PaintedText::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged && waiting_ && isVisible()) {
    waiting_ = false;
    catchUp();
  }
  // The text is rasterised for the screen's density: a window moved to another screen paints
  // it anew.
  if (change == ItemDevicePixelRatioHasChanged) update();
}

void PaintedText::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  emit colorChanged();
}

void PaintedText::setPixelSize(int size) {
  if (size == font_.pixelSize() || size <= 0) return;
  font_.setPixelSize(size);
  measure();
  emit fontChanged();
}

void PaintedText::setBold(bool bold) {
  if (bold == font_.bold()) return;
  font_.setBold(bold);
  measure();
  emit fontChanged();
}

PaintedText::Shaped PaintedText::shape(const QString& text) const {
  // The same words in the same font shape the same: blocks share their labels and numbers,
  // and a language or a character shown again brings back words shaped before. Bounded, as
  // texts come and go.
  struct Key {
    QFont font;
    QString text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const noexcept { return qHashMulti(0, key.font, key.text); }
  };
  static std::unordered_map<Key, Shaped, KeyHash> shaped;
  static constexpr std::size_t kKept = 2048;
  // Shaped lines hold font engines: let them go with the application, not after it.
  static const bool dropped = [] {
    qAddPostRoutine([] { shaped.clear(); });
    return true;
  }();
  Q_UNUSED(dropped);
  Key key{font_, text};
  if (const auto it = shaped.find(key); it != shaped.end()) return it->second;
  if (shaped.size() >= kKept) shaped.clear();
  return shaped.emplace(std::move(key), shapeAnew(text)).first->second;
}

namespace {

// A line laid out as a Text item lays it out: design metrics, no wrapping.
void layOutOneLine(QTextLayout& layout) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

// The nearest place on the screen's pixels to `at`, measured from `from` (both in points).
qreal onDevicePixel(qreal at, qreal ratio, qreal from = 0) {
  return qRound((at + from) * ratio) / ratio - from;
}

}  // namespace

PaintedText::Shaped PaintedText::shapeAnew(const QString& text) const {
  Shaped made;
  QTextLayout layout(text, font_);
  layOutOneLine(layout);
  const QTextLine line = layout.lineAt(0);
  made.width = line.horizontalAdvance();
  made.ascent = line.ascent();
  made.height = line.height();
  made.glyphs = layout.glyphRuns();
  return made;
}

void PaintedText::draw(QPainter* painter, const Shaped& line, QPointF at, const QColor& color) {
  painter->setPen(color);
  for (const QGlyphRun& run : line.glyphs) painter->drawGlyphRun(at, run);
}

void PaintedText::followApplicationFont(const QFont& font) {
  if (font.families() == font_.families()) return;
  font_.setFamilies(font.families());
  forgetShapes();
  fontPending_ = true;
  polish();
  emit fontChanged();
}

void PaintedText::settleFont() const {
  if (!fontPending_) return;
  auto* self = const_cast<PaintedText*>(this);
  self->fontPending_ = false;
  self->catchUp();
}

void PaintedText::updatePolish() {
  settleFont();
  // Where the characters lie is known before the frame draws the selection.
  if (selection_) selectionMap();
}

QSGNode* PaintedText::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Whole pixels over the item, as many as the screen has for each of its points.
  const QSize size = QSizeF(width(), height()).toSize();
  const qreal ratio = window()->effectiveDevicePixelRatio();
  const QSize pixels = (QSizeF(size) * ratio).toSize();
  if (pixels.isEmpty()) {
    delete old;
    return nullptr;
  }
  const std::vector<QRectF> boxes = selection_ ? selectionBoxes() : std::vector<QRectF>{};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    paint(&painter);
    // The selected characters again in their own colour, on nothing: the selection's
    // rectangles lie under the texture.
    for (const QRectF& box : boxes) {
      const QRectF cut(
          QPointF(onDevicePixel(box.left(), ratio), onDevicePixel(box.top(), ratio)),
          QPointF(onDevicePixel(box.right(), ratio), onDevicePixel(box.bottom(), ratio)));
      painter.save();
      painter.setClipRect(cut, Qt::IntersectClip);
      painter.setCompositionMode(QPainter::CompositionMode_Clear);
      painter.fillRect(cut, Qt::transparent);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      drawingSelected_ = true;
      paint(&painter);
      drawingSelected_ = false;
      painter.restore();
    }
  }
  if (!boxes.empty()) return paintWithSelection(old, image, boxes);
  // A node of the selection's make gives way to a plain image node.
  if (old && old->type() != QSGNode::GeometryNodeType) {
    delete old;
    old = nullptr;
  }
  return showImage(static_cast<QSGImageNode*>(old), image);
}

QSGImageNode* PaintedText::showImage(QSGImageNode* node, const QImage& image) {
  if (!node) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
  }
  // The texture takes the image's pixels without a copy; the image lets them go here.
  node->setTexture(window()->createTextureFromImage(image));
  node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  node->setRect(QRectF(QPointF(0, 0), QSizeF(width(), height()).toSize()));
  return node;
}

QSGNode* PaintedText::paintWithSelection(QSGNode* old, const QImage& image,
                                         const std::vector<QRectF>& boxes) {
  // The selection's rectangles, then the texture over them, under one plain node. A node of
  // as many rectangles is kept and changed; another number of them takes a new node, as the
  // software renderer does not draw nodes added under one it draws already.
  if (old && (old->type() == QSGNode::GeometryNodeType ||
              static_cast<std::size_t>(old->childCount()) != boxes.size() + 1)) {
    delete old;
    old = nullptr;
  }
  QSGNode* root = old;
  QSGImageNode* node = nullptr;
  if (root) {
    node = static_cast<QSGImageNode*>(root->lastChild());
  } else {
    root = new QSGNode;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      root->appendChildNode(window()->createRectangleNode());
    }
  }
  // Edges on the screen's pixels where the item stands now.
  const qreal ratio = window()->effectiveDevicePixelRatio();
  const QPointF origin = mapToScene(QPointF(0, 0));
  const auto onPixel = [ratio](qreal at, qreal from) { return onDevicePixel(at, ratio, from); };
  QSGNode* child = root->firstChild();
  for (const QRectF& box : boxes) {
    auto* rect = static_cast<QSGRectangleNode*>(child);
    rect->setRect(
        QRectF(QPointF(onPixel(box.left(), origin.x()), onPixel(box.top(), origin.y())),
               QPointF(onPixel(box.right(), origin.x()), onPixel(box.bottom(), origin.y()))));
    rect->setColor(selectionColor_);
    child = child->nextSibling();
  }
  // The texture over the rectangles: the last node, made with a new root.
  QSGImageNode* shown = showImage(node, image);
  if (!node) root->appendChildNode(shown);
  return root;
}

// Selecting.

void PaintedText::setSelectionColor(const QColor& color) {
  if (color == selectionColor_) return;
  selectionColor_ = color;
  if (selection_) update();
  emit selectionColorChanged();
}

void PaintedText::setSelectedTextColor(const QColor& color) {
  if (color == selectedTextColor_) return;
  selectedTextColor_ = color;
  if (selection_) update();
  emit selectionColorChanged();
}

void PaintedText::forgetSelectionMap() {
  if (!selection_) return;
  selection_->mapStale = true;
  polish();
  update();
}

const PaintedText::SelectionMap& PaintedText::selectionMap() const {
  // Asked only while selecting.
  Selection& selection = *selection_;
  settleFont();
  if (!selection.mapStale) return selection.map;
  selection.mapStale = false;
  const QString before = selection.map.text;
  selection.map = {};
  mapSelection(selection.map);
  if (selection.map.text != before && selection.anchor != selection.cursor) {
    // The words are others now: what was selected is gone.
    selection.anchor = selection.cursor = 0;
    emit const_cast<PaintedText*>(this)->selectionChanged();
  }
  return selection.map;
}

bool PaintedText::drawnAt(QPointF at) const {
  settleFont();
  SelectionMap map;
  mapSelection(map);
  // The stretches of one line share its top and height; the line reaches from the leftmost
  // edge of its stretches to the rightmost.
  struct Extent {
    qreal top, height, left, right;
  };
  std::vector<Extent> lines;
  for (const SelectionSpan& span : map.spans) {
    if (span.edges.size() < 2) continue;
    const auto [left, right] = std::minmax_element(span.edges.begin(), span.edges.end());
    const auto line = std::find_if(lines.begin(), lines.end(), [&span](const Extent& line) {
      return line.top == span.top && line.height == span.height;
    });
    if (line == lines.end()) {
      lines.push_back({span.top, span.height, *left, *right});
    } else {
      line->left = std::min(line->left, *left);
      line->right = std::max(line->right, *right);
    }
  }
  return std::any_of(lines.begin(), lines.end(), [at](const Extent& line) {
    return at.y() >= line.top && at.y() < line.top + line.height && at.x() >= line.left &&
           at.x() <= line.right;
  });
}

void PaintedText::mapLine(SelectionMap& map, const QString& text, QPointF at, qreal height) const {
  if (text.isEmpty()) return;
  QTextLayout layout(text, font_);
  layOutOneLine(layout);
  mapLayoutLine(map, layout.lineAt(0), text, 0, static_cast<int>(text.size()), at, at.y(), height);
}

void PaintedText::mapLayoutLine(SelectionMap& map, const QTextLine& line, const QString& text,
                                int from, int length, QPointF origin, qreal top, qreal height) {
  if (length <= 0) return;
  SelectionSpan span;
  span.start = static_cast<int>(map.text.size());
  span.top = top;
  span.height = height;
  span.edges.reserve(static_cast<std::size_t>(length) + 1);
  for (int i = 0; i <= length; ++i) span.edges.push_back(origin.x() + line.cursorToX(from + i));
  map.text += text.mid(from, length);
  map.spans.push_back(std::move(span));
}

QString PaintedText::shownText() const {
  if (selection_) return selectionMap().text;
  SelectionMap map;
  mapSelection(map);
  return map.text;
}

QString PaintedText::selectedText() const {
  if (!selection_) return {};
  const QString& text = selectionMap().text;
  const auto [anchor, cursor] = std::pair(selection_->anchor, selection_->cursor);
  const int from = std::clamp(std::min(anchor, cursor), 0, static_cast<int>(text.size()));
  const int to = std::clamp(std::max(anchor, cursor), 0, static_cast<int>(text.size()));
  return text.mid(from, to - from);
}

std::vector<QRectF> PaintedText::selectionBoxes() const {
  std::vector<QRectF> boxes;
  if (!selection_ || selection_->anchor == selection_->cursor) return boxes;
  const SelectionMap& map = selectionMap();
  const int from = std::min(selection_->anchor, selection_->cursor);
  const int to = std::max(selection_->anchor, selection_->cursor);
  const SelectionSpan* last = nullptr;
  for (const SelectionSpan& span : map.spans) {
    const int length = static_cast<int>(span.edges.size()) - 1;
    const int a = std::max(from, span.start);
    const int b = std::min(to, span.start + length);
    if (a >= b) {
      last = nullptr;
      continue;
    }
    QRectF box(
        QPointF(span.edges[static_cast<std::size_t>(a - span.start)], span.top),
        QPointF(span.edges[static_cast<std::size_t>(b - span.start)], span.top + span.height));
    // Selected on both sides, the room between two stretches of one line is selected too.
    if (last && a == span.start && last->top == span.top && last->height == span.height &&
        !boxes.empty() && boxes.back().right() <= box.left()) {
      box.setLeft(boxes.back().right());
    }
    boxes.push_back(box);
    last = b == span.start + length ? &span : nullptr;
  }
  return boxes;
}

int PaintedText::indexAt(QPointF at, bool under) const {
  const SelectionMap& map = selectionMap();
  const SelectionSpan* nearest = nullptr;
  qreal nearestY = 0;
  qreal nearestX = 0;
  // The stretch on the line the point is on, or nearest to it; on that line the nearest one.
  for (const SelectionSpan& span : map.spans) {
    const qreal dy = std::max({span.top - at.y(), at.y() - (span.top + span.height), 0.0});
    const qreal dx = std::max({span.edges.front() - at.x(), at.x() - span.edges.back(), 0.0});
    if (!nearest || dy < nearestY || (dy == nearestY && dx < nearestX)) {
      nearest = &span;
      nearestY = dy;
      nearestX = dx;
    }
  }
  if (!nearest) return 0;
  const std::vector<qreal>& edges = nearest->edges;
  const auto length = static_cast<int>(edges.size()) - 1;
  // The first place right of the point.
  const auto right =
      static_cast<int>(std::upper_bound(edges.begin(), edges.end(), at.x()) - edges.begin());
  int place = 0;
  if (under) {
    place = std::clamp(right - 1, 0, std::max(length - 1, 0));
  } else if (right == 0) {
    place = 0;
  } else if (right > length) {
    place = length;
  } else {
    const qreal left = edges[static_cast<std::size_t>(right - 1)];
    const qreal next = edges[static_cast<std::size_t>(right)];
    place = at.x() - left < next - at.x() ? right - 1 : right;
  }
  return nearest->start + place;
}

void PaintedText::select(int anchor, int cursor) {
  if (anchor == selection_->anchor && cursor == selection_->cursor) return;
  selection_->anchor = anchor;
  selection_->cursor = cursor;
  update();
  emit selectionChanged();
}

void PaintedText::selectWordAt(QPointF at) {
  const QString& text = selectionMap().text;
  if (text.isEmpty()) return;
  // Over the whole text: a word may run on from one coloured run into the next.
  const auto [from, to] = wordAround(text, indexAt(at, true));
  select(from, to);
}

void PaintedText::beginSelecting(QPointF at, bool selectWord) {
  if (!selection_) {
    selection_ = std::make_unique<Selection>();
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(&selection_->away, &PressAway::pressed, this, &PaintedText::endSelecting);
    selection_->away.setItem(this);
    emit selectingChanged();
  }
  forceActiveFocus();
  if (selectWord) {
    selectWordAt(at);
  } else {
    const int place = indexAt(at, true);
    const auto [anchor, cursor] = std::pair(selection_->anchor, selection_->cursor);
    if (place < std::min(anchor, cursor) || place >= std::max(anchor, cursor)) {
      select(place, place);
    }
  }
  update();
}

void PaintedText::endSelecting() {
  if (!selection_) return;
  // Over from here: the focus leaving below, and what it sets off, find nothing to end.
  const std::unique_ptr<Selection> ended = std::move(selection_);
  // Where the selection holds the keys, they go back to what held them before it, straight
  // from here (never by way of the window's root).
  if (HoldToSelect* hold = HoldToSelect::of(window())) hold->selectionEnds(this);
  setAcceptedMouseButtons(Qt::NoButton);
  setKeepMouseGrab(false);
  if (hasActiveFocus()) setFocus(false);
  update();
  emit selectionChanged();
  emit selectingChanged();
}

void PaintedText::selectAll() {
  if (!selection_) return;
  select(0, static_cast<int>(selectionMap().text.size()));
}

void PaintedText::copy() {
  const QString selected = selectedText();
  QGuiApplication::clipboard()->setText(selected.isEmpty() ? shownText() : selected);
}

QPointF PaintedText::selectionEndPoint() const {
  const SelectionMap& map = selectionMap();
  const int cursor = selection_->cursor;
  for (const SelectionSpan& span : map.spans) {
    const int length = static_cast<int>(span.edges.size()) - 1;
    if (cursor >= span.start && cursor <= span.start + length) {
      return {span.edges[static_cast<std::size_t>(cursor - span.start)], span.top + span.height};
    }
  }
  return {0, height()};
}

bool PaintedText::event(QEvent* event) {
  // The keys a selection answers come to it before any shortcut of the window's.
  if (event->type() == QEvent::ShortcutOverride && selection_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll) ||
        key->key() == Qt::Key_Escape) {
      event->accept();
      return true;
    }
  }
  return QQuickItem::event(event);
}

void PaintedText::keyPressEvent(QKeyEvent* event) {
  if (!selection_) {
    event->ignore();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    copy();
  } else if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
  } else if (event->key() == Qt::Key_Escape) {
    endSelecting();
  } else if (event->key() == Qt::Key_Menu ||
             (event->key() == Qt::Key_F10 && event->modifiers() & Qt::ShiftModifier)) {
    emit menuRequested(selectionEndPoint());
  } else {
    event->ignore();
  }
}

void PaintedText::mousePressEvent(QMouseEvent* event) {
  if (!selection_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  // The drag is the selection's from here: the page does not take it over.
  setKeepMouseGrab(true);
  setKeepTouchGrab(true);
  const int place = indexAt(event->position(), false);
  select(place, place);
}

void PaintedText::mouseMoveEvent(QMouseEvent* event) {
  if (!selection_) return;
  select(selection_->anchor, indexAt(event->position(), false));
}

void PaintedText::mouseReleaseEvent(QMouseEvent*) {
  setKeepMouseGrab(false);
  setKeepTouchGrab(false);
}

void PaintedText::mouseUngrabEvent() {
  setKeepMouseGrab(false);
  setKeepTouchGrab(false);
}

void PaintedText::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!selection_ || event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  selectWordAt(event->position());
}

}  // namespace drovank
