#pragma once

#include "services/ads/fullscreen_ad_screen.h"
#include "services/ads/local_ad_service.h"

namespace Kerbside {

// One of the local service's three fullscreen ads. Only one of them is open at a time.
class LocalFullscreenAd final : public LocalService, public FullscreenAd {
 public:
  LocalFullscreenAd(LocalAdService& service, FullscreenFormat format)
      : _service(service), _format(format) {}

  void Load() override;
  bool IsLoaded() const override { return _creative.has_value(); }
  void Show(const std::string& placement) override;

 private:
  void Open(const TestCreative& creative, const std::string& placement);
  void Close();

  Ref<LocalAdService> _service;
  FullscreenFormat _format;
  std::optional<TestCreative> _creative;
  std::optional<float> _timeScaleToRestore;
};

}  // namespace Kerbside
