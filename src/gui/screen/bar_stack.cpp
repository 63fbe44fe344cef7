/*
 * Draws a row of coloured bars, side by side or all from the left edge when stacked, whose widths
 * and colours ease from what they show to new targets. Setting widths or colours calls retarget,
 * which records each bar's start and target and runs one animation from 0 to 1; each step blends
 * every bar and schedules a repaint. updatePaintNode keeps one rectangle node per bar. Until the
 * component is complete, changes show at once.
 */
#include "screen/bar_stack.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <algorithm>
#include <cmath>

namespace drovank {

namespace {

// NaN > 0 is false, so NaN lands on 0 as well.
qreal usable(const QVariant& width) {
  // A value that is not a number converts to 0; a negative width is clamped to 0.
  const qreal w = width.toReal();
  return w > 0 ? w : 0;
}

QColor mixed(const QColor& from, const QColor& to, qreal t) {
  // A bar with no colour yet jumps straight to its target colour.
  if (!from.isValid()) return to;
  return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                          from.greenF() + (to.greenF() - from.greenF()) * t,
                          from.blueF() + (to.blueF() - from.blueF()) * t,
                          from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

}  // namespace

BarStack::BarStack(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
  animation_.setStartValue(0.0);
  animation_.setEndValue(1.0);
  // By default a change eases in over 500 ms, slow at first.
  animation_.setDuration(500);
  animation_.setEasingCurve(QEasingCurve::InQuad);
  connect(&animation_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { step(value.toReal()); });
}

void BarStack::setWidths(const QVariantList& widths) {
  if (widths == widths_) return;
  widths_ = widths;
  retarget();
  emit widthsChanged();
}

void BarStack::setColors(const QVariantList& colors) {
  if (colors == colors_) return;
  colors_ = colors;
  retarget();
  emit colorsChanged();
}

void BarStack::setStacked(bool stacked) {
  if (stacked == stacked_) return;
  stacked_ = stacked;
  // Stacking changes only how bars are laid out, and with it the implicit width.
  fitImplicitWidth();
  update();
  emit stackedChanged();
  emit shownChanged();
}

void BarStack::setDuration(int ms) {
  if (ms == animation_.duration()) return;
  animation_.setDuration(ms);
  emit durationChanged();
}

void BarStack::componentComplete() {
  QQuickItem::componentComplete();
  complete_ = true;
}

void BarStack::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  update();
}

void BarStack::retarget() {
  // The longer of the two lists sets the bar count: a bar without a width gets 0, one without a
  // colour gets an invalid colour and is painted transparent.
  const qsizetype count = std::max(widths_.size(), colors_.size());
  // What the item is made with shows at once; later changes ease in.
  const bool ease = complete_ && animation_.duration() > 0;
  const std::size_t before = bars_.size();
  bars_.resize(static_cast<std::size_t>(count));
  for (qsizetype i = 0; i < count; ++i) {
    Bar& bar = bars_[static_cast<std::size_t>(i)];
    const bool fresh = static_cast<std::size_t>(i) >= before;
    bar.toWidth = i < widths_.size() ? usable(widths_.at(i)) : 0;
    bar.toColor = i < colors_.size() ? colors_.at(i).value<QColor>() : QColor();
    // A bar that is already there starts from the width it shows now, so a change in the middle of
    // an ease goes on from there; a new bar grows from 0 and takes its target colour at once.
    bar.fromWidth = fresh ? 0 : bar.width;
    bar.fromColor = fresh ? bar.toColor : bar.color;
  }
  fitImplicitWidth();
  // Stopped first so that start runs the ease again from 0.
  animation_.stop();
  if (ease) {
    animation_.start();
  } else {
    // step(1.0) puts every bar at its target at once.
    step(1.0);
  }
}

void BarStack::step(qreal progress) {
  for (Bar& bar : bars_) {
    bar.width = bar.fromWidth + (bar.toWidth - bar.fromWidth) * progress;
    // At the end the bar takes the exact target colour, an invalid one included.
    bar.color = progress >= 1.0 ? bar.toColor : mixed(bar.fromColor, bar.toColor, progress);
  }
  update();
  emit shownChanged();
}

void BarStack::fitImplicitWidth() {
  qreal width = 0;
  for (const Bar& bar : bars_)
    width = stacked_ ? std::max(width, bar.toWidth) : width + bar.toWidth;
  setImplicitWidth(width);
}

QVariantList BarStack::shownWidths() const {
  QVariantList widths;
  for (const Bar& bar : bars_) widths.append(bar.width);
  return widths;
}

QVariantList BarStack::shownLefts() const {
  QVariantList lefts;
  qreal x = 0;
  for (const Bar& bar : bars_) {
    lefts.append(stacked_ ? 0.0 : x);
    // The running x grows even when stacked, where it goes unused.
    x += bar.width;
  }
  return lefts;
}

QSGNode* BarStack::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  QSGNode* root = old ? old : new QSGNode;
  const int count = static_cast<int>(bars_.size());
  // The child nodes are brought to the bar count: surplus ones are removed from the end and
  // deleted, missing ones appended.
  while (root->childCount() > count) {
    QSGNode* last = root->lastChild();
    root->removeChildNode(last);
    delete last;
  }
  while (root->childCount() < count) root->appendChildNode(window()->createRectangleNode());
  qreal x = 0;
  QSGNode* node = root->firstChild();
  for (const Bar& bar : bars_) {
    auto* rect = static_cast<QSGRectangleNode*>(node);
    rect->setRect(QRectF(stacked_ ? 0 : x, 0, bar.width, height()));
    // A bar of zero width or without a valid colour is painted transparent.
    rect->setColor(bar.width > 0 && bar.color.isValid() ? bar.color : QColor(Qt::transparent));
    x += bar.width;
    node = node->nextSibling();
  }
  return root;
}

}  // namespace drovank
