/*
 * Turns a JSON list of [id, value] entries into actions and stops at the first bad entry.
 * actionsFromJson walks the list and actionFromJson checks each entry's shape. valueFromJson maps
 * the optional second element onto one of ActionValue's alternatives. Every failure comes back as
 * a message string in place of the result, and quotedForMessage quotes the user's text inside
 * those messages.
 */
#include "screen/action_json.h"

#include <cstdint>
#include <limits>

namespace drovank::screen {

std::string quotedForMessage(std::string_view text) {
  // An indent of -1 writes a single line. ensure_ascii set to true escapes every non-ASCII
  // character, and the replace handler writes U+FFFD for invalid UTF-8 instead of throwing.
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

namespace {

std::variant<ActionValue, std::string> valueFromJson(const nlohmann::ordered_json& json) {
  if (json.is_null()) return ActionValue{std::monostate{}};
  if (json.is_boolean()) return ActionValue{json.get<bool>()};
  // Checked before any narrowing: 2^63 and above arrive unsigned and must not wrap.
  if (json.is_number_unsigned() &&
      json.get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return std::string("does not fit a 64-bit integer");
  }
  // This branch also takes unsigned values up to 2^63-1, because is_number_integer is true for
  // both integer kinds.
  if (json.is_number_integer()) return ActionValue{json.get<std::int64_t>()};
  if (json.is_number_float()) return ActionValue{json.get<double>()};
  if (json.is_string()) return ActionValue{json.get<std::string>()};
  // Objects and arrays end here.
  return std::string("takes null, a bool, a number or a text");
}

}  // namespace

std::variant<JsonAction, std::string> actionFromJson(const nlohmann::ordered_json& entry) {
  // A one-element entry keeps the monostate value, the same value an explicit null gives.
  if (!entry.is_array() || entry.empty() || entry.size() > 2 || !entry[0].is_string()) {
    return std::string("each \"act\" entry is [action id, value]");
  }
  JsonAction action{entry[0].get<std::string>(), std::monostate{}};
  if (entry.size() == 2) {
    auto value = valueFromJson(entry[1]);
    if (auto* error = std::get_if<std::string>(&value)) {
      // The message names the action, for example: action "x" does not fit a 64-bit integer.
      return "action " + quotedForMessage(action.id) + " " + *error;
    }
    action.value = std::get<ActionValue>(std::move(value));
  }
  return action;
}

std::variant<std::vector<JsonAction>, std::string> actionsFromJson(
    const nlohmann::ordered_json& list) {
  if (!list.is_array()) return std::string("\"act\" must be a list of [action id, value]");
  std::vector<JsonAction> actions;
  for (const nlohmann::ordered_json& entry : list) {
    auto action = actionFromJson(entry);
    // Actions read before the bad entry are dropped, so no partial list is ever returned.
    if (auto* error = std::get_if<std::string>(&action)) return *error;
    actions.push_back(std::get<JsonAction>(std::move(action)));
  }
  return actions;
}

}  // namespace drovank::screen
