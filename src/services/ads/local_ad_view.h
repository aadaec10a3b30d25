#pragma once

#include "services/ads/local_ad_service.h"

namespace Kerbside {

// A banner, a medium rectangle or a native ad, on an object of its own.
class LocalAdView final : public LocalService, public AdView {
 public:
  // In canvas units.
  struct Frame {
    AdPosition Position;
    Vec2 Offset;
    Vec2 Size;
    std::string Placement;
  };

  LocalAdView(LocalAdService& service, Frame frame) : _service(service), _frame(std::move(frame)) {}

  void Load() override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Fill();

  Ref<LocalAdService> _service;
  Frame _frame;
  Ref<SceneObject> _face;  // there is one once it has loaded
  bool _hasPaid = false;
};

}  // namespace Kerbside
