/*
 * Implements StatBlock's rows and Title's deferred text. Every add overload ends in the two-flag
 * add. That add notes the key of a title whose legend is hidden and skips a row shown neither way.
 * Otherwise it hands the builder the made title, the value text and a width from the block's width
 * function at the state's stat scale.
 */
#include "screen/stats/stat_block.h"

#include <utility>

#include "common/number_format.h"
#include "screen/bars.h"

namespace drovank::screen {

double StatBlock::statWidth(double amount, std::int64_t statscale) {
  return statBarWidth(amount, statscale);
}
double StatBlock::hpWidth(double amount, std::int64_t statscale) {
  return hpBarWidth(amount, statscale);
}
// Percent bars ignore the stat scale.
double StatBlock::percentWidth(double amount, std::int64_t) {
  return percentBarWidth(amount);
}

std::string StatBlock::defaultFormat(double x) {
  return formatOneDecimal(x);
}

StatBlock::StatBlock(const PanelContext& context, FixedText id, std::string header, Width width)
    : context_(context), builder_(std::move(id), std::move(header)), width_(width) {}

std::string Title::make(const PanelContext& context) && {
  // A title given as text is moved out as it stands, whatever its kind.
  if (made_) return std::move(text_);
  switch (kind_) {
    case Kind::Key:
      return context.tr(key_);
    case Kind::Stored:
      return percentTitle(context.tr(key_), formatShortest(number_));
    case Kind::Computed:
      return percentTitle(context.tr(key_), formatOneDecimal(number_));
    case Kind::Fixed:
      break;
  }
  // A fixed title is the translation with its suffix appended: fixed("x", "%(25)") gives tr("x") +
  // "%(25)".
  std::string text = context.tr(key_);
  text += suffix_;
  return text;
}

void StatBlock::add(bool shown, std::string_view colourName, Title title, double amount) {
  // The value is formatted only for a shown row; a hidden one passes an empty text.
  add(shown, shown, colourName, std::move(title), shown ? formatOneDecimal(amount) : std::string(),
      amount);
}

void StatBlock::add(bool shown, std::string_view colourName, Title title, std::string value,
                    double amount) {
  add(shown, shown, colourName, std::move(title), std::move(value), amount);
}

void StatBlock::add(bool legendShown, bool barShown, std::string_view colourName, Title title,
                    std::string value, double amount) {
  // The key is noted whenever the legend is hidden, even when the bar still shows.
  if (!legendShown) title.note(context_);
  if (!legendShown && !barShown) {
    // A skipped row still takes its number in the builder.
    builder_.skip();
    return;
  }
  builder_.add(legendShown, barShown, colour(colourName),
               legendShown ? std::move(title).make(context_) : std::string(), std::move(value),
               width_(amount, context_.state.statscale));
}

void StatBlock::term(const engine::Term& t, std::string_view colourName, Title title,
                     Format format) {
  // The term's format runs only while the term is on.
  add(t.on, colourName, std::move(title), t.on ? format(t.amount) : std::string(), t.amount);
}

// For example, percentTitle("Crit", "5") gives "Crit%(5)".
std::string percentTitle(std::string title, std::string_view number) {
  title += "%(";
  title += number;
  title += ')';
  return title;
}

}  // namespace drovank::screen
