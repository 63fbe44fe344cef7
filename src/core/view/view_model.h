#pragma once

// What the screen shows, as plain data: every panel is a list of rows with stable ids, already
// translated and formatted. The Qt layer turns each list into a keyed list model; QML only lays
// the rows out by their kind.
//
// A row is its id and a body of one kind; each kind is a struct that holds what that kind shows
// under names that say so, and nothing else. fieldsOf() lists a kind's fields with their names,
// so the dump, the list model's roles and its diff walk every kind the same way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "view/fixed_text.h"

namespace drovank::screen {

// A colour as 0xRRGGBB (opaque).
using Rgb = std::uint32_t;

// One item of a dropdown: the shown text and the value it stores.
struct Option {
  std::string text;
  std::int64_t value = 0;
  bool operator==(const Option&) const = default;
};

// A list that is never changed once made, shared by every row that shows it: a dropdown's items
// and a damage row's captions are the same for every row of a language, so a rebuild hands each
// row the one list instead of a copy. Two lists are equal when their items are; the same list
// is found equal without looking at them.
template <class T>
class SharedList {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  SharedList() = default;
  SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}
  SharedList(std::vector<T> items)
      : items_(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items))) {
  }
  SharedList(std::shared_ptr<const std::vector<T>> items) : items_(std::move(items)) {}

  const std::vector<T>& items() const {
    static const std::vector<T> none;
    return items_ ? *items_ : none;
  }
  const_iterator begin() const { return items().begin(); }
  const_iterator end() const { return items().end(); }
  std::size_t size() const { return items().size(); }
  bool empty() const { return items().empty(); }
  const T& operator[](std::size_t i) const { return items()[i]; }
  const T& front() const { return items().front(); }
  const T& back() const { return items().back(); }

  bool operator==(const SharedList& o) const { return items_ == o.items_ || items() == o.items(); }

 private:
  std::shared_ptr<const std::vector<T>> items_;
};

using Options = SharedList<Option>;

// Text in one colour; no colour: the text's own.
struct TextRun {
  std::string_view text{};
  std::optional<Rgb> color{};
  bool operator==(const TextRun&) const = default;
};

// One piece of a value line: a caption, its separator and the value in its colour. Runs that
// a piece does not need stay empty.
struct ValuePiece {
  std::array<TextRun, 3> runs{};
  const TextRun* begin() const { return runs.data(); }
  const TextRun* end() const { return runs.data() + runs.size(); }
  bool operator==(const ValuePiece&) const = default;
};

// A row's value line as the screen shows it: a few pieces that wrap between each other, each
// made of runs of text, a run either in the text's own colour or in a colour of its own. Plain
// text and colours only: whoever draws the runs styles them (and escapes what its styling
// needs), so a caption or value is never read as markup.
//
// The line keeps where its runs end, their colours and their texts in one block on the heap,
// and itself is a pointer: a row of any kind is as large as the largest kind, and every row of
// every rebuild is made, moved and compared, so a line adds one allocation to the rows that
// have one and nothing to the others. A piece read from it views the block, so it lives no
// longer than the line.
class ValuePieces {
 public:
  static constexpr std::size_t kMaxPieces = 3;

  ValuePieces() = default;
  // The pieces given, in order; those past kMaxPieces are left out.
  ValuePieces(std::initializer_list<ValuePiece> pieces);
  ValuePieces(const ValuePieces& other);
  ValuePieces& operator=(const ValuePieces& other);
  ValuePieces(ValuePieces&&) noexcept = default;
  ValuePieces& operator=(ValuePieces&&) noexcept = default;
  ~ValuePieces() = default;

  std::size_t size() const { return block_ ? head().size : 0; }
  bool empty() const { return size() == 0; }
  ValuePiece operator[](std::size_t i) const;

  // Walks the pieces in order, each read as it is reached.
  class Iterator {
   public:
    Iterator(const ValuePieces& line, std::size_t at) : line_(&line), at_(at) {}
    ValuePiece operator*() const { return (*line_)[at_]; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const ValuePieces* line_;
    std::size_t at_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

  // Equal when they show the same: the same texts cut into the same runs in the same colours.
  bool operator==(const ValuePieces& other) const;

 private:
  static constexpr std::size_t kRuns = std::tuple_size_v<decltype(ValuePiece::runs)>;
  // Where a run's text ends in the texts (it starts where the one before ends), and its colour.
  struct RunEnd {
    std::uint32_t end = 0;
    Rgb color = 0;
    bool operator==(const RunEnd&) const = default;
  };
  // The start of the block; the texts follow it.
  struct Head {
    std::array<RunEnd, kMaxPieces * kRuns> runs{};
    // Bit i: run i has a colour of its own.
    std::uint16_t coloured = 0;
    std::uint8_t size = 0;
    std::size_t length() const { return size == 0 ? 0 : runs[size * kRuns - 1].end; }
    bool operator==(const Head&) const = default;
  };
  static_assert(kMaxPieces * kRuns <= 16);

  const Head& head() const;
  std::string_view texts() const;

  // Null for a line of no pieces.
  std::unique_ptr<unsigned char[]> block_;
};

struct Row;
// The kinds below hold Rows while Row is still incomplete, so those members take no default
// member initialiser: clang 14 would instantiate the vector's destructor there and reject it.
// They start empty all the same; an aggregate initialiser that names a kind's fields names
// them too (.entries = {}), as g++'s -Wmissing-field-initializers asks.
using Rows = std::vector<Row>;

// The names of the kinds' fields, one list for every kind: the list model's roles and the
// dump's keys. A name means the same in every kind that has it.
// clang-format off
#define DROVANK_ROW_FIELDS(X)                                                                     \
  X(text) X(color) X(title) X(titleColor) X(value) X(valueColor)                                  \
  X(nonCrit) X(expectation) X(crit) X(nonCritColor) X(expectationColor) X(critColor)              \
  X(nonCritBar) X(expectationBar) X(critBar) X(captions) X(key) X(barColor) X(bar) X(width)       \
  X(header) X(entries) X(bars) X(body) X(columns) X(label) X(labelColor) X(bubble) X(action)      \
  X(number) X(min) X(max) X(steps) X(options) X(caption) X(shownName) X(image) X(lines)           \
  X(tooltip) X(selected) X(maxLength) X(open) X(height) X(icon) X(check) X(down) X(up) X(slide)  \
  X(slot) X(iconCard) X(slotLabel) X(mainStat) X(star) X(level) X(subStats) X(valuePieces)     \
  X(position) X(stepUp) X(stepDown) X(pageUp) X(pageDown)
// clang-format on

enum class Field {
#define DROVANK_ROW_FIELD_ENUM(name) name,
  DROVANK_ROW_FIELDS(DROVANK_ROW_FIELD_ENUM)
#undef DROVANK_ROW_FIELD_ENUM
};
inline constexpr int kFieldCount = 0
#define DROVANK_ROW_FIELD_COUNT(name) +1
    DROVANK_ROW_FIELDS(DROVANK_ROW_FIELD_COUNT)
#undef DROVANK_ROW_FIELD_COUNT
    ;
// The field's name ("nonCrit").
std::string_view fieldName(Field field);

namespace kinds {

// A panel's title.
struct Title {
  static constexpr std::string_view kKind = "title";
  std::string text{};
  bool operator==(const Title&) const = default;
};
// A block's header line.
struct Header {
  static constexpr std::string_view kKind = "header";
  std::string text{};
  Rgb color = 0;
  bool operator==(const Header&) const = default;
};
// A plain selectable line; with an action it is a tappable entry, marked while selected.
struct Text {
  static constexpr std::string_view kKind = "text";
  std::string text{};
  Rgb color = 0;
  FixedText action{};
  bool selected = false;
  bool operator==(const Text&) const = default;
};
// A legend entry: colour square, title above value.
struct Legend {
  static constexpr std::string_view kKind = "legend";
  Rgb color = 0;
  std::string title{};
  std::string value{};
  bool operator==(const Legend&) const = default;
};
// A bar; its width in raw logical pixels may be negative or NaN: nothing is drawn.
struct Bar {
  static constexpr std::string_view kKind = "bar";
  Rgb color = 0;
  double width = 0;
  bool operator==(const Bar&) const = default;
};
// A breakdown: its header (empty: none), its legend entries and its bars.
struct Block {
  static constexpr std::string_view kKind = "block";
  std::string header{};
  Rows entries;
  Rows bars;
  bool operator==(const Block&) const = default;
};
// One column of a "columns" row: its label in its colour above its value in another.
struct Column {
  static constexpr std::string_view kKind = "column";
  std::string label{};
  Rgb labelColor = 0;
  std::string value{};
  Rgb valueColor = 0;
  bool operator==(const Column&) const = default;
};
// Columns side by side ("column" rows).
struct Columns {
  static constexpr std::string_view kKind = "columns";
  Rows columns;
  bool operator==(const Columns&) const = default;
};
// A damage row: its title, the non-crit, expectation and crit values in their colours, each
// with its bar, and the three translated captions of the values in the same order; its value
// line shows each caption with its value (screen::valueLine).
struct Damage {
  static constexpr std::string_view kKind = "damage";
  std::string title{};
  Rgb titleColor = 0;
  std::string nonCrit{};
  std::string expectation{};
  std::string crit{};
  Rgb nonCritColor = 0;
  Rgb expectationColor = 0;
  Rgb critColor = 0;
  double nonCritBar = 0;
  double expectationBar = 0;
  double critBar = 0;
  SharedList<std::string> captions{};
  ValuePieces valuePieces{};
  bool operator==(const Damage&) const = default;
};
// A collapsible tile: its header (one or more "damage" rows) and its body ("damage" rows);
// its title is the first header's, the opener's name. It starts closed; its open state lives
// as long as its id, and the ids name the character, so another character gets closed tiles.
struct Tile {
  static constexpr std::string_view kKind = "tile";
  std::string title{};
  Rows header;
  Rows body;
  bool operator==(const Tile&) const = default;
};
// A key with its separator, its value in its colour, and a bar; its value line shows the key
// and the value (screen::valueLine).
struct Line {
  static constexpr std::string_view kKind = "line";
  std::string key{};
  std::string value{};
  Rgb valueColor = 0;
  Rgb barColor = 0;
  double bar = 0;
  ValuePieces valuePieces{};
  bool operator==(const Line&) const = default;
};
// A slider over a field: its label, the bubble's text, the field's value as a double, its
// range and divisions (0: continuous); where its track stands for the value, the stops a key
// press up or down moves it to, none at an end or on a continuous slider, and the places Page
// Up and Page Down move it to, none at an end (screen::withTrack).
struct Slider {
  static constexpr std::string_view kKind = "slider";
  std::string label{};
  std::string bubble{};
  FixedText action{};
  double number = 0;
  double min = 0;
  double max = 0;
  int steps = 0;
  double position = 0;
  std::optional<int> stepUp{};
  std::optional<int> stepDown{};
  std::optional<double> pageUp{};
  std::optional<double> pageDown{};
  bool operator==(const Slider&) const = default;
};
// A dropdown over a field: its label, the field's value and the items.
struct Dropdown {
  static constexpr std::string_view kKind = "dropdown";
  std::string label{};
  FixedText action{};
  double number = 0;
  Options options{};
  bool operator==(const Dropdown&) const = default;
};
// A picture card: its caption, what it shows named for assistive tools, its picture (a
// bundled path), its tap (empty: none) and its lines ("text" rows).
struct Card {
  static constexpr std::string_view kKind = "card";
  std::string caption{};
  std::string shownName{};
  std::string image{};
  FixedText action{};
  Rows lines;
  bool operator==(const Card&) const = default;
};
// A vertical gap; inside a wrapping row it also ends the line.
struct Gap {
  static constexpr std::string_view kKind = "gap";
  double height = 0;
  bool operator==(const Gap&) const = default;
};
// A collapsible section: open when first shown (afterwards the player's), its controls and
// layout rows laid out as a wrapping row.
struct Section {
  static constexpr std::string_view kKind = "section";
  std::string title{};
  bool open = false;
  Rows entries;
  bool operator==(const Section&) const = default;
};
// A chip: its tooltip (empty: none), shown selected or not; its action reports the asked-for
// state, a bool (empty: the chip is inert).
struct Chip {
  static constexpr std::string_view kKind = "chip";
  std::string label{};
  std::string tooltip{};
  bool selected = false;
  FixedText action{};
  bool operator==(const Chip&) const = default;
};
// A chip of a group over one int field: it reports its own value (number).
struct Choice {
  static constexpr std::string_view kKind = "choice";
  std::string label{};
  std::string tooltip{};
  bool selected = false;
  FixedText action{};
  double number = 0;
  bool operator==(const Choice&) const = default;
};
// A digits-only text field: its floating label, the text it starts with, its maximum length;
// its action reports the whole text on every edit.
struct Digits {
  static constexpr std::string_view kKind = "digits";
  std::string label{};
  std::string text{};
  int maxLength = 0;
  FixedText action{};
  bool operator==(const Digits&) const = default;
};
// Controls laid out as one centred wrapping row of their own.
struct Group {
  static constexpr std::string_view kKind = "group";
  Rows entries;
  bool operator==(const Group&) const = default;
};
// Controls that stand side by side and wrap as one (a chip and its box).
struct Unit {
  static constexpr std::string_view kKind = "unit";
  Rows entries;
  bool operator==(const Unit&) const = default;
};
// A button: its label, its icon's name ("upload", "download", "share", "paste"), a tap.
struct Button {
  static constexpr std::string_view kKind = "button";
  std::string label{};
  std::string icon{};
  FixedText action{};
  bool operator==(const Button&) const = default;
};
// One sub-stat of the sub-stat editor: its label with its value, the value alone, whether it
// is on, the stored value and its maximum; a press refreshes. Its controls by name, each a
// list of one row: the check box, the arrows down and up, the slider.
struct SubStat {
  static constexpr std::string_view kKind = "substat";
  std::string label{};
  std::string value{};
  bool selected = false;
  double number = 0;
  double max = 0;
  FixedText action{};
  Rows check;
  Rows down;
  Rows up;
  Rows slide;
  bool operator==(const SubStat&) const = default;
};
// One artifact slot of the equipment panel ("flower"): its parts by name, each a list of one
// row: the icon card, the slot's label, the main stat (a fixed "text" or a "dropdown"), the
// star and level sliders, the sub-stat card.
struct Artifact {
  static constexpr std::string_view kKind = "artifact";
  std::string slot{};
  Rows iconCard;
  Rows slotLabel;
  Rows mainStat;
  Rows star;
  Rows level;
  Rows subStats;
  bool operator==(const Artifact&) const = default;
};
// A check box that reports the asked-for state.
struct Check {
  static constexpr std::string_view kKind = "check";
  std::string label{};
  bool selected = false;
  FixedText action{};
  bool operator==(const Check&) const = default;
};
// An arrow button: its name for assistive tools and a tap.
struct Arrow {
  static constexpr std::string_view kKind = "arrow";
  std::string label{};
  FixedText action{};
  bool operator==(const Arrow&) const = default;
};

}  // namespace kinds

using Body =
    std::variant<kinds::Text, kinds::Title, kinds::Header, kinds::Legend, kinds::Bar, kinds::Block,
                 kinds::Column, kinds::Columns, kinds::Damage, kinds::Tile, kinds::Line,
                 kinds::Slider, kinds::Dropdown, kinds::Card, kinds::Gap, kinds::Section,
                 kinds::Chip, kinds::Choice, kinds::Digits, kinds::Group, kinds::Unit,
                 kinds::Button, kinds::SubStat, kinds::Artifact, kinds::Check, kinds::Arrow>;

// One row of a panel: its id and what it shows.
struct Row {
  FixedText id;
  Body body;

  // The kind's name ("damage").
  std::string_view kind() const;
  template <class K>
  bool is() const {
    return std::holds_alternative<K>(body);
  }
  // The body as the kind it is; asking for another kind throws std::bad_variant_access.
  template <class K>
  const K& as() const {
    return std::get<K>(body);
  }
  template <class K>
  K& as() {
    return std::get<K>(body);
  }

  bool operator==(const Row&) const = default;
};

// A list of the rows given, moved in (a braced list would copy each, strings and children).
template <class... R>
Rows rowsOf(R&&... rows) {
  Rows list;
  list.reserve(sizeof...(rows));
  (list.push_back(std::forward<R>(rows)), ...);
  return list;
}

// One panel: its id (as in the panel list) and its rows in screen order.
struct Panel {
  std::string id;
  Rows rows;
};

// One named field of a kind.
template <class K, class T>
struct FieldOf {
  Field field;
  T K::*member;
};

namespace kinds {
#define DROVANK_F(K, name)        \
  FieldOf<K, decltype(K::name)> { \
    Field::name, &K::name         \
  }
// clang-format off
constexpr auto fieldsOf(std::type_identity<Title>) { return std::tuple{DROVANK_F(Title, text)}; }
constexpr auto fieldsOf(std::type_identity<Header>) {
  return std::tuple{DROVANK_F(Header, text), DROVANK_F(Header, color)};
}
constexpr auto fieldsOf(std::type_identity<Text>) {
  return std::tuple{DROVANK_F(Text, text), DROVANK_F(Text, color), DROVANK_F(Text, action),
                    DROVANK_F(Text, selected)};
}
constexpr auto fieldsOf(std::type_identity<Legend>) {
  return std::tuple{DROVANK_F(Legend, color), DROVANK_F(Legend, title), DROVANK_F(Legend, value)};
}
constexpr auto fieldsOf(std::type_identity<Bar>) {
  return std::tuple{DROVANK_F(Bar, color), DROVANK_F(Bar, width)};
}
constexpr auto fieldsOf(std::type_identity<Block>) {
  return std::tuple{DROVANK_F(Block, header), DROVANK_F(Block, entries), DROVANK_F(Block, bars)};
}
constexpr auto fieldsOf(std::type_identity<Column>) {
  return std::tuple{DROVANK_F(Column, label), DROVANK_F(Column, labelColor),
                    DROVANK_F(Column, value), DROVANK_F(Column, valueColor)};
}
constexpr auto fieldsOf(std::type_identity<Columns>) {
  return std::tuple{DROVANK_F(Columns, columns)};
}
constexpr auto fieldsOf(std::type_identity<Damage>) {
  return std::tuple{DROVANK_F(Damage, title), DROVANK_F(Damage, titleColor),
                    DROVANK_F(Damage, nonCrit), DROVANK_F(Damage, expectation),
                    DROVANK_F(Damage, crit), DROVANK_F(Damage, nonCritColor),
                    DROVANK_F(Damage, expectationColor), DROVANK_F(Damage, critColor),
                    DROVANK_F(Damage, nonCritBar), DROVANK_F(Damage, expectationBar),
                    DROVANK_F(Damage, critBar), DROVANK_F(Damage, captions),
                    DROVANK_F(Damage, valuePieces)};
}
constexpr auto fieldsOf(std::type_identity<Tile>) {
  return std::tuple{DROVANK_F(Tile, title), DROVANK_F(Tile, header), DROVANK_F(Tile, body)};
}
constexpr auto fieldsOf(std::type_identity<Line>) {
  return std::tuple{DROVANK_F(Line, key), DROVANK_F(Line, value), DROVANK_F(Line, valueColor),
                    DROVANK_F(Line, barColor), DROVANK_F(Line, bar),
                    DROVANK_F(Line, valuePieces)};
}
constexpr auto fieldsOf(std::type_identity<Slider>) {
  return std::tuple{DROVANK_F(Slider, label), DROVANK_F(Slider, bubble),
                    DROVANK_F(Slider, action), DROVANK_F(Slider, number),
                    DROVANK_F(Slider, min), DROVANK_F(Slider, max), DROVANK_F(Slider, steps),
                    DROVANK_F(Slider, position), DROVANK_F(Slider, stepUp),
                    DROVANK_F(Slider, stepDown), DROVANK_F(Slider, pageUp),
                    DROVANK_F(Slider, pageDown)};
}
constexpr auto fieldsOf(std::type_identity<Dropdown>) {
  return std::tuple{DROVANK_F(Dropdown, label), DROVANK_F(Dropdown, action),
                    DROVANK_F(Dropdown, number), DROVANK_F(Dropdown, options)};
}
constexpr auto fieldsOf(std::type_identity<Card>) {
  return std::tuple{DROVANK_F(Card, caption), DROVANK_F(Card, shownName), DROVANK_F(Card, image),
                    DROVANK_F(Card, action), DROVANK_F(Card, lines)};
}
constexpr auto fieldsOf(std::type_identity<Gap>) { return std::tuple{DROVANK_F(Gap, height)}; }
constexpr auto fieldsOf(std::type_identity<Section>) {
  return std::tuple{DROVANK_F(Section, title), DROVANK_F(Section, open),
                    DROVANK_F(Section, entries)};
}
constexpr auto fieldsOf(std::type_identity<Chip>) {
  return std::tuple{DROVANK_F(Chip, label), DROVANK_F(Chip, tooltip), DROVANK_F(Chip, selected),
                    DROVANK_F(Chip, action)};
}
constexpr auto fieldsOf(std::type_identity<Choice>) {
  return std::tuple{DROVANK_F(Choice, label), DROVANK_F(Choice, tooltip),
                    DROVANK_F(Choice, selected), DROVANK_F(Choice, action),
                    DROVANK_F(Choice, number)};
}
constexpr auto fieldsOf(std::type_identity<Digits>) {
  return std::tuple{DROVANK_F(Digits, label), DROVANK_F(Digits, text),
                    DROVANK_F(Digits, maxLength), DROVANK_F(Digits, action)};
}
constexpr auto fieldsOf(std::type_identity<Group>) { return std::tuple{DROVANK_F(Group, entries)}; }
constexpr auto fieldsOf(std::type_identity<Unit>) { return std::tuple{DROVANK_F(Unit, entries)}; }
constexpr auto fieldsOf(std::type_identity<Button>) {
  return std::tuple{DROVANK_F(Button, label), DROVANK_F(Button, icon), DROVANK_F(Button, action)};
}
constexpr auto fieldsOf(std::type_identity<SubStat>) {
  return std::tuple{DROVANK_F(SubStat, label), DROVANK_F(SubStat, value),
                    DROVANK_F(SubStat, selected), DROVANK_F(SubStat, number),
                    DROVANK_F(SubStat, max), DROVANK_F(SubStat, action),
                    DROVANK_F(SubStat, check), DROVANK_F(SubStat, down),
                    DROVANK_F(SubStat, up), DROVANK_F(SubStat, slide)};
}
constexpr auto fieldsOf(std::type_identity<Artifact>) {
  return std::tuple{DROVANK_F(Artifact, slot), DROVANK_F(Artifact, iconCard),
                    DROVANK_F(Artifact, slotLabel), DROVANK_F(Artifact, mainStat),
                    DROVANK_F(Artifact, star), DROVANK_F(Artifact, level),
                    DROVANK_F(Artifact, subStats)};
}
constexpr auto fieldsOf(std::type_identity<Check>) {
  return std::tuple{DROVANK_F(Check, label), DROVANK_F(Check, selected), DROVANK_F(Check, action)};
}
constexpr auto fieldsOf(std::type_identity<Arrow>) {
  return std::tuple{DROVANK_F(Arrow, label), DROVANK_F(Arrow, action)};
}
// clang-format on
#undef DROVANK_F
}  // namespace kinds

// Calls f(FieldOf) for each field of the kind K, in the kind's order.
template <class K, class F>
void forEachField(F&& f) {
  std::apply([&f](const auto&... field) { (f(field), ...); },
             kinds::fieldsOf(std::type_identity<K>{}));
}

// The action a row reports; empty for a kind that reports none.
std::string_view actionOf(const Row& row);

// Calls f(field, rows) for each child list of a row ("entries", "bars", "header", "body",
// "columns", "lines", and the named parts of an artifact slot or a sub-stat).
template <class F>
void forEachChildList(const Row& row, F&& f) {
  std::visit(
      [&f](const auto& body) {
        using K = std::decay_t<decltype(body)>;
        forEachField<K>([&](const auto& field) {
          if constexpr (std::is_same_v<std::decay_t<decltype(body.*field.member)>, Rows>)
            f(field.field, body.*field.member);
        });
      },
      row.body);
}

}  // namespace drovank::screen
