#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QVariantList>
#include <vector>

namespace drovank {

// Bars of one height drawn as one item: side by side, or stacked from its left edge with the
// first at the bottom. Widths come as computed, unclamped: a negative or NaN width draws
// nothing and takes no room. A new width or colour eases in from the one shown, in the scene
// graph alone, so the texts around the bars are not drawn again while they move.
class BarStack : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList widths READ widths WRITE setWidths NOTIFY widthsChanged)
  Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
  Q_PROPERTY(bool stacked READ stacked WRITE setStacked NOTIFY stackedChanged)
  Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
  // The widths as drawn at this moment (0 for an unusable one).
  Q_PROPERTY(QVariantList shownWidths READ shownWidths NOTIFY shownChanged)
  // Each bar's left edge at this moment.
  Q_PROPERTY(QVariantList shownLefts READ shownLefts NOTIFY shownChanged)

 public:
  explicit BarStack(QQuickItem* parent = nullptr);

  QVariantList widths() const { return widths_; }
  void setWidths(const QVariantList& widths);
  QVariantList colors() const { return colors_; }
  void setColors(const QVariantList& colors);
  bool stacked() const { return stacked_; }
  void setStacked(bool stacked);
  int duration() const { return animation_.duration(); }
  void setDuration(int ms);

  QVariantList shownWidths() const;
  QVariantList shownLefts() const;

 signals:
  void widthsChanged();
  void colorsChanged();
  void stackedChanged();
  void durationChanged();
  void shownChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  struct Bar {
    qreal fromWidth = 0;
    qreal toWidth = 0;
    QColor fromColor;
    QColor toColor;
    qreal width = 0;  // shown
    QColor color;     // shown
  };

  // New targets from the properties; eased from what is shown once the item is in place.
  void retarget();
  void step(qreal progress);
  void fitImplicitWidth();

  QVariantList widths_;
  QVariantList colors_;
  std::vector<Bar> bars_;
  QVariantAnimation animation_;
  bool stacked_ = false;
  bool complete_ = false;
};

}  // namespace drovank
