#include "items/flat_rects_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cmath>
#include <utility>

#include "items/scene_nodes.h"

namespace drovank::scene {

bool paintsFlatRects(const QQuickWindow* window) {
  return window && window->rendererInterface() &&
         window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QSGNode* flatRectsNode(QSGNode* old, QQuickWindow* window, std::vector<FlatRect> rects,
                       bool snapToPixels) {
  if (paintsFlatRects(window)) {
    auto* node = old ? static_cast<FlatRectsNode*>(old) : new FlatRectsNode(window);
    node->setSnapToPixels(snapToPixels);
    node->setRects(std::move(rects));
    return node;
  }
  QSGNode* root = old ? old : new QSGNode;
  const int count = static_cast<int>(rects.size());
  while (root->childCount() > count) {
    QSGNode* last = root->lastChild();
    root->removeChildNode(last);
    delete last;
  }
  while (root->childCount() < count) root->appendChildNode(window->createRectangleNode());
  QSGNode* node = root->firstChild();
  for (const FlatRect& flat : rects) {
    auto* rectangle = static_cast<QSGRectangleNode*>(node);
    setRect(rectangle, flat.rect);
    setColor(rectangle, flat.color);
    node = node->nextSibling();
  }
  return root;
}

void FlatRectsNode::setRects(std::vector<FlatRect> rects) {
  if (rects == rects_) return;
  rects_ = std::move(rects);
  // The renderer takes every pixel these bounds touch, partly covered ones too, as the node's.
  bounds_ = QRectF();
  for (const FlatRect& flat : rects_) {
    if (!flat.rect.isEmpty()) bounds_ |= flat.rect;
  }
  markDirty(QSGNode::DirtyMaterial);
}

void FlatRectsNode::setSnapToPixels(bool snap) {
  if (snap == snap_) return;
  snap_ = snap;
  markDirty(QSGNode::DirtyMaterial);
}

void FlatRectsNode::render(const RenderState* state) {
  // The region to paint, in window coordinates: where this frame changes, less what opaque
  // nodes in front cover, within the item's clip. Empty: nothing of this node is to be painted.
  const QRegion* region = state->clipRegion();
  if (!region || region->isEmpty()) return;
  auto* painter = static_cast<QPainter*>(
      window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
  if (!painter) return;
  // As the renderer paints a rectangle node: the clip first (it is in window coordinates), then
  // the node's transform and opacity; an opaque colour at full opacity replaces what lies
  // beneath rather than blending with it.
  painter->setClipRegion(*region, Qt::ReplaceClip);
  const QTransform toWindow = matrix()->toTransform();
  // Snapped: each rectangle is placed in the device's pixels, where its edges are rounded and
  // it is filled unblended, so no edge leaves a pixel partly covered. At one pixel per point
  // the rectangles are painted as placed, as rectangle nodes are, and look as they always have.
  const qreal ratio = painter->device()->devicePixelRatio();
  const bool snapped = snap_ && ratio != 1 && toWindow.type() <= QTransform::TxScale;
  const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
  if (snapped) {
    painter->setTransform(QTransform::fromScale(1 / ratio, 1 / ratio), false);
    painter->setRenderHint(QPainter::Antialiasing, false);
  } else {
    painter->setTransform(toWindow, false);
  }
  const QTransform toDevice = toWindow * QTransform::fromScale(ratio, ratio);
  const qreal opacity = inheritedOpacity();
  painter->setOpacity(opacity);
  for (const FlatRect& flat : rects_) {
    if (flat.rect.isEmpty() || flat.color.alpha() == 0) continue;
    const bool opaque = flat.color.alpha() == 255 && opacity >= 1.0;
    painter->setCompositionMode(opaque ? QPainter::CompositionMode_Source
                                       : QPainter::CompositionMode_SourceOver);
    if (snapped) {
      const QRectF pixels = toDevice.mapRect(flat.rect);
      const QPoint topLeft(qRound(pixels.left()), qRound(pixels.top()));
      const QPoint bottomRight(qRound(pixels.right()), qRound(pixels.bottom()));
      if (topLeft.x() < bottomRight.x() && topLeft.y() < bottomRight.y()) {
        painter->fillRect(
            QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())),
            flat.color);
      }
    } else {
      painter->fillRect(flat.rect, flat.color);
    }
  }
  painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

}  // namespace drovank::scene
