/*
 * Finds the widest one-line width among a model's top-level rows, measuring each row's pieces the
 * way TextBlock lays out one line. Widths are cached per row in widths_, with NaN for a row not
 * yet measured. The model's signals clear or shift those entries and call remeasure(), which asks
 * for a polish. updatePolish then measures only the NaN rows, skips rows whose "present" role is
 * false, and emits widestChanged when the maximum differs.
 */
#include "items/widest_line.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>

#include "items/model_rows.h"
#include "items/text_block.h"

namespace drovank {

WidestLine::WidestLine(QQuickItem* parent) : PaintedText(parent) {}

void WidestLine::setModel(QAbstractItemModel* model) {
  if (model == model_) return;
  // Cuts every connection from the old model first, so its signals no longer touch widths_, which
  // is then resized to the new model's row count.
  if (model_) QObject::disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  if (model_) {
    connect(model_, &QAbstractItemModel::dataChanged, this, &WidestLine::onDataChanged);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &WidestLine::onRowsInserted);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &WidestLine::onRowsRemoved);
    connect(model_, &QAbstractItemModel::rowsMoved, this, &WidestLine::onRowsMoved);
    connect(model_, &QAbstractItemModel::modelReset, this, &WidestLine::onRowsReplaced);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &WidestLine::onRowsReplaced);
  }
  forgetWidths();
  remeasure();
  emit modelChanged();
}

void WidestLine::setRole(const QString& role) {
  if (role == role_) return;
  role_ = role;
  forgetWidths();
  remeasure();
  emit roleChanged();
}

void WidestLine::setSpacing(qreal spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  // Spacing enters every row's width through oneLineWidth, so each cached width is dropped.
  forgetWidths();
  remeasure();
  emit spacingChanged();
}

void WidestLine::remeasure() {
  stale_ = true;
  polish();
}

void WidestLine::forgetWidths() {
  widths_.assign(model_ ? static_cast<std::size_t>(model_->rowCount()) : 0,
                 std::numeric_limits<qreal>::quiet_NaN());
}

void WidestLine::onDataChanged(const QModelIndex& first, const QModelIndex& last,
                               const QList<int>& roles) {
  // A change to whether rows are shown alone keeps their widths.
  if (roles.isEmpty() || roles.contains(roleByName(*model_, role_.toUtf8()))) {
    const auto end = static_cast<std::size_t>(last.row()) + 1;
    // A range outside the cache, from a model whose signals disagree with widths_, clears every
    // width instead of writing past the end.
    if (first.row() < 0 || end > widths_.size()) {
      forgetWidths();
    } else {
      std::fill(widths_.begin() + first.row(), widths_.begin() + static_cast<qsizetype>(end),
                std::numeric_limits<qreal>::quiet_NaN());
    }
  }
  // Runs even when no width was cleared, because the set of rows that count may have changed.
  remeasure();
}

void WidestLine::onRowsInserted(const QModelIndex& parent, int first, int last) {
  if (parent.isValid()) return;
  // first may equal the size, which appends: with 5 entries, first=5 and last=6 add two NaN
  // entries, making 7.
  if (first < 0 || static_cast<std::size_t>(first) > widths_.size()) {
    forgetWidths();
  } else {
    widths_.insert(widths_.begin() + first, static_cast<std::size_t>(last - first + 1),
                   std::numeric_limits<qreal>::quiet_NaN());
  }
  remeasure();
}

void WidestLine::onRowsRemoved(const QModelIndex& parent, int first, int last) {
  if (parent.isValid()) return;
  if (first < 0 || static_cast<std::size_t>(last) >= widths_.size()) {
    forgetWidths();
  } else {
    widths_.erase(widths_.begin() + first, widths_.begin() + last + 1);
  }
  remeasure();
}

void WidestLine::onRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& to,
                             int before) {
  // Only top-level rows are cached, so moves under or into a parent change nothing here.
  if (parent.isValid() || to.isValid()) return;
  // `before` counts the rows as they were before the move.
  const auto size = static_cast<int>(widths_.size());
  if (first < 0 || last >= size || before < 0 || before > size) {
    forgetWidths();
  } else if (before < first) {
    // Upward move: first=2, last=3, before=0 puts old entries 2 and 3 ahead of 0 and 1.
    std::rotate(widths_.begin() + before, widths_.begin() + first, widths_.begin() + last + 1);
  } else if (before > last + 1) {
    // Downward move: first=0, last=1, before=4 gives 2, 3, 0, 1; a before equal to first or last+1
    // leaves the order unchanged.
    std::rotate(widths_.begin() + first, widths_.begin() + last + 1, widths_.begin() + before);
  }
  remeasure();
}

void WidestLine::onRowsReplaced() {
  forgetWidths();
  remeasure();
}

qreal WidestLine::lineWidth(const QModelIndex& index, int role) {
  std::vector<qreal> widths;
  // Each piece, and each part of a group, is the sum of its runs' shaped widths; these are joined
  // with the spacing.
  TextBlock::forEachPiece(index.data(role).toList(), [&](int, const QVariantList& runs) {
    qreal width = 0;
    for (const QVariant& run : runs)
      width += shape(run.toMap().value(QStringLiteral("text")).toString()).width;
    widths.push_back(width);
  });
  return TextBlock::oneLineWidth(widths, spacing_);
}

void WidestLine::updatePolish() {
  PaintedText::updatePolish();
  // While waits() holds, this returns with stale_ still set, so the measurement is still owed.
  if (!stale_ || waits()) return;
  stale_ = false;
  qreal widest = 0;
  if (model_) {
    const int role = roleByName(*model_, role_.toUtf8());
    const int present = roleByName(*model_, "present");
    const int rows = model_->rowCount();
    // Kept widths that no longer match the rows (a model that signalled amiss) are dropped.
    if (widths_.size() != static_cast<std::size_t>(rows)) forgetWidths();
    // Without the role, no row is read and the widest is 0.
    for (int row = 0; role >= 0 && row < rows; ++row) {
      const QModelIndex index = model_->index(row, 0);
      if (present >= 0 && !index.data(present).toBool()) continue;
      qreal& width = widths_[static_cast<std::size_t>(row)];
      // Rows skipped as absent keep NaN and are shaped once they show.
      if (std::isnan(width)) width = lineWidth(index, role);
      widest = std::max(widest, width);
    }
  }
  if (widest == widest_) return;
  widest_ = widest;
  emit widestChanged();
}

}  // namespace drovank
