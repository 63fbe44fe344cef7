/*
 * Turns a dialogs::Analysis into the property map its QML dialog is opened with: strings become
 * QStrings, each row becomes {id, label, increments}, its increments a nested list of maps, and an
 * empty icon name an empty URL.
 */
#include "dialogs/analysis_dialog.h"

#include <QString>
#include <QVariantList>

#include "services/bundled_images.h"

namespace drovank {

namespace {
QString qs(const std::string& s) {
  return QString::fromStdString(s);
}
}  // namespace

QUrl analysisDialogUrl() {
  return QUrl("qrc:/Drovank/dialogs/qml/AnalysisDialog.qml");
}

QVariantMap analysisDialogProperties(const dialogs::Analysis& a, const QColor& darkColor) {
  QVariantList rows;
  for (const dialogs::AnalysisRow& row : a.rows) {
    QVariantList increments;
    // Each increment keeps its order and its dark flag as given.
    for (const dialogs::AnalysisIncrement& inc : row.increments) {
      increments << QVariantMap{
          {"label", qs(inc.label)}, {"gain", qs(inc.gainText)}, {"dark", inc.dark}};
    }
    rows << QVariantMap{{"id", qs(row.id)}, {"label", qs(row.label)}, {"increments", increments}};
  }
  // The dark colour goes in once for the whole dialog, not per increment.
  return QVariantMap{
      {"titleText", qs(a.title)},
      {"hasOption", a.hasOption},
      {"icon", a.iconImage.empty() ? QUrl() : bundledImageUrl(a.iconImage)},
      {"targetLine", qs(a.targetLine)},
      {"subtitle", qs(a.subtitle)},
      {"notice", qs(a.notice)},
      {"rows", rows},
      {"boxWidth", a.boxWidth},
      {"boxHeight", a.boxHeight},
      {"darkColor", darkColor},
  };
}

}  // namespace drovank
