#include "common/translator.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "common/string_hash.h"

namespace drovank {

namespace {

// The top-level strings of a table, found by a string_view without building a std::string
// and without a node per entry: open addressing over a power-of-two array at most half full.
class FlatIndex {
 public:
  void build(std::vector<std::pair<std::string, std::string>> entries) {
    entries_ = std::move(entries);
    std::size_t size = 16;
    while (size < 2 * entries_.size()) size *= 2;
    slots_.assign(size, Slot{});
    // An object's keys are unique, so every entry takes a slot of its own.
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
      const std::uint64_t hash = quickHash(entries_[i].first);
      std::size_t at = hash & (size - 1);
      while (slots_[at].entry != 0) at = (at + 1) & (size - 1);
      slots_[at] = Slot{hash, i + 1};
    }
  }

  const std::string* find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const std::uint64_t hash = quickHash(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask; slots_[at].entry != 0; at = (at + 1) & mask) {
      const auto& [k, v] = entries_[slots_[at].entry - 1];
      if (slots_[at].hash == hash && k == key) return &v;
    }
    return nullptr;
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t entry = 0;  // index + 1; 0 is empty
  };
  std::vector<std::pair<std::string, std::string>> entries_;
  std::vector<Slot> slots_;
};

}  // namespace

struct Translator::Table {
  explicit Table(nlohmann::ordered_json parsed) : json(std::move(parsed)) {
    std::vector<std::pair<std::string, std::string>> strings;
    for (const auto& [key, value] : json.items()) {
      if (value.is_string()) strings.emplace_back(key, value.get<std::string>());
    }
    topLevel.build(std::move(strings));
  }

  const std::string* find(std::string_view key) const { return topLevel.find(key); }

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
  FlatIndex topLevel;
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
