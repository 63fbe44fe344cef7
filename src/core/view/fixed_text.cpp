#include "view/fixed_text.h"

#include <ostream>
#include <unordered_set>

#include "common/string_hash.h"

namespace drovank::screen {

std::string_view FixedText::keep(std::string_view text) {
  if (text.empty()) return {};
  // Each thread keeps its own, so the rebuild's path takes no lock: a text made on two threads
  // is two equal copies, which compare equal all the same. Never freed: a row may outlive the
  // thread that made it, or be read while the program ends. A set's strings stay where they are
  // when it grows.
  using Kept = std::unordered_set<std::string, QuickStringHash, std::equal_to<>>;
  thread_local Kept* const kept = new Kept;
  auto found = kept->find(text);
  if (found == kept->end()) found = kept->emplace(text).first;
  return *found;
}

std::ostream& operator<<(std::ostream& out, const FixedText& text) {
  return out << text.view();
}

}  // namespace drovank::screen
