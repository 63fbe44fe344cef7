#include "state/talents.h"

#include <utility>

#include "state/game_tables.h"

namespace drovank::game {

const NamedLevelMap* talentTableFor(std::string_view characterId) {
  using Accessor = const NamedLevelMap& (*)();
  static constexpr std::pair<std::string_view, Accessor> kTables[] = {
      {"ganyu", &ganyutalentmap},   {"yoimiya", &yoimiyatalentmap}, {"ayaka", &ayakatalentmap},
      {"raiden", &raidentalentmap}, {"hutao", &hutaotalentmap},     {"eula", &eulatalentmap},
      {"itto", &ittotalentmap},     {"xiao", &xiaotalentmap},       {"zhongli", &zhonglitalentmap},
      {"yae", &yaetalentmap},
  };
  for (const auto& [id, table] : kTables) {
    if (id == characterId) return &table();
  }
  return nullptr;
}

double talentValue(const NamedLevelMap& table, std::string_view label, std::int64_t level) {
  return lookupNum(table, label, level, 0.0);
}

}  // namespace drovank::game
