#pragma once

// The immutable game data. Each accessor builds its table once (a function-local
// static) and hands out the shared copy; nothing ever changes a table.
// Accessor names are the state field names the tables are known by.

#include <cstdint>
#include <string>
#include <vector>

#include "common/ordered_table.h"

namespace drovank::game {

struct CharacterInfo {
  std::string iconimage;
  std::string splashimage;
  std::string element;
  std::string wtype;
  std::int64_t color = 0;
  std::string en;
  std::int64_t energy = 0;
};
using CharacterTable = OrderedMap<std::string, CharacterInfo>;
using EnemyResTable = OrderedMap<std::int64_t, OrderedMap<std::string, Num>>;

// Character catalogue and level tables.
const CharacterTable& characterinfo();
const OrderedMap<std::int64_t, std::string>& characterindex();
const TextMap& elementimages();
const NamedLevelMap& levelatkmap();
const NamedLevelMap& lvldefmap();
const NamedLevelMap& lvlhpmap();
const NamedLevelMap& baseCRmap();
const NamedLevelMap& baseCDmap();
const NamedLevelMap& baseERmap();
const LevelMap& levelPhysicalDMGpercentmap();
const LevelMap& levelPyroDMGpercentmap();
const LevelMap& levelHydroDMGpercentmap();
const LevelMap& levelCryoDMGpercentmap();
const LevelMap& levelElectroDMGpercentmap();
const LevelMap& levelAnemoDMGpercentmap();
const NamedLevelMap& levelGeoDMGpercentmap();
const LevelMap& reactionbasemap();

// Artifact main stats and equipment images.
const TextMap& weaponimages();
const TextMap& artifactsetimages();
const StarLevelMap& a1hpmap();
const StarLevelMap& a2atkmap();
const StarLevelMap& a3HPpercentmap();
const StarLevelMap& a3atkpercentmap();
const StarLevelMap& a3defpercentmap();
const StarLevelMap& a3ERpercentmap();
const StarLevelMap& a3EMmap();
const StarLevelMap& a4HPpercentmap();
const StarLevelMap& a4atkpercentmap();
const StarLevelMap& a4defpercentmap();
const StarLevelMap& a4EMmap();
const StarLevelMap& a4PhysicalDMGpercentmap();
const StarLevelMap& a4ElementalDMGpercentmap();
const StarLevelMap& a5HPpercentmap();
const StarLevelMap& a5atkpercentmap();
const StarLevelMap& a5defpercentmap();
const StarLevelMap& a5EMmap();
const StarLevelMap& a5CRmap();
const StarLevelMap& a5CDmap();

// Enemies.
const EnemyResTable& enemyresmap();
struct EnemyListEntry {
  std::int64_t type = 0;
  std::string nameKey;  // translation key of the enemy's name
};
// The enemy kinds in the order the enemy list shows them.
const std::vector<EnemyListEntry>& enemylist();

// Supporting characters.
const LevelMap& raidenemap();
const LevelMap& bennetqmap();
const LevelMap& kujoemap();
const LevelMap& gorouemap();
const LevelMap& shenheemap();
const LevelMap& shenheqmap();
const LevelMap& yunjinqmap();
const LevelMap& monaqmap();
const LevelMap& yunjinpartymap();

// Talent tables: row label -> talent level 1..15 -> value.
const NamedLevelMap& yoimiyatalentmap();
const NamedLevelMap& ganyutalentmap();
const NamedLevelMap& ayakatalentmap();
const NamedLevelMap& raidentalentmap();
const NamedLevelMap& hutaotalentmap();
const NamedLevelMap& eulatalentmap();
const NamedLevelMap& ittotalentmap();
const NamedLevelMap& xiaotalentmap();
const NamedLevelMap& zhonglitalentmap();
const NamedLevelMap& yaetalentmap();

}  // namespace drovank::game
