/*
 * Builds a legend's entries from a list model, shapes their titles and values with PaintedText's
 * shaping, sizes each entry and flows them into one row or wrapped lines. Row changes only mark
 * the entries stale and ask for a polish, so a batch is read once before the next frame, or at
 * once where a caller needs the entries earlier. fit() shapes and sizes, then layOut() places;
 * `laidOutWidth_` lets layOut() skip work when the width it would flow into has not changed. Any
 * change to the text or its placing drops the selection map so it is rebuilt.
 */
#include "items/legend_block.h"

#include <QHash>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <limits>

#include "items/model_rows.h"

namespace drovank {

LegendBlock::LegendBlock(QQuickItem* parent) : PaintedText(parent) {
  setPixelSize(12);
  measure();
}

void LegendBlock::setModel(QAbstractItemModel* model) {
  if (model == model_) return;
  // Drops every connection from the old model to this item, the row-change watch included.
  if (model_) disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  if (model_) onRowsChanged(model_, this, [this] { readLater(); });
  // Read now, not later: a null model empties the legend at once.
  readModel();
  emit modelChanged();
}

void LegendBlock::setWraps(bool wraps) {
  if (wraps == wraps_) return;
  wraps_ = wraps;
  // Forces layOut() past its same-width check.
  laidOutWidth_ = -1;
  layOut();
}

// fit() reshapes only what is unshaped, but resizes every entry, which squareSize and squareGap
// change.
void LegendBlock::changeLayout(qreal& field, qreal value) {
  if (field == value) return;
  field = value;
  fit();
}

void LegendBlock::setSpacing(qreal spacing) {
  changeLayout(spacing_, spacing);
}
void LegendBlock::setSquareSize(qreal size) {
  changeLayout(squareSize_, size);
}
void LegendBlock::setSquareGap(qreal gap) {
  changeLayout(squareGap_, gap);
}

void LegendBlock::readLater() {
  // Many row signals make one read: a rebuild touching five rows polishes once.
  if (stale_) return;
  stale_ = true;
  polish();
}

void LegendBlock::updatePolish() {
  // New titles first: they are then shaped in the new font at once.
  if (stale_) readModel();
  PaintedText::updatePolish();
}

const std::vector<LegendBlock::Entry>& LegendBlock::shownEntries() const {
  // Asked between a change and the next frame: read the model now.
  if (stale_) const_cast<LegendBlock*>(this)->readModel();
  settleFont();
  return entries_;
}

void LegendBlock::readModel() {
  stale_ = false;
  std::vector<Entry> made;
  if (model_) {
    const int id = roleByName(*model_, roles::kRowId);
    const int color = roleByName(*model_, roles::kColor);
    const int title = roleByName(*model_, roles::kTitle);
    const int value = roleByName(*model_, roles::kValue);
    const int present = roleByName(*model_, roles::kPresent);
    for (int row = 0; row < model_->rowCount(); ++row) {
      const QModelIndex at = model_->index(row, 0);
      // A model without a present role shows every row.
      if (present >= 0 && !at.data(present).toBool()) continue;
      Entry entry;
      entry.id = at.data(id).toString();
      entry.color = at.data(color).value<QColor>();
      entry.title = at.data(title).toString();
      entry.value = at.data(value).toString();
      made.push_back(std::move(entry));
    }
  }
  const auto same = [](const Entry& a, const Entry& b) {
    return a.id == b.id && a.color == b.color && a.title == b.title && a.value == b.value;
  };
  // A change that leaves the shown entries as they are (a parked row updated).
  if (std::equal(made.begin(), made.end(), entries_.begin(), entries_.end(), same)) return;
  // Words already shaped are kept, each on its own: a rebuild changes a value or two, a
  // language the titles but not the values.
  QHash<QString, Shaped> kept;
  // Titles and values share one map keyed by their words, so the same word anywhere is shaped
  // once; `entries_` is replaced below, so its shapes can be moved out.
  for (Entry& entry : entries_) {
    if (entry.titleShaped) kept.insert(entry.title, std::move(entry.shownTitle));
    if (entry.valueShaped) kept.insert(entry.value, std::move(entry.shownValue));
  }
  for (Entry& entry : made) {
    if (const auto old = kept.constFind(entry.title); old != kept.cend()) {
      // Copied, not moved: two entries may hold the same word.
      entry.shownTitle = *old;
      entry.titleShaped = true;
    }
    if (const auto old = kept.constFind(entry.value); old != kept.cend()) {
      entry.shownValue = *old;
      entry.valueShaped = true;
    }
  }
  entries_ = std::move(made);
  fit();
  forgetSelectionMap();
  emit contentChanged();
}

QStringList LegendBlock::entryIds() const {
  QStringList ids;
  for (const Entry& entry : shownEntries()) ids.append(entry.id);
  return ids;
}

QStringList LegendBlock::entryTexts() const {
  QStringList texts;
  for (const Entry& entry : shownEntries()) texts.append(entry.title + u' ' + entry.value);
  return texts;
}

QVariantList LegendBlock::entryRects() const {
  QVariantList rects;
  for (const Entry& entry : shownEntries())
    rects.append(QRectF(entry.at, QSizeF(entry.width, entry.height)));
  return rects;
}

void LegendBlock::measure() {
  forgetShapes();
  fit();
}

void LegendBlock::forgetShapes() {
  // After a font change every word is shaped again at the next fit().
  for (Entry& entry : entries_) entry.titleShaped = entry.valueShaped = false;
}

void LegendBlock::fit() {
  if (waits()) return;
  for (Entry& entry : entries_) {
    if (!entry.titleShaped) entry.shownTitle = shape(entry.title);
    if (!entry.valueShaped) entry.shownValue = shape(entry.value);
    entry.titleShaped = entry.valueShaped = true;
    // With square 10, gap 4, a title 60 wide and a value 30 wide, the entry is 74 wide.
    const qreal words = std::max(entry.shownTitle.width, entry.shownValue.width);
    entry.width = squareSize_ + squareGap_ + words;
    entry.titleHeight = qCeil(entry.shownTitle.height);
    // Heights round up so the value starts on a whole pixel: title 14.2 and value 13.1 give 15 +
    // 14 = 29, taller than the square's 10.
    entry.height = std::max<qreal>(squareSize_, entry.titleHeight + qCeil(entry.shownValue.height));
  }
  laidOutWidth_ = -1;
  layOut();
}

void LegendBlock::layOut() {
  if (waits()) return;
  qreal widest = 0;
  qreal row = 0;
  for (const Entry& entry : entries_) {
    widest = std::max(widest, entry.width);
    // Three entries of 74 with spacing 8 make a row of 74 + 8 + 74 + 8 + 74 = 238.
    row += (row > 0 ? spacing_ : 0) + entry.width;
  }
  setImplicitWidth(wraps_ ? widest : row);
  // In one row: no width to wrap at.
  const qreal available =
      wraps_ ? std::max(width(), widest) : std::numeric_limits<qreal>::infinity();
  // Width changes call this on every resize; an unchanged width leaves the placing as it is.
  if (available == laidOutWidth_) return;
  laidOutWidth_ = available;
  setImplicitHeight(flow(entries_, available, spacing_));
  update();
  forgetSelectionMap();
  emit layoutChanged();
}

void LegendBlock::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  PaintedText::geometryChange(newGeometry, oldGeometry);
  // Only a wrapping legend depends on its width.
  if (wraps_ && newGeometry.width() != oldGeometry.width()) layOut();
}

void LegendBlock::mapSelection(SelectionMap& map) const {
  bool first = true;
  for (const Entry& entry : shownEntries()) {
    // An entry with no words adds no line to the selectable text.
    if (entry.title.isEmpty() && entry.value.isEmpty()) continue;
    if (!first) map.text += u'\n';
    first = false;
    const qreal left = entry.at.x() + squareSize_ + squareGap_;
    mapLine(map, entry.title, QPointF(left, entry.at.y()), entry.titleHeight);
    // Title and value are joined by a space only when both have words.
    if (!entry.title.isEmpty() && !entry.value.isEmpty()) map.text += u' ';
    mapLine(map, entry.value, QPointF(left, entry.at.y() + entry.titleHeight),
            qCeil(entry.shownValue.height));
  }
}

void LegendBlock::paint(QPainter* painter) {
  for (const Entry& entry : entries_) {
    // The squares are drawings, never selected.
    if (!drawingSelected()) {
      // The square is centred on the entry: an entry 29 high with a square of 10 puts its top at
      // 9.5.
      const qreal squareTop = (entry.height - squareSize_) / 2;
      painter->fillRect(QRectF(entry.at + QPointF(0, squareTop), QSizeF(squareSize_, squareSize_)),
                        entry.color);
    }
    const qreal left = entry.at.x() + squareSize_ + squareGap_;
    draw(painter, entry.shownTitle, QPointF(left, entry.at.y()), colorOr({}));
    draw(painter, entry.shownValue, QPointF(left, entry.at.y() + entry.titleHeight), colorOr({}));
  }
}

}  // namespace drovank
