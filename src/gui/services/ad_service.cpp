/*
 * Picks the banner ad unit for each phone platform from the build settings. Every banner it hands
 * out does nothing on load() or dispose() and never calls its listener.
 */
#include "services/ad_service.h"

#include "build_settings.h"

namespace drovank {
namespace {

std::optional<std::string> unitFromSetting(const char* setting) {
  std::string unit(setting);
  // An empty setting gives no unit rather than an empty string, so the platform counts as showing
  // no ads.
  if (unit.empty()) return std::nullopt;
  return unit;
}

class SilentBanner : public BannerAd {
 public:
  void load() override {}
  void dispose() override {}
};

}  // namespace

std::optional<std::string> AdHelper::bannerAdUnitId(Platform platform) {
  switch (platform) {
    case Platform::Android:
      return unitFromSetting(build_settings::kAndroidBannerUnit);
    case Platform::IOS:
      return unitFromSetting(build_settings::kIosBannerUnit);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> PlatformAdService::bannerAdUnitId() const {
  return AdHelper::bannerAdUnitId(platform_);
}

std::shared_ptr<BannerAd> PlatformAdService::createBanner(const BannerRequest&, BannerListener) {
  return std::make_shared<SilentBanner>();
}

}  // namespace drovank
