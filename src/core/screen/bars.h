#pragma once

// The repeating pieces of the calculator screen: legend entries, the three kinds of stat bar,
// the damage row with its three bars and the captioned single bar. Widths are logical pixels,
// never clamped; the two scales are the "Stat scale" and "Dmg scale" settings (1 to 10).

#include <cstdint>
#include <string>
#include <string_view>

#include "view/view_model.h"

namespace drovank::screen {

// A palette colour by the screen's name for it ("light blue 200", "teal accent", "black").
// An unknown name is a programming error caught by the tests: it gives black.
Rgb colour(std::string_view name);

// Bar widths.
double statBarWidth(double value, std::int64_t statscale);   // value / 7 × scale / 10
double hpBarWidth(double value, std::int64_t statscale);     // value / 75 × scale / 10
double percentBarWidth(double value);                        // value × 2
double damageBarWidth(double value, std::int64_t dmgscale);  // value / 50 × scale / 10

// A breakdown block: its header line (empty: none), then its legend entries and its bars, each
// appended by the panel in table order behind its condition.
Row block(FixedText id, std::string header);

// A legend entry: colour square, title above value.
Row buildStatRow(FixedText id, Rgb colour, std::string title, std::string value);

// Bars of one colour.
Row buildstatbar(FixedText id, Rgb colour, double value, std::int64_t statscale);
Row buildstatbarhp(FixedText id, Rgb colour, double value, std::int64_t statscale);
Row buildstatbarpercent(FixedText id, Rgb colour, double value);
Row bar(FixedText id, Rgb colour, double width);

// A damage row: title, then the non-crit, expectation and crit values by the number display
// rule, each with its bar, and its value line with the captions of the three values.
Row builddamagebarwithcrit(FixedText id, Rgb titleColour, std::string title, Rgb nonCritColour,
                           Rgb expectationColour, Rgb critColour, double nonCrit,
                           double expectation, double crit, std::int64_t dmgscale,
                           SharedList<std::string> captions);

// A line: its key (with separator), its value in its colour, and a bar of the given width; its
// value line shows the key and the value.
Row lineRow(FixedText id, std::string key, std::string value, Rgb valueColour, Rgb barColour,
            double width);

// The jade shield's captioned bar: title in black, one bar of value / 50 × scale / 10.
Row buildstatbarwithstat(FixedText id, std::string title, Rgb colour, double value,
                         std::int64_t dmgscale);

}  // namespace drovank::screen
