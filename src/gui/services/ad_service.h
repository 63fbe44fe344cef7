#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/platform.h"
#include "state/banner.h"

namespace drovank {

// The banner's ad unit per platform: the phones take theirs from the build settings (an
// empty setting means none); every other platform has none.
class AdHelper {
 public:
  AdHelper() = delete;
  static std::optional<std::string> bannerAdUnitId(Platform platform);
};

struct BannerRequest {
  std::string adUnitId;
  int width = 320;
  int height = 50;
};

// Called back on the event loop. A failed banner reports itself and the service's message.
struct BannerListener {
  std::function<void()> onLoaded;
  std::function<void(BannerAd& banner, const std::string& message)> onFailedToLoad;
};

// The advertisement layer the page talks to.
class AdService {
 public:
  virtual ~AdService() = default;
  // The unit to request a banner for; none where the platform shows no ads.
  virtual std::optional<std::string> bannerAdUnitId() const = 0;
  // A banner that starts loading when its load() is called.
  virtual std::shared_ptr<BannerAd> createBanner(const BannerRequest& request,
                                                 BannerListener listener) = 0;
};

// The ad layer of the running platform. Desktops have no ad unit, so the page never requests
// a banner there. This build links no ad SDK: a phone banner it creates never reports, which
// the page treats as a banner still loading (the bottom bar stays empty).
class PlatformAdService : public AdService {
 public:
  explicit PlatformAdService(Platform platform = hostPlatform()) : platform_(platform) {}
  std::optional<std::string> bannerAdUnitId() const override;
  std::shared_ptr<BannerAd> createBanner(const BannerRequest& request,
                                         BannerListener listener) override;

 private:
  Platform platform_;
};

}  // namespace drovank
