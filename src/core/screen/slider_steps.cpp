#include "screen/slider_steps.h"

#include <cmath>

namespace drovank::screen {

const std::vector<SliderDef>& sliderTable() {
  using S = MyHomePageState;
  static const std::vector<SliderDef> table = {
      // Character panel.
      {"level", 1, 90, 9, &S::level},
      {"normalatklv", 1, 15, 14, &S::normalatklv},
      {"eskilllv", 1, 15, 14, &S::eskilllv},
      {"eburstlv", 1, 15, 14, &S::eburstlv},
      {"Constellation", 0, 6, 6, &S::Constellation},
      // Weapon.
      {"weaponlv", 1, 90, 18, &S::weaponlv},
      {"weaponref", 1, 5, 4, &S::weaponref},
      // Artifact rows: flower, plume, sands, goblet, circlet.
      {"fstar", 4, 5, 1, &S::fstar},
      {"flv", 1, 20, 5, &S::flv},
      {"pstar", 4, 5, 1, &S::pstar},
      {"plv", 1, 20, 5, &S::plv},
      {"sstar", 4, 5, 1, &S::sstar},
      {"slv", 1, 20, 5, &S::slv},
      {"gstar", 4, 5, 1, &S::gstar},
      {"glv", 1, 20, 5, &S::glv},
      {"cstar", 4, 5, 1, &S::cstar},
      {"clv", 1, 20, 5, &S::clv},
      // Enemy panels: continuous.
      {"enemylv", 1, 100, 0, &S::enemylv},
      {"enemydefinput", 0, 100, 0, &S::enemydefinput},
      // Tools column.
      {"statscale", 1, 10, 9, &S::statscale},
      {"dmgscale", 1, 10, 9, &S::dmgscale},
      // Character options. Grimheart and Resonant Waves have 30 divisions over a short range,
      // so most of their stops truncate to the same level.
      {"yoimiyatalentstack", 0, 10, 10, &S::yoimiyatalentstack},
      {"raidenresolvestack", 0, 60, 60, &S::raidenresolvestack},
      {"eulagrimheartstack", 1, 2, 30, &S::eulagrimheartstack},
      {"eulalightfallstack", 0, 30, 30, &S::eulalightfallstack},
      {"zhongliresonantstack", 1, 5, 30, &S::zhongliresonantstack},
      {"yaesakuralv", 1, 3, 2, &S::yaesakuralv, &S::yaec2On},
  };
  return table;
}

std::optional<SliderDef> findSlider(std::string_view field, const MyHomePageState& state) {
  for (const SliderDef& s : sliderTable()) {
    if (s.field != field) continue;
    SliderDef resolved = s;
    if (s.raisedBy != nullptr && state.*s.raisedBy) {
      resolved.min += 1;
      resolved.max += 1;
    }
    return resolved;
  }
  return std::nullopt;
}

std::optional<std::int64_t> stepValue(const SliderDef& slider, std::int64_t k) {
  if (slider.divisions <= 0 || k < 0 || k > slider.divisions) return std::nullopt;
  const double d = slider.divisions;
  const double position = slider.min + (static_cast<double>(k) / d) * (slider.max - slider.min);
  return static_cast<std::int64_t>(std::trunc(position));
}

std::optional<std::int64_t> positionValue(const SliderDef& slider, double position) {
  // The comparisons are false for NaN, so NaN is refused with the out-of-range positions.
  if (slider.divisions != 0 || !(position >= slider.min && position <= slider.max)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(std::trunc(position));
}

}  // namespace drovank::screen
