#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace drovank {

// Lays its visible children out left to right in lines as wide as itself, each line centred,
// and wraps before a child that would pass the right edge; a child wider than a line stands
// alone at its left. With onePerLine every child stands on a line of its own, centred. Its
// implicit height is the height of all the lines; oneLineWidth is the width its children take
// side by side on one line, whatever their layout.
class CentredFlow : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // Between two children of a line, and between two lines.
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
  Q_PROPERTY(bool onePerLine READ onePerLine WRITE setOnePerLine NOTIFY onePerLineChanged)
  Q_PROPERTY(qreal oneLineWidth READ oneLineWidth NOTIFY oneLineWidthChanged)

 public:
  explicit CentredFlow(QQuickItem* parent = nullptr);

  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);
  bool onePerLine() const { return onePerLine_; }
  void setOnePerLine(bool onePerLine);
  qreal oneLineWidth() const { return oneLineWidth_; }

 signals:
  void spacingChanged();
  void onePerLineChanged();
  void oneLineWidthChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void updatePolish() override;

 private:
  void watch(QQuickItem* child);

  qreal spacing_ = 0;
  bool onePerLine_ = false;
  qreal oneLineWidth_ = 0;
};

}  // namespace drovank
