#include "screen/bars.h"

#include "common/number_format.h"
#include "common/palette.h"

namespace drovank::screen {

Rgb colour(std::string_view name) {
  if (name == "black") return 0x000000;
  if (name == "white") return 0xffffff;
  return materialColor(name).value_or(0x000000);
}

double statBarWidth(double value, std::int64_t statscale) {
  return (value / 7) * static_cast<double>(statscale) / 10;
}
double hpBarWidth(double value, std::int64_t statscale) {
  return (value / 75) * static_cast<double>(statscale) / 10;
}
double percentBarWidth(double value) {
  return value * 2;
}
double damageBarWidth(double value, std::int64_t dmgscale) {
  return value / 50 * static_cast<double>(dmgscale) / 10;
}

Row block(std::string id, std::string header) {
  Row r;
  r.id = std::move(id);
  r.kind = "block";
  r.text = std::move(header);
  return r;
}

Row buildStatRow(std::string id, Rgb c, std::string title, std::string value) {
  Row r;
  r.id = std::move(id);
  r.kind = "legend";
  r.color = c;
  r.text = std::move(title);
  r.value = std::move(value);
  return r;
}

Row bar(std::string id, Rgb c, double width) {
  Row r;
  r.id = std::move(id);
  r.kind = "bar";
  r.color = c;
  r.width = width;
  return r;
}

Row buildstatbar(std::string id, Rgb c, double value, std::int64_t statscale) {
  return bar(std::move(id), c, statBarWidth(value, statscale));
}
Row buildstatbarhp(std::string id, Rgb c, double value, std::int64_t statscale) {
  return bar(std::move(id), c, hpBarWidth(value, statscale));
}
Row buildstatbarpercent(std::string id, Rgb c, double value) {
  return bar(std::move(id), c, percentBarWidth(value));
}

Row builddamagebarwithcrit(std::string id, Rgb titleColour, std::string title, Rgb nonCritColour,
                           Rgb expectationColour, Rgb critColour, double nonCrit,
                           double expectation, double crit, std::int64_t dmgscale) {
  Row r;
  r.id = std::move(id);
  r.kind = "damage";
  r.text = std::move(title);
  r.color = titleColour;
  r.value = formatOneDecimal(nonCrit);
  r.value2 = formatOneDecimal(expectation);
  r.value3 = formatOneDecimal(crit);
  r.color2 = nonCritColour;
  r.color3 = expectationColour;
  r.color4 = critColour;
  r.width = damageBarWidth(nonCrit, dmgscale);
  r.width2 = damageBarWidth(expectation, dmgscale);
  r.width3 = damageBarWidth(crit, dmgscale);
  return r;
}

Row buildstatbarwithstat(std::string id, std::string title, Rgb c, double value,
                         std::int64_t dmgscale) {
  Row r = bar(std::move(id), c, damageBarWidth(value, dmgscale));
  r.kind = "line";
  r.text = std::move(title);
  r.valueColor = 0x000000;
  return r;
}

}  // namespace drovank::screen
