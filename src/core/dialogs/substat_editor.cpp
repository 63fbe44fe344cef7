/*
 * Runs the per-slot artifact sub-stat editor directly on the page state. Member-pointer tables map
 * each slot and row to its value field, its switch and the slot's count of switched-on kinds. The
 * handlers write those fields and return the value text for the refresh. subStatAction encodes
 * slot, kind and control into the action string the screen reports, and buildSubStatEditor reads
 * the same fields to lay out one row per kind. Row indexes are shared by kKinds and the field
 * table, so both must keep the same order.
 */
#include "dialogs/substat_editor.h"

#include <charconv>
#include <cmath>

#include "common/number_format.h"
#include "view/slider_track.h"

namespace drovank::dialogs {
namespace {

using S = MyHomePageState;

// One row's fields in one slot: the value (a double or an integer) and its switch.
struct RowFields {
  // Exactly one of percent and whole is set for each row; valueOf and the handlers choose the
  // branch by testing percent.
  double S::*percent;
  std::int64_t S::*whole;
  bool S::*on;
};

struct SlotFields {
  std::array<RowFields, 10> rows;
  // The slot's count of switched-on kinds; once it reaches four, switchSubStat refuses any further
  // switch-on.
  std::int64_t S::*counter;
};

// clang-format off
#define DROVANK_PERCENT(k, kind) RowFields{&S::stat##k##kind, nullptr, &S::stat##k##kind##On}
#define DROVANK_WHOLE(k, kind) RowFields{nullptr, &S::stat##k##kind, &S::stat##k##kind##On}
#define DROVANK_SLOT(k) SlotFields{{                                                   \
    DROVANK_PERCENT(k, atkpercent), DROVANK_PERCENT(k, hppercent),                      \
    DROVANK_PERCENT(k, defpercent), DROVANK_PERCENT(k, CRpercent),                      \
    DROVANK_PERCENT(k, CDpercent), DROVANK_WHOLE(k, EM), DROVANK_PERCENT(k, ERpercent), \
    DROVANK_WHOLE(k, hp), DROVANK_WHOLE(k, atk), DROVANK_WHOLE(k, def)},                \
    &S::stat##k##oncount}
// clang-format on

constexpr std::array<SlotFields, kArtifactSlots> kSlots = {
    DROVANK_SLOT(1), DROVANK_SLOT(2), DROVANK_SLOT(3), DROVANK_SLOT(4), DROVANK_SLOT(5)};

#undef DROVANK_SLOT
#undef DROVANK_WHOLE
#undef DROVANK_PERCENT

// Same order as the field table above.
constexpr std::array<SubStatKind, 10> kKinds = {{
    {"atkpercent", "ATK", "%:", true, 34.8},
    {"hppercent", "HP", "%:", true, 34.8},
    {"defpercent", "DEF", "%:", true, 43.8},
    {"CRpercent", "Critical Rate", "%:", true, 23.4},
    {"CDpercent", "Critical Damage", "%:", true, 46.8},
    {"EM", "Elemental Mastery", ":", false, 138},
    {"ERpercent", "Energy Recharge", "%:", true, 39.0},
    {"hp", "HP", ":", false, 1794},
    {"atk", "ATK", ":", false, 114},
    {"def", "DEF", ":", false, 138},
}};

// Indexed by the SubStatControl value, so this order must match the enum: Switch is 0 and Press is
// 4.
constexpr std::array<std::string_view, 5> kControlNames = {"switch", "up", "down", "slide",
                                                           "press"};

// Slots are 1-based, so slot 1 reads kSlots[0]; no range check is made here.
const RowFields& fieldsOf(int slot, std::size_t row) {
  return kSlots[static_cast<std::size_t>(slot - 1)].rows[row];
}

double valueOf(const S& s, const RowFields& f) {
  return f.percent ? s.*f.percent : static_cast<double>(s.*f.whole);
}

}  // namespace

const std::array<SubStatKind, 10>& subStatKinds() {
  return kKinds;
}

std::optional<std::size_t> subStatRow(std::string_view kind) {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (kKinds[i].kind == kind) return i;
  }
  return std::nullopt;
}

std::string_view controlName(SubStatControl control) {
  return kControlNames[static_cast<std::size_t>(control)];
}

std::optional<SubStatControl> controlByName(std::string_view name) {
  for (std::size_t i = 0; i < kControlNames.size(); ++i) {
    if (kControlNames[i] == name) return static_cast<SubStatControl>(i);
  }
  return std::nullopt;
}

// For slot 2, row 5 (EM) and Up, this gives "substat/2/EM/up".
std::string subStatAction(int slot, std::size_t row, SubStatControl control) {
  return "substat/" + std::to_string(slot) + "/" + std::string(kKinds[row].kind) + "/" +
         std::string(controlName(control));
}

// Rounds through text so that repeated 0.1 steps land on exact one-decimal doubles instead of
// drifting. Non-finite input is passed through unchanged, and if parsing fails, back keeps x.
double toOneDecimal(double x) {
  if (!std::isfinite(x)) return x;
  const std::string text = formatOneDecimal(x);
  double back = x;
  std::from_chars(text.data(), text.data() + text.size(), back);
  return back;
}

std::string subStatValueText(const S& s, int slot, std::size_t row) {
  const RowFields& f = fieldsOf(slot, row);
  return f.percent ? formatShortest(s.*f.percent) : formatWhole(s.*f.whole);
}

std::optional<std::string> switchSubStat(S& s, int slot, std::size_t row, bool on) {
  std::int64_t& counter = s.*kSlots[static_cast<std::size_t>(slot - 1)].counter;
  // The refusal is checked before anything is written, so a refused tick leaves the switch, the
  // counter and the page untouched.
  if (counter >= 4 && on) return std::nullopt;  // a fifth kind: the box stays unticked
  s.*fieldsOf(slot, row).on = on;
  const std::string label = subStatValueText(s, slot, row);
  counter += on ? 1 : -1;
  return label;
}

std::string stepSubStat(S& s, int slot, std::size_t row, bool up) {
  const RowFields& f = fieldsOf(slot, row);
  const double max = kKinds[row].max;
  // Integers step by one only from inside the range, so an imported extreme cannot overflow.
  if (f.percent) {
    double& v = s.*f.percent;
    // An ATK% row at 34.8, its maximum, does not step up, while 34.7 steps to exactly 34.8; the
    // result is not clamped afterwards.
    if (up && v < max) v = toOneDecimal(v + 0.1);
    if (!up && v > 0) v = toOneDecimal(v - 0.1);
  } else {
    std::int64_t& v = s.*f.whole;
    // A flat ATK of 114, its maximum, stays 114 on up, and a value of 0 stays 0 on down.
    if (up && static_cast<double>(v) < max) ++v;
    if (!up && v > 0) --v;
  }
  return subStatValueText(s, slot, row);
}

std::string slideSubStat(S& s, int slot, std::size_t row, double position) {
  const RowFields& f = fieldsOf(slot, row);
  if (f.percent) {
    s.*f.percent = toOneDecimal(position);
  } else {
    // Truncation means an EM slider at 137.9 writes 137; only a position of exactly 138 reaches
    // the maximum.
    s.*f.whole = static_cast<std::int64_t>(std::trunc(position));
  }
  return subStatValueText(s, slot, row);
}

std::string pressSubStat(const S& s, int slot, std::size_t row) {
  return subStatValueText(s, slot, row);
}

std::string subStatEditorTitle(const screen::PanelContext& context) {
  return context.tr("Set artifact stats:");
}

namespace {

// A translated pattern with its "%1" replaced by `what`.
std::string withArgument(const screen::PanelContext& context, std::string_view key,
                         const std::string& what) {
  // Only the first "%1" is replaced; a translation without it is returned without the argument.
  const std::string text = context.tr(key);
  const std::size_t at = text.find("%1");
  if (at == std::string::npos) return text;
  return text.substr(0, at) + what + text.substr(at + 2);
}

}  // namespace

std::string subStatEditorName(const screen::PanelContext& context, int slot) {
  // The slot's name is the key "a1" ... "a5".
  const std::string slotKey{'a', static_cast<char>('0' + slot)};
  return withArgument(context, "Sub-stat editor: %1", context.tr(slotKey));
}

screen::Panel buildSubStatEditor(const screen::PanelContext& context, int slot) {
  // The panel id prefixes every row and control id, as in "substat.3.EM.slide".
  screen::Panel panel{"substat." + std::to_string(slot), {}};
  const std::string down = context.tr("Step down");
  const std::string up = context.tr("Step up");
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    const SubStatKind& kind = kKinds[i];
    const RowFields& f = fieldsOf(slot, i);
    namespace kinds = screen::kinds;
    const std::string id = panel.id + "." + std::string(kind.kind);
    kinds::SubStat row;
    row.value = subStatValueText(context.state, slot, i);
    row.label = context.tr(kind.labelKey) + std::string(kind.suffix) + row.value;
    row.selected = context.state.*f.on;
    // The raw number sets the slider position, while value holds the formatted text for its
    // bubble.
    row.number = valueOf(context.state, f);
    row.max = kind.max;
    row.action = subStatAction(slot, i, SubStatControl::Press);

    // The stat's caption without its value or colon ("ATK%", "Elemental Mastery").
    std::string caption = context.tr(kind.labelKey) + std::string(kind.suffix);
    // Drops the trailing colon that every suffix ends with, so "ATK" plus "%:" becomes "ATK%".
    caption.pop_back();
    row.check = screen::rowsOf(screen::Row{
        id + ".switch", kinds::Check{.label = withArgument(context, "Switch on %1", caption),
                                     .selected = row.selected,
                                     .action = subStatAction(slot, i, SubStatControl::Switch)}});
    // Arrow names put the step text before the full row label, as in "Step up ATK%:5.8", so the
    // accessible name includes the current value.
    row.down = screen::rowsOf(screen::Row{
        id + ".down", kinds::Arrow{.label = down + " " + row.label,
                                   .action = subStatAction(slot, i, SubStatControl::Down)}});
    row.up = screen::rowsOf(screen::Row{
        id + ".up", kinds::Arrow{.label = up + " " + row.label,
                                 .action = subStatAction(slot, i, SubStatControl::Up)}});
    row.slide = screen::rowsOf(screen::Row{
        id + ".slide",
        screen::withTrack(kinds::Slider{.label = row.label,
                                        .bubble = row.value,
                                        .action = subStatAction(slot, i, SubStatControl::Slide),
                                        .number = row.number,
                                        .max = row.max})});
    panel.rows.push_back({id, std::move(row)});
  }
  return panel;
}

}  // namespace drovank::dialogs
