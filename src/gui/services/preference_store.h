#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

namespace drovank {

// The app's preferences (QSettings). Writing and syncing the settings file can take tens of
// milliseconds, so a change is kept in memory and written a moment later, off the tap that
// made it; changes in quick succession are written together. Nothing is lost on the way out:
// the store writes what is pending when the application is about to quit and when it is
// destroyed.
class PreferenceStore : public QObject {
  Q_OBJECT

 public:
  explicit PreferenceStore(QObject* parent = nullptr);
  ~PreferenceStore() override;

  // A pending change, else the saved value.
  QVariant value(const QString& key) const;
  // Keeps the value and schedules the write.
  void setValue(const QString& key, const QVariant& value);
  bool hasPendingWrites() const { return !pending_.isEmpty(); }
  // Writes and syncs every pending change now.
  void flush();

 private:
  QHash<QString, QVariant> pending_;
  QTimer writeTimer_;
};

}  // namespace drovank
