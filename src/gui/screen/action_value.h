#pragma once

#include <QVariant>
#include <optional>

#include "screen/actions.h"

namespace drovank {

// What a QML control reports, as the core's handlers take it: undefined or null (a tap) is no
// value; a bool, an integer (a step index, an item value), a floating number (a continuous
// slider) and a text keep their kind. A floating number stays one even when it is whole, so a
// continuous slider at 3.0 is not mistaken for step 3. Anything else (lists, objects,
// integers beyond 64-bit) has no counterpart.
std::optional<screen::ActionValue> toActionValue(const QVariant& value);

}  // namespace drovank
