#pragma once

// The sub-stat editor of one artifact slot (1 flower ... 5 circlet): ten rows, one per sub-stat
// kind, each with a switch, two arrows, a slider and the row itself to press. The editor keeps
// nothing of its own: every handler writes the slot's fields at once and answers the text the
// page refresh stores (nothing when the page is not to be refreshed).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/state.h"
#include "view/panel_context.h"
#include "view/view_model.h"

namespace drovank::dialogs {

constexpr int kArtifactSlots = 5;

// One row of the editor, the same for every slot.
struct SubStatKind {
  std::string_view kind;      // the field-name part: stat<k><kind>, stat<k><kind>On
  std::string_view labelKey;  // translated, then the suffix, then the value
  std::string_view suffix;    // "%:" or ":"
  bool percent;               // a double in steps of 0.1; otherwise an integer in steps of 1
  double max;                 // the slider's right end and the up arrow's bound; 0 is the left
};

// The ten rows in the dialog's order.
const std::array<SubStatKind, 10>& subStatKinds();
// The row of a kind name ("atkpercent", "EM"...); nothing for any other name.
std::optional<std::size_t> subStatRow(std::string_view kind);

enum class SubStatControl { Switch, Up, Down, Slide, Press };

// "switch", "up", "down", "slide", "press".
std::string_view controlName(SubStatControl control);
std::optional<SubStatControl> controlByName(std::string_view name);

// The action a row's control reports: "substat/<slot>/<kind>/<control>".
std::string subStatAction(int slot, std::size_t row, SubStatControl control);

// A value brought to one decimal: the one-decimal text of the exact double (ties away from
// zero), read back. 34.7 + 0.1 gives 34.8 exactly, 0.1 - 0.1 exactly 0.0.
double toOneDecimal(double x);

// The row's value as the dialog and the card show it: a double in its shortest form with at
// least one decimal (39.0, 5.83), an integer whole (138).
std::string subStatValueText(const MyHomePageState& s, int slot, std::size_t row);

// The handlers. Slots are 1..5 and rows 0..9; the callers check them.
// The switch: with four kinds on, a fifth is refused (nothing written, no refresh); unticking is
// always taken. The counter moves by one per accepted change and is never recounted.
std::optional<std::string> switchSubStat(MyHomePageState& s, int slot, std::size_t row, bool on);
// The arrows: the bound is tested before stepping and the result is not clamped; the page is
// refreshed also when the value stands at its bound.
std::string stepSubStat(MyHomePageState& s, int slot, std::size_t row, bool up);
// The slider: a double row takes the position to one decimal, an integer row drops the
// fraction, so only the right end gives the maximum. The position is one the slider can
// report: finite, from 0 to the row's maximum.
std::string slideSubStat(MyHomePageState& s, int slot, std::size_t row, double position);
// A press on the row: nothing changes; the page refreshes.
std::string pressSubStat(const MyHomePageState& s, int slot, std::size_t row);

// The dialog's title, translated.
std::string subStatEditorTitle(const screen::PanelContext& context);
// What assistive tools call the dialog: its slot named ("Sub-stat editor: Flower").
std::string subStatEditorName(const screen::PanelContext& context, int slot);

// The dialog's rows for a slot, built from the state as it is now. One "substat" row per kind:
//   id       "substat.<slot>.<kind>"
//   text     the label: translated key, suffix and value ("ATK%:5.8")
//   value    the value text (the slider's bubble)
//   checked  the switch
//   number   the value as a double (the slider's position); min 0, max the row's maximum,
//            steps 0 (continuous)
//   action   the press action
//   entries  the row's controls, each with its action: "<id>.switch" ("check", checked;
//            text: "Switch on" and the stat's caption, its accessible name),
//            "<id>.down" and "<id>.up" ("arrow"; text: the arrow's accessible name),
//            "<id>.slide" ("slider"; value, number, min, max as the row)
screen::Panel buildSubStatEditor(const screen::PanelContext& context, int slot);

}  // namespace drovank::dialogs
