#pragma once

// The pieces the normal attack, skill and burst panels share: an attack's damage row with its
// multiplier label, the Melt and Vaporize rows under it, and the collapsible tile.

#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen::damage {

using S = MyHomePageState;

// The three stored values of one attack.
struct Triple {
  double S::*nc;
  double S::*exp;
  double S::*c;
};

#define DROVANK_ROW_TRIPLE(prefix) \
  (::drovank::screen::damage::Triple{&S::prefix##nc, &S::prefix##exp, &S::prefix##c})

// Non-crit, expectation and crit colours.
struct Shades {
  Rgb nc;
  Rgb exp;
  Rgb c;
};

// Three shades of one swatch ("light blue", 200, 400, 600).
Shades shades(std::string_view swatch, int nc, int exp, int c);
Shades grey();  // grey 500, 700, 900: a switched-off block and the Physical rows

// "<key>:(<multiplier, shortest>)<suffix>"
std::string multiplierLabel(const PanelContext& context, std::string_view key, double multiplier,
                            std::string_view suffix = "%)");

// A value rounded to two decimals and printed again in its shortest form (40.5, 41.0).
std::string twoDecimalsShortest(double x);

class DamageRows {
 public:
  explicit DamageRows(const PanelContext& context);

  const S& state() const { return s_; }
  const PanelContext& context() const { return context_; }

  // An attack's damage row with a black title.
  Row attack(FixedText id, std::string label, Shades shades, Triple triple) const;
  // The reaction rows on an attack: red titles, the attack's values × factor × percent / 100.
  Row melt(FixedText id, Triple triple, Shades shades, double factor) const;
  Row vaporize(FixedText id, Triple triple, Shades shades, double factor) const;

 private:
  Row reaction(FixedText id, std::string_view key, double percent, Triple triple, Shades shades,
               double factor) const;

  const PanelContext& context_;
  const S& s_;
  SharedList<std::string> captions_;
};

// A collapsible tile of damage rows: its header rows and its body. Its title is the first
// header's, the name of its opener.
Row tile(FixedText id, std::vector<Row> headers, std::vector<Row> body);
// A tile with one header row.
Row tile(FixedText id, Row header, std::vector<Row> body);

Row gapRow(FixedText id, double height);

}  // namespace drovank::screen::damage
