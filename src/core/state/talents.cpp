/*
 * Looks up a character's talent table by id and reads talent values from such tables, always
 * clamping the level through talentTableLevel before reading. TalentRow finds its label once; when
 * the row's keys run 1..n without gaps it reads by index, otherwise through lookupNum as
 * talentValue does.
 */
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
    // A linear scan over ten ids; an id not in the list falls through to nullptr.
    if (id == characterId) return &table();
  }
  return nullptr;
}

double talentValue(const NamedLevelMap& table, std::string_view label, std::int64_t level) {
  return lookupNum(table, label, talentTableLevel(level), 0.0);
}

TalentRow::TalentRow(const NamedLevelMap& table, std::string_view label)
    : levels_(table.find(label)) {
  if (levels_ == nullptr) return;
  dense_ = true;
  std::int64_t expected = 1;
  // Dense only if the nth entry has key n: keys 1, 2, 4 turn it false at the third entry, and
  // reads then go through lookupNum.
  for (const auto& entry : *levels_) dense_ = dense_ && entry.first == expected++;
}

double TalentRow::at(std::int64_t level) const {
  if (levels_ == nullptr) return 0.0;
  const std::int64_t read = talentTableLevel(level);
  if (dense_) {
    // The clamped level can still pass a short dense row: a row of 10 entries read at level 12
    // gives 0.0.
    if (read > static_cast<std::int64_t>(levels_->size())) return 0.0;
    return levels_->entries()[static_cast<std::size_t>(read - 1)].second.v;
  }
  return lookupNum(*levels_, read, 0.0);
}

}  // namespace drovank::game
