/*
 * Serves a list of videos to a view as rows of cards. setVideos replaces the whole list, and
 * regroup sets how many cards make a row. Each row's one role, "videos", holds that row's cards as
 * maps built by card.
 */
#include "exchange/video_list_model.h"

#include <QUrl>
#include <algorithm>

#include "exchange/video_thumbnails.h"

namespace drovank {
namespace {

// An absent text shows as nothing.
QString text(const std::optional<std::string>& value) {
  // An absent value gives a null QString.
  return value ? QString::fromStdString(*value) : QString();
}

}  // namespace

void VideoListModel::setVideos(std::vector<exchange::DVideo> videos) {
  beginResetModel();
  videos_ = std::move(videos);
  endResetModel();
}

// Returns the row that now holds the first card of the old `row`. With 3 columns, row 2 starts at
// card 6; at 4 columns, card 6 is in row 1.
int VideoListModel::regroup(int columns, int row) {
  columns = std::max(columns, 1);
  // Taken before columns_ changes, so it counts by the old grouping.
  const int first = std::max(row, 0) * columns_;
  if (columns != columns_) {
    // Every row changes: the rows are made anew.
    beginResetModel();
    columns_ = columns;
    endResetModel();
  }
  return first / columns_;
}

QVariantMap VideoListModel::card(std::size_t index) const {
  const exchange::DVideo& video = videos_[index];
  const exchange::VideoCardParts parts = exchange::videoCardParts(video);
  return {{"index", static_cast<int>(index)},
          {"title", text(video.title)},
          {"user", text(video.user)},
          {"videoLink", text(video.videolink)},
          // Only web images: a file: or qrc: address from the service is not loaded.
          {"image", thumbnailSource(text(video.videoimagelink))},
          {"description", text(video.description)},
          {"buildLink", text(video.buildlink)},
          {"showDescription", parts.description},
          {"showOpenBuild", parts.openBuild}};
}

int VideoListModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  const auto columns = static_cast<std::size_t>(columns_);
  // Rounds up: 7 videos in 3 columns make 3 rows, the last holding one card.
  return static_cast<int>((videos_.size() + columns - 1) / columns);
}

QVariant VideoListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
      role != VideosRole) {
    return {};
  }
  const auto columns = static_cast<std::size_t>(columns_);
  const std::size_t first = static_cast<std::size_t>(index.row()) * columns;
  QVariantList cards;
  // Stops at the list's end, so the last row may be short.
  for (std::size_t i = first; i < std::min(first + columns, videos_.size()); ++i) {
    cards.append(card(i));
  }
  return cards;
}

QHash<int, QByteArray> VideoListModel::roleNames() const {
  return {{VideosRole, "videos"}};
}

}  // namespace drovank
