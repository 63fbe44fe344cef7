#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace drovank {

// Looks a key up in the current translation table. A key holding "." that is
// not found at the top level is looked up nested ("a.b" -> table["a"]["b"]);
// a key the table lacks translates to itself.
class Translator {
 public:
  Translator() = default;
  explicit Translator(nlohmann::ordered_json table);

  // Parses a table from JSON text; false (and the table left as it was) when
  // the text is not a JSON object.
  bool loadFromText(std::string_view text);
  void setTable(nlohmann::ordered_json table);

  std::string tr(std::string_view key) const;
  // Whether the key has a translation (top level or nested).
  bool has(std::string_view key) const;
  const nlohmann::ordered_json& table() const { return table_; }

 private:
  const std::string* find(std::string_view key) const;
  const nlohmann::ordered_json* findNested(std::string_view key) const;

  // Lets the top-level map be searched with a string_view, without building a
  // std::string for every lookup.
  struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  nlohmann::ordered_json table_ = nlohmann::ordered_json::object();
  std::unordered_map<std::string, std::string, TransparentHash, std::equal_to<>> topLevel_;
};

}  // namespace drovank
