/*
 * Applies one UI action, named by an id and carrying an ActionValue, to the page state and reports
 * what follows as an ActionEffect. act splits the id at its first slash into a handler and a
 * field, then hands it to a helper. The helper looks the field up in static tables of member
 * pointers, checks the value's kind and range, writes the state and asks for a rebuild. An unknown
 * id gives known=false, a bad value gives accepted=false, and work for the window (pickers,
 * editors, files, links) is only flagged in the effect. actionIds builds its id list from the same
 * tables that act searches.
 */
#include "screen/actions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/languages.h"
#include "dialogs/substat_editor.h"
#include "screen/slider_steps.h"
#include "state/roster.h"

#ifndef DROVANK_WEBSITE_URL
// Used only when the build defines no website address; websiteKey returns it.
#define DROVANK_WEBSITE_URL "https://example.org/drovank"
#endif

namespace drovank::screen {
namespace {

using S = MyHomePageState;

// Handlers whose work is the window's: the core changes nothing for them.
constexpr std::array<std::string_view, 5> kWindowTasks = {
    "importbuildfile", "exportbuildfile", "sharebuild", "pastebuild", "openvideopage"};

// The equipment cards' taps, each opening its picker.
struct PickerCard {
  std::string_view handler;
  dialogs::PickerKind kind;
};
// Pairs each tap's handler name with the picker kind that act puts into the effect.
constexpr std::array<PickerCard, 3> kPickerCards = {{
    {"_showSimpleDialogw", dialogs::PickerKind::Weapon},
    {"_showSimpleDialogasA", dialogs::PickerKind::SetA},
    {"_showSimpleDialogasB", dialogs::PickerKind::SetB},
}};
// This name also begins with "_showSimpleDialog", but its rest "C" is not a slot digit, so
// editorSlot lets it through to this match.
constexpr std::string_view kAnalysisButton = "_showSimpleDialogC";

// Names each entry by its member, so the id and the field cannot drift apart.
#define DROVANK_FIELD(name) #name, &S::name

// A chip that sets one bool member to the value it is tapped with.
struct SwitchField {
  std::string_view name;
  // The member written; lowhpOn and zhonglieOn share theirs across two entries.
  bool S::*member;
};

// An int field set from a closed list of items or chips.
struct ChoiceField {
  std::string_view name;
  std::int64_t S::*member;
  // The only values accepted; any other value is refused and the field is left as it was.
  std::vector<std::int64_t> values;
};

// A text field that holds a number: member keeps the parsed number, controller keeps the text as
// entered, and maxLength is the most digits allowed.
struct NumberField {
  std::string_view name;
  std::int64_t S::*member;
  std::string S::*controller;
  std::size_t maxLength;
};

// Inclusive at both ends: range(1, 5) gives 1, 2, 3, 4, 5. A first above last gives an empty list,
// and a field with that list would refuse every value.
std::vector<std::int64_t> range(std::int64_t first, std::int64_t last) {
  std::vector<std::int64_t> out;
  for (std::int64_t v = first; v <= last; ++v) out.push_back(v);
  return out;
}

// Every switch chip bound to one bool field: talents and constellations, weapon passives, set
// effects, resonances and party buffs, manual adjustments. lowhpOn and zhonglieOn are each shown
// by chips of two sections; both write the same field.
const std::vector<SwitchField>& switchChips() {
  // Built once on first use as a function-local static and returned by reference; findIn scans it
  // in order by name.
  static const std::vector<SwitchField> list = {
      {DROVANK_FIELD(ganyutalent1On)},
      {DROVANK_FIELD(ganyutalent2On)},
      {DROVANK_FIELD(ganyuc1On)},
      {DROVANK_FIELD(yoimiyac2On)},
      {DROVANK_FIELD(ayakatalent1On)},
      {DROVANK_FIELD(ayakatalent2On)},
      {DROVANK_FIELD(ayakac4On)},
      {DROVANK_FIELD(ayakac6On)},
      {DROVANK_FIELD(raidenc2On)},
      {DROVANK_FIELD(lowhpOn)},
      {DROVANK_FIELD(hutaoeOn)},
      {DROVANK_FIELD(hutaoc2On)},
      {DROVANK_FIELD(hutaoc6On)},
      {DROVANK_FIELD(eulagrimheart1On)},
      {DROVANK_FIELD(eulagrimheart2On)},
      {DROVANK_FIELD(eulac1On)},
      {DROVANK_FIELD(eulac4On)},
      {DROVANK_FIELD(ittoqOn)},
      {DROVANK_FIELD(ittotalent2On)},
      {DROVANK_FIELD(ittoc6On)},
      {DROVANK_FIELD(xiaoqOn)},
      {DROVANK_FIELD(zhonglieOn)},
      {DROVANK_FIELD(yaec4On)},
      {DROVANK_FIELD(yaec6On)},
      // Weapon passives.
      {DROVANK_FIELD(prototypecrescentOn)},
      {DROVANK_FIELD(rustOn)},
      {DROVANK_FIELD(thunderingpulse2On)},
      {DROVANK_FIELD(mistsplitter2On)},
      {DROVANK_FIELD(hamayumienergyOn)},
      {DROVANK_FIELD(blackcliffOn)},
      {DROVANK_FIELD(engulfing2On)},
      {DROVANK_FIELD(dragonsbaneOn)},
      {DROVANK_FIELD(jadespear1On)},
      {DROVANK_FIELD(brokenpines2On)},
      {DROVANK_FIELD(wolf2On)},
      {DROVANK_FIELD(unforgedshieldOn)},
      {DROVANK_FIELD(vortexshieldOn)},
      // Set effects.
      {DROVANK_FIELD(blizzard2pOn)},
      {DROVANK_FIELD(blizzard4pOn)},
      {DROVANK_FIELD(blizzard4pfrozenOn)},
      {DROVANK_FIELD(troupe2pOn)},
      {DROVANK_FIELD(troupe4pOn)},
      {DROVANK_FIELD(royal2pOn)},
      {DROVANK_FIELD(royal4pOn)},
      {DROVANK_FIELD(gladiator2pOn)},
      {DROVANK_FIELD(gladiator4pOn)},
      {DROVANK_FIELD(thunderbird2pOn)},
      {DROVANK_FIELD(thunderbird4pOn)},
      {DROVANK_FIELD(thundersoother4pOn)},
      {DROVANK_FIELD(reminiscenceofshime4pOn)},
      // Resonances, shared effects and supporting characters.
      {DROVANK_FIELD(pyro2On)},
      {DROVANK_FIELD(cryo2On)},
      {DROVANK_FIELD(geo2On)},
      {DROVANK_FIELD(vsetOn)},
      {DROVANK_FIELD(dragonslayerOn)},
      {DROVANK_FIELD(superconductOn)},
      {DROVANK_FIELD(tena4pOn)},
      {DROVANK_FIELD(nob4pOn)},
      {DROVANK_FIELD(bennetqOn)},
      {DROVANK_FIELD(bennetc1On)},
      {DROVANK_FIELD(kujoeOn)},
      {DROVANK_FIELD(kazuhatOn)},
      {DROVANK_FIELD(monaqOn)},
      {DROVANK_FIELD(raideneOn)},
      {DROVANK_FIELD(goroue1On)},
      {DROVANK_FIELD(goroutalentOn)},
      {DROVANK_FIELD(yunjinqOn)},
      {DROVANK_FIELD(yunjinc2On)},
      {DROVANK_FIELD(shenheepressOn)},
      {DROVANK_FIELD(shenheeholdOn)},
      {DROVANK_FIELD(shenheqOn)},
      // Manual adjustments.
      {DROVANK_FIELD(manualatkOn)},
      {DROVANK_FIELD(manualCRpercentOn)},
      {DROVANK_FIELD(manualatkpercentOn)},
      {DROVANK_FIELD(manualCDpercentOn)},
      {DROVANK_FIELD(manualEMOn)},
      {DROVANK_FIELD(manualDMGpercentOn)},
      {DROVANK_FIELD(manualresdebuffOn)},
      {DROVANK_FIELD(manualbasicatkOn)},
  };
  return list;
}

// Chips that store their own value; a tap on the selected one stores it again.
const std::vector<ChoiceField>& valueChips() {
  // xiaotalent2value accepts 0 as a chip of its own, unlike the stack groups, where 0 comes only
  // from toggling back.
  static const std::vector<ChoiceField> list = {
      {DROVANK_FIELD(amosstack), range(1, 5)},
      {DROVANK_FIELD(thunderingpulsestack), range(1, 3)},
      {DROVANK_FIELD(mistsplitterstack), range(1, 3)},
      {DROVANK_FIELD(blackcliffstack), range(1, 3)},
      {DROVANK_FIELD(kagurastack), range(1, 3)},
      {DROVANK_FIELD(xiaotalent1value), {5, 10, 15, 20, 25}},
      {DROVANK_FIELD(xiaotalent2value), {0, 15, 30, 45}},
  };
  return list;
}

// Chips whose group toggles back: a tap on the selected one clears the group to 0.
const std::vector<ChoiceField>& stackChips() {
  // Every group starts at 1, which leaves 0 free to mean that no chip is selected.
  static const std::vector<ChoiceField> list = {
      {DROVANK_FIELD(widsithsong), range(1, 3)},     {DROVANK_FIELD(unforgedstack), range(1, 5)},
      {DROVANK_FIELD(vortexstack), range(1, 5)},     {DROVANK_FIELD(polarstarstack), range(1, 4)},
      {DROVANK_FIELD(lostprayerstack), range(1, 4)}, {DROVANK_FIELD(serpentstack), range(1, 5)},
      {DROVANK_FIELD(witchstack), range(1, 3)},      {DROVANK_FIELD(palestack), range(1, 2)},
      {DROVANK_FIELD(huskstack), range(1, 4)},
  };
  return list;
}

// Dropdowns: each item carries its value, so the value is checked against the items.
const std::vector<ChoiceField>& mainStatDropdowns() {
  // Each artifact slot offers its own number of main stat kinds: 5, 11 and 7 items.
  static const std::vector<ChoiceField> list = {
      {DROVANK_FIELD(artifact3mainstatcat), range(1, 5)},
      {DROVANK_FIELD(artifact4mainstatcat), range(1, 11)},
      {DROVANK_FIELD(artifact5mainstatcat), range(1, 7)},
  };
  return list;
}

const std::vector<ChoiceField>& levelDropdowns() {
  // The talent levels run from 1 to 13, and yunjinpartynum takes 1 to 4.
  static const std::vector<ChoiceField> list = {
      {DROVANK_FIELD(bennetqlv), range(1, 13)},     {DROVANK_FIELD(kujoelv), range(1, 13)},
      {DROVANK_FIELD(monaqlv), range(1, 13)},       {DROVANK_FIELD(raidenelv), range(1, 13)},
      {DROVANK_FIELD(gorouelv), range(1, 13)},      {DROVANK_FIELD(yunjinqlv), range(1, 13)},
      {DROVANK_FIELD(shenheelv), range(1, 13)},     {DROVANK_FIELD(shenheqlv), range(1, 13)},
      {DROVANK_FIELD(yunjinpartynum), range(1, 4)},
  };
  return list;
}

const std::vector<NumberField>& numberFields() {
  // maxLength bounds the digits, so the largest value any of these fields can store is 9999.
  static const std::vector<NumberField> list = {
      {DROVANK_FIELD(bennetbasicatk), &S::bennetbasicatkcontroller, 3},
      {DROVANK_FIELD(kujobasicatk), &S::kujobasicatkcontroller, 3},
      {DROVANK_FIELD(kazuhaem), &S::kazuhaemcontroller, 4},
      {DROVANK_FIELD(yunjindef), &S::yunjindefcontroller, 4},
      {DROVANK_FIELD(shenheatk), &S::shenheatkcontroller, 4},
      {DROVANK_FIELD(manualatk), &S::manualatkcontroller, 4},
      {DROVANK_FIELD(manualCRpercent), &S::manualCRpercentcontroller, 2},
      {DROVANK_FIELD(manualatkpercent), &S::manualatkpercentcontroller, 3},
      {DROVANK_FIELD(manualCDpercent), &S::manualCDpercentcontroller, 3},
      {DROVANK_FIELD(manualEM), &S::manualEMcontroller, 3},
      {DROVANK_FIELD(manualDMGpercent), &S::manualDMGpercentcontroller, 3},
      {DROVANK_FIELD(manualresdebuff), &S::manualresdebuffcontroller, 2},
      {DROVANK_FIELD(manualbasicatk), &S::manualbasicatkcontroller, 4},
  };
  return list;
}

#undef DROVANK_FIELD

// Returns a pointer into the static list, or nullptr when no entry matches; if names repeated, the
// first entry would win.
template <class List>
auto findIn(const List& list, std::string_view name) -> decltype(&*list.begin()) {
  for (const auto& entry : list) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// Only the named flag differs from a default ActionEffect. unknown means no such action id;
// refused means the id exists but the value does not fit it.
ActionEffect unknown() {
  ActionEffect e;
  e.known = false;
  return e;
}

ActionEffect refused() {
  ActionEffect e;
  e.accepted = false;
  return e;
}

// The state has changed and the page must be built again.
ActionEffect rebuilt() {
  ActionEffect e;
  e.rebuild = true;
  return e;
}

const bool* asBool(const ActionValue& v) {
  return std::get_if<bool>(&v);
}
// QML hands whole numbers over as integers or as doubles, depending on how a script computed
// them: a whole double counts as the integer it holds.
std::optional<std::int64_t> asInt(const ActionValue& v) {
  if (const std::int64_t* i = std::get_if<std::int64_t>(&v)) return *i;
  if (const double* d = std::get_if<double>(&v)) {
    // The 9.0e15 bound keeps the value below 2^53 (about 9.007e15), where a double holds every
    // whole number exactly, so the cast cannot overflow. 3.0 gives 3; 3.5, NaN or 1e16 give
    // nothing.
    if (std::isfinite(*d) && std::trunc(*d) == *d && std::abs(*d) < 9.0e15) {
      return static_cast<std::int64_t>(*d);
    }
  }
  return std::nullopt;
}
// A continuous slider's position, whichever of the two number kinds it came as.
std::optional<double> asPosition(const ActionValue& v) {
  // Unlike asInt, this accepts fractions; a bool, a text or null gives nothing.
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  return std::nullopt;
}

// The lookup takes the state as well as the field name. A slider with divisions takes a step index
// through asInt, and a continuous one takes a position through asPosition. A value of the wrong
// kind leaves stored empty, so the action is refused and the field is left as it was.
ActionEffect sliderChanged(MyHomePageState& s, std::string_view field, const ActionValue& value) {
  const std::optional<SliderDef> slider = findSlider(field, s);
  if (!slider) return unknown();
  std::optional<std::int64_t> stored;
  if (slider->divisions > 0) {
    if (const std::optional<std::int64_t> k = asInt(value)) stored = stepValue(*slider, *k);
  } else if (const std::optional<double> position = asPosition(value)) {
    stored = positionValue(*slider, *position);
  }
  // Nothing is written unless a value was stored.
  if (!stored) return refused();
  s.*slider->member = *stored;
  return rebuilt();
}

ActionEffect choice(MyHomePageState& s, const ChoiceField* field, const ActionValue& value,
                    bool togglesBack) {
  if (field == nullptr) return unknown();
  const std::optional<std::int64_t> k = asInt(value);
  // A non-integer value or one outside the field's list, such as 6 for amosstack, is refused
  // before anything is written.
  if (!k || std::find(field->values.begin(), field->values.end(), *k) == field->values.end()) {
    return refused();
  }
  std::int64_t& f = s.*field->member;
  // With togglesBack, a tap on the value already stored clears the field. For huskstack at 3, a
  // tap on 3 stores 0 and a tap on 2 stores 2; without togglesBack, a tap on 3 stores 3 again.
  f = togglesBack && f == *k ? 0 : *k;
  return rebuilt();
}

ActionEffect switchChip(MyHomePageState& s, std::string_view field, const ActionValue& value) {
  const SwitchField* chip = findIn(switchChips(), field);
  if (chip == nullptr) return unknown();
  const bool* on = asBool(value);
  // Only a bool is taken; the integer 1 or the text "true" is refused.
  if (on == nullptr) return refused();
  s.*chip->member = *on;
  return rebuilt();
}

// The two deathmatch chips exclude each other: whichever one is set, the other takes the opposite
// value. Setting deathmatch1On to false therefore turns deathmatch2On on.
ActionEffect deathmatch(MyHomePageState& s, std::string_view field, const ActionValue& value) {
  bool S::*own = nullptr;
  bool S::*other = nullptr;
  if (field == "deathmatch1On") {
    own = &S::deathmatch1On;
    other = &S::deathmatch2On;
  } else if (field == "deathmatch2On") {
    own = &S::deathmatch2On;
    other = &S::deathmatch1On;
  } else {
    return unknown();
  }
  const bool* on = asBool(value);
  if (on == nullptr) return refused();
  s.*own = *on;
  s.*other = !*on;
  return rebuilt();
}

ActionEffect jadeSpear(MyHomePageState& s, const ActionValue& value) {
  const std::optional<std::int64_t> k = asInt(value);
  // Stacks run from 1 to 7, and the passive's bool follows the stack: it is on only at 7.
  if (!k || *k < 1 || *k > 7) return refused();
  s.jadespearstack = *k;
  s.jadespear2On = *k == 7;
  return rebuilt();
}

ActionEffect yaeC2(MyHomePageState& s, const ActionValue& value) {
  const bool* on = asBool(value);
  if (on == nullptr) return refused();
  // Level 3 lies in both slider ranges, so the slider stays in range whichever way it goes.
  s.yaesakuralv = 3;
  // The level is reset before the switch is stored, whichever value the switch takes.
  s.yaec2On = *on;
  return rebuilt();
}

ActionEffect gorouGeo3(MyHomePageState& s, const ActionValue& value) {
  const bool* on = asBool(value);
  if (on == nullptr) return refused();
  s.goroue3On = *on;
  // Turning geo3 on also turns geo1 on; turning geo3 off leaves geo1 as it was.
  if (*on) s.goroue1On = true;
  return rebuilt();
}

ActionEffect numberField(MyHomePageState& s, std::string_view field, const ActionValue& value) {
  const NumberField* f = findIn(numberFields(), field);
  if (f == nullptr) return unknown();
  const std::string* text = std::get_if<std::string>(&value);
  // The field's filters let through digits only, then cut to its length; anything else is no
  // text the field can hold.
  if (text == nullptr || text->size() > f->maxLength ||
      !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return refused();
  }
  std::int64_t parsed = 0;  // at most four digits: no overflow
  for (char c : *text) parsed = parsed * 10 + (c - '0');
  s.*f->member = parsed;
  // The text is stored as given, leading zeros kept: "007" stores 7 with the text "007". An empty
  // text passes the checks and stores 0 with an empty text.
  s.*f->controller = *text;
  return rebuilt();
}

ActionEffect selectCharacter(MyHomePageState& s, std::string_view id) {
  // The id must name a roster entry. The stored character is copied from that entry, and the
  // effect carries the entry's theme id for the window.
  const game::RosterEntry* entry = game::rosterByCharacter(id);
  if (!entry) return unknown();
  s.currentcharacter = std::string(entry->character);
  ActionEffect e = rebuilt();
  e.themeId = entry->themeId;
  return e;
}

ActionEffect setLanguage(std::string_view locale) {
  // Only a known language tag is taken. The state is not changed; the locale travels in the effect
  // together with the rebuild.
  if (!languageByTag(locale)) return unknown();
  ActionEffect e = rebuilt();
  e.locale = std::string(locale);
  return e;
}

ActionEffect spoilerGesture(MyHomePageState& s, const ActionValue& value) {
  const bool* success = asBool(value);
  if (success == nullptr) return refused();
  ActionEffect e;
  // A failed gesture is accepted but returns a default effect and leaves the state untouched.
  if (!*success) return e;
  s.spoilermode = true;
  e.rebuild = true;
  // Besides setting the mode, the effect carries a console line and the bar message to show.
  e.console = "spoilermode:true";
  e.errorMessage = "Unreleased Content Mode Activated";
  return e;
}

// "_showSimpleDialog" opens slot 1, "_showSimpleDialog2" ... "_showSimpleDialog5" the others.
std::optional<int> editorSlot(std::string_view handler) {
  constexpr std::string_view entry = "_showSimpleDialog";
  if (!handler.starts_with(entry)) return std::nullopt;
  const std::string_view rest = handler.substr(entry.size());
  if (rest.empty()) return 1;
  // Any other rest after the prefix, such as "1", "w" or "C", is no editor slot, so the picker
  // cards and the analysis button reach their own matches.
  if (rest.size() == 1 && rest[0] >= '2' && rest[0] <= '5') return rest[0] - '0';
  return std::nullopt;
}

// A picker option's id, applied while the picker is still open.
ActionEffect pick(MyHomePageState& s, std::string_view picker, const ActionValue& value) {
  const std::optional<dialogs::PickerKind> kind = dialogs::pickerKindByName(picker);
  if (!kind) return unknown();
  const std::string* id = std::get_if<std::string>(&value);
  if (id == nullptr) return refused();
  // The pick changes the state, but the default effect returned lacks the rebuild flag that
  // rebuilt() sets.
  dialogs::applyPick(*kind, s, *id);
  return ActionEffect{};
}

// "<slot>/<kind>/<control>": the sub-stat editor's controls.
ActionEffect subStat(MyHomePageState& s, std::string_view field, const ActionValue& value) {
  using dialogs::SubStatControl;
  const std::size_t first = field.find('/');
  const std::size_t second = field.find('/', first == std::string_view::npos ? first : first + 1);
  // The field must be one slot character, a slash, a row name, a slash and a control name. A slot
  // of two characters or a missing slash makes the id unknown. When the first slash is missing,
  // the second search starts at npos and also gives npos.
  if (first != 1 || second == std::string_view::npos) return unknown();
  // Checked against the range 1 to kArtifactSlots below, together with the row and control
  // lookups.
  const int slot = field[0] - '0';
  const std::optional<std::size_t> row = dialogs::subStatRow(field.substr(2, second - 2));
  const std::optional<SubStatControl> control = dialogs::controlByName(field.substr(second + 1));
  if (slot < 1 || slot > dialogs::kArtifactSlots || !row || !control) return unknown();

  std::optional<std::string> label;
  switch (*control) {
    case SubStatControl::Switch: {
      const bool* on = asBool(value);
      if (on == nullptr) return refused();
      label = dialogs::switchSubStat(s, slot, *row, *on);
      if (!label) return ActionEffect{};  // a refused fifth: no refresh
      break;
    }
    case SubStatControl::Up:
    case SubStatControl::Down:
      // Up and Down ignore the value entirely.
      label = dialogs::stepSubStat(s, slot, *row, *control == SubStatControl::Up);
      break;
    case SubStatControl::Slide: {
      const std::optional<double> position = asPosition(value);
      // The comparisons are false for NaN, so NaN is refused with the out-of-range positions.
      if (!position || !(*position >= 0 && *position <= dialogs::subStatKinds()[*row].max)) {
        return refused();
      }
      label = dialogs::slideSubStat(s, slot, *row, *position);
      break;
    }
    case SubStatControl::Press:
      label = dialogs::pressSubStat(s, slot, *row);
      break;
  }
  // The dialog's page refresh: the text goes to dialoglabel and the page rebuilds.
  s.dialoglabel = std::move(*label);
  return rebuilt();
}

}  // namespace

// The handler is the id up to the first slash, and the field is everything after it, slashes
// included, so substat's three-part field arrives whole. An id with a field is matched only
// against the field handlers, so "displaychiptapped/x" is unknown.
ActionEffect act(MyHomePageState& state, std::string_view action, const ActionValue& value) {
  const std::size_t slash = action.find('/');
  const std::string_view handler = action.substr(0, slash);
  const bool hasField = slash != std::string_view::npos;
  const std::string_view field = hasField ? action.substr(slash + 1) : std::string_view();

  if (hasField) {
    if (handler == "sliderchanged") return sliderChanged(state, field, value);
    if (handler == "mainstatchanged") {
      return choice(state, findIn(mainStatDropdowns(), field), value, false);
    }
    if (handler == "leveldropdownchanged") {
      return choice(state, findIn(levelDropdowns(), field), value, false);
    }
    if (handler == "switchchipselected") return switchChip(state, field, value);
    if (handler == "valuechipselected") {
      return choice(state, findIn(valueChips(), field), value, false);
    }
    if (handler == "stackchipselected") {
      return choice(state, findIn(stackChips(), field), value, true);
    }
    if (handler == "deathmatchchipselected") return deathmatch(state, field, value);
    if (handler == "numberfieldchanged") return numberField(state, field, value);
    if (handler == "selectcharacter") return selectCharacter(state, field);
    if (handler == "setlanguage") return setLanguage(field);
    if (handler == "substat") return subStat(state, field, value);
    if (handler == "pick") return pick(state, field, value);
    return unknown();
  }

  if (handler == "enemytypechanged") {
    // Built on the first call; enemy types run from 1 to 82 and never toggle back.
    static const ChoiceField enemy{"enemytype", &S::enemytype, range(1, 82)};
    return choice(state, &enemy, value, false);
  }
  if (handler == "jadespearchipselected") return jadeSpear(state, value);
  if (handler == "yaec2chipselected") return yaeC2(state, value);
  if (handler == "gorou3geochipselected") return gorouGeo3(state, value);
  if (handler == "spoilergesture") return spoilerGesture(state, value);
  // Changes nothing in the state but still asks for a rebuild.
  if (handler == "displaychiptapped") return rebuilt();
  // Tested before the picker cards and the analysis button, whose names share the prefix but fail
  // editorSlot.
  if (const std::optional<int> slot = editorSlot(handler)) {
    ActionEffect e;
    e.subStatEditor = *slot;
    return e;
  }
  // Each card's name must match whole; the effect carries only the picker to open.
  for (const PickerCard& card : kPickerCards) {
    if (handler != card.handler) continue;
    ActionEffect e;
    e.picker = card.kind;
    return e;
  }
  if (handler == kAnalysisButton) {
    ActionEffect e;
    e.analysis = true;
    return e;
  }
  if (handler == "cardtapped") {
    ActionEffect e;
    e.console = "Card tapped.";
    return e;
  }
  if (std::find(kWindowTasks.begin(), kWindowTasks.end(), handler) != kWindowTasks.end()) {
    ActionEffect e;
    // The handler's own name is the task the window is told to do.
    e.windowTask = std::string(handler);
    return e;
  }
  if (handler == "openwebsite") {
    // Only hands the address to the launcher: the page stays as it is.
    ActionEffect e;
    e.openUrl = std::string(websiteKey());
    return e;
  }
  return unknown();
}

// The ids follow the tables' order, not the order of act's tests. Each id with a field is
// "handler/field"; every other id is the bare handler.
std::vector<std::string> actionIds() {
  std::vector<std::string> ids;
  auto add = [&ids](std::string_view handler, std::string_view field) {
    ids.push_back(std::string(handler) + "/" + std::string(field));
  };
  for (const SliderDef& s : sliderTable()) add("sliderchanged", s.field);
  for (const ChoiceField& f : mainStatDropdowns()) add("mainstatchanged", f.name);
  ids.emplace_back("enemytypechanged");
  for (const ChoiceField& f : levelDropdowns()) add("leveldropdownchanged", f.name);
  for (const SwitchField& f : switchChips()) add("switchchipselected", f.name);
  for (const ChoiceField& f : valueChips()) add("valuechipselected", f.name);
  for (const ChoiceField& f : stackChips()) add("stackchipselected", f.name);
  add("deathmatchchipselected", "deathmatch1On");
  add("deathmatchchipselected", "deathmatch2On");
  ids.emplace_back("jadespearchipselected");
  ids.emplace_back("yaec2chipselected");
  ids.emplace_back("gorou3geochipselected");
  for (const NumberField& f : numberFields()) add("numberfieldchanged", f.name);
  ids.emplace_back("displaychiptapped");
  ids.emplace_back("cardtapped");
  // One id for each roster entry, built from the entry's character, which is the same field
  // selectCharacter looks up.
  for (const game::RosterEntry& entry : game::kRoster) add("selectcharacter", entry.character);
  for (const Language& language : kLanguages) add("setlanguage", language.tag);
  ids.emplace_back("openwebsite");
  for (std::string_view task : kWindowTasks) ids.emplace_back(task);
  ids.emplace_back("spoilergesture");
  for (int slot = 1; slot <= dialogs::kArtifactSlots; ++slot) {
    // Slot 1 is the bare prefix and the other slots append their digit, the forms editorSlot
    // accepts.
    ids.push_back(slot == 1 ? "_showSimpleDialog" : "_showSimpleDialog" + std::to_string(slot));
  }
  for (const PickerCard& card : kPickerCards) ids.emplace_back(card.handler);
  for (dialogs::PickerKind kind : dialogs::kPickerKinds) ids.push_back(dialogs::pickAction(kind));
  ids.emplace_back(kAnalysisButton);
  for (int slot = 1; slot <= dialogs::kArtifactSlots; ++slot) {
    for (std::size_t row = 0; row < dialogs::subStatKinds().size(); ++row) {
      for (auto control : {dialogs::SubStatControl::Switch, dialogs::SubStatControl::Up,
                           dialogs::SubStatControl::Down, dialogs::SubStatControl::Slide,
                           dialogs::SubStatControl::Press}) {
        // Every control is listed for each slot and row, so this part holds slots × rows × 5 ids.
        ids.push_back(dialogs::subStatAction(slot, row, control));
      }
    }
  }
  return ids;
}

// The website address compiled into the build, which openwebsite hands on as openUrl.
std::string_view websiteKey() {
  return DROVANK_WEBSITE_URL;
}

}  // namespace drovank::screen
