#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <string_view>

namespace drovank {

class MessageHost;
class Translator;
class UrlLauncher;

// What the share-link dialog shows and does for one stored build: the link (the translation of
// the share page's key followed by the build id, formed anew for every use), "Open Link"
// through the URL launcher and "Copy Link" to the clipboard with a short notice. It changes
// nothing of the build; one lives as long as its dialog.
class ShareLink : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the upload for its dialog")
  Q_PROPERTY(QString link READ link CONSTANT)
  Q_PROPERTY(QString titleText READ titleText CONSTANT)
  Q_PROPERTY(QString openLabel READ openLabel CONSTANT)
  Q_PROPERTY(QString copyLabel READ copyLabel CONSTANT)

 public:
  // The translator is the page's, whose table follows the locale; the launcher may be null.
  ShareLink(const Translator& translator, UrlLauncher* launcher, MessageHost& messages,
            QString shareBase, QString buildId, QObject* parent = nullptr);

  QString link() const;
  QString titleText() const;
  QString openLabel() const;
  QString copyLabel() const;

  // Opens the link when the launcher takes it; otherwise prints why nothing opened.
  Q_INVOKABLE void openLink();
  // Puts the link on the clipboard, then shows the "copied" notice.
  Q_INVOKABLE void copyLink();

 private:
  QString tr(std::string_view key) const;

  const Translator& translator_;
  UrlLauncher* launcher_;
  MessageHost& messages_;
  QString shareBase_;
  QString buildId_;
};

}  // namespace drovank
