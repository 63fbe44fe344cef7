#include "common/translator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/string_hash.h"

namespace drovank {

namespace {

// The strings of a table, found by a string_view without building a std::string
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

// Every string of a table under the key that finds it: the top-level strings under their own
// keys, then each nested string under its path ("a.b" for table["a"]["b"]) unless a top-level
// key already spells that path. A path is only indexed when none of its parts holds a "." of its
// own, since a dotted key is split at every "." to walk the table. One hashed probe then answers
// every lookup, nested or not, found or not.
struct Translator::Table {
  // From either JSON flavour: the lookups do not depend on the keys' order.
  template <class Json>
  explicit Table(const Json& json) {
    std::vector<std::pair<std::string, std::string>> strings;
    std::unordered_set<std::string_view, QuickStringHash, std::equal_to<>> topLevel;
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (!it->is_string()) continue;
      strings.emplace_back(it.key(), it->template get<std::string>());
      topLevel.insert(it.key());
    }
    std::vector<std::pair<std::string, std::string>> nested;
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (it->is_object() && it.key().find('.') == std::string::npos)
        collectNested(it.key(), *it, nested);
    }
    for (auto& entry : nested) {
      if (!topLevel.contains(entry.first)) strings.push_back(std::move(entry));
    }
    index.build(std::move(strings));
  }

  template <class Json>
  static void collectNested(const std::string& path, const Json& object,
                            std::vector<std::pair<std::string, std::string>>& out) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (it.key().find('.') != std::string::npos) continue;
      std::string inner = path + "." + it.key();
      if (it->is_string()) {
        out.emplace_back(std::move(inner), it->template get<std::string>());
      } else if (it->is_object()) {
        collectNested(inner, *it, out);
      }
    }
  }

  const std::string* find(std::string_view key) const { return index.find(key); }

  FlatIndex index;
  // A value kept with the table (Translator::kept), with the type it was made as.
  struct Kept {
    std::string name;
    const std::type_info* type;
    std::shared_ptr<const void> value;
  };

  // The value kept under a name, or null; aborts when it was kept as another type.
  std::shared_ptr<const void> findKept(std::string_view name, const std::type_info& type) const {
    for (const Kept& kept : keptValues) {
      if (kept.name != name) continue;
      if (*kept.type != type) {
        std::fprintf(stderr, "Translator::kept: \"%.*s\" asked for as %s, kept as %s\n",
                     static_cast<int>(name.size()), name.data(), type.name(), kept.type->name());
        std::abort();
      }
      return kept.value;
    }
    return nullptr;
  }

  // Values kept with the table; a few entries, so a list is enough. Copies of a translator
  // may live on other threads.
  mutable std::mutex keptLock;
  mutable std::vector<Kept> keptValues;
};

Translator::Translator(nlohmann::ordered_json table) {
  setTable(std::move(table));
}

bool Translator::loadFromText(std::string_view text) {
  // Parsed unordered: an ordered object looks for a duplicate key by a linear scan on every
  // insert, which made reading a table of hundreds of keys quadratic.
  const nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return false;
  table_ = std::make_shared<const Table>(parsed);
  return true;
}

void Translator::setTable(nlohmann::ordered_json table) {
  if (!table.is_object()) table = nlohmann::ordered_json::object();
  table_ = std::make_shared<const Table>(table);
}

std::string Translator::tr(std::string_view key) const {
  if (table_) {
    if (const std::string* s = table_->find(key)) return *s;
  }
  return std::string(key);
}

std::shared_ptr<const void> Translator::keptValue(
    std::string_view name, const std::type_info& type,
    const std::function<std::shared_ptr<const void>()>& make) const {
  if (!table_) return make();
  {
    const std::lock_guard<std::mutex> lock(table_->keptLock);
    if (std::shared_ptr<const void> value = table_->findKept(name, type)) return value;
  }
  // Made outside the lock: make may translate, and may ask for another kept value.
  std::shared_ptr<const void> value = make();
  const std::lock_guard<std::mutex> lock(table_->keptLock);
  if (std::shared_ptr<const void> other = table_->findKept(name, type)) return other;
  table_->keptValues.push_back(Table::Kept{std::string(name), &type, value});
  return value;
}

bool Translator::has(std::string_view key) const {
  return table_ && table_->find(key) != nullptr;
}

}  // namespace drovank
