#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace drovank {

// A table value that remembers whether it was written as an integer or as a
// double: 9 and 9.0 print differently and some fields must stay integral.
struct Num {
  double v = 0.0;
  bool isInt = true;

  constexpr Num() = default;
  constexpr Num(int i) : v(static_cast<double>(i)), isInt(true) {}
  constexpr Num(long i) : v(static_cast<double>(i)), isInt(true) {}
  constexpr Num(long long i) : v(static_cast<double>(i)), isInt(true) {}
  constexpr Num(double d) : v(d), isInt(false) {}

  constexpr std::int64_t asInt() const { return static_cast<std::int64_t>(v); }
  friend constexpr bool operator==(const Num& a, const Num& b) {
    return a.v == b.v && a.isInt == b.isInt;
  }
};

// Insertion-ordered map for small immutable game tables. There is deliberately
// no operator[]: a lookup never inserts and never throws; a miss gives the
// caller's default.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}
  explicit OrderedMap(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  template <class Key>
  const V* find(const Key& key) const {
    for (const auto& e : entries_) {
      if (e.first == key) return &e.second;
    }
    return nullptr;
  }

  template <class Key>
  bool contains(const Key& key) const {
    return find(key) != nullptr;
  }

  // The value at key, or def when the key is absent.
  template <class Key>
  V get(const Key& key, V def = V{}) const {
    const V* v = find(key);
    return v ? *v : def;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Level (or star, talent level, party size...) -> number.
using LevelMap = OrderedMap<std::int64_t, Num>;
// Character id (or talent row label) -> level map.
using NamedLevelMap = OrderedMap<std::string, LevelMap>;
// Star rating -> artifact level -> number.
using StarLevelMap = OrderedMap<std::int64_t, LevelMap>;
// Plain text -> text (image paths and the like).
using TextMap = OrderedMap<std::string, std::string>;

// The shared empty level map (a weapon curve the current weapon lacks).
inline const LevelMap& emptyLevelMap() {
  static const LevelMap empty;
  return empty;
}

// The one way to read a number out of a nested table: any missing key gives
// def (0 unless stated), never an exception, never an insertion.
inline double lookupNum(const LevelMap& m, std::int64_t key, double def = 0.0) {
  const Num* n = m.find(key);
  return n ? n->v : def;
}

inline double lookupNum(const NamedLevelMap& m, std::string_view name, std::int64_t key,
                        double def = 0.0) {
  const LevelMap* row = m.find(name);
  return row ? lookupNum(*row, key, def) : def;
}

inline double lookupNum(const StarLevelMap& m, std::int64_t star, std::int64_t key,
                        double def = 0.0) {
  const LevelMap* row = m.find(star);
  return row ? lookupNum(*row, key, def) : def;
}

// Integer-valued tables (base stats, flat artifact stats, resistances).
inline std::int64_t lookupInt(const LevelMap& m, std::int64_t key, std::int64_t def = 0) {
  const Num* n = m.find(key);
  return n ? n->asInt() : def;
}

inline std::int64_t lookupInt(const NamedLevelMap& m, std::string_view name, std::int64_t key,
                              std::int64_t def = 0) {
  const LevelMap* row = m.find(name);
  return row ? lookupInt(*row, key, def) : def;
}

inline std::int64_t lookupInt(const StarLevelMap& m, std::int64_t star, std::int64_t key,
                              std::int64_t def = 0) {
  const LevelMap* row = m.find(star);
  return row ? lookupInt(*row, key, def) : def;
}

}  // namespace drovank
