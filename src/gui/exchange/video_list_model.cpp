#include "exchange/video_list_model.h"

#include <QUrl>

namespace drovank {
namespace {

// An absent text shows as nothing.
QString text(const std::optional<std::string>& value) {
  return value ? QString::fromStdString(*value) : QString();
}

}  // namespace

void VideoListModel::setVideos(std::vector<exchange::DVideo> videos) {
  if (!videos_.empty()) {
    beginRemoveRows({}, 0, static_cast<int>(videos_.size()) - 1);
    videos_.clear();
    endRemoveRows();
  }
  if (videos.empty()) return;
  beginInsertRows({}, 0, static_cast<int>(videos.size()) - 1);
  videos_ = std::move(videos);
  endInsertRows();
}

int VideoListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(videos_.size());
}

QVariant VideoListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const exchange::DVideo& video = videos_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case TitleRole:
      return text(video.title);
    case UserRole:
      return text(video.user);
    case VideoLinkRole:
      return text(video.videolink);
    case ImageRole:
      // Only web images: a file: or qrc: address from the service is not loaded.
      return video.videoimagelink && exchange::isWebLink(*video.videoimagelink)
                 ? QUrl(text(video.videoimagelink))
                 : QUrl();
    case DescriptionRole:
      return text(video.description);
    case BuildLinkRole:
      return text(video.buildlink);
    case ShowDescriptionRole:
      return exchange::videoCardParts(video).description;
    case ShowOpenBuildRole:
      return exchange::videoCardParts(video).openBuild;
    default:
      return {};
  }
}

QHash<int, QByteArray> VideoListModel::roleNames() const {
  return {{TitleRole, "title"},
          {UserRole, "user"},
          {VideoLinkRole, "videoLink"},
          {ImageRole, "image"},
          {DescriptionRole, "description"},
          {BuildLinkRole, "buildLink"},
          {ShowDescriptionRole, "showDescription"},
          {ShowOpenBuildRole, "showOpenBuild"}};
}

}  // namespace drovank
