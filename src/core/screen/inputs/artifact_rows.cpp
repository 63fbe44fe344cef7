#include "screen/inputs/artifact_rows.h"

#include <array>
#include <string_view>

#include "common/joined.h"
#include "common/number_format.h"
#include "screen/controls.h"

namespace drovank::screen {

namespace {

using S = MyHomePageState;

// One line of a sub-stat card: a percent kind (double) or a whole kind (integer).
struct SubStatLine {
  std::string_view kind;  // row id suffix: the kind's field name part
  std::string_view labelKey;
  std::string_view separator;
  double S::*percent;
  std::int64_t S::*whole;
  bool S::*on;
};

// The card's own order: the percent kinds first, then the flat ones as ATK, HP, DEF.
// clang-format off
#define DROVANK_PERCENT_LINE(k, kind, key) \
  SubStatLine{#kind, key, "%:", &S::stat##k##kind, nullptr, &S::stat##k##kind##On}
#define DROVANK_WHOLE_LINE(k, kind, key) \
  SubStatLine{#kind, key, ":", nullptr, &S::stat##k##kind, &S::stat##k##kind##On}
#define DROVANK_SUBSTAT_LINES(k) std::array<SubStatLine, 10>{ \
  DROVANK_PERCENT_LINE(k, atkpercent, "ATK"),                 \
  DROVANK_PERCENT_LINE(k, hppercent, "HP"),                   \
  DROVANK_PERCENT_LINE(k, defpercent, "DEF"),                 \
  DROVANK_PERCENT_LINE(k, CRpercent, "Critical Rate"),        \
  DROVANK_PERCENT_LINE(k, CDpercent, "Critical Damage"),      \
  DROVANK_WHOLE_LINE(k, EM, "Elemental Mastery"),             \
  DROVANK_PERCENT_LINE(k, ERpercent, "Energy Recharge"),      \
  DROVANK_WHOLE_LINE(k, atk, "ATK"),                          \
  DROVANK_WHOLE_LINE(k, hp, "HP"),                            \
  DROVANK_WHOLE_LINE(k, def, "DEF")}
// clang-format on

// A main-stat dropdown item: its key, and whether "%" follows the translation.
struct MainStatItem {
  std::string_view key;
  bool percent;
};
constexpr MainStatItem kHpPercent{"HP", true};
constexpr MainStatItem kAtkPercent{"ATK", true};
constexpr MainStatItem kDefPercent{"DEF", true};
constexpr MainStatItem kMastery{"Elemental Mastery", false};

// Items in code order: item i stores code i + 1.
const std::vector<MainStatItem> kSandsItems = {
    kHpPercent, kAtkPercent, kDefPercent, kMastery, {"Energy Recharge", true}};
const std::vector<MainStatItem> kGobletItems = {kHpPercent,
                                                kAtkPercent,
                                                kDefPercent,
                                                kMastery,
                                                {"Physical Damage", true},
                                                {"Pyro Damage", true},
                                                {"Hydro Damage", true},
                                                {"Cryo Damage", true},
                                                {"Electro Damage", true},
                                                {"Anemo Damage", true},
                                                {"Geo Damage", true}};
const std::vector<MainStatItem> kCircletItems = {kHpPercent,
                                                 kAtkPercent,
                                                 kDefPercent,
                                                 kMastery,
                                                 {"Critical Rate", true},
                                                 {"Critical Damage", true},
                                                 {"Healing Bonus", true}};

struct ArtifactSlot {
  std::string_view name;  // row id part
  std::string_view icon;
  std::string_view labelKey;
  std::string_view fixedMainKey;           // flower and plume: the fixed main stat
  std::string_view mainStatField;          // sands, goblet, circlet: the code field
  std::int64_t S::*mainStat;               // nullptr: fixed main stat
  const std::vector<MainStatItem>* items;  // nullptr: fixed main stat
  std::string_view starField;
  std::int64_t S::*star;
  std::string_view levelField;
  std::int64_t S::*level;
  std::array<SubStatLine, 10> lines;
};

const std::array<ArtifactSlot, 5>& slots() {
  static const std::array<ArtifactSlot, 5> table = {{
      {"flower", "images/Icon_Flower_of_Life.png", "Flower:", "HP", "", nullptr, nullptr, "fstar",
       &S::fstar, "flv", &S::flv, DROVANK_SUBSTAT_LINES(1)},
      {"plume", "images/Icon_Plume_of_Death.png", "Plume:", "ATK", "", nullptr, nullptr, "pstar",
       &S::pstar, "plv", &S::plv, DROVANK_SUBSTAT_LINES(2)},
      {"sands", "images/Icon_Sands_of_Eon.png", "Sands:", "", "artifact3mainstatcat",
       &S::artifact3mainstatcat, &kSandsItems, "sstar", &S::sstar, "slv", &S::slv,
       DROVANK_SUBSTAT_LINES(3)},
      {"goblet", "images/Icon_Goblet_of_Eonothem.png", "Goblet:", "", "artifact4mainstatcat",
       &S::artifact4mainstatcat, &kGobletItems, "gstar", &S::gstar, "glv", &S::glv,
       DROVANK_SUBSTAT_LINES(4)},
      {"circlet", "images/Icon_Circlet_of_Logos.png", "Circlet:", "", "artifact5mainstatcat",
       &S::artifact5mainstatcat, &kCircletItems, "cstar", &S::cstar, "clv", &S::clv,
       DROVANK_SUBSTAT_LINES(5)},
  }};
  return table;
}

#undef DROVANK_SUBSTAT_LINES
#undef DROVANK_WHOLE_LINE
#undef DROVANK_PERCENT_LINE

// The slot's list only changes with the language: it is translated once per table, under the
// slot's field name.
Options mainStatOptions(const PanelContext& context, std::string_view field,
                        const std::vector<MainStatItem>& items) {
  if (context.usedKeys) {
    for (const MainStatItem& item : items) context.note(item.key);
  }
  return context.translator.kept<std::vector<Option>>(field, [&items](const Translator& t) {
    std::vector<Option> options;
    options.reserve(items.size());
    std::int64_t code = 1;
    for (const MainStatItem& item : items) {
      options.push_back({t.tr(item.key) + (item.percent ? "%" : ""), code++});
    }
    return options;
  });
}

// Percent values in their shortest exact form (5.83 stays 5.83), whole kinds as integers.
std::string subStatValue(const S& s, const SubStatLine& line) {
  return line.percent ? formatShortest(s.*line.percent) : formatWhole(s.*line.whole);
}

// The slot's sub-stat editor: "_showSimpleDialog" for the flower, "_showSimpleDialog2" ...
// "_showSimpleDialog5" for the others.
FixedText editorAction(int slotNumber) {
  return slotNumber == 1 ? FixedText("_showSimpleDialog")
                         : FixedText::joined("_showSimpleDialog", std::to_string(slotNumber));
}

// The card lists the switched-on kinds, or the prompt when none is on; its tap opens the
// slot's sub-stat editor.
Row subStatCard(const PanelContext& context, const ArtifactSlot& slot, int slotNumber,
                const FixedText& id) {
  const S& s = context.state;
  Row card = cardRow(id, "", "", editorAction(slotNumber));
  Rows& lines = card.as<kinds::Card>().lines;
  for (const SubStatLine& line : slot.lines) {
    if (!(s.*line.on)) continue;
    lines.push_back(
        textRow(FixedText::joined(id, ".", line.kind),
                joined(context.tr(line.labelKey), line.separator, subStatValue(s, line))));
  }
  if (lines.empty())
    lines.push_back(
        textRow(FixedText::joined(id, ".prompt"), context.tr("Please click to set stats")));
  return card;
}

}  // namespace

// One row per slot, in screen order, its parts by name: the icon card, the slot label, the main
// stat (a fixed "text" or a "dropdown"), the star and level sliders, and the sub-stat card.
Panel buildArtifactRows(const PanelContext& context) {
  const S& s = context.state;
  Panel panel{"artifacts", {}};
  panel.rows.reserve(slots().size());
  int slotNumber = 0;
  for (const ArtifactSlot& slot : slots()) {
    ++slotNumber;
    const std::string prefix = joined("artifacts.", slot.name);
    kinds::Artifact row;
    row.slot = std::string(slot.name);
    row.iconCard = rowsOf(
        cardRow(FixedText::joined(prefix, ".icon"), "", std::string(slot.icon), "cardtapped"));
    row.slotLabel = rowsOf(textRow(FixedText::joined(prefix, ".label"), context.tr(slot.labelKey)));
    if (slot.mainStat) {
      row.mainStat =
          rowsOf(dropdownRow(FixedText::joined(prefix, ".mainstat"), "", s.*slot.mainStat,
                             FixedText::joined("mainstatchanged/", slot.mainStatField),
                             mainStatOptions(context, slot.mainStatField, *slot.items)));
    } else {
      row.mainStat =
          rowsOf(textRow(FixedText::joined(prefix, ".mainstat"), context.tr(slot.fixedMainKey)));
    }
    const std::int64_t star = s.*slot.star;
    row.star =
        rowsOf(sliderRow(FixedText::joined(prefix, ".star"), valueLabel(context, "Star", star),
                         star, FixedText::joined("sliderchanged/", slot.starField), 4, 5, 1));
    // Five steps over 1..20 land on the main-stat table keys 1, 4, 8, ... once truncated.
    const std::int64_t level = s.*slot.level;
    row.level =
        rowsOf(sliderRow(FixedText::joined(prefix, ".lv"), valueLabel(context, "Lv", level), level,
                         FixedText::joined("sliderchanged/", slot.levelField), 1, 20, 5));
    row.subStats =
        rowsOf(subStatCard(context, slot, slotNumber, FixedText::joined(prefix, ".substats")));
    panel.rows.push_back({prefix, std::move(row)});
  }
  return panel;
}

}  // namespace drovank::screen
