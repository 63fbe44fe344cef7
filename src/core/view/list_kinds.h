#pragma once

// Which kinds of rows a child list holds, by the list's name: a block's entries are legends, its
// bars bars, a tile's header and body damage rows, an options section's entries its controls.
// The list model offers a child list the roles of these kinds only, so a view over it builds
// a few properties per row instead of one for every field name; the builders keep to it.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "view/view_model.h"

namespace drovank::screen {

// A set of kinds, one bit per kind in Body's order.
using KindSet = std::uint32_t;
static_assert(std::variant_size_v<Body> <= 32);

inline constexpr KindSet kAnyKind = (KindSet{1} << std::variant_size_v<Body>)-1;

template <class K, std::size_t I = 0>
constexpr KindSet kindBit() {
  if constexpr (std::is_same_v<std::variant_alternative_t<I, Body>, K>) {
    return KindSet{1} << I;
  } else {
    return kindBit<K, I + 1>();
  }
}
template <class... K>
constexpr KindSet kindSet() {
  return (kindBit<K>() | ...);
}
inline KindSet kindOf(const Row& row) {
  return KindSet{1} << row.body.index();
}

// The kinds a child list of that name can hold; any kind for a name that is no list.
KindSet listKinds(Field list);

}  // namespace drovank::screen
