#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QVariantMap>
#include <vector>

#include "exchange/content_service.h"

namespace drovank {

// The recommended videos in the service's order, grouped into the rows of the video page's
// grid: each row of the model is one row of cards, as many as the grid has columns (the last
// row may hold fewer), so that the page makes a row's cards only when the row scrolls into
// view. Filled once per page: a new opening of the page makes a new list.
class VideoListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The video feed's list")

 public:
  enum Role {
    VideosRole = Qt::UserRole + 1,  // the row's cards, one map each (see card())
  };

  using QAbstractListModel::QAbstractListModel;

  void setVideos(std::vector<exchange::DVideo> videos);

  // Groups the videos into rows of `columns` cards (at least one) and returns the row that
  // now holds the first video of `row` as they were grouped before: the row to keep in view.
  Q_INVOKABLE int regroup(int columns, int row);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  // What the card of the video at `index` shows: index (in the list), title, user, image (the
  // thumbnail's image source, empty unless its link is an http or https one), videoLink,
  // description, buildLink, showDescription, showOpenBuild.
  QVariantMap card(std::size_t index) const;

  std::vector<exchange::DVideo> videos_;
  int columns_ = 1;
};

}  // namespace drovank
