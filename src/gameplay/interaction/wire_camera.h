#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "packages/touch/touchpad.h"

namespace Kerbside {

// On the close-up camera of a hot-wiring: cuts the first wire that is tapped.
class WireCamera final : public Component {
 public:
  Ref<Touchpad> GetTouchpad() const { return WireTouchpad; }

  LayerMask Layer = AllLayers;
  Ref<Touchpad> WireTouchpad;
  Ref<Camera> Cam;

 private:
  void OnCreate() override { Cam = Object().Find<Camera>(); }
  void OnStart() override { WireTouchpad->SetEnabled(false); }
  void OnFrame() override;
};

}  // namespace Kerbside
