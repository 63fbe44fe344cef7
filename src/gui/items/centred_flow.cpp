#include "items/centred_flow.h"

#include <algorithm>
#include <vector>

namespace drovank {

CentredFlow::CentredFlow(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, false);
}

void CentredFlow::setSpacing(qreal spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  emit spacingChanged();
  polish();
}

void CentredFlow::setOnePerLine(bool onePerLine) {
  if (onePerLine == onePerLine_) return;
  onePerLine_ = onePerLine;
  emit onePerLineChanged();
  polish();
}

void CentredFlow::watch(QQuickItem* child) {
  connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish);
  connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish);
  connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void CentredFlow::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemChildAddedChange) {
    watch(data.item);
    polish();
  } else if (change == ItemChildRemovedChange) {
    disconnect(data.item, nullptr, this, nullptr);
    polish();
  }
  QQuickItem::itemChange(change, data);
}

void CentredFlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.width() != oldGeometry.width()) polish();
}

void CentredFlow::updatePolish() {
  // While hidden every child reads as hidden: keep the last layout until shown again (the
  // children's visibility changes then and ask for a new one).
  if (!isVisible()) return;
  const qreal lineWidth = width();
  std::vector<QQuickItem*> line;
  qreal used = 0;  // the line's children and the spacing between them
  qreal lineHeight = 0;
  qreal y = 0;
  qreal widest = 0;
  qreal oneLine = 0;
  bool anyLine = false;

  auto place = [&] {
    if (line.empty()) return;
    if (anyLine) y += spacing_;
    qreal x = std::max<qreal>(0, (lineWidth - used) / 2);
    // Children stand on the line's bottom, so a chip sits level with a box under its caption.
    for (QQuickItem* child : line) {
      child->setPosition({x, y + lineHeight - child->height()});
      x += child->width() + spacing_;
    }
    y += lineHeight;
    widest = std::max(widest, used);
    anyLine = true;
    line.clear();
    used = 0;
    lineHeight = 0;
  };

  for (QQuickItem* child : childItems()) {
    // A hidden child (a row parked for later, say) takes no room.
    // A child of no size (the Repeater that makes the others) takes no place either.
    if (!child->isVisible() || (child->width() <= 0 && child->height() <= 0)) continue;
    oneLine += (oneLine > 0 ? spacing_ : 0) + child->width();
    const qreal wanted = line.empty() ? child->width() : used + spacing_ + child->width();
    if (!line.empty() && (onePerLine_ || wanted > lineWidth)) place();
    used = line.empty() ? child->width() : used + spacing_ + child->width();
    lineHeight = std::max(lineHeight, child->height());
    line.push_back(child);
  }
  place();
  setImplicitSize(widest, y);
  if (oneLine != oneLineWidth_) {
    oneLineWidth_ = oneLine;
    emit oneLineWidthChanged();
  }
}

}  // namespace drovank
