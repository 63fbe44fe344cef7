#pragma once

#include <QVariant>
#include <optional>

#include "screen/actions.h"

namespace drovank {

// What a QML control reports, as the core's handlers take it: undefined or null (a tap) is no
// value; a bool, an integer, a floating number and a text keep their kind. A number keeps the
// kind QML hands over, which follows how it was computed, not its value: a literal 3 or 6 / 2
// comes as an integer, Math.round(2.6) or a slider's real value of 3 as a floating number.
// Anything else (lists, objects, integers beyond 64 bits) has no counterpart.
std::optional<screen::ActionValue> toActionValue(const QVariant& value);

}  // namespace drovank
