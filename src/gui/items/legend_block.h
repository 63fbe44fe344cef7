#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "items/painted_text.h"

namespace drovank {

// The legend of a breakdown drawn as one item: for each shown entry of a list model (roles
// rowId, color, title, value, present) a square of the entry's colour, then its title above
// its value. Entries stand in one row, or with `wraps` in lines within the item's width (an
// entry wider than a line stands alone). A parked entry (present false) takes no room.
// The base named in full, so the QML tools find it.
class LegendBlock : public drovank::PaintedText {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
  Q_PROPERTY(bool wraps READ wraps WRITE setWraps NOTIFY layoutChanged)
  // Between two entries, and between two lines.
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
  Q_PROPERTY(qreal squareSize READ squareSize WRITE setSquareSize NOTIFY layoutChanged)
  // Between the square and the words.
  Q_PROPERTY(qreal squareGap READ squareGap WRITE setSquareGap NOTIFY layoutChanged)

 public:
  explicit LegendBlock(QQuickItem* parent = nullptr);

  QAbstractItemModel* model() const { return model_; }
  void setModel(QAbstractItemModel* model);
  bool wraps() const { return wraps_; }
  void setWraps(bool wraps);
  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);
  qreal squareSize() const { return squareSize_; }
  void setSquareSize(qreal size);
  qreal squareGap() const { return squareGap_; }
  void setSquareGap(qreal gap);

  // The shown entries' ids, their words ("title value") and where each lies, for C++ callers
  // (QML has no use for them).
  QStringList entryIds() const;
  QStringList entryTexts() const;
  QVariantList entryRects() const;
  QString plainText() const override { return entryTexts().join(u' '); }

  void paint(QPainter* painter) override;

 signals:
  void modelChanged();
  void layoutChanged();

 protected:
  void measure() override;
  void forgetShapes() override;
  void catchUp() override { fit(); }
  // The text as shown: an entry a line, its title and value joined by a space (the square is a
  // drawing).
  void mapSelection(SelectionMap& map) const override;
  void updatePolish() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct Entry {
    QString id;
    QColor color;
    QString title;
    QString value;
    Shaped shownTitle;
    Shaped shownValue;
    bool titleShaped = false;  // in the current font
    bool valueShaped = false;
    qreal width = 0;
    qreal titleHeight = 0;
    qreal height = 0;  // the title above the value, or the square where taller
    QPointF at;
  };

  // A rebuild of the model sends a signal per row it changes: they are read once, before the
  // next frame, or at once where the entries are asked for before it.
  void readLater();
  const std::vector<Entry>& shownEntries() const;
  void readModel();
  // Shapes what is not shaped yet, sizes the entries and lays them out.
  void fit();
  void layOut();
  void changeLayout(qreal& field, qreal value);

  QPointer<QAbstractItemModel> model_;
  std::vector<Entry> entries_;
  bool wraps_ = false;
  qreal spacing_ = 0;
  qreal squareSize_ = 10;
  qreal squareGap_ = 4;
  qreal laidOutWidth_ = -1;
  bool stale_ = false;
};

}  // namespace drovank
