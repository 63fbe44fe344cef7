/*
 * Checks at compile time that each Body kind's fieldsOf() names each of its members exactly once,
 * and maps a Field to its name. ValuePieces packs up to kMaxPieces pieces of kRuns runs into one
 * heap block: a Head of run ends and colours, followed by every run's text end to end. Rows also
 * give their kind name and, for a kind with an action member, that action.
 */
#include "view/view_model.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <tuple>
#include <type_traits>
#include <variant>

#include "view/member_count.h"

namespace drovank::screen {

namespace {

template <class A, class B>
constexpr bool sameMember(const A& a, const B& b) {
  if constexpr (std::is_same_v<A, B>) {
    // Only field names of the same type are compared by member; names of different types always
    // count as distinct.
    return a.member == b.member;
  } else {
    return false;
  }
}

// Each named field is a member no other name of the list names.
template <class Fields>
constexpr bool eachMemberOnce(const Fields& fields) {
  return std::apply(
      [&fields](const auto&... a) {
        const auto namings = [&fields](const auto& one) {
          // Counts the entries of the list that name the same member as one. The entry itself
          // counts, so a total of 1 means no other name matches.
          return std::apply([&one](const auto&... b) { return (int{sameMember(one, b)} + ...); },
                            fields);
        };
        return ((namings(a) == 1) && ...);
      },
      fields);
}

// fieldsOf() names every member of the kind K, each once. The dump, the list model's roles and
// its diff walk only the named fields, so a member left out would never reach QML, nor a change
// of it the screen.
template <class K>
constexpr bool namesEveryMember() {
  using Fields = decltype(kinds::fieldsOf(std::type_identity<K>{}));
  // count<K>() is the most braced initialisers K accepts, so a fieldsOf() one name short of the
  // members fails here.
  static_assert(std::tuple_size_v<Fields> == members::count<K>(),
                "fieldsOf() must name every member of each kind");
  static_assert(eachMemberOnce(kinds::fieldsOf(std::type_identity<K>{})),
                "fieldsOf() names a member twice");
  return true;
}

template <class... K>
constexpr bool namesEveryMemberOfEachKind(std::type_identity<std::variant<K...>>) {
  return (namesEveryMember<K>() && ...);
}
// Runs for every alternative of Body, so a new kind or member left out of fieldsOf() stops the
// build.
static_assert(namesEveryMemberOfEachKind(std::type_identity<Body>{}));

}  // namespace

std::string_view fieldName(Field field) {
  static constexpr std::array<std::string_view, kFieldCount> kNames = {
#define DROVANK_ROW_FIELD_NAME(name) #name,
      DROVANK_ROW_FIELDS(DROVANK_ROW_FIELD_NAME)
#undef DROVANK_ROW_FIELD_NAME
  };
  // Indexed by the enumerator's value, which must be below kFieldCount.
  return kNames[static_cast<std::size_t>(field)];
}

ValuePieces::ValuePieces(std::initializer_list<ValuePiece> pieces) {
  // Pieces beyond kMaxPieces are dropped. An empty list leaves block_ null, which texts() reads as
  // an empty text.
  const std::size_t count = std::min(pieces.size(), kMaxPieces);
  if (count == 0) return;
  const ValuePiece* const first = pieces.begin();
  std::size_t length = 0;
  for (const ValuePiece* p = first; p != first + count; ++p) {
    for (const TextRun& run : *p) length += run.text.size();
  }
  // One allocation holds the Head and then all run texts end to end: two pieces whose runs total
  // 12 characters take sizeof(Head) + 12 bytes.
  block_ = std::make_unique_for_overwrite<unsigned char[]>(sizeof(Head) + length);
  Head* const head = new (block_.get()) Head;
  head->size = static_cast<std::uint8_t>(count);
  char* const texts = reinterpret_cast<char*>(block_.get() + sizeof(Head));
  std::size_t at = 0;
  for (std::size_t i = 0; i < count * kRuns; ++i) {
    const TextRun& run = first[i / kRuns].runs[i % kRuns];
    // The copy is skipped for an empty run, whose data() may be null.
    if (!run.text.empty()) std::memcpy(texts + at, run.text.data(), run.text.size());
    // Each run stores its end offset, and the next run starts there. Runs "ab", "", "cd" store
    // ends 2, 2, 4, which is how operator[] reads them back.
    at += run.text.size();
    head->runs[i] = {static_cast<std::uint32_t>(at), run.color.value_or(0)};
    // Bit i of coloured marks run i as having a colour, so a colour of 0 is told apart from none.
    if (run.color) head->coloured = static_cast<std::uint16_t>(head->coloured | (1u << i));
  }
}

ValuePieces::ValuePieces(const ValuePieces& other) {
  if (!other.block_) return;
  // Copies exactly the Head plus the text length it records, so both blocks are the same size.
  const std::size_t bytes = sizeof(Head) + other.head().length();
  block_ = std::make_unique_for_overwrite<unsigned char[]>(bytes);
  std::memcpy(block_.get(), other.block_.get(), bytes);
}

ValuePieces& ValuePieces::operator=(const ValuePieces& other) {
  // Builds the copy first and only then replaces this block.
  if (this != &other) *this = ValuePieces(other);
  return *this;
}

const ValuePieces::Head& ValuePieces::head() const {
  // The Head was placement-new'd into raw bytes, so the pointer is laundered before it is read as
  // a Head.
  return *std::launder(reinterpret_cast<const Head*>(block_.get()));
}

std::string_view ValuePieces::texts() const {
  if (!block_) return {};
  return {reinterpret_cast<const char*>(block_.get() + sizeof(Head)), head().length()};
}

bool ValuePieces::operator==(const ValuePieces& other) const {
  // When either side has no block, only the piece counts are compared.
  if (!block_ || !other.block_) return size() == other.size();
  return head() == other.head() && texts() == other.texts();
}

ValuePiece ValuePieces::operator[](std::size_t i) const {
  const Head& h = head();
  const std::string_view all = texts();
  ValuePiece piece;
  // Piece i starts where the last run of piece i-1 ended: piece 1 starts at runs[kRuns - 1].end.
  std::size_t from = i == 0 ? 0 : h.runs[i * kRuns - 1].end;
  for (std::size_t k = 0; k < kRuns; ++k) {
    const std::size_t at = i * kRuns + k;
    const RunEnd& run = h.runs[at];
    piece.runs[k].text = all.substr(from, run.end - from);
    if (h.coloured & (1u << at)) piece.runs[k].color = run.color;
    from = run.end;
  }
  return piece;
}

std::string_view Row::kind() const {
  // kKind is a static member of each kind, so the visit reads only the alternative's type.
  return std::visit([](const auto& b) { return std::decay_t<decltype(b)>::kKind; }, body);
}

std::string_view actionOf(const Row& row) {
  return std::visit(
      [](const auto& b) -> std::string_view {
        // A kind without an action member gives an empty view.
        if constexpr (requires { b.action; }) {
          return b.action;
        } else {
          return {};
        }
      },
      row.body);
}

}  // namespace drovank::screen
