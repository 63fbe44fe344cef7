#pragma once

#include <string>

#include "common/translator.h"
#include "state/state.h"

namespace drovank::screen {

// What a panel builder may read besides the state: the current translation table and the
// current locale tag ("en", "zh-Hans", "ja-JP").
struct PanelContext {
  const MyHomePageState& state;
  const Translator& translator;
  std::string locale = "en";

  std::string tr(std::string_view key) const { return translator.tr(key); }
};

}  // namespace drovank::screen
