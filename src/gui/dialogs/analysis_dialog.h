#pragma once

#include <QColor>
#include <QUrl>
#include <QVariantMap>

#include "dialogs/analysis.h"

namespace drovank {

// The QML dialog of the panel analysis.
QUrl analysisDialogUrl();

// What the analysis dialog is opened with: its texts as shown, the icon as a qrc: URL, the
// option's box and its rows ({id, label, increments: [{label, gain, dark}]}), and the colour
// of each row's second increment.
QVariantMap analysisDialogProperties(const dialogs::Analysis& analysis, const QColor& darkColor);

}  // namespace drovank
