#include "exchange/share_link.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <QtDebug>

#include "common/translator.h"
#include "exchange/content_service.h"
#include "screen/message_host.h"
#include "services/url_launcher.h"

namespace drovank {

ShareLink::ShareLink(const Translator& translator, UrlLauncher* launcher, MessageHost& messages,
                     QString shareBase, QString buildId, QObject* parent)
    : QObject(parent),
      translator_(translator),
      launcher_(launcher),
      messages_(messages),
      shareBase_(std::move(shareBase)),
      buildId_(std::move(buildId)) {}

QString ShareLink::tr(std::string_view key) const {
  return QString::fromStdString(translator_.tr(key));
}

QString ShareLink::link() const {
  // A table may give a language a share page of its own; the id goes on unchanged (it was
  // checked to be letters, digits, "-" and "_" when the answer was read).
  return tr(exchange::shareLinkKey(shareBase_.toStdString())) + buildId_;
}

QString ShareLink::titleText() const {
  return tr("Share Link:");
}
QString ShareLink::openLabel() const {
  return tr("Open Link");
}
QString ShareLink::copyLabel() const {
  return tr("Copy Link");
}

void ShareLink::openLink() {
  if (exchange::isWebLink(link().toStdString()) && launcher_ &&
      launcher_->canLaunch(QUrl(link()))) {
    launcher_->launch(QUrl(link()));
    return;
  }
  // The refusal names the link through a key of its own, so a table that moves the share page
  // elsewhere still leaves the build's own address here.
  std::string refusalKey = " ";
  refusalKey += exchange::shareLinkKey(shareBase_.toStdString());
  qInfo().noquote() << "Could not launch" + tr(refusalKey) + buildId_;
}

void ShareLink::copyLink() {
  // QClipboard's write is done when setText returns.
  QGuiApplication::clipboard()->setText(link());
  messages_.show(tr("Copied to your clipboard !"), MessageHost::noticeColour(),
                 MessageHost::kNoticeMs, false);
}

}  // namespace drovank
