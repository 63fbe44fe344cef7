#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace drovank {

// JSON text with the program's own number forms: integers in decimal, doubles
// in their shortest round-trip form with at least one decimal (124.0,
// 61.870000000000005). A double that is not finite has no JSON form and is
// written as null. indent < 0 writes everything on one line.
std::string toJsonText(const nlohmann::ordered_json& value, int indent = -1);

// How deep a JSON text from outside may nest its objects and arrays. A build record is two
// deep and a video list five; a hostile text nested far deeper would parse (the reader is
// iterative) and then overflow the stack in any recursive walk of the value.
inline constexpr std::size_t kMaxJsonDepth = 64;

// A JSON text read whole, or why it could not be.
template <class Json>
struct ReadJson {
  Json value;
  // The reader's message alone (no type prefix, position or excerpt of the text), or the depth
  // refusal. Empty when the text was read.
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads a JSON text from outside the program: the whole text must be one JSON value, nested at
// most `maxDepth` deep. A deeper text is refused while it is read, before any value is built
// below the bound; a text with a NUL byte anywhere is refused before it is read. Never throws.
template <class Json>
ReadJson<Json> readJsonText(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

extern template ReadJson<nlohmann::json> readJsonText(std::string_view, std::size_t);
extern template ReadJson<nlohmann::ordered_json> readJsonText(std::string_view, std::size_t);

}  // namespace drovank
