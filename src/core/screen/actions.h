#pragma once

// The screen's controls report actions: an id naming the handler and its field
// ("sliderchanged/level", "enemytypechanged", "selectcharacter/hutao") and a value. One
// dispatcher applies the handler rule to the state; the caller then rebuilds (when asked) and
// carries out the requests that need the platform (theme, locale, URL, console, message bar).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "state/state.h"

namespace drovank::screen {

// What a control reports: nothing (a tap), a switch state, a step index or item value, a
// continuous slider position, or a text.
using ActionValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

struct ActionEffect {
  bool known = true;           // false: no such action; nothing was changed
  bool rebuild = false;        // the state changed (or the handler asks for a refresh anyway)
  std::optional<int> themeId;  // switch the theme (the selected character)
  std::optional<std::string> locale;        // switch the locale: "en", "zh-Hans", "ja-JP"
  std::optional<std::string> openUrl;       // hand to the URL launcher
  std::optional<std::string> console;       // print this line
  std::optional<std::string> errorMessage;  // show a red message bar with this (translated) text
};

// Applies one action to the state. Never throws; an unknown id or a value of the wrong kind
// changes nothing and says so.
ActionEffect act(MyHomePageState& state, std::string_view action, const ActionValue& value);

}  // namespace drovank::screen
