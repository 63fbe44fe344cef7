#include "items/bar_stack.h"

#include <QEasingCurve>
#include <QHash>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "items/flat_rects_node.h"
#include "items/model_rows.h"

namespace drovank {

namespace {

// NaN and infinities land on 0 as well.
qreal usable(const QVariant& width) {
  const qreal w = width.toReal();
  return std::isfinite(w) && w > 0 ? w : 0;
}

QColor mixed(const QColor& from, const QColor& to, qreal t) {
  if (!from.isValid()) return to;
  return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                          from.greenF() + (to.greenF() - from.greenF()) * t,
                          from.blueF() + (to.blueF() - from.blueF()) * t,
                          from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

}  // namespace

BarStack::BarStack(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
}

void BarStack::setWidths(const QVariantList& widths) {
  if (widths == widths_ || model_) return;
  widths_ = widths;
  retarget();
  emit widthsChanged();
}

void BarStack::setColors(const QVariantList& colors) {
  if (colors == colors_ || model_) return;
  colors_ = colors;
  retarget();
  emit colorsChanged();
}

void BarStack::setStacked(bool stacked) {
  if (stacked == stacked_) return;
  stacked_ = stacked;
  rebound();
  fitImplicitWidth();
  update();
  emit stackedChanged();
  emit shownChanged();
}

void BarStack::setDuration(int ms) {
  if (ms == duration_) return;
  duration_ = ms;
  emit durationChanged();
}

void BarStack::setLimit(qreal limit) {
  if (limit == limit_) return;
  limit_ = limit;
  rebound();
  emit limitChanged();
}

void BarStack::setNotchColor(const QColor& color) {
  if (color == notchColor_) return;
  notchColor_ = color;
  update();
  emit notchColorChanged();
}

void BarStack::setViewLeft(qreal left) {
  if (left == viewLeft_) return;
  viewLeft_ = left;
  update();
  emit viewChanged();
}

void BarStack::setViewWidth(qreal width) {
  if (width == viewWidth_) return;
  viewWidth_ = width;
  update();
  emit viewChanged();
}

QVariantList BarStack::cut() const {
  QVariantList made;
  for (const Bar& bar : bars_) made.append(bar.cut);
  return made;
}

bool BarStack::bound() {
  qreal longest = 0;
  for (const Bar& bar : bars_) {
    if (bar.present) longest = std::max(longest, bar.wanted);
  }
  // The extent over the longest bar: summed as ratios side by side, so that no sum of huge
  // widths overflows.
  qreal relative = 1;
  if (!stacked_ && longest > 0) {
    relative = 0;
    for (const Bar& bar : bars_) {
      if (bar.present) relative += bar.wanted / longest;
    }
  }
  qreal scale = 1;
  if (limit_ > 0 && longest > 0 && relative > limit_ / longest) {
    scale = limit_ / longest / relative;
  }
  bool changed = false;
  bool cutChange = scale != scale_;
  for (Bar& bar : bars_) {
    const qreal to = scale < 1 ? bar.wanted * scale : bar.wanted;
    const bool cut = scale < 1 && bar.present && bar.wanted == longest;
    changed = changed || to != bar.toWidth;
    cutChange = cutChange || cut != bar.cut;
    bar.toWidth = to;
    bar.cut = cut;
  }
  scale_ = scale;
  if (cutChange) {
    update();
    emit cutChanged();
  }
  return changed;
}

void BarStack::rebound() {
  if (!bound()) return;
  // Eased from what is shown, as for a new width.
  for (Bar& bar : bars_) {
    bar.fromWidth = bar.width;
    bar.fromColor = bar.color;
  }
  fitImplicitWidth();
  ease();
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
  const qsizetype count = std::max(widths_.size(), colors_.size());
  const auto unchanged = [&] {
    if (static_cast<qsizetype>(bars_.size()) != count) return false;
    for (qsizetype i = 0; i < count; ++i) {
      const Bar& bar = bars_[static_cast<std::size_t>(i)];
      if (bar.wanted != (i < widths_.size() ? usable(widths_.at(i)) : 0) ||
          bar.toColor != (i < colors_.size() ? colors_.at(i).value<QColor>() : QColor())) {
        return false;
      }
    }
    return true;
  };
  // The same targets again (a binding evaluated anew): an easing under way goes on.
  if (unchanged()) return;
  const std::size_t before = bars_.size();
  bars_.resize(static_cast<std::size_t>(count));
  for (qsizetype i = 0; i < count; ++i) {
    Bar& bar = bars_[static_cast<std::size_t>(i)];
    const bool fresh = static_cast<std::size_t>(i) >= before;
    bar.wanted = i < widths_.size() ? usable(widths_.at(i)) : 0;
    bar.toColor = i < colors_.size() ? colors_.at(i).value<QColor>() : QColor();
    bar.fromWidth = fresh ? 0 : bar.width;
    bar.fromColor = fresh ? bar.toColor : bar.color;
  }
  bound();
  fitImplicitWidth();
  ease();
}

void BarStack::ease() {
  // What the item is made with shows at once; later changes ease in. Bars that stay as they
  // are, or that are hidden, ask for no frames.
  const bool moves = std::any_of(bars_.begin(), bars_.end(), [](const Bar& bar) {
    return bar.fromWidth != bar.toWidth || bar.fromColor != bar.toColor;
  });
  if (!complete_ || duration_ <= 0 || !window() || !moves || !isVisible()) {
    stopEasing();
    step(1.0);
    return;
  }
  // Stepped after each frame of the window (on the GUI thread whichever thread renders); the
  // step's update() asks for the next frame.
  clock_.start();
  if (!frames_) frames_ = connect(window(), &QQuickWindow::frameSwapped, this, &BarStack::advance);
  step(0.0);
}

void BarStack::advance() {
  const qreal done = std::min<qreal>(1.0, qreal(clock_.elapsed()) / duration_);
  if (done >= 1.0) {
    stopEasing();
    step(1.0);
  } else {
    step(QEasingCurve(QEasingCurve::InQuad).valueForProgress(done));
  }
}

void BarStack::stopEasing() {
  if (frames_) disconnect(frames_);
  frames_ = {};
}

void BarStack::itemChange(ItemChange change, const ItemChangeData& data) {
  // Another window (or none): the bars stand at their targets.
  if (change == ItemSceneChange && frames_) {
    stopEasing();
    step(1.0);
  }
  QQuickItem::itemChange(change, data);
}

void BarStack::setModel(QAbstractItemModel* model) {
  if (model == model_) return;
  if (model_) disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  if (model_) onRowsChanged(model_, this, [this] { readModel(); });
  readModel();
  emit modelChanged();
}

void BarStack::readModel() {
  std::vector<Bar> made;
  if (model_) {
    // Each row's bar as it stood, found through the row's persistent index.
    QHash<int, const Bar*> before;
    for (const Bar& bar : bars_) {
      if (bar.row.isValid() && bar.row.model() == model_) before.insert(bar.row.row(), &bar);
    }
    const int id = roleByName(*model_, roles::kRowId);
    const int width = roleByName(*model_, roles::kWidth);
    const int color = roleByName(*model_, roles::kColor);
    const int present = roleByName(*model_, roles::kPresent);
    for (int row = 0; row < model_->rowCount(); ++row) {
      const QModelIndex at = model_->index(row, 0);
      Bar bar;
      bar.row = at;
      bar.id = at.data(id).toString();
      bar.present = present < 0 || at.data(present).toBool();
      bar.wanted = usable(at.data(width));
      bar.toColor = at.data(color).value<QColor>();
      const Bar* old = before.value(row);
      // A new row shows at once, as a new delegate would (its width once bounded, below).
      bar.fromWidth = old ? old->width : -1;
      bar.fromColor = old ? old->color : bar.toColor;
      bar.width = bar.fromWidth;
      bar.color = bar.fromColor;
      made.push_back(std::move(bar));
    }
  }
  // A change elsewhere in the model (a caption, a row parked and kept as it was): the bars
  // stand, and an easing under way goes on.
  const auto same = [](const Bar& a, const Bar& b) {
    return a.row == b.row && a.id == b.id && a.present == b.present && a.wanted == b.wanted &&
           a.toColor == b.toColor;
  };
  if (std::equal(made.begin(), made.end(), bars_.begin(), bars_.end(), same)) return;
  bars_ = std::move(made);
  bound();
  for (Bar& bar : bars_) {
    if (bar.fromWidth < 0) bar.fromWidth = bar.width = bar.toWidth;
  }
  // The targets read as the widths property does without a model.
  QVariantList targets;
  for (const Bar& bar : bars_) targets.append(bar.wanted);
  const bool newTargets = targets != widths_;
  widths_ = targets;
  fitImplicitWidth();
  ease();
  if (newTargets) emit widthsChanged();
}

void BarStack::step(qreal progress) {
  for (Bar& bar : bars_) {
    bar.width = bar.fromWidth + (bar.toWidth - bar.fromWidth) * progress;
    bar.color = progress >= 1.0 ? bar.toColor : mixed(bar.fromColor, bar.toColor, progress);
  }
  update();
  emit shownChanged();
}

void BarStack::fitImplicitWidth() {
  qreal width = 0;
  for (const Bar& bar : bars_) {
    if (!bar.present) continue;
    width = stacked_ ? std::max(width, bar.toWidth) : width + bar.toWidth;
  }
  setImplicitWidth(width);
}

QVariantList BarStack::shownWidths() const {
  QVariantList widths;
  for (const Bar& bar : bars_) widths.append(bar.present ? bar.width : 0.0);
  return widths;
}

QStringList BarStack::ids() const {
  QStringList made;
  for (const Bar& bar : bars_) made.append(bar.id);
  return made;
}

QVariantList BarStack::shownLefts() const {
  QVariantList lefts;
  qreal x = 0;
  for (const Bar& bar : bars_) {
    lefts.append(stacked_ ? 0.0 : x);
    if (bar.present) x += bar.width;
  }
  return lefts;
}

std::vector<scene::FlatRect> BarStack::shownRects() const {
  std::vector<scene::FlatRect> rects;
  rects.reserve(bars_.size());
  // Nothing past the item's right edge (on the whole pixel, as the bars' own edges are),
  // whatever is shown while a bar eases.
  const qreal edge = std::max<qreal>(0, std::round(width()));
  qreal x = 0;
  std::vector<qreal> cutEnds;
  for (const Bar& bar : bars_) {
    const qreal shown = bar.present ? bar.width : 0;
    // Edges on whole pixels: neighbours meet without a blended seam.
    const qreal left = std::min(edge, std::round(stacked_ ? 0 : x));
    const qreal right = std::min(edge, std::round((stacked_ ? 0 : x) + shown));
    const bool drawn = shown > 0 && right > left && bar.color.isValid();
    rects.push_back({QRectF(left, 0, std::max<qreal>(0, right - left), height()),
                     drawn ? bar.color : QColor(Qt::transparent)});
    if (drawn && bar.cut) cutEnds.push_back(right);
    x += shown;
  }
  // A cut bar's end: a V 6 px deep with 45° sides, drawn a pixel row at a time.
  constexpr int kNotch = 6;
  const qreal middle = height() / 2;
  for (const qreal end : cutEnds) {
    for (int row = 0; row < 2 * kNotch; ++row) {
      const qreal top = middle - kNotch + row;
      const qreal depth = kNotch - std::floor(std::abs(top + 0.5 - middle));
      if (top < 0 || top + 1 > height()) continue;
      rects.push_back({QRectF(end - depth, top, depth, 1), notchColor_});
    }
  }
  if (viewWidth_ < 0 || !std::isfinite(viewLeft_) || !std::isfinite(viewWidth_)) return rects;
  // Only what lies within the part seen, on whole pixels, and 2 px more each side: whatever
  // pixel the clip that hides the rest lets through at a fractional position, and whatever
  // pixel an edge blends into, lies within that, so the pixels seen are those of the whole.
  constexpr qreal kMargin = 2;
  const qreal from = std::floor(viewLeft_) - kMargin;
  const qreal to = std::ceil(viewLeft_ + viewWidth_) + kMargin;
  for (scene::FlatRect& flat : rects) {
    const qreal left = std::max(from, flat.rect.left());
    const qreal right = std::min(to, flat.rect.right());
    if (right > left) {
      flat.rect.setLeft(left);
      flat.rect.setRight(right);
    } else {
      flat = {QRectF(), QColor(Qt::transparent)};
    }
  }
  return rects;
}

// Bars meet, and lie on one another, on whole pixels of the screen at any density: no seam
// between two, no stripe of one beneath along another's edge.
QSGNode* BarStack::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  return scene::flatRectsNode(old, window(), shownRects(), true);
}

}  // namespace drovank
