#pragma once

// Actions written as JSON, as the developer tools take them: a list of entries
// ["<action id>", value], the value null, a bool, a number or a text; an entry without a value
// is a tap.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/actions.h"

namespace drovank::screen {

struct JsonAction {
  std::string id;
  ActionValue value;
};

// One entry as an action, or why it is not one. An integer keeps its kind (3 is an integer,
// 3.0 a floating number), as a control reports it.
std::variant<JsonAction, std::string> actionFromJson(const nlohmann::ordered_json& entry);

// A whole list, or why it is not one (the first bad entry).
std::variant<std::vector<JsonAction>, std::string> actionsFromJson(
    const nlohmann::ordered_json& list);

// Text from the user shown in a message: as a JSON string, so control characters and anything
// outside ASCII arrive escaped.
std::string quotedForMessage(std::string_view text);

}  // namespace drovank::screen
