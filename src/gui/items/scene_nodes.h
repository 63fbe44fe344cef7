#pragma once

// Scene node setters that leave a node alone when nothing changes. The software renderer's
// rectangle and image nodes mark themselves dirty on every set, equal value or not, and each
// dirty node repaints its whole rectangle and everything beneath it.

#include <QColor>
#include <QRectF>
#include <QSGImageNode>
#include <QSGRectangleNode>

namespace drovank::scene {

inline void setRect(QSGRectangleNode* node, const QRectF& rect) {
  if (node->rect() != rect) node->setRect(rect);
}

inline void setColor(QSGRectangleNode* node, const QColor& color) {
  if (node->color() != color) node->setColor(color);
}

inline void setRect(QSGImageNode* node, const QRectF& rect) {
  if (node->rect() != rect) node->setRect(rect);
}

}  // namespace drovank::scene
