#pragma once

#include <functional>
#include <string>

namespace drovank {

// The page's banner advertisement as the state sees it. The platform layer
// supplies the implementation; desktops have none.
class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void load() = 0;
  virtual void dispose() = 0;
};

}  // namespace drovank
