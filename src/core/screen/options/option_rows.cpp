/*
 * Builds the rows that every options section collects. EntryList::add names each row
 * "<prefix>.<name>" and appends it, while headers and gaps take their names from one running
 * counter. Every chip goes through ownChip, which copies the label into the tooltip. Sliders and
 * dropdowns are made by sliderRow and dropdownRow and pushed straight onto the list, with ids of
 * the same "<prefix>.<field>" form. group and unit fill a fresh inner list under the same prefix
 * and wrap what it holds as one row.
 */
#include "screen/options/option_rows.h"

#include "common/joined.h"
#include "common/number_format.h"
#include "screen/controls.h"
#include "screen/slider_steps.h"

namespace drovank::screen::options {

namespace {

// Yields the levels first..last in ascending order, each labelled with its whole-number text and
// carrying the level itself as its value; when last is below first nothing is reserved and the
// loop does not run, so the list is empty.
std::vector<Option> makeLevelOptions(std::int64_t first, std::int64_t last) {
  std::vector<Option> items;
  if (last >= first) items.reserve(static_cast<std::size_t>(last - first + 1));
  for (std::int64_t level = first; level <= last; ++level)
    items.push_back({formatWhole(level), level});
  return items;
}

// The items first..last. The lists the panel uses (1..4, 1..13) are the same in every language
// and on every change: they are made once.
Options levelOptions(std::int64_t first, std::int64_t last) {
  // Function-local statics are built on the first call only and then returned on every later one;
  // any other range goes to makeLevelOptions again on each call.
  if (first == 1 && last == 13) {
    static const Options upTo13 = makeLevelOptions(1, 13);
    return upTo13;
  }
  if (first == 1 && last == 4) {
    static const Options upTo4 = makeLevelOptions(1, 4);
    return upTo4;
  }
  // Any range other than 1..13 and 1..4 is built afresh here.
  return makeLevelOptions(first, last);
}

}  // namespace

// The returned reference points into rows_ and stays valid only until the next row is added, since
// the vector may reallocate as it grows.
Row& EntryList::add(std::string_view name, Body body) {
  // Braces: clang 14 does not make an aggregate from parentheses.
  return rows_.emplace_back(Row{FixedText::joined(prefix_, ".", name), std::move(body)});
}

void EntryList::header(std::string text) {
  // The counter is pre-incremented and shared with gap, so the first layout row is 1: a header
  // followed by a gap gives "header.1" and "gap.2". For the same sequence of calls the numbers
  // come out the same on every rebuild.
  add("header." + std::to_string(++layoutRows_), kinds::Header{.text = std::move(text)});
}

void EntryList::gap(double height) {
  // A gap() with no argument uses the declared default height of 10; gap(0) ends the line without
  // adding space.
  add("gap." + std::to_string(++layoutRows_), kinds::Gap{height});
}

void EntryList::switchChip(std::string_view field, std::string label, bool on) {
  // The chip's id is "<prefix>.<field>" and its action "switchchipselected/<field>", so the field
  // name serves as both the row name and the handler target.
  ownChip(field, std::move(label), on, FixedText::joined("switchchipselected/", field));
}

void EntryList::ownChip(std::string_view name, std::string label, bool on, FixedText action) {
  // The tooltip is copied before label is moved into the chip; reversing the order would leave the
  // tooltip reading a moved-from string.
  std::string tip = label;
  add(name,
      kinds::Chip{
          .label = std::move(label), .tooltip = std::move(tip), .selected = on, .action = action});
}

void EntryList::displayChip(std::string_view name, std::string label, bool selected, bool refresh) {
  // With refresh false the action is empty, which is the case where a tap does nothing.
  ownChip(name, std::move(label), selected, refresh ? "displaychiptapped" : "");
}

void EntryList::choiceChips(std::string_view field, std::int64_t current,
                            const std::vector<std::int64_t>& values, FixedText action,
                            const std::vector<std::string>& labels, bool tooltips) {
  // Each value becomes its own chip with the id "<prefix>.<field>.<value>", so the ids stay
  // distinct only while the values are. A labels list shorter than values falls back to the
  // number's text for the rest.
  for (std::size_t i = 0; i < values.size(); ++i) {
    kinds::Choice c;
    c.label = i < labels.size() ? labels[i] : formatWhole(values[i]);
    if (tooltips) c.tooltip = c.label;
    // Exactly one chip is selected when current is in values, and none when it is not.
    c.selected = current == values[i];
    c.action = action;
    c.number = static_cast<double>(values[i]);
    // Every chip carries the same action and tells itself apart by number, the value converted to
    // double.
    add(joined(field, ".", std::to_string(values[i])), std::move(c));
  }
}

void EntryList::tooltip(std::string text) {
  // Works on rows_.back(), so it must follow the row it is meant for, and the list must not be
  // empty. A body type with no tooltip member is left unchanged by the requires-check.
  std::visit(
      [&text](auto& body) {
        if constexpr (requires { body.tooltip; }) body.tooltip = std::move(text);
      },
      rows_.back().body);
}

void EntryList::slider(std::string_view field, std::string label, std::int64_t value,
                       const MyHomePageState& state) {
  // When no definition is found for the field, the slider gets min, max and divisions of 0.
  const std::optional<SliderDef> def = findSlider(field, state);
  Row r = sliderRow(FixedText::joined(prefix_, ".", field), std::move(label), value,
                    FixedText::joined("sliderchanged/", field), def ? def->min : 0,
                    def ? def->max : 0, def ? def->divisions : 0);
  rows_.push_back(std::move(r));
}

void EntryList::levelDropdown(std::string_view field, std::string label, std::int64_t value,
                              std::int64_t first, std::int64_t last) {
  // The options come from levelOptions, so the ranges 1..4 and 1..13 reuse their stored lists.
  rows_.push_back(dropdownRow(FixedText::joined(prefix_, ".", field), std::move(label), value,
                              FixedText::joined("leveldropdownchanged/", field),
                              levelOptions(first, last)));
}

void EntryList::digits(std::string_view field, std::string label, std::string text, int maxLength) {
  // Reports edits to "numberfieldchanged/<field>"; maxLength is passed through as it stands.
  add(field, kinds::Digits{.label = std::move(label),
                           .text = std::move(text),
                           .maxLength = maxLength,
                           .action = FixedText::joined("numberfieldchanged/", field)});
}

void EntryList::group(std::string_view name, const std::function<void(EntryList&)>& fill) {
  // The inner controls keep the ids they would have at the top: "<section>.<field>".
  EntryList inner(prefix_);
  fill(inner);
  // take() empties the inner list by moving its rows into the Group body.
  add(joined("group.", name), kinds::Group{inner.take()});
}

void EntryList::unit(std::string_view name, const std::function<void(EntryList&)>& fill) {
  EntryList inner(prefix_);
  // Built like group, but the rows are wrapped as a Unit under the name "unit.<name>".
  fill(inner);
  add(joined("unit.", name), kinds::Unit{inner.take()});
}

Row sectionRow(FixedText id, std::string title, bool open, std::vector<Row> entries) {
  // The section's entries are moved in, so the caller's vector should be treated as spent.
  return {std::move(id),
          kinds::Section{.title = std::move(title), .open = open, .entries = std::move(entries)}};
}

}  // namespace drovank::screen::options
