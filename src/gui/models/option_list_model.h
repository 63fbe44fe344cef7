#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QFont>
#include <QVariantList>
#include <vector>

#include "view/view_model.h"

namespace drovank {

// A dropdown's options as a model of { text, value }, kept by its row for as long as the
// row's id and the options' values stay. New texts for the same values (a change of language)
// change in place with one dataChanged: the dropdown keeps its model and what it built on it,
// where a new model would make it build all of that anew.
class OptionListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A row's options come with the row")
  // The options' values in their order, for finding the option a number stands for.
  Q_PROPERTY(QVariantList values READ values CONSTANT)
  // Counts the changes of the options' texts (see retext), for bindings on widestTextWidth.
  Q_PROPERTY(int textsRevision READ textsRevision NOTIFY textsChanged)

 public:
  enum Role { TextRole = Qt::UserRole + 1, ValueRole };

  explicit OptionListModel(screen::Options options, QObject* parent = nullptr);

  // While one lives, a model whose texts change signals textsChanged when the last one ends,
  // not at once. A change of language brings the new texts and, after them, the new font:
  // what is measured from both (widestTextWidth) is then measured once, in the new font, not
  // first in the old one. For the GUI thread.
  class TextsHeld {
   public:
    TextsHeld();
    ~TextsHeld();
    TextsHeld(const TextsHeld&) = delete;
    TextsHeld& operator=(const TextsHeld&) = delete;
  };

  // Takes new texts for the same values, in the same order; false (and nothing changed) for
  // other values, which need a model of their own.
  bool retext(const screen::Options& options);
  QVariantList values() const;
  int textsRevision() const { return textsRevision_; }
  // The width of the widest option's text on one line in `font`, as a text input of that font
  // lays it out (trailing spaces included), rounded up. Widths are kept by font and text, for
  // every model: a language shown again measures nothing.
  Q_INVOKABLE qreal widestTextWidth(const QFont& font) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void textsChanged();

 private:
  screen::Options options_;
  int textsRevision_ = 0;
};

}  // namespace drovank
