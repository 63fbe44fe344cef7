#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/translator.h"
#include "state/state.h"

namespace drovank::screen {

// What a panel builder may read besides the state: the current translation table and the
// current locale tag ("en", "zh-Hans", "ja-JP"). Builders translate through tr() only, so a
// test can list every key the screen asks for.
struct PanelContext {
  const MyHomePageState& state;
  const Translator& translator;
  std::string locale = "en";
  std::vector<std::string>* usedKeys = nullptr;  // when set, every key looked up is noted

  std::string tr(std::string_view key) const {
    note(key);
    return translator.tr(key);
  }
  // Notes a key that a hidden row would show, without translating it.
  void note(std::string_view key) const {
    if (usedKeys) usedKeys->emplace_back(key);
  }
};

}  // namespace drovank::screen
