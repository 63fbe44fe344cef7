#pragma once

// Text forms of the build exchange. The compact JSON it writes: strings escaped only where JSON
// requires it (non-ASCII and "/" unchanged), doubles in their shortest round-trip form with a
// fraction part. The UTF-8 check of the texts it reads.

#include <optional>
#include <string>
#include <string_view>

namespace drovank::exchange {

// Appends `text` as a JSON string, quotation marks included. The bytes are written unchanged
// apart from the escapes, so valid UTF-8 stays valid UTF-8.
void appendJsonString(std::string& out, std::string_view text);

// The shortest decimal text that reads back as `x`, always with a point and a digit after it
// (0.0, 31.0, 46.6); below 1e-6 or from 1e21 on (in magnitude) in exponent form (1e-7, 1.5e+21).
// Negative zero keeps its sign. nullopt for NaN and the infinities.
std::optional<std::string> jsonDouble(double x);

// Whether `bytes` are well-formed UTF-8: no overlong forms, surrogates or code points beyond
// U+10FFFF, no cut sequence at the end.
bool isValidUtf8(std::string_view bytes);

}  // namespace drovank::exchange
