#include "screen/inputs/character_panel.h"

#include <array>
#include <string_view>

#include "screen/controls.h"
#include "state/game_tables.h"

namespace drovank::screen {

namespace {

using S = MyHomePageState;

struct CharacterSlider {
  std::string_view field;
  std::string_view labelKey;
  std::int64_t S::*value;
  double min;
  double max;
  int steps;
};

// Nine steps over 1..90 land on the level keys of the character tables once truncated.
constexpr std::array<CharacterSlider, 5> kSliders = {{
    {"level", "Lv", &S::level, 1, 90, 9},
    {"normalatklv", "Normal Attack Lv", &S::normalatklv, 1, 15, 14},
    {"eskilllv", "Elemental Skill Lv", &S::eskilllv, 1, 15, 14},
    {"eburstlv", "Elemental Burst Lv", &S::eburstlv, 1, 15, 14},
    {"Constellation", "Constellation", &S::Constellation, 0, 6, 6},
}};

}  // namespace

// Rows: the name card (element icon, name), the portrait the panel is drawn over (an inert
// card), then the five sliders.
Panel buildCharacterPanel(const PanelContext& context) {
  const S& s = context.state;
  Panel panel{"character", {}};

  const game::CharacterInfo* info = game::characterinfo().find(s.currentcharacter);
  const std::string element = info ? info->element : std::string();
  panel.rows.push_back(cardRow("character.name", context.tr(s.currentcharacter),
                               game::elementimages().get(element), ""));
  panel.rows.push_back(
      cardRow("character.portrait", "", info ? info->splashimage : std::string(), ""));

  for (const CharacterSlider& slider : kSliders) {
    const std::string field(slider.field);
    const std::int64_t value = s.*slider.value;
    panel.rows.push_back(sliderRow(
        "character." + field, valueLabel(context, slider.labelKey, value), value,
        FixedText::joined("sliderchanged/", field), slider.min, slider.max, slider.steps));
  }
  return panel;
}

}  // namespace drovank::screen
