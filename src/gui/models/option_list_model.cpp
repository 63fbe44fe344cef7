/*
 * Holds a dropdown's options and serves them to QML as rows with a text and a value role. retext
 * takes new texts for the same values in place and reports the changed span with one dataChanged.
 * A process-wide count of live TextsHeld scopes decides whether textsChanged is emitted at once or
 * collected, each model once, until the last scope ends. widestTextWidth measures every option
 * text through a cache shared by all models, keyed by font and then by text.
 */
#include "models/option_list_model.h"

#include <QPointer>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <unordered_map>
#include <utility>

namespace drovank {

namespace {

// holders counts the live TextsHeld scopes; changed lists the models whose textsChanged waits for
// the last of them, held by QPointer so a model destroyed meanwhile is skipped.
struct HeldTexts {
  int holders = 0;
  QList<QPointer<OptionListModel>> changed;
};

// A function-local static: one record for the whole process, made on first use.
HeldTexts& heldTexts() {
  static HeldTexts held;
  return held;
}

}  // namespace

OptionListModel::TextsHeld::TextsHeld() {
  ++heldTexts().holders;
}

OptionListModel::TextsHeld::~TextsHeld() {
  HeldTexts& held = heldTexts();
  // Only the outermost scope flushes; nested scopes just count down.
  if (--held.holders > 0) return;
  // The list is emptied before any signal goes out, so a model appended by a handler during the
  // flush lands in a fresh list instead of the one being walked.
  for (const QPointer<OptionListModel>& model : std::exchange(held.changed, {})) {
    if (model) emit model->textsChanged();
  }
}

OptionListModel::OptionListModel(screen::Options options, QObject* parent)
    : QAbstractListModel(parent), options_(std::move(options)) {}

bool OptionListModel::retext(const screen::Options& options) {
  // The four-iterator form also compares lengths: three old options against four new ones count as
  // other values.
  const bool sameValues = std::equal(
      options.begin(), options.end(), options_.begin(), options_.end(),
      [](const screen::Option& a, const screen::Option& b) { return a.value == b.value; });
  if (!sameValues) return false;
  int first = -1;
  int last = -1;
  // Only the span from the first to the last changed text is signalled: with texts changed at 1
  // and 3, dataChanged covers rows 1 to 3, the unchanged row 2 included.
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].text == options_[i].text) continue;
    if (first < 0) first = static_cast<int>(i);
    last = static_cast<int>(i);
  }
  options_ = options;
  if (first >= 0) {
    emit dataChanged(index(first), index(last), {TextRole});
    // Bumped before textsChanged goes out, so bindings rerun by it read the new revision.
    ++textsRevision_;
    HeldTexts& held = heldTexts();
    if (held.holders == 0) {
      emit textsChanged();
    } else if (!held.changed.contains(this)) {
      held.changed.append(this);
    }
  }
  return true;
}

qreal OptionListModel::widestTextWidth(const QFont& font) const {
  // By font, then by text: one font's widths are looked up for every option at once.
  struct FontHash {
    size_t operator()(const QFont& font) const noexcept { return qHash(font); }
  };
  struct TextHash {
    size_t operator()(const QString& text) const noexcept { return qHash(text); }
  };
  using Widths = std::unordered_map<QString, qreal, TextHash>;
  // Bounded, as texts come and go.
  static std::unordered_map<QFont, Widths, FontHash> widthsByFont;
  // The bound applies to each font on its own: when a font reaches 4096 texts, all its widths are
  // dropped and measured again as they are asked for.
  static constexpr std::size_t kKept = 4096;
  Widths& widths = widthsByFont[font];
  // An empty option list gives 0.
  qreal widest = 0;
  for (const screen::Option& option : options_) {
    const QString text = QString::fromStdString(option.text);
    auto it = widths.find(text);
    if (it == widths.end()) {
      if (widths.size() >= kKept) widths.clear();
      // Laid out as one line that never wraps and keeps its trailing spaces, with design metrics,
      // so the width matches a text input of that font.
      QTextLayout layout(text, font);
      QTextOption textOption;
      textOption.setFlags(QTextOption::IncludeTrailingSpaces);
      textOption.setWrapMode(QTextOption::NoWrap);
      textOption.setUseDesignMetrics(true);
      layout.setTextOption(textOption);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      line.setLineWidth(INT_MAX);
      // Rounded up to a whole pixel, so 10.2 becomes 11.
      const qreal width = qCeil(line.naturalTextWidth());
      layout.endLayout();
      it = widths.emplace(text, width).first;
    }
    widest = std::max(widest, it->second);
  }
  return widest;
}

QVariantList OptionListModel::values() const {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(options_.size()));
  for (const screen::Option& option : options_) list.append(static_cast<qlonglong>(option.value));
  return list;
}

int OptionListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(options_.size());
}

QVariant OptionListModel::data(const QModelIndex& index, int role) const {
  // Invalid or out-of-range indexes and child indexes give an empty QVariant.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const screen::Option& option = options_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case TextRole:
      return QString::fromStdString(option.text);
    case ValueRole:
      return static_cast<qlonglong>(option.value);
    default:
      return {};
  }
}

QHash<int, QByteArray> OptionListModel::roleNames() const {
  return {{TextRole, "text"}, {ValueRole, "value"}};
}

}  // namespace drovank
