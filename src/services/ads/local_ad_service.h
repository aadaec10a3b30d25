#pragma once

#include "services/ads/ad_service.h"
#include "services/ads/test_creative.h"
#include "services/local_service.h"

namespace Kerbside {

// Serves test ads of its own making. Like a real network, it needs an app key and a connection.
class LocalAdService final : public LocalService, public AdService {
 public:
  // Real time.
  static constexpr float LoadSeconds = 0.2f;
  float StartSeconds = 0.1f;

  Conduct Starts = Conduct::Sound;
  Conduct Loads = Conduct::Sound;
  Conduct Opens = Conduct::Sound;

  void Start() override;
  FullscreenAd& Interstitial() override { return *_interstitial; }
  FullscreenAd& Rewarded() override { return *_rewarded; }
  FullscreenAd& AppOpen() override { return *_appOpen; }
  Ref<AdView> CreateBannerView(BannerFormat format, AdPosition position) override;
  Ref<AdView> CreateNativeView(AdPosition position, PixelSize offset, PixelSize size,
                               std::string placement) override;

  // For its ads. Why a load cannot succeed now, if it cannot.
  std::optional<std::string> FindLoadObstacle(bool mayDoItsJob) const;
  TestCreative NextCreative();

 private:
  void OnCreate() override;

  Ref<FullscreenAd> _interstitial;
  Ref<FullscreenAd> _rewarded;
  Ref<FullscreenAd> _appOpen;
  bool _hasStarted = false;
  size_t _creativesServed = 0;
};

}  // namespace Kerbside
