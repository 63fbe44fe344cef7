// Effective enemy resistances (table value minus every active reduction) and
// their damage multipliers.

#include "engine/resistances.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/ordered_table.h"
#include "engine/saturate.h"
#include "engine/stages.h"
#include "state/game_tables.h"

namespace drovank::engine {

double enemyresvtores(std::int64_t r) {
  const double v = static_cast<double>(r);
  if (r < 0) return 1 - (v / 2) / 100;
  if (r <= 75) return 1 - v / 100;
  if (r < 800) return 1 / (static_cast<double>(4 * r) / 100 + 1);
  return 0.0;
}

namespace {

using S = MyHomePageState;

// Which element-specific reductions reach an element; the party shield and the
// manual reduction reach every element.
struct ResistanceFields {
  std::string_view key;  // element name in the enemy table
  std::int64_t S::*effective;
  double S::*multiplier;  // nullptr: no attack deals this element
  bool viridescent;
  bool superconduct;
  bool icetideAndShenhe;
  bool ganyuC1;
  bool geoResonance;
};

constexpr std::array<ResistanceFields, 8> kResistances = {{
    {"physical", &S::enemyPhysicalresv, &S::enemyPhysicalres, false, true, true, false, false},
    {"pyro", &S::enemyPyroresv, &S::enemyPyrores, true, false, false, false, false},
    {"hydro", &S::enemyHydroresv, &S::enemyHydrores, true, false, false, false, false},
    {"dendro", &S::enemyDendroresv, nullptr, false, false, false, false, false},
    {"electro", &S::enemyElectroresv, &S::enemyElectrores, true, false, false, false, false},
    {"anemo", &S::enemyAnemoresv, &S::enemyAnemores, false, false, false, false, false},
    {"cryo", &S::enemyCryoresv, &S::enemyCryores, true, false, true, true, false},
    {"geo", &S::enemyGeoresv, &S::enemyGeores, false, false, false, false, true},
}};

// The enemy kind's table resistance; a kind the table does not know (only an
// imported build can bring one) has none.
double tableResistance(const S& s, std::string_view key) {
  const auto* row = game::enemyresmap().find(s.enemytype);
  if (!row) return 0.0;
  const Num* value = row->find(key);
  return value ? value->v : 0.0;
}

double reductionsOn(const S& s, const ResistanceFields& el) {
  double sum = 0.0;
  if (s.zhonglieOn) sum += 20;
  if (s.manualresdebuffOn) sum += static_cast<double>(s.manualresdebuff);
  if (el.viridescent && s.vsetOn) sum += 40;
  if (el.superconduct && s.superconductOn) sum += 40;
  if (el.icetideAndShenhe && s.eulagrimheart1On) {
    sum += static_cast<double>(s.icetideresdecreasepercent);
  }
  if (el.icetideAndShenhe && s.shenheqOn) sum += lookupNum(game::shenheqmap(), s.shenheqlv);
  if (el.ganyuC1 && s.ganyuc1On) sum += 15;
  if (el.geoResonance && s.geo2On) sum += 20;
  return sum;
}

}  // namespace

void computeEnemyResistances(MyHomePageState& s) {
  for (const ResistanceFields& el : kResistances) {
    // Formed in double so imported reductions cannot overflow. The one
    // fractional reduction (Shenhe's burst at level 15, 108.43) is rounded to
    // the nearest whole percent, halves away from zero. No lower bound.
    const double effective = tableResistance(s, el.key) - reductionsOn(s, el);
    s.*(el.effective) = saturatingInt(std::round(effective));
    if (el.multiplier) s.*(el.multiplier) = enemyresvtores(s.*(el.effective));
  }
}

}  // namespace drovank::engine
