#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <algorithm>

class QVariantAnimation;

namespace drovank {

// A horizontal slider drawn as one item: the track, its filled part up to the handle, and the
// round handle, in the look of the style's slider (a 4 px track, a 13 px handle that grows by
// half while held, a halo while held or focused from the keyboard). A page holds a score of
// sliders, and the style's control makes seven items and their bindings for each.
//
// It behaves as the style's slider does: a drag or a tap moves the handle and emits moved()
// (snapped to trackStep while dragged when `snap` is on), Left and Right move it by trackStep
// and emit moved() too. A place set from outside moves the handle and emits nothing; it is
// shown clamped into the track.
//
// Inside a Flickable a press may begin a scroll, so a press decides nothing until the pointer
// passes the drag threshold: sideways while still within it vertically, the drag is the
// slider's and the handle follows the pointer from that move on; vertically first, the drag is
// the page's (the Flickable takes it over, or none does) and the handle stays where it stood
// before the press. A release that never passed the threshold (a click, a tap) puts the handle
// where it was released. Touch reaches it as mouse events and follows the same rule.
//
// The handle's place on the track (`stepIndex`, from `from` to `to`) is what it draws; what
// that place stands for in its owner's terms (a level, a star count) is `value`, between
// `minimumValue` and `maximumValue`, as the owner tells it. Assistive tools read and write
// those three and `stepSize` (one trackStep in the owner's terms): a value they write takes
// the handle to the nearest step and is a move like a drag's.
class TrackSlider : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal from READ from WRITE setFrom NOTIFY rangeChanged)
  Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY rangeChanged)
  Q_PROPERTY(qreal stepIndex READ stepIndex WRITE setStepIndex NOTIFY stepIndexChanged)
  Q_PROPERTY(qreal trackStep READ trackStep WRITE setTrackStep NOTIFY trackStepChanged)
  // What the handle's place stands for, as its owner gives it. Writing `value` is a move to
  // the step nearest it (what an assistive tool does); the owner sets `shownValue`.
  Q_PROPERTY(qreal value READ value WRITE moveToValue NOTIFY valueChanged)
  Q_PROPERTY(qreal shownValue READ value WRITE setShownValue NOTIFY valueChanged)
  Q_PROPERTY(qreal minimumValue READ minimumValue WRITE setMinimumValue NOTIFY valueRangeChanged)
  Q_PROPERTY(qreal maximumValue READ maximumValue WRITE setMaximumValue NOTIFY valueRangeChanged)
  Q_PROPERTY(qreal stepSize READ stepSize NOTIFY valueRangeChanged)
  // Whether a drag snaps the handle to the steps.
  Q_PROPERTY(bool snap READ snap WRITE setSnap NOTIFY snapChanged)
  // Where the handle stands, 0 at the left end and 1 at the right.
  Q_PROPERTY(qreal position READ position NOTIFY stepIndexChanged)
  Q_PROPERTY(qreal visualPosition READ position NOTIFY stepIndexChanged)
  Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
  Q_PROPERTY(QColor activeColor READ activeColor WRITE setActiveColor NOTIFY colorsChanged)
  Q_PROPERTY(QColor inactiveColor READ inactiveColor WRITE setInactiveColor NOTIFY colorsChanged)
  // The track's room: it starts leftPadding from the item's left edge, availableWidth long.
  Q_PROPERTY(qreal leftPadding READ leftPadding CONSTANT)
  Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableWidthChanged)

 public:
  explicit TrackSlider(QQuickItem* parent = nullptr);
  ~TrackSlider() override;

  qreal from() const { return from_; }
  void setFrom(qreal from);
  qreal to() const { return to_; }
  void setTo(qreal to);
  qreal stepIndex() const;
  void setStepIndex(qreal index);
  qreal trackStep() const { return trackStep_; }
  void setTrackStep(qreal step);
  qreal value() const { return value_; }
  void setShownValue(qreal value);
  // Moves the handle to the step nearest the place that stands for this value.
  void moveToValue(qreal value);
  qreal minimumValue() const { return minimumValue_; }
  void setMinimumValue(qreal value);
  qreal maximumValue() const { return maximumValue_; }
  void setMaximumValue(qreal value);
  qreal stepSize() const;
  // Moves the handle by this many trackSteps (a tenth of the track without one), as the arrow
  // keys do: clamped to the track, emitting moved() when it went elsewhere.
  Q_INVOKABLE void stepBy(int steps);
  bool snap() const { return snap_; }
  void setSnap(bool snap);
  qreal position() const;
  bool pressed() const { return pressed_; }
  QColor activeColor() const { return activeColor_; }
  void setActiveColor(const QColor& color);
  QColor inactiveColor() const { return inactiveColor_; }
  void setInactiveColor(const QColor& color);
  static constexpr qreal leftPadding() { return kPadding; }
  qreal availableWidth() const { return std::max<qreal>(0, width() - 2 * kPadding); }

 signals:
  void rangeChanged();
  void stepIndexChanged();
  void trackStepChanged();
  void valueChanged();
  void valueRangeChanged();
  void snapChanged();
  void pressedChanged();
  void colorsChanged();
  void availableWidthChanged();
  // The user moved the handle (a drag, a tap or a key), never a value set from outside.
  void moved();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  static constexpr qreal kPadding = 6;
  static constexpr qreal kTrack = 4;
  static constexpr qreal kHandle = 13;
  static constexpr qreal kHalo = 22;

  qreal positionAt(qreal x) const;
  qreal snapped(qreal position) const;
  // Sets the place from a user's move; emits moved() when the handle went elsewhere.
  void moveTo(qreal position);
  // Moves the handle to the pointer's x, snapped where the slider snaps.
  void moveToPointer(qreal x);
  // Ends the press: nothing is kept for a release.
  void endPress();
  void setPressed(bool pressed);
  void setGrown(bool grown);
  static QImage circle(qreal diameter, const QColor& color);

  qreal from_ = 0;
  qreal to_ = 1;
  qreal stepIndex_ = 0;
  qreal trackStep_ = 0;
  qreal value_ = 0;
  qreal minimumValue_ = 0;
  qreal maximumValue_ = 1;
  bool snap_ = false;
  bool pressed_ = false;
  bool keyFocus_ = false;
  QPointF pressPoint_;
  // What the held press has turned out to be.
  enum class Drag {
    Undecided,  // within the drag threshold so far: a click or a tap, if released now
    Handle,     // sideways first: the handle follows the pointer
    Scroll,     // vertically first: the page's; the handle stays where it was
  };
  Drag drag_ = Drag::Undecided;
  QColor activeColor_;
  QColor inactiveColor_;
  // The handle's size, 1 at rest and 1.5 while held, eased between the two.
  qreal handleScale_ = 1;
  QVariantAnimation* grow_ = nullptr;  // made at the first press
  bool handleDirty_ = true;
  bool haloOn_ = false;     // the halo's texture is the shown one
  qreal textureRatio_ = 0;  // the device pixel ratio the circles were painted for
};

}  // namespace drovank
