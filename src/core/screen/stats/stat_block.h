#pragma once

// A block of the basic or crit panel on top of BreakdownBuilder: every table row takes its number
// whether it shows or not, value texts are made only for the rows that show, and the block's bar
// kind turns each amount into a width.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/term.h"
#include "screen/stats/breakdown_builder.h"
#include "view/panel_context.h"

namespace drovank::screen {

// A row's title, made only when the row shows: most contributions of a block are off for any
// one build, and their titles would be translated and formatted for nothing. Either a text made
// already or a translation key with what goes after it.
class Title {
 public:
  // Implicit, so that a title made by the caller reads as plain text.
  Title(std::string text) : text_(std::move(text)), made_(true) {}

  // The translated key; with a number after it as "%(<number>)"; with a fixed suffix.
  static Title key(std::string_view key) { return Title(key, Kind::Key); }
  static Title stored(std::string_view key, double p) { return Title(key, Kind::Stored, p); }
  static Title computed(std::string_view key, double p) { return Title(key, Kind::Computed, p); }
  static Title fixed(std::string_view key, std::string_view suffix) {
    Title t(key, Kind::Fixed);
    t.suffix_ = suffix;
    return t;
  }

  std::string make(const PanelContext& context) &&;
  // For a row that stays hidden: notes the key it would have translated.
  void note(const PanelContext& context) const {
    if (!made_) context.note(key_);
  }

 private:
  enum class Kind { Key, Stored, Computed, Fixed };
  Title(std::string_view key, Kind kind, double number = 0)
      : key_(key), kind_(kind), number_(number) {}

  std::string text_;
  bool made_ = false;
  std::string_view key_;
  Kind kind_ = Kind::Key;
  double number_ = 0;
  std::string_view suffix_;
};

class StatBlock {
 public:
  using Width = double (*)(double amount, std::int64_t statscale);
  using Format = std::string (*)(double);

  // Bar widths of the three kinds: absolute stats, HP values, percent points.
  static double statWidth(double amount, std::int64_t statscale);
  static double hpWidth(double amount, std::int64_t statscale);
  static double percentWidth(double amount, std::int64_t statscale);

  StatBlock(const PanelContext& context, FixedText id, std::string header, Width width);

  // A contribution whose value is printed by the one-decimal rule.
  void add(bool shown, std::string_view colourName, Title title, double amount);
  // A contribution whose value text is given.
  void add(bool shown, std::string_view colourName, Title title, std::string value, double amount);
  // A contribution whose bar shows under a condition of its own.
  void add(bool legendShown, bool barShown, std::string_view colourName, Title title,
           std::string value, double amount);
  // A term of the aggregation, shown while it counts.
  void term(const engine::Term& t, std::string_view colourName, Title title,
            Format format = defaultFormat);

  // Titles: the translated key alone, with a percentage printed as stored (artifact and weapon
  // stats), with a computed percentage (one decimal) or with a fixed suffix such as "%(25)".
  static Title tr(std::string_view key) { return Title::key(key); }
  static Title stored(std::string_view key, double p) { return Title::stored(key, p); }
  static Title computed(std::string_view key, double p) { return Title::computed(key, p); }
  static Title fixed(std::string_view key, std::string_view suffix) {
    return Title::fixed(key, suffix);
  }

  Row take() { return builder_.take(); }

 private:
  static std::string defaultFormat(double x);

  const PanelContext& context_;
  BreakdownBuilder builder_;
  Width width_;
};

// "<title>%(<number>)".
std::string percentTitle(std::string title, std::string_view number);

}  // namespace drovank::screen
