#include "items/widest_line.h"

#include <QVariantMap>

#include "items/model_rows.h"
#include "items/text_block.h"

namespace drovank {

WidestLine::WidestLine(QQuickItem* parent) : PaintedText(parent) {}

void WidestLine::setModel(QAbstractItemModel* model) {
  if (model == model_) return;
  if (model_) QObject::disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  if (model_) onRowsChanged(model_, this, [this] { remeasure(); });
  remeasure();
  emit modelChanged();
}

void WidestLine::setRole(const QString& role) {
  if (role == role_) return;
  role_ = role;
  remeasure();
  emit roleChanged();
}

void WidestLine::setSpacing(qreal spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  remeasure();
  emit spacingChanged();
}

void WidestLine::remeasure() {
  stale_ = true;
  polish();
}

void WidestLine::updatePolish() {
  PaintedText::updatePolish();
  if (!stale_ || waits()) return;
  stale_ = false;
  qreal widest = 0;
  if (model_) {
    const int role = roleByName(*model_, role_.toUtf8());
    const int present = roleByName(*model_, "present");
    for (int row = 0; role >= 0 && row < model_->rowCount(); ++row) {
      const QModelIndex index = model_->index(row, 0);
      if (present >= 0 && !index.data(present).toBool()) continue;
      std::vector<qreal> widths;
      TextBlock::forEachPiece(index.data(role).toList(), [&](int, const QVariantList& runs) {
        qreal width = 0;
        for (const QVariant& run : runs)
          width += shape(run.toMap().value(QStringLiteral("text")).toString()).width;
        widths.push_back(width);
      });
      widest = std::max(widest, TextBlock::oneLineWidth(widths, spacing_));
    }
  }
  if (widest == widest_) return;
  widest_ = widest;
  emit widestChanged();
}

}  // namespace drovank
