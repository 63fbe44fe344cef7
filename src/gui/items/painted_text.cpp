#include "items/painted_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSet>
#include <QTextLayout>
#include <unordered_map>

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

QString styledColorName(const QColor& color) {
  return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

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

void PaintedText::setTextShown(bool shown) {
  if (shown == textShown_) return;
  textShown_ = shown;
  update();
  emit textShownChanged();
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

PaintedText::Shaped PaintedText::shapeAnew(const QString& text) const {
  Shaped made;
  QTextLayout layout(text, font_);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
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
  auto* node = static_cast<QSGImageNode*>(old);
  if (!node) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
  }
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    paint(&painter);
  }
  // The texture takes the image's pixels without a copy; the image lets them go here.
  node->setTexture(window()->createTextureFromImage(image));
  node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  node->setRect(QRectF(QPointF(0, 0), size));
  return node;
}

}  // namespace drovank
