#include "exchange/share_link.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <QtDebug>

#include "exchange/content_service.h"
#include "screen/page.h"
#include "services/url_launcher.h"

namespace drovank {

ShareLink::ShareLink(Page& page, QString shareBase, QString buildId, QObject* parent)
    : QObject(parent),
      page_(page),
      shareBase_(std::move(shareBase)),
      buildId_(std::move(buildId)) {}

QString ShareLink::link() const {
  // A table may give a language a share page of its own; the id goes on unchanged (it was
  // checked to be letters, digits, "-" and "_" when the answer was read).
  return page_.translate(exchange::shareLinkKey(shareBase_.toStdString())) + buildId_;
}

QString ShareLink::titleText() const {
  return page_.translate("Share Link:");
}
QString ShareLink::openLabel() const {
  return page_.translate("Open Link");
}
QString ShareLink::copyLabel() const {
  return page_.translate("Copy Link");
}

void ShareLink::openLink() {
  UrlLauncher* launcher = page_.urlLauncher();
  if (exchange::isWebLink(link().toStdString()) && launcher && launcher->canLaunch(QUrl(link()))) {
    launcher->launch(QUrl(link()));
    return;
  }
  // The refusal names the link through a key of its own, so a table that moves the share page
  // elsewhere still leaves the build's own address here.
  std::string refusalKey = " ";
  refusalKey += exchange::shareLinkKey(shareBase_.toStdString());
  qInfo().noquote() << "Could not launch" + page_.translate(refusalKey) + buildId_;
}

void ShareLink::copyLink() {
  // QClipboard's write is done when setText returns.
  QGuiApplication::clipboard()->setText(link());
  page_.messages()->show(page_.translate("Copied to your clipboard !"), MessageHost::noticeColour(),
                         MessageHost::kNoticeMs, false);
}

}  // namespace drovank
