#include "view/fixed_text.h"

#include <mutex>
#include <ostream>
#include <unordered_set>

#include "common/string_hash.h"

namespace drovank::screen {

std::string_view FixedText::keep(std::string_view text) {
  if (text.empty()) return {};
  // Never freed: a row may be read while the program ends. A set's strings stay where they are
  // when it grows. Guarded, as nothing keeps rows to one thread.
  static std::mutex lock;
  static auto* const kept = new std::unordered_set<std::string, QuickStringHash, std::equal_to<>>;
  const std::lock_guard<std::mutex> guard(lock);
  auto found = kept->find(text);
  if (found == kept->end()) found = kept->emplace(text).first;
  return *found;
}

std::ostream& operator<<(std::ostream& out, const FixedText& text) {
  return out << text.view();
}

}  // namespace drovank::screen
