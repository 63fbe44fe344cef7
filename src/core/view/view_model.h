#pragma once

// What the screen shows, as plain data: every panel is a list of rows with stable ids, already
// translated and formatted. The Qt layer turns each list into a keyed list model; QML only lays
// the rows out by their kind.

#include <cstdint>
#include <string>
#include <vector>

namespace drovank::screen {

// A colour as 0xRRGGBB (opaque).
using Rgb = std::uint32_t;

// One item of a dropdown: the shown text and the value it stores.
struct Option {
  std::string text;
  std::int64_t value = 0;
  bool operator==(const Option&) const = default;
};

// One row of a panel. Which fields a row uses depends on its kind:
//   "title"     text (a panel's title)
//   "header"    text (a block's header line), color (text colour)
//   "text"      text, color; a plain selectable line
//   "legend"    color (square), text (title), value (value text)
//   "bar"       color, width (raw logical pixels; may be negative or NaN: nothing is drawn)
//   "block"     text (header; empty: none), entries (legend entries), bars (bars)
//   "columns"   entries: "text" rows side by side, each its text in its colour above its value
//               in valueColor
//   "damage"    text (title), color (title colour), value/value2/value3 (non-crit, expectation,
//               crit), color2/color3/color4 (their colours), width/width2/width3 (their bars);
//               the damage panels also put the translated value captions in options, in the
//               same order ("Non-Crit", "Expectation", "Crit"; their values 0, 1, 2)
//   "tile"      a collapsible tile: bars (its header: one or more "damage" rows), entries (its
//               body, "damage" rows), text (the first header's title, the opener's name). It
//               starts closed; its open state lives as long as its id, and the ids name the
//               character, so another character gets closed tiles
//   "line"      text (key with separator), value, valueColor, color and width (its bar)
//   "slider"    text (label), value (bubble text), action, number (the field's value as a
//               double), min, max, steps (divisions; 0: continuous)
//   "dropdown"  text (label), action, number (the field's value), options
//   "card"      text (caption), value (what the card shows, named for assistive tools),
//               image (qrc path), action (tap; empty: none), entries (lines)
//   "gap"       number (height); inside a wrapping row it also ends the line
//   "section"   text (title), checked (open when first shown; afterwards the player's), entries
//               (its controls and layout rows, laid out as a wrapping row)
//   "chip"      text (label), value (tooltip; empty: none), checked (shown selected), action
//               (reports the asked-for state, a bool; empty: the chip is inert)
//   "choice"    a chip of a group over one int field: text, value (tooltip; empty: none),
//               checked, action, number (the chip's own value, which it reports)
//   "digits"    a digits-only text field: text (floating label), value (the text it starts
//               with), number (its maximum length), action (reports the whole text on every edit)
//   "group"     entries: controls laid out as one centred wrapping row of their own
//   "unit"      entries: controls that stand side by side and wrap as one (a chip and its box)
//   "button"    text (label), image (icon name: "upload", "download", "share", "paste"), action
//               (a tap, no value)
// Rows a kind does not use keep their defaults, so two builds of the same state compare equal.
struct Row {
  std::string id;
  std::string kind;
  std::string text;
  std::string value;
  std::string value2;
  std::string value3;
  Rgb color = 0;
  Rgb color2 = 0;
  Rgb color3 = 0;
  Rgb color4 = 0;
  Rgb valueColor = 0;
  double width = 0;
  double width2 = 0;
  double width3 = 0;
  std::string action;
  double number = 0;
  double min = 0;
  double max = 0;
  int steps = 0;
  bool checked = false;
  std::string image;
  std::vector<Option> options;
  std::vector<Row> entries;
  std::vector<Row> bars;

  bool operator==(const Row&) const = default;
};

// One panel: its id (as in the panel list) and its rows in screen order.
struct Panel {
  std::string id;
  std::vector<Row> rows;
};

}  // namespace drovank::screen
