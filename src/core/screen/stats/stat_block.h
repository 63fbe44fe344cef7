#pragma once

// A block of the basic or crit panel on top of BreakdownBuilder: every table row takes its number
// whether it shows or not, value texts are made only for the rows that show, and the block's bar
// kind turns each amount into a width.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/term.h"
#include "screen/stats/breakdown_builder.h"
#include "view/panel_context.h"

namespace drovank::screen {

class StatBlock {
 public:
  using Width = double (*)(double amount, std::int64_t statscale);
  using Format = std::string (*)(double);

  // Bar widths of the three kinds: absolute stats, HP values, percent points.
  static double statWidth(double amount, std::int64_t statscale);
  static double hpWidth(double amount, std::int64_t statscale);
  static double percentWidth(double amount, std::int64_t statscale);

  StatBlock(const PanelContext& context, std::string id, std::string header, Width width);

  // A contribution whose value is printed by the one-decimal rule.
  void add(bool shown, std::string_view colourName, std::string title, double amount);
  // A contribution whose value text is given.
  void add(bool shown, std::string_view colourName, std::string title, std::string value,
           double amount);
  // A contribution whose bar shows under a condition of its own.
  void add(bool legendShown, bool barShown, std::string_view colourName, std::string title,
           std::string value, double amount);
  // A term of the aggregation, shown while it counts.
  void term(const engine::Term& t, std::string_view colourName, std::string title,
            Format format = defaultFormat);

  // Titles: the translated key alone, with a percentage printed as stored (artifact and weapon
  // stats), with a computed percentage (one decimal) or with a fixed suffix such as "%(25)".
  std::string tr(std::string_view key) const { return context_.tr(key); }
  std::string stored(std::string_view key, double p) const;
  std::string computed(std::string_view key, double p) const;
  std::string fixed(std::string_view key, std::string_view suffix) const;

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
