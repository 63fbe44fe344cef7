// Party-buff tables of the supporting characters, keyed by the supporter's
// talent level 1..15 (yunjinpartymap: by the party's element count 1..4).
// Values keep the form they were written in; shenheqmap's 108.43 at level 15 is
// the game's own entry and stays.

#include "state/game_tables.h"

namespace drovank::game {

namespace {

// A supporter's values at talent levels 1 to 15, in that order.
LevelMap byTalentLevel(std::initializer_list<Num> values) {
  std::vector<LevelMap::Entry> entries;
  std::int64_t level = 1;
  for (const Num& v : values) entries.emplace_back(level++, v);
  return LevelMap(std::move(entries));
}

}  // namespace

const LevelMap& raidenemap() {
  static const LevelMap table = byTalentLevel(
      {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3});
  return table;
}

const LevelMap& bennetqmap() {
  static const LevelMap table = byTalentLevel(
      {56, 60.2, 64.4, 70, 74.2, 78.4, 84, 89.6, 95.2, 100.8, 106.4, 112, 119, 126, 133});
  return table;
}

const LevelMap& kujoemap() {
  static const LevelMap table = byTalentLevel({42.96, 46.18, 49.4, 53.7, 56.92, 60.14, 64.44, 68.74,
                                               73.03, 77.33, 81.62, 85.92, 91.29, 96.66, 102.03});
  return table;
}

const LevelMap& gorouemap() {
  static const LevelMap table =
      byTalentLevel({206, 222, 237, 258, 273, 289, 309, 330, 350, 371, 392, 412, 438, 464, 490});
  return table;
}

const LevelMap& shenheemap() {
  static const LevelMap table =
      byTalentLevel({45.66, 49.08, 52.5, 57.07, 60.49, 63.92, 68.48, 73.05, 77.62, 82.18, 86.75,
                     91.31, 97.02, 102.73, 108.43});
  return table;
}

const LevelMap& shenheqmap() {
  static const LevelMap table =
      byTalentLevel({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15, 15, 108.43});
  return table;
}

const LevelMap& yunjinqmap() {
  static const LevelMap table =
      byTalentLevel({32.16, 34.57, 36.98, 40.2, 42.61, 45.02, 48.24, 51.46, 54.67, 57.89, 61.1,
                     64.32, 68.34, 72.36, 76.38});
  return table;
}

const LevelMap& monaqmap() {
  static const LevelMap table =
      byTalentLevel({42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 60, 60, 60, 60, 60});
  return table;
}

const LevelMap& yunjinpartymap() {
  static const LevelMap table{{1, 2.5}, {2, 5}, {3, 7.5}, {4, 11.5}};
  return table;
}

}  // namespace drovank::game
