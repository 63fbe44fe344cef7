#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>

#include "items/painted_text.h"

namespace drovank {

// The widest line a model's rows would take as TextBlocks with all their pieces on one line:
// each row's pieces (read from `role`, pieces of runs as TextBlock takes them) shaped in this
// item's font, `spacing` between two pieces. Rows the model parks (role "present" false) are
// left out. A list can choose how its rows stand from it before any row is made (a closed
// tile's body). Draws nothing; measures while shown, once a frame at most.
// The base named in full, so the QML tools find it.
class WidestLine : public drovank::PaintedText {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
  Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
  Q_PROPERTY(qreal widest READ widest NOTIFY widestChanged)

 public:
  explicit WidestLine(QQuickItem* parent = nullptr);

  QAbstractItemModel* model() const { return model_; }
  void setModel(QAbstractItemModel* model);
  QString role() const { return role_; }
  void setRole(const QString& role);
  qreal spacing() const { return spacing_; }
  void setSpacing(qreal spacing);
  qreal widest() const { return widest_; }

 signals:
  void modelChanged();
  void roleChanged();
  void spacingChanged();
  void widestChanged();

 protected:
  void measure() override { remeasure(); }
  void catchUp() override { remeasure(); }
  void updatePolish() override;
  void paint(QPainter*) override {}

 private:
  // Asks for a measure before the next frame.
  void remeasure();

  QPointer<QAbstractItemModel> model_;
  QString role_;
  qreal spacing_ = 0;
  qreal widest_ = 0;
  bool stale_ = true;
};

}  // namespace drovank
