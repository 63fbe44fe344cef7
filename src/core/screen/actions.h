#pragma once

// The screen's controls report actions: an id naming the handler and its field
// ("sliderchanged/level", "enemytypechanged", "selectcharacter/hutao") and a value. One
// dispatcher applies the handler rule to the state; the caller then rebuilds (when asked) and
// carries out the requests that need the platform (theme, locale, URL, console, message bar).
//
// The ids and the values they take:
//   sliderchanged/<field>          a stepped slider's step index k (int, 0..divisions) or a
//                                  continuous slider's position (double, within its range);
//                                  the fields and ranges are those of screen/slider_steps.h
//   mainstatchanged/artifact3mainstatcat, .../artifact4mainstatcat, .../artifact5mainstatcat
//                                  the item's code (int: 1..5, 1..11, 1..7)
//   enemytypechanged               the enemy type (int, 1..82)
//   leveldropdownchanged/<field>   the item's level (int, 1..13; yunjinpartynum 1..4)
//   switchchipselected/<field>     the chip's new selected state (bool)
//   valuechipselected/<field>      the chip's own value (int); the field takes it
//   stackchipselected/<field>      the chip's own value k (int); the field takes k, or 0 when it
//                                  already holds k
//   deathmatchchipselected/deathmatch1On, .../deathmatch2On
//                                  the new state (bool); the other field takes its opposite
//   jadespearchipselected          k (int, 1..7): jadespearstack := k, jadespear2On := k == 7
//   yaec2chipselected              the new state (bool): yaesakuralv := 3, yaec2On := state
//   gorou3geochipselected          the new state (bool): goroue3On := state, goroue1On := true
//                                  when the state is true
//   numberfieldchanged/<field>     the field's whole text (digits only, at most the field's
//                                  length; empty stores 0); the text goes to its controller
//   displaychiptapped              a display chip's refresh: nothing changes, the page rebuilds
//   cardtapped                     prints "Card tapped."; no rebuild
//   selectcharacter/<id>           currentcharacter := id and the character's theme id
//   setlanguage/en, .../zh-Hans, .../ja-JP
//   openwebsite                    opens the website (see ActionEffect::openUrl)
//   spoilergesture                 the swipe detector's result (bool)
//   _showSimpleDialog, _showSimpleDialog2 ... _showSimpleDialog5
//                                  a sub-stat card's tap: opens the slot's editor (see
//                                  ActionEffect::subStatEditor); no rebuild
//   _showSimpleDialogw, _showSimpleDialogasA, _showSimpleDialogasB
//                                  the weapon and set cards' taps: open their picker (see
//                                  ActionEffect::picker); no rebuild
//   _showSimpleDialogC             the analysis button: opens the panel analysis; no rebuild
//   pick/weapon, pick/setA, pick/setB
//                                  a picker option's tap: its id (text), applied as
//                                  dialogs/pickers.h's applyPick does; no rebuild (the page
//                                  rebuilds once the picker closes with its result)
//   substat/<slot>/<kind>/switch   the check box's new state (bool)
//   substat/<slot>/<kind>/up, .../down, .../press
//                                  taps
//   substat/<slot>/<kind>/slide    the slider's position (double, 0..the row's maximum)
//                                  (slot 1..5, kinds as in dialogs/substat_editor.h; each
//                                  accepted one stores its text in dialoglabel and rebuilds, as
//                                  the dialog's page refresh does; a refused fifth switch does
//                                  neither)
// Taps take no value: whatever they are given is ignored. Every other handler takes exactly the
// kind of value listed and refuses any value no control of that id can report.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialogs/pickers.h"
#include "state/state.h"

namespace drovank::screen {

// What a control reports: nothing (a tap), a switch state, a step index or item value, a
// continuous slider position, or a text.
using ActionValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

struct ActionEffect {
  bool known = true;     // false: no such action; nothing was changed
  bool accepted = true;  // false: the value is not one the control can report; nothing changed
  bool rebuild = false;  // rebuild the page (also when the stored value did not change)
  // Switch the theme to this id before rebuilding: the rebuild derives the current character
  // from the theme id.
  std::optional<int> themeId;
  std::optional<std::string> locale;  // switch the locale: "en", "zh-Hans", "ja-JP"
  // A translation key: open its translation in the current locale (the key itself when the
  // table has none) with the URL launcher.
  std::optional<std::string> openUrl;
  std::optional<std::string> console;  // print this line
  // A translation key: show its translation in a red message bar.
  std::optional<std::string> errorMessage;
  // Open the sub-stat editor of this artifact slot (1..5).
  std::optional<int> subStatEditor;
  // Open this picker; the page rebuilds once it closes with a choice.
  std::optional<dialogs::PickerKind> picker;
  // Open the panel analysis of the current character.
  bool analysis = false;
  // Work the window carries out itself (files, clipboard, network, another page), named by its
  // handler: "importbuildfile", "exportbuildfile", "sharebuild", "pastebuild", "openvideopage".
  std::optional<std::string> windowTask;
};

// Applies one action to the state. Never throws; an unknown id or a value the control cannot
// report changes nothing and says so.
ActionEffect act(MyHomePageState& state, std::string_view action, const ActionValue& value);

// Every action id the dispatcher knows, grouped by handler.
std::vector<std::string> actionIds();

// The website address of this build: a translation key, so a table may give its language an
// address of its own.
std::string_view websiteKey();

}  // namespace drovank::screen
