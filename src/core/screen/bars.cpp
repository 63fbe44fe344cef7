/*
 * Turns stat and damage numbers into view rows: the width helpers map a value and a scale setting
 * to a bar length, and each builder wraps its filled kind in a Row under the given id. The damage
 * and line builders fill every field first and only then derive the row's value pieces from it, so
 * the pieces match the row's texts.
 */
#include "screen/bars.h"

#include "common/number_format.h"
#include "common/palette.h"
#include "view/value_line.h"

namespace drovank::screen {

// Black and white are answered before the palette lookup; any other name goes to materialColor,
// and a name it does not know falls back to black.
Rgb colour(std::string_view name) {
  if (name == "black") return 0x000000;
  if (name == "white") return 0xffffff;
  return materialColor(name).value_or(0x000000);
}

// Divides before scaling: value 70 at scale 10 gives 70 / 7 × 10 / 10 = 10; at scale 5 it gives 5.
double statBarWidth(double value, std::int64_t statscale) {
  return (value / 7) * static_cast<double>(statscale) / 10;
}
// Value 7500 at scale 10 gives 7500 / 75 × 10 / 10 = 100.
double hpBarWidth(double value, std::int64_t statscale) {
  return (value / 75) * static_cast<double>(statscale) / 10;
}
double percentBarWidth(double value) {
  return value * 2;
}
// Value 5000 at dmgscale 10 gives 5000 / 50 × 10 / 10 = 100; at dmgscale 1 it gives 10.
double damageBarWidth(double value, std::int64_t dmgscale) {
  return value / 50 * static_cast<double>(dmgscale) / 10;
}

Row block(FixedText id, std::string header) {
  return {std::move(id), kinds::Block{.header = std::move(header), .entries = {}, .bars = {}}};
}

Row buildStatRow(FixedText id, Rgb c, std::string title, std::string value) {
  return {std::move(id),
          kinds::Legend{.color = c, .title = std::move(title), .value = std::move(value)}};
}

Row bar(FixedText id, Rgb c, double width) {
  return {std::move(id), kinds::Bar{.color = c, .width = width}};
}

Row buildstatbar(FixedText id, Rgb c, double value, std::int64_t statscale) {
  return bar(std::move(id), c, statBarWidth(value, statscale));
}
Row buildstatbarhp(FixedText id, Rgb c, double value, std::int64_t statscale) {
  return bar(std::move(id), c, hpBarWidth(value, statscale));
}
Row buildstatbarpercent(FixedText id, Rgb c, double value) {
  return bar(std::move(id), c, percentBarWidth(value));
}

Row builddamagebarwithcrit(FixedText id, Rgb titleColour, std::string title, Rgb nonCritColour,
                           Rgb expectationColour, Rgb critColour, double nonCrit,
                           double expectation, double crit, std::int64_t dmgscale,
                           SharedList<std::string> captions) {
  kinds::Damage row{.title = std::move(title),
                    .titleColor = titleColour,
                    .nonCrit = formatOneDecimal(nonCrit),
                    .expectation = formatOneDecimal(expectation),
                    .crit = formatOneDecimal(crit),
                    .nonCritColor = nonCritColour,
                    .expectationColor = expectationColour,
                    .critColor = critColour,
                    .nonCritBar = damageBarWidth(nonCrit, dmgscale),
                    .expectationBar = damageBarWidth(expectation, dmgscale),
                    .critBar = damageBarWidth(crit, dmgscale),
                    .captions = std::move(captions)};
  // valueLine reads the row it is given, so it runs only once all of the row's fields are set.
  row.valuePieces = valueLine(row);
  return {std::move(id), std::move(row)};
}

Row lineRow(FixedText id, std::string key, std::string value, Rgb valueColour, Rgb barColour,
            double width) {
  kinds::Line row{.key = std::move(key),
                  .value = std::move(value),
                  .valueColor = valueColour,
                  .barColor = barColour,
                  .bar = width};
  row.valuePieces = valueLine(row);
  return {std::move(id), std::move(row)};
}

Row buildstatbarwithstat(FixedText id, std::string title, Rgb c, double value,
                         std::int64_t dmgscale) {
  // The value text is empty, so the row carries the title and a bar whose width follows the damage
  // scale rather than the stat scale.
  return lineRow(std::move(id), std::move(title), "", 0x000000, c, damageBarWidth(value, dmgscale));
}

}  // namespace drovank::screen
