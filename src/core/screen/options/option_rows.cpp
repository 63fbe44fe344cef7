#include "screen/options/option_rows.h"

#include "common/number_format.h"
#include "screen/controls.h"
#include "screen/slider_steps.h"

namespace drovank::screen::options {

Row& EntryList::add(std::string name, std::string kind) {
  Row r;
  r.id = prefix_ + "." + std::move(name);
  r.kind = std::move(kind);
  rows_.push_back(std::move(r));
  return rows_.back();
}

void EntryList::header(std::string text) {
  Row& r = add("header." + std::to_string(++layoutRows_), "header");
  r.text = std::move(text);
}

void EntryList::gap(double height) {
  Row& r = add("gap." + std::to_string(++layoutRows_), "gap");
  r.number = height;
}

void EntryList::switchChip(std::string_view field, std::string label, bool on) {
  ownChip(field, std::move(label), on, "switchchipselected/" + std::string(field));
}

void EntryList::ownChip(std::string_view name, std::string label, bool on, std::string action) {
  Row& r = add(std::string(name), "chip");
  r.value = label;
  r.text = std::move(label);
  r.checked = on;
  r.action = std::move(action);
}

void EntryList::displayChip(std::string_view name, std::string label, bool selected, bool refresh) {
  ownChip(name, std::move(label), selected, refresh ? "displaychiptapped" : "");
}

void EntryList::choiceChips(std::string_view field, std::int64_t current,
                            const std::vector<std::int64_t>& values, const std::string& action,
                            const std::vector<std::string>& labels, bool tooltips) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    Row& r = add(std::string(field) + "." + std::to_string(values[i]), "choice");
    r.text = i < labels.size() ? labels[i] : formatWhole(values[i]);
    if (tooltips) r.value = r.text;
    r.checked = current == values[i];
    r.action = action;
    r.number = static_cast<double>(values[i]);
  }
}

void EntryList::tooltip(std::string text) {
  rows_.back().value = std::move(text);
}

void EntryList::slider(std::string_view field, std::string label, std::int64_t value,
                       const MyHomePageState& state) {
  const std::optional<SliderDef> def = findSlider(field, state);
  Row r = sliderRow(prefix_ + "." + std::string(field), std::move(label), value,
                    "sliderchanged/" + std::string(field), def ? def->min : 0, def ? def->max : 0,
                    def ? def->divisions : 0);
  rows_.push_back(std::move(r));
}

void EntryList::levelDropdown(std::string_view field, std::string label, std::int64_t value,
                              std::int64_t first, std::int64_t last) {
  std::vector<Option> items;
  for (std::int64_t level = first; level <= last; ++level)
    items.push_back({formatWhole(level), level});
  rows_.push_back(dropdownRow(prefix_ + "." + std::string(field), std::move(label), value,
                              "leveldropdownchanged/" + std::string(field), std::move(items)));
}

void EntryList::digits(std::string_view field, std::string label, std::string text, int maxLength) {
  Row& r = add(std::string(field), "digits");
  r.text = std::move(label);
  r.value = std::move(text);
  r.number = maxLength;
  r.action = "numberfieldchanged/" + std::string(field);
}

void EntryList::nest(std::string name, std::string kind,
                     const std::function<void(EntryList&)>& fill) {
  // The inner controls keep the ids they would have at the top: "<section>.<field>".
  EntryList inner(prefix_);
  fill(inner);
  Row& r = add(std::move(name), std::move(kind));
  r.entries = inner.take();
}

void EntryList::group(std::string_view name, const std::function<void(EntryList&)>& fill) {
  nest("group." + std::string(name), "group", fill);
}

void EntryList::unit(std::string_view name, const std::function<void(EntryList&)>& fill) {
  nest("unit." + std::string(name), "unit", fill);
}

Row sectionRow(std::string id, std::string title, bool open, std::vector<Row> entries) {
  Row r;
  r.id = std::move(id);
  r.kind = "section";
  r.text = std::move(title);
  r.checked = open;
  r.entries = std::move(entries);
  return r;
}

}  // namespace drovank::screen::options
