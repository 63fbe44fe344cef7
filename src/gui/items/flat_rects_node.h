#pragma once

#include <QColor>
#include <QRectF>
#include <QSGRenderNode>
#include <vector>

class QQuickWindow;

namespace drovank::scene {

// One rectangle of flat colour, in the item's coordinates.
struct FlatRect {
  QRectF rect;
  QColor color;
  bool operator==(const FlatRect&) const = default;
};

// Flat rectangles (a breakdown's bars, a slider's track and fill) painted by one node under the
// software renderer, with the same painter calls that renderer makes for a rectangle node, so
// the pixels are the same. The node does not claim to be opaque: the renderer keeps a region of
// everything opaque nodes cover and cuts it out of every dirty node's region, and hundreds of
// thin opaque bars break that region into so many bands that the cutting costs more than the
// painting. It paints only within the region the renderer gives it.
class FlatRectsNode : public QSGRenderNode {
 public:
  explicit FlatRectsNode(QQuickWindow* window) : window_(window) {}

  // Marks the node for painting only when the rectangles differ from those it holds.
  void setRects(std::vector<FlatRect> rects);
  const std::vector<FlatRect>& rects() const { return rects_; }
  // Whether, on a screen of more than one pixel per point, each rectangle's edges are moved to
  // the nearest whole pixel of the screen as it is painted (where the item is only moved and
  // scaled), so that rectangles that meet or lie on one another cover whole pixels alike
  // wherever the item stands. Otherwise an edge inside a pixel blends with what lies beneath.
  void setSnapToPixels(bool snap);

  void render(const RenderState* state) override;
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return bounds_; }

 private:
  QQuickWindow* window_;
  std::vector<FlatRect> rects_;
  QRectF bounds_;
  bool snap_ = false;
};

// Whether the window's flat rectangles are drawn by a FlatRectsNode (the software renderer) or
// by rectangle nodes (every other one, where opaque nodes cost nothing extra).
bool paintsFlatRects(const QQuickWindow* window);

// The node that draws `rects` in `window`: a FlatRectsNode, or a node of one rectangle node per
// rectangle, as paintsFlatRects says. `old` is what this returned for the item before, or null;
// a rectangle that stays as it was keeps its node clean, so it is not painted again.
// `snapToPixels` is FlatRectsNode's; rectangle nodes are drawn unblended, each pixel whose
// centre they cover, so rectangles with common edges cover whole pixels alike already.
QSGNode* flatRectsNode(QSGNode* old, QQuickWindow* window, std::vector<FlatRect> rects,
                       bool snapToPixels = false);

}  // namespace drovank::scene
