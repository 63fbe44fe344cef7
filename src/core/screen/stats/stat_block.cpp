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
double StatBlock::percentWidth(double amount, std::int64_t) {
  return percentBarWidth(amount);
}

std::string StatBlock::defaultFormat(double x) {
  return formatOneDecimal(x);
}

StatBlock::StatBlock(const PanelContext& context, std::string id, std::string header, Width width)
    : context_(context), builder_(std::move(id), std::move(header)), width_(width) {}

void StatBlock::add(bool shown, std::string_view colourName, std::string title, double amount) {
  add(shown, shown, colourName, std::move(title), shown ? formatOneDecimal(amount) : std::string(),
      amount);
}

void StatBlock::add(bool shown, std::string_view colourName, std::string title, std::string value,
                    double amount) {
  add(shown, shown, colourName, std::move(title), std::move(value), amount);
}

void StatBlock::add(bool legendShown, bool barShown, std::string_view colourName, std::string title,
                    std::string value, double amount) {
  builder_.add(legendShown, barShown, colour(colourName), std::move(title), std::move(value),
               width_(amount, context_.state.statscale));
}

void StatBlock::term(const engine::Term& t, std::string_view colourName, std::string title,
                     Format format) {
  add(t.on, colourName, std::move(title), t.on ? format(t.amount) : std::string(), t.amount);
}

std::string StatBlock::stored(std::string_view key, double p) const {
  return percentTitle(tr(key), formatShortest(p));
}
std::string StatBlock::computed(std::string_view key, double p) const {
  return percentTitle(tr(key), formatOneDecimal(p));
}
std::string StatBlock::fixed(std::string_view key, std::string_view suffix) const {
  return tr(key) + std::string(suffix);
}

std::string percentTitle(std::string title, std::string_view number) {
  title += "%(";
  title += number;
  title += ')';
  return title;
}

}  // namespace drovank::screen
