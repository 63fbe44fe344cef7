/*
 * Shared builders for the attack damage panels: shade triples, multiplier labels and rounding, and
 * DamageRows, which binds a panel context and its state so each attack row reads its three values
 * through member pointers. Reaction rows reuse those values scaled by a factor and the state's
 * reaction percent; tile and gapRow assemble the collapsible tiles and spacing.
 */
#include "screen/damage/damage_panel_rows.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/number_format.h"
#include "common/palette.h"
#include "screen/bars.h"

namespace drovank::screen::damage {

Shades shades(std::string_view swatch, int nc, int exp, int c) {
  // A shade the swatch lacks becomes black.
  const auto shade = [swatch](int n) { return materialColor(swatch, n).value_or(0x000000); };
  return {shade(nc), shade(exp), shade(c)};
}

Shades grey() {
  return shades("grey", 500, 700, 900);
}

std::string multiplierLabel(const PanelContext& context, std::string_view key, double multiplier,
                            std::string_view suffix) {
  std::string label = context.tr(key);
  const std::string number = formatShortest(multiplier);
  label.reserve(label.size() + 2 + number.size() + suffix.size());
  // With multiplier 150.4 and the default suffix the label ends in ":(150.4%)".
  label += ":(";
  label += number;
  label += suffix;
  return label;
}

std::string twoDecimalsShortest(double x) {
  // Infinite and NaN values skip the reparse and keep formatFixed's own text.
  if (!std::isfinite(x)) return formatFixed(x, 2);
  // Rounds through text: 40.499 prints as "40.50", parses back to 40.5 and is printed shortest as
  // 40.5.
  return formatShortest(std::strtod(formatFixed(x, 2).c_str(), nullptr));
}

// The captions only change with the language: every damage row of a table shares one list.
DamageRows::DamageRows(const PanelContext& context) : context_(context), s_(context.state) {
  static constexpr std::array<std::string_view, 3> kCaptions = {"Non-Crit", "Expectation", "Crit"};
  for (const std::string_view key : kCaptions) context.note(key);
  // The translated list is obtained from the translator's kept store under "damage captions" and
  // handed to every row this object builds.
  captions_ =
      context.translator.kept<std::vector<std::string>>("damage captions", [](const Translator& t) {
        std::vector<std::string> captions;
        captions.reserve(kCaptions.size());
        for (const std::string_view key : kCaptions) captions.push_back(t.tr(key));
        return captions;
      });
}

Row DamageRows::attack(FixedText id, std::string label, Shades sh, Triple t) const {
  // The triple's member pointers pick the attack's three stored values from the state.
  return builddamagebarwithcrit(std::move(id), colour("black"), std::move(label), sh.nc, sh.exp,
                                sh.c, s_.*t.nc, s_.*t.exp, s_.*t.c, s_.dmgscale, captions_);
}

Row DamageRows::reaction(FixedText id, std::string_view key, double percent, Triple t, Shades sh,
                         double factor) const {
  // value × factor × percent / 100, in that order
  auto scaled = [&](double v) { return v * factor * percent / 100; };
  std::string label = context_.tr(key);
  // The heading shows factor × percent to one decimal: factor 1.5 with percent 120.4 gives
  // ":(180.6%)".
  const std::string number = formatOneDecimal(factor * percent);
  label.reserve(label.size() + 4 + number.size());
  label += ":(";
  label += number;
  label += "%)";
  return builddamagebarwithcrit(std::move(id), colour("red"), std::move(label), sh.nc, sh.exp, sh.c,
                                scaled(s_.*t.nc), scaled(s_.*t.exp), scaled(s_.*t.c), s_.dmgscale,
                                captions_);
}

Row DamageRows::melt(FixedText id, Triple t, Shades sh, double factor) const {
  // Melt and Vaporize differ only in their key and the state percent they pass; the caller
  // supplies the factor.
  return reaction(std::move(id), "Melt", s_.meltDMGpercent, t, sh, factor);
}

Row DamageRows::vaporize(FixedText id, Triple t, Shades sh, double factor) const {
  return reaction(std::move(id), "Vaporize", s_.vaporizeDMGpercent, t, sh, factor);
}

Row tile(FixedText id, std::vector<Row> headers, std::vector<Row> body) {
  kinds::Tile t;
  // The title is copied from the first header, read as a Damage row; with no headers it stays
  // default.
  if (!headers.empty()) t.title = headers.front().as<kinds::Damage>().title;
  t.header = std::move(headers);
  t.body = std::move(body);
  return {std::move(id), std::move(t)};
}

Row tile(FixedText id, Row header, std::vector<Row> body) {
  return tile(std::move(id), rowsOf(std::move(header)), std::move(body));
}

Row gapRow(FixedText id, double height) {
  return {std::move(id), kinds::Gap{height}};
}

}  // namespace drovank::screen::damage
