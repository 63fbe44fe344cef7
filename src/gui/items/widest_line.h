#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>
#include <vector>

#include "items/painted_text.h"

namespace drovank {

// The widest line a model's rows would take as TextBlocks with all their pieces on one line:
// each row's pieces (read from `role`, pieces of runs as TextBlock takes them) shaped in this
// item's font, `spacing` between two pieces. Rows the model parks (role "present" false) are
// left out. A list can choose how its rows stand from it before any row is made (a closed
// tile's body). Draws nothing; measures while shown, once a frame at most.
// Each row's width is kept until that row's pieces change (as the model tells, by its range
// and roles), or the font, role or spacing does: a change to one row measures that row alone.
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
  void measure() override {
    forgetWidths();
    remeasure();
  }
  void forgetShapes() override { forgetWidths(); }
  void catchUp() override { remeasure(); }
  void updatePolish() override;
  void paint(QPainter*) override {}

 private:
  // Asks for a measure before the next frame.
  void remeasure();
  // Drops every row's kept width.
  void forgetWidths();
  // Follows the model's rows: their kept widths move with them, and a row whose pieces
  // changed is measured again.
  void onDataChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);
  void onRowsInserted(const QModelIndex& parent, int first, int last);
  void onRowsRemoved(const QModelIndex& parent, int first, int last);
  void onRowsMoved(const QModelIndex& parent, int first, int last, const QModelIndex& to,
                   int before);
  void onRowsReplaced();
  // A row's pieces on one line, in this item's font.
  qreal lineWidth(const QModelIndex& index, int role);

  QPointer<QAbstractItemModel> model_;
  QString role_;
  qreal spacing_ = 0;
  qreal widest_ = 0;
  bool stale_ = true;
  // The width of each of the model's rows, NaN where not measured (yet, or since it changed).
  std::vector<qreal> widths_;
};

}  // namespace drovank
