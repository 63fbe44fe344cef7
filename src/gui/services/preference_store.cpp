/*
 * Buffers preference writes in a hash that a single-shot timer, the application's quit signal and
 * the destructor flush into QSettings. Reads look at the buffer first, so a value set a moment ago
 * is seen before it reaches the file.
 */
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QSettings>

namespace drovank {
namespace {

// Long enough for the tap's frame to be drawn first and for quick taps to be written together.
constexpr int kWriteDelayMs = 250;

}  // namespace

PreferenceStore::PreferenceStore(QObject* parent) : QObject(parent) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  connect(&writeTimer_, &QTimer::timeout, this, &PreferenceStore::flush);
  // Without an application instance there is no quit hook, so only the timer and the destructor
  // write.
  if (QCoreApplication* app = QCoreApplication::instance()) {
    connect(app, &QCoreApplication::aboutToQuit, this, &PreferenceStore::flush);
  }
}

PreferenceStore::~PreferenceStore() {
  flush();
}

QVariant PreferenceStore::value(const QString& key) const {
  const auto it = pending_.constFind(key);
  // A default QSettings reads the store named by the application's organisation and name.
  return it != pending_.constEnd() ? *it : QSettings().value(key);
}

void PreferenceStore::setValue(const QString& key, const QVariant& value) {
  pending_.insert(key, value);
  // A running timer is not restarted, so a burst of changes is written within 250 ms of its first
  // change.
  if (!writeTimer_.isActive()) writeTimer_.start();
}

void PreferenceStore::flush() {
  // Stopped here so that a flush called directly also cancels a write still scheduled.
  writeTimer_.stop();
  if (pending_.isEmpty()) return;
  QSettings settings;
  for (auto it = pending_.constBegin(); it != pending_.constEnd(); ++it) {
    settings.setValue(it.key(), it.value());
  }
  pending_.clear();
  settings.sync();
}

}  // namespace drovank
