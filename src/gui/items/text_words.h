#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <utility>

namespace drovank {

// The word a press or a double click picks in a text: the stretch [from, to) around the
// character at `index`, by Unicode's word boundaries over the whole text, so a figure such as
// "40.0" or "1071.0" is one word and its "%" another. An index past the end is the last
// character's; an empty text gives (0, 0).
std::pair<int, int> wordAround(const QString& text, int index);

// The same for QML: `TextWords.wordAt(text, index)` gives [from, to].
class TextWords : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QList<int> wordAt(const QString& text, int index) const;
};

}  // namespace drovank
