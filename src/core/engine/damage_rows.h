#pragma once

#include "state/state.h"

namespace drovank::engine {

// Every damage row of a rebuild, after the talent values and the reactions, in
// this order: the generic rows, Ayaka, Ganyu, Yoimiya, the normal-attack combo
// totals, Raiden, Hu Tao, Eula, Itto, Xiao, Zhongli, Yae, the weapon rows. A
// character's own rows are computed only while that character is current; the
// other characters' fields keep their last values.
void computeDamageRows(MyHomePageState& s);

// The row groups, each callable on its own. A character's group does nothing
// unless that character is current.
void computeGenericRows(MyHomePageState& s);
void computeComboTotals(MyHomePageState& s);
void computeAyakaRows(MyHomePageState& s);
void computeGanyuRows(MyHomePageState& s);
void computeYoimiyaRows(MyHomePageState& s);
void computeRaidenRows(MyHomePageState& s);
void computeHutaoRows(MyHomePageState& s);
void computeEulaRows(MyHomePageState& s);
void computeIttoRows(MyHomePageState& s);
void computeXiaoRows(MyHomePageState& s);
void computeZhongliRows(MyHomePageState& s);
void computeYaeRows(MyHomePageState& s);
void computeWeaponRows(MyHomePageState& s);

}  // namespace drovank::engine

namespace drovank {
// The rebuild driver may call it from either namespace.
using engine::computeDamageRows;
}  // namespace drovank
