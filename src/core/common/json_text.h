#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace drovank {

// JSON text with the program's own number forms: integers in decimal, doubles
// in their shortest round-trip form with at least one decimal (124.0,
// 61.870000000000005). A double that is not finite has no JSON form and is
// written as null. indent < 0 writes everything on one line.
std::string toJsonText(const nlohmann::ordered_json& value, int indent = -1);

}  // namespace drovank
