#pragma once

// What the fuzz targets share: a broken promise prints what broke and stops the process on the
// spot, so libFuzzer keeps the input and the replay test fails on it.

#include <cstdio>
#include <exception>
#include <string_view>

namespace drovank::fuzz {

[[noreturn]] inline void broken(const char* promise, std::string_view detail = {}) {
  std::fprintf(stderr, "broken promise: %s%s%.*s\n", promise, detail.empty() ? "" : ": ",
               static_cast<int>(detail.size()), detail.data());
  __builtin_trap();
}

inline void require(bool holds, const char* promise, std::string_view detail = {}) {
  if (!holds) broken(promise, detail);
}

// Runs `body` and turns anything it throws into a broken promise.
template <class Body>
void nothingThrows(Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    broken("nothing throws", e.what());
  } catch (...) {
    broken("nothing throws", "an exception that is not a std::exception");
  }
}

}  // namespace drovank::fuzz
