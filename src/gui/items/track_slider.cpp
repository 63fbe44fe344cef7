#include "items/track_slider.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QStyleHints>
#include <QVariantAnimation>
#include <cmath>

#include "items/flat_rects_node.h"
#include "items/scene_nodes.h"

namespace drovank {

namespace {

// The node children, in drawing order; the track and its fill are one (scene::flatRectsNode).
enum Child { kTrackNode, kHaloNode, kHandleNode };

QSGNode* child(QSGNode* root, int index) {
  QSGNode* node = root->firstChild();
  while (index-- > 0) node = node->nextSibling();
  return node;
}

}  // namespace

TrackSlider::TrackSlider(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  setAcceptedMouseButtons(Qt::LeftButton);
  setActiveFocusOnTab(true);
  setImplicitSize(200, 48);
}

TrackSlider::~TrackSlider() = default;

void TrackSlider::setFrom(qreal from) {
  if (from == from_) return;
  from_ = from;
  emit rangeChanged();
  emit stepIndexChanged();
  emit valueRangeChanged();
  update();
}

void TrackSlider::setTo(qreal to) {
  if (to == to_) return;
  to_ = to;
  emit rangeChanged();
  emit stepIndexChanged();
  emit valueRangeChanged();
  update();
}

qreal TrackSlider::stepIndex() const {
  return std::clamp(stepIndex_, std::min(from_, to_), std::max(from_, to_));
}

void TrackSlider::setStepIndex(qreal index) {
  if (index == stepIndex_) return;
  stepIndex_ = index;
  emit stepIndexChanged();
  update();
}

void TrackSlider::setTrackStep(qreal step) {
  if (step == trackStep_) return;
  trackStep_ = step;
  emit trackStepChanged();
  emit valueRangeChanged();
}

void TrackSlider::setShownValue(qreal value) {
  if (value == value_) return;
  value_ = value;
  emit valueChanged();
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(this, value_);
    QAccessible::updateAccessibility(&event);
  }
}

void TrackSlider::moveToValue(qreal value) {
  const qreal span = maximumValue_ - minimumValue_;
  if (!std::isfinite(value) || span == 0) return;
  const qreal at = std::clamp((value - minimumValue_) / span, 0.0, 1.0);
  moveTo(snapped(at));
}

void TrackSlider::setMinimumValue(qreal value) {
  if (value == minimumValue_) return;
  minimumValue_ = value;
  emit valueRangeChanged();
}

void TrackSlider::setMaximumValue(qreal value) {
  if (value == maximumValue_) return;
  maximumValue_ = value;
  emit valueRangeChanged();
}

qreal TrackSlider::stepSize() const {
  const qreal range = to_ - from_;
  return range == 0 ? 0 : std::abs(trackStep_ * (maximumValue_ - minimumValue_) / range);
}

void TrackSlider::setSnap(bool snap) {
  if (snap == snap_) return;
  snap_ = snap;
  emit snapChanged();
}

qreal TrackSlider::position() const {
  const qreal range = to_ - from_;
  return range == 0 ? 0 : std::clamp((stepIndex() - from_) / range, 0.0, 1.0);
}

void TrackSlider::setActiveColor(const QColor& color) {
  if (color == activeColor_) return;
  activeColor_ = color;
  handleDirty_ = true;
  emit colorsChanged();
  update();
}

void TrackSlider::setInactiveColor(const QColor& color) {
  if (color == inactiveColor_) return;
  inactiveColor_ = color;
  emit colorsChanged();
  update();
}

// Where a press at x puts the handle's centre, as a position: the handle's half width at
// either end is beyond the track's reach.
qreal TrackSlider::positionAt(qreal x) const {
  const qreal extent = availableWidth() - kHandle;
  if (extent <= 0) return 0;
  return std::clamp((x - kPadding - kHandle / 2) / extent, 0.0, 1.0);
}

qreal TrackSlider::snapped(qreal position) const {
  const qreal range = to_ - from_;
  if (trackStep_ <= 0 || range == 0) return position;
  const qreal step = trackStep_ / range;
  return std::clamp(std::round(position / step) * step, 0.0, 1.0);
}

void TrackSlider::moveTo(qreal position) {
  const qreal before = this->position();
  setStepIndex(from_ + position * (to_ - from_));
  if (this->position() != before) emit moved();
}

void TrackSlider::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  setGrown(pressed);
  emit pressedChanged();
  update();
}

// The handle grows by half while held, easing over a quarter second as the style's does.
void TrackSlider::setGrown(bool grown) {
  if (!grow_) {
    if (!grown && handleScale_ == 1) return;
    grow_ = new QVariantAnimation(this);
    grow_->setDuration(250);
    connect(grow_, &QVariantAnimation::valueChanged, this, [this](const QVariant& scale) {
      handleScale_ = scale.toReal();
      handleDirty_ = true;
      update();
    });
  }
  grow_->stop();
  grow_->setStartValue(handleScale_);
  grow_->setEndValue(grown ? 1.5 : 1.0);
  grow_->start();
}

void TrackSlider::mousePressEvent(QMouseEvent* event) {
  pressPoint_ = event->position();
  drag_ = Drag::Undecided;
  forceActiveFocus(Qt::MouseFocusReason);
  setPressed(true);
  event->accept();
}

void TrackSlider::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (drag_ == Drag::Undecided) {
    // The slider sees the first move past the threshold itself and decides here, the vertical
    // test first: a drag that has gone past it vertically is the page's, so the handle stays
    // where it stood, and a Flickable above takes the drag over on a later move (where none
    // does, at a page's end or in a column that cannot scroll, the slider keeps the press, and
    // the grown handle, until the release). A sideways drag past it while still within it
    // vertically is the slider's, and no Flickable takes it from then on.
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    const QPointF moved = event->position() - pressPoint_;
    if (std::abs(moved.y()) > threshold) {
      drag_ = Drag::Scroll;
    } else if (std::abs(moved.x()) > threshold) {
      drag_ = Drag::Handle;
      setKeepMouseGrab(true);
    }
  }
  if (drag_ == Drag::Handle) moveToPointer(event->position().x());
}

void TrackSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_ != Drag::Scroll) moveToPointer(event->position().x());
  endPress();
  event->accept();
}

void TrackSlider::mouseUngrabEvent() {
  endPress();
}

void TrackSlider::moveToPointer(qreal x) {
  const qreal at = positionAt(x);
  moveTo(snap_ ? snapped(at) : at);
}

void TrackSlider::endPress() {
  drag_ = Drag::Undecided;
  setKeepMouseGrab(false);
  setPressed(false);
}

void TrackSlider::stepBy(int steps) {
  const qreal step = trackStep_ > 0 ? trackStep_ : (to_ - from_) / 10;
  const qreal before = stepIndex();
  setStepIndex(std::clamp(before + steps * step, std::min(from_, to_), std::max(from_, to_)));
  if (stepIndex() != before) emit moved();
}

void TrackSlider::keyPressEvent(QKeyEvent* event) {
  // Up goes where Right goes and Down where Left goes, as on every slider of the page.
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
      stepBy(1);
      break;
    case Qt::Key_Left:
    case Qt::Key_Down:
      stepBy(-1);
      break;
    default:
      event->ignore();
      return;
  }
  event->accept();
}

void TrackSlider::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  keyFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
              reason == Qt::ShortcutFocusReason;
  update();
}

void TrackSlider::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  keyFocus_ = false;
  update();
}

// On a screen of another density the handle is rasterised anew for its pixels.
void TrackSlider::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemDevicePixelRatioHasChanged) update();
}

void TrackSlider::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width()) emit availableWidthChanged();
  update();
}

// The sliders of a page share a few colours and sizes: each circle is painted once. The
// diameter is in device pixels.
QImage TrackSlider::circle(qreal diameter, const QColor& color) {
  static QHash<std::pair<int, QRgb>, QImage> painted;
  const std::pair<int, QRgb> key(qRound(diameter * 64), color.rgba());
  if (const auto found = painted.constFind(key); found != painted.cend()) return *found;
  const int side = static_cast<int>(std::ceil(diameter));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  const qreal inset = (side - diameter) / 2;
  painter.drawEllipse(QRectF(inset, inset, diameter, diameter));
  painter.end();
  // The handle eases through many sizes while held: keep the cache from growing on.
  if (painted.size() > 256) painted.clear();
  painted.insert(key, image);
  return image;
}

QSGNode* TrackSlider::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const qreal track = availableWidth();
  const qreal trackY = kPadding + (height() - 2 * kPadding - kTrack) / 2;
  const qreal shown = position();
  std::vector<scene::FlatRect> rects{
      {QRectF(kPadding, trackY, track, kTrack), inactiveColor_},
      {QRectF(kPadding, trackY, shown * track, kTrack), activeColor_}};
  QSGNode* root = old;
  if (!root) {
    root = new QSGNode;
    root->appendChildNode(scene::flatRectsNode(nullptr, window(), std::move(rects)));
    root->appendChildNode(window()->createImageNode());
    root->appendChildNode(window()->createImageNode());
    handleDirty_ = true;
  } else {
    scene::flatRectsNode(child(root, kTrackNode), window(), std::move(rects));
  }

  // The circles are painted in the screen's pixels, and anew on a screen of another density.
  const qreal ratio = window()->effectiveDevicePixelRatio();
  if (ratio != textureRatio_) {
    textureRatio_ = ratio;
    handleDirty_ = true;
  }
  const QPointF centre(kPadding + shown * (track - kHandle) + kHandle / 2,
                       kPadding + (height() - 2 * kPadding) / 2);
  const auto place = [&](QSGImageNode* node, qreal diameter, const QColor& color, bool remake) {
    if (remake || !node->texture()) {
      node->setTexture(window()->createTextureFromImage(circle(diameter * ratio, color)));
      node->setOwnsTexture(true);
    }
    const QSizeF size = QSizeF(node->texture()->textureSize()) / ratio;
    scene::setRect(node, QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size));
  };
  // The halo shows only while held or focused by key; otherwise its node covers nothing, so
  // it is neither painted nor repainted when the handle moves or the colours change.
  const bool halo = pressed_ || keyFocus_;
  auto* haloNode = static_cast<QSGImageNode*>(child(root, kHaloNode));
  if (halo) {
    QColor haloColor = activeColor_;
    haloColor.setAlphaF(0.26f);
    place(haloNode, kHalo, haloColor, handleDirty_ || !haloOn_);
  } else {
    // Every image node keeps a texture: the renderer reads it whether or not it paints.
    if (!haloNode->texture()) {
      haloNode->setTexture(window()->createTextureFromImage(circle(kHalo, Qt::transparent)));
      haloNode->setOwnsTexture(true);
    }
    scene::setRect(haloNode, QRectF());
  }
  haloOn_ = halo;
  place(static_cast<QSGImageNode*>(child(root, kHandleNode)), kHandle * handleScale_, activeColor_,
        handleDirty_);
  handleDirty_ = false;
  return root;
}

}  // namespace drovank
