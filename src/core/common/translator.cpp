#include "common/translator.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

namespace drovank {

namespace {

// Lets the top-level map be searched with a string_view, without building a
// std::string for every lookup.
struct TransparentHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

struct Translator::Table {
  explicit Table(nlohmann::ordered_json parsed) : json(std::move(parsed)) {
    for (const auto& [key, value] : json.items()) {
      if (value.is_string()) topLevel.emplace(key, value.get<std::string>());
    }
  }

  const std::string* find(std::string_view key) const {
    auto it = topLevel.find(key);
    return it == topLevel.end() ? nullptr : &it->second;
  }

  const nlohmann::ordered_json* findNested(std::string_view key) const {
    if (key.find('.') == std::string_view::npos) return nullptr;
    const nlohmann::ordered_json* node = &json;
    std::size_t start = 0;
    while (start <= key.size()) {
      const std::size_t dot = key.find('.', start);
      const std::string part(
          key.substr(start, dot == std::string_view::npos ? key.npos : dot - start));
      if (!node->is_object()) return nullptr;
      auto it = node->find(part);
      if (it == node->end()) return nullptr;
      node = &*it;
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
    return node->is_string() ? node : nullptr;
  }

  nlohmann::ordered_json json;
  std::unordered_map<std::string, std::string, TransparentHash, std::equal_to<>> topLevel;
};

Translator::Translator(nlohmann::ordered_json table) {
  setTable(std::move(table));
}

bool Translator::loadFromText(std::string_view text) {
  nlohmann::ordered_json parsed =
      nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return false;
  setTable(std::move(parsed));
  return true;
}

void Translator::setTable(nlohmann::ordered_json table) {
  if (!table.is_object()) table = nlohmann::ordered_json::object();
  table_ = std::make_shared<const Table>(std::move(table));
}

std::string Translator::tr(std::string_view key) const {
  if (table_) {
    if (const std::string* s = table_->find(key)) return *s;
    if (const nlohmann::ordered_json* n = table_->findNested(key)) return n->get<std::string>();
  }
  return std::string(key);
}

bool Translator::has(std::string_view key) const {
  return table_ && (table_->find(key) != nullptr || table_->findNested(key) != nullptr);
}

}  // namespace drovank
