#pragma once

// The controls of the options panel as rows. Every section collects its rows through an
// EntryList, which names them "<section>.<name>" and numbers the layout rows (gaps, headers)
// so that ids stay unique and stable from one rebuild to the next.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::screen::options {

class EntryList {
 public:
  // Room for a group's controls from the start: a list grown one row at a time moves every row
  // it holds each time it doubles.
  explicit EntryList(std::string prefix) : prefix_(std::move(prefix)) { rows_.reserve(8); }

  // A sub-heading, on a line of its own.
  void header(std::string text);
  // A vertical gap that also ends the current line of controls.
  void gap(double height = 10);
  // A chip that reports its new state to switchchipselected/<field>.
  void switchChip(std::string_view field, std::string label, bool on);
  // A chip that reports its new state to another handler (deathmatch, Yae, Gorou).
  void ownChip(std::string_view name, std::string label, bool on, FixedText action);
  // A chip that only shows something. refresh: a tap rebuilds the page (displaychiptapped);
  // otherwise a tap does nothing at all.
  void displayChip(std::string_view name, std::string label, bool selected, bool refresh = true);
  // A group of chips over one int field, each reporting its own value to action. Labels default
  // to the values themselves; such chips have no tooltip unless asked.
  void choiceChips(std::string_view field, std::int64_t current,
                   const std::vector<std::int64_t>& values, FixedText action,
                   const std::vector<std::string>& labels = {}, bool tooltips = false);
  // Gives the last chip a tooltip of its own (a chip's tooltip repeats its label by default).
  void tooltip(std::string text);
  void slider(std::string_view field, std::string label, std::int64_t value,
              const MyHomePageState& state);
  // A dropdown over the levels first..last.
  void levelDropdown(std::string_view field, std::string label, std::int64_t value,
                     std::int64_t first, std::int64_t last);
  void digits(std::string_view field, std::string label, std::string text, int maxLength);
  // A centred wrapping row of its own, holding the controls that fill adds; it ends the line
  // before it.
  void group(std::string_view name, const std::function<void(EntryList&)>& fill);
  // Controls that stay side by side and wrap as one (a chip and its number box).
  void unit(std::string_view name, const std::function<void(EntryList&)>& fill);

  std::vector<Row> take() { return std::move(rows_); }

 private:
  Row& add(std::string_view name, Body body);

  std::string prefix_;
  std::vector<Row> rows_;
  int layoutRows_ = 0;
};

// A collapsible section: its title, whether it starts open, and its controls.
Row sectionRow(FixedText id, std::string title, bool open, std::vector<Row> entries);

}  // namespace drovank::screen::options
