#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/ordered_table.h"
#include "state/banner.h"

namespace drovank {

// The one state record of the calculator page: every build input, option
// switch, current-weapon curve and derived value, with its default. The game
// tables are shared immutable data (state/game_tables.h) and are not stored
// here; the field registry still lists them by name.
struct MyHomePageState {
#define FIELD_BOOL(name, def) bool name = def;
#define FIELD_INT(name, def) std::int64_t name = def;
#define FIELD_DOUBLE(name, def) double name = def;
#define FIELD_TEXT(name, def) std::string name = def;
#define FIELD_CURVE(name) const LevelMap* name = &emptyLevelMap();
#define FIELD_TABLE(name)
#define FIELD_BANNER(name) std::shared_ptr<BannerAd> name;
#include "state/fields.def"
#undef FIELD_BOOL
#undef FIELD_INT
#undef FIELD_DOUBLE
#undef FIELD_TEXT
#undef FIELD_CURVE
#undef FIELD_TABLE
#undef FIELD_BANNER

  MyHomePageState();
};

}  // namespace drovank
