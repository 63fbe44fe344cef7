#include "common/translator.h"

namespace drovank {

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
  table_ = std::move(table);
  topLevel_.clear();
  for (const auto& [key, value] : table_.items()) {
    if (value.is_string()) topLevel_.emplace(key, value.get<std::string>());
  }
}

const std::string* Translator::find(std::string_view key) const {
  auto it = topLevel_.find(key);
  return it == topLevel_.end() ? nullptr : &it->second;
}

const nlohmann::ordered_json* Translator::findNested(std::string_view key) const {
  if (key.find('.') == std::string_view::npos) return nullptr;
  const nlohmann::ordered_json* node = &table_;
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

std::string Translator::tr(std::string_view key) const {
  if (const std::string* s = find(key)) return *s;
  if (const nlohmann::ordered_json* n = findNested(key)) return n->get<std::string>();
  return std::string(key);
}

bool Translator::has(std::string_view key) const {
  return find(key) != nullptr || findNested(key) != nullptr;
}

}  // namespace drovank
