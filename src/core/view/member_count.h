#pragma once

// How many members an aggregate has, worked out by the compiler: the most initialisers a braced
// list of it takes. Each initialiser converts to whatever member it meets, so the count stops
// only where the members end. Used to hold a list of named members (fieldsOf()) to the struct.

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

namespace drovank::screen::members {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// Converts to any member type. An optional takes it through its own converting constructor
// (from the value type): offering the optional too would make the two ambiguous.
struct AnyMember {
  template <class T>
  requires(!kIsOptional<T>) operator T()
      const;  // never called: only named in unevaluated braced lists
};

template <std::size_t>
using AnyMemberAt = AnyMember;

template <class K, std::size_t... I>
constexpr bool takes(std::index_sequence<I...>) {
  return requires {
    K{AnyMemberAt<I>{}...};
  };
}

// The number of members of the aggregate K (no base classes, no member that is itself an
// aggregate taking brace elision).
template <class K, std::size_t N = 0>
constexpr std::size_t count() {
  static_assert(std::is_aggregate_v<K>);
  if constexpr (takes<K>(std::make_index_sequence<N + 1>{})) {
    return count<K, N + 1>();
  } else {
    return N;
  }
}

}  // namespace drovank::screen::members
