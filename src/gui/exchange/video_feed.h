#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <chrono>

#include "exchange/content_settings.h"
#include "exchange/video_list_model.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace drovank {

class Translator;
class UrlLauncher;

// One opening of the video page: its one fetch of the list, the list once it has come, the
// page's texts, the grid's geometry and the cards' open presses. Waiting: loading. Read: the
// videos. Failed: a failure text (the page never waits for ever: requests time out).
class VideoFeed : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made for each opening of the video page")
  Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
  Q_PROPERTY(QString failureDetail READ failureDetail NOTIFY stateChanged)
  Q_PROPERTY(drovank::VideoListModel* videos READ videos CONSTANT)
  // The page's own texts, translated once: the drawer, where the locale is chosen, lies
  // under the page while it is open.
  Q_PROPERTY(QString titleText MEMBER titleText_ CONSTANT)
  Q_PROPERTY(QString openVideoLabel MEMBER openVideoLabel_ CONSTANT)
  Q_PROPERTY(QString openBuildLabel MEMBER openBuildLabel_ CONSTANT)
  Q_PROPERTY(QString failureText MEMBER failureText_ CONSTANT)
  Q_PROPERTY(QString backLabel MEMBER backLabel_ CONSTANT)

 public:
  // The texts are translated here, once; the launcher may be null.
  VideoFeed(const Translator& translator, UrlLauncher* launcher, QObject* parent = nullptr);
  ~VideoFeed() override;

  // Starts the fetch: a GET of the list at the service's address, without any header of ours.
  void fetch(QNetworkAccessManager& network, const ContentSettings& settings,
             std::chrono::milliseconds timeout);

  bool loading() const { return state_ == State::Loading; }
  bool failed() const { return state_ == State::Failed; }
  // Why the list failed, as the rules put it (shown small under the failure text).
  QString failureDetail() const { return failureDetail_; }
  VideoListModel* videos() { return &videos_; }

  // The grid for a view this wide: {columns, cardWidth, gap, rowSpacing}.
  Q_INVOKABLE QVariantMap grid(double width) const;
  // A card's "Open Video" or "Open Build": web links only, through the URL launcher.
  Q_INVOKABLE void open(const QString& link);

 signals:
  void stateChanged();

 private:
  enum class State { Loading, Ready, Failed };

  void fail(const QString& detail);
  void onFinished();
  void onListRead(exchange::VideoList list);

  UrlLauncher* launcher_;
  State state_ = State::Loading;
  QString failureDetail_;
  VideoListModel videos_;
  QString titleText_;
  QString openVideoLabel_;
  QString openBuildLabel_;
  QString failureText_;
  QString backLabel_;
  QString undecodableText_;  // the failure detail of a list that could not be inflated
  QPointer<QNetworkReply> reply_;
};

}  // namespace drovank
