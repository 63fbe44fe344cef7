#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QString>

namespace drovank {

// A small line icon of our own, stroked from a path on a 24-unit square scaled to `size`:
// "upload", "download", "share", "paste", "link", "copy", "video", "build", "back" or "cancel".
// An unknown name draws nothing. A new icon is one more path in line_icon.cpp.
class LineIcon : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged REQUIRED)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)

 public:
  explicit LineIcon(QQuickItem* parent = nullptr);

  QString name() const { return name_; }
  void setName(const QString& name);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  qreal size() const { return size_; }
  void setSize(qreal size);

  void paint(QPainter* painter) override;

  // The outline of an SVG path's absolute commands M, L, H, V, A and Z, as the icons are
  // written; parsing stops at anything else.
  static QPainterPath parsePath(QStringView svg);

 signals:
  void nameChanged();
  void colorChanged();
  void sizeChanged();

 private:
  QString name_;
  QPainterPath path_;
  QColor color_ = Qt::white;
  qreal size_ = 20;
};

}  // namespace drovank
