#pragma once

#include <QAbstractListModel>
#include <vector>

#include "exchange/content_service.h"

namespace drovank {

// The recommended videos in the service's order, as the video page's cards read them. Filled
// once per page: a new opening of the page makes a new list.
class VideoListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role {
    TitleRole = Qt::UserRole + 1,
    UserRole,
    VideoLinkRole,
    ImageRole,  // the thumbnail's address, empty unless it is an http or https link
    DescriptionRole,
    BuildLinkRole,
    ShowDescriptionRole,
    ShowOpenBuildRole,
  };

  using QAbstractListModel::QAbstractListModel;

  void setVideos(std::vector<exchange::DVideo> videos);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<exchange::DVideo> videos_;
};

}  // namespace drovank
