#pragma once

#include <QtQml/qqmlextensionplugin.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// The app's QML module is linked in statically; each test binary has this header in its one
// source file.
Q_IMPORT_QML_PLUGIN(DrovankPlugin)

namespace drovank::testing {

// Tests keep their preferences apart from the user's: test mode for every standard path, and
// the preference store in a folder of this process alone, so test binaries running side by
// side (and other builds' tests) never clear each other's preferences.
inline void usePrivateSettings() {
  QStandardPaths::setTestModeEnabled(true);
  static QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  QCoreApplication::setOrganizationName("Drovank");
  QCoreApplication::setApplicationName("Drovank");
}

inline void clearSettings() {
  QSettings settings;
  settings.clear();
  settings.sync();
}

inline QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
  if (!root) return nullptr;
  if (root->objectName() == objectName) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findItem(child, objectName)) return found;
  }
  return nullptr;
}

// Searches the scene and every popup: a closed popup (the drawer) is not part of the scene.
inline QQuickItem* findItem(QQuickWindow* window, const QString& objectName) {
  if (!window) return nullptr;
  if (QQuickItem* found = findItem(window->contentItem(), objectName)) return found;
  for (QObject* object : window->findChildren<QObject*>()) {
    if (!object->inherits("QQuickPopup")) continue;
    auto* popupItem = object->property("contentItem").value<QQuickItem*>();
    if (QQuickItem* found = findItem(popupItem, objectName)) return found;
  }
  return nullptr;
}

}  // namespace drovank::testing
