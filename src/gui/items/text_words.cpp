/*
 * Finds the [from, to) span of the Unicode word around a character, for C++ and, as a two-item
 * list, for QML.
 */
#include "items/text_words.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace drovank {

std::pair<int, int> wordAround(const QString& text, int index) {
  const int size = static_cast<int>(text.size());
  if (size == 0) return {0, 0};
  const int under = std::clamp(index, 0, size - 1);
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(under);
  int from = under;
  // An index on a boundary starts the word itself; a -1 from either search becomes the text's
  // start or end.
  if (!words.isAtBoundary()) from = static_cast<int>(words.toPreviousBoundary());
  words.setPosition(under);
  int to = static_cast<int>(words.toNextBoundary());
  if (from < 0) from = 0;
  if (to < 0) to = size;
  return {from, to};
}

QList<int> TextWords::wordAt(const QString& text, int index) const {
  const auto [from, to] = wordAround(text, index);
  return {from, to};
}

}  // namespace drovank
