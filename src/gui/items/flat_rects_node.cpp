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

QSGNode* flatRectsNode(QSGNode* old, QQuickWindow* window, std::vector<FlatRect> rects) {
  if (paintsFlatRects(window)) {
    auto* node = old ? static_cast<FlatRectsNode*>(old) : new FlatRectsNode(window);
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
  painter->setTransform(matrix()->toTransform(), false);
  const qreal opacity = inheritedOpacity();
  painter->setOpacity(opacity);
  for (const FlatRect& flat : rects_) {
    if (flat.rect.isEmpty() || flat.color.alpha() == 0) continue;
    const bool opaque = flat.color.alpha() == 255 && opacity >= 1.0;
    painter->setCompositionMode(opaque ? QPainter::CompositionMode_Source
                                       : QPainter::CompositionMode_SourceOver);
    painter->fillRect(flat.rect, flat.color);
  }
}

}  // namespace drovank::scene
