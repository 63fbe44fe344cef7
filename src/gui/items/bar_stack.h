#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <vector>

namespace drovank {

namespace scene {
struct FlatRect;
}

// Bars of one height drawn as one item: side by side, or stacked from its left edge with the
// first at the bottom. Widths come as computed: a zero, negative or non-finite width draws
// nothing and takes no room. A new width or colour eases in from the one shown, in the scene
// graph alone, so the texts around the bars are not drawn again while they move. Nothing is
// drawn outside the item: a bar easing down from past its right edge is cut there.
//
// Absurd lengths (an imported stat of 1e21) are bounded: where the stack's extent (its longest
// bar when stacked, its bars together side by side) passes `limit`, every bar is scaled by one
// factor so the extent stands at the limit and the bars keep their ratios. The longest bar is
// then cut: its end shows a notch (a 45° V, 6 px deep) in `notchColor`, the colour beneath, and
// `cut` says which bars are.
//
// Where only part of the item can be seen (it scrolls inside a narrower frame that clips it),
// `viewLeft` and `viewWidth` say which part, in the item's coordinates: the scene is given only
// what lies within it (and a few pixels either side), so a renderer that paints every node it
// holds never fills or tracks the hidden length of a long bar. What is seen stays the same,
// and widths, extent and easing are those of the whole bars.
//
// The bars come from the widths and colours lists, or from a list model (roles rowId, width,
// color, present), whose rows each keep their bar as a delegate would: a row that stays eases
// from its own width, a parked row (present false) takes no room until it is shown again and
// then eases from the width it had. With a model, the widths property reads its targets.
class BarStack : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList widths READ widths WRITE setWidths NOTIFY widthsChanged)
  Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
  Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
  Q_PROPERTY(bool stacked READ stacked WRITE setStacked NOTIFY stackedChanged)
  Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
  // How many bars are shown (parked ones not counted).
  Q_PROPERTY(int count READ count NOTIFY shownChanged)
  // The most the stack's extent may reach, in pixels.
  Q_PROPERTY(qreal limit READ limit WRITE setLimit NOTIFY limitChanged)
  // For each bar, whether it is cut at the limit (its end notched).
  Q_PROPERTY(QVariantList cut READ cut NOTIFY cutChanged)
  // The factor every bar is scaled by: 1, or less where the extent passes the limit.
  Q_PROPERTY(qreal scale READ barScale NOTIFY cutChanged)
  Q_PROPERTY(QColor notchColor READ notchColor WRITE setNotchColor NOTIFY notchColorChanged)
  // The part of the item that can be seen: from viewLeft, viewWidth wide. A negative width (as
  // at first): all of it.
  Q_PROPERTY(qreal viewLeft READ viewLeft WRITE setViewLeft NOTIFY viewChanged)
  Q_PROPERTY(qreal viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewChanged)

 public:
  explicit BarStack(QQuickItem* parent = nullptr);

  QVariantList widths() const { return widths_; }
  void setWidths(const QVariantList& widths);
  QVariantList colors() const { return colors_; }
  void setColors(const QVariantList& colors);
  QAbstractItemModel* model() const { return model_; }
  void setModel(QAbstractItemModel* model);
  bool stacked() const { return stacked_; }
  void setStacked(bool stacked);
  int duration() const { return duration_; }
  void setDuration(int ms);
  qreal limit() const { return limit_; }
  void setLimit(qreal limit);
  QVariantList cut() const;
  qreal barScale() const { return scale_; }
  QColor notchColor() const { return notchColor_; }
  void setNotchColor(const QColor& color);
  qreal viewLeft() const { return viewLeft_; }
  void setViewLeft(qreal left);
  qreal viewWidth() const { return viewWidth_; }
  void setViewWidth(qreal width);

  // Bars longer than this are bounded: 65,536 px lies above the longest bar a build made with
  // the sliders, pickers and sub-stat editor reaches (about 59,000 px: Eula's Lightfall Sword
  // at 30 stacks, every level, talent and sub-stat at its maximum), so only imported values
  // and the manual adjustments pushed to their extremes meet it.
  static constexpr qreal kDefaultLimit = 65536;

  int count() const {
    return static_cast<int>(
        std::count_if(bars_.begin(), bars_.end(), [](const Bar& b) { return b.present; }));
  }

  // What is drawn, for C++ callers (QML has no use for it), in the order of the bars; each
  // changes with shownChanged(). The widths as drawn at this moment (0 for an unusable one),
  // each bar's left edge at this moment, and the model rows' ids (parked ones too).
  QVariantList shownWidths() const;
  QVariantList shownLefts() const;
  QStringList ids() const;

 signals:
  void widthsChanged();
  void colorsChanged();
  void modelChanged();
  void stackedChanged();
  void durationChanged();
  void shownChanged();
  void limitChanged();
  void cutChanged();
  void notchColorChanged();
  void viewChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  struct Bar {
    qreal wanted = 0;  // the usable width asked for, before the limit
    qreal fromWidth = 0;
    qreal toWidth = 0;
    bool cut = false;
    QColor fromColor;
    QColor toColor;
    qreal width = 0;  // shown
    QColor color;     // shown
    bool present = true;
    QString id;
    QPersistentModelIndex row;
  };

  // New targets from the properties; eased from what is shown once the item is in place.
  void retarget();
  void readModel();
  void ease();
  void advance();
  void stopEasing();
  void step(qreal progress);
  void fitImplicitWidth();
  // Each bar's target from its wanted width, bounded by the limit; true when a target changed.
  bool bound();
  // Bounds the bars anew (the limit or the layout changed), easing to the new targets.
  void rebound();
  // Each bar's rectangle and colour as drawn now.
  std::vector<scene::FlatRect> shownRects() const;

  QPointer<QAbstractItemModel> model_;
  QVariantList widths_;
  QVariantList colors_;
  std::vector<Bar> bars_;
  QElapsedTimer clock_;
  QMetaObject::Connection frames_;  // to the window's frames while easing
  int duration_ = 500;
  qreal limit_ = kDefaultLimit;
  qreal scale_ = 1;
  QColor notchColor_ = Qt::white;
  qreal viewLeft_ = 0;
  qreal viewWidth_ = -1;
  bool stacked_ = false;
  bool complete_ = false;
};

}  // namespace drovank
