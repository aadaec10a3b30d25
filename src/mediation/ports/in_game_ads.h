#pragma once

#include "engine/render/camera.h"

namespace Kerbside {

// Ads inside the game's world. The facade starts them; the game steers them.
class IInGameAds {
 public:
  virtual ~IInGameAds() = default;

  // Without a camera, with the scene's main one.
  virtual void Initialize(Ref<Camera> camera) = 0;
  virtual void UpdateCamera(Ref<Camera> camera) = 0;
  virtual void ShowAudioAdSingle() = 0;
  virtual void ShowAudioContinuous() = 0;
  virtual void StopAudioContinuous() = 0;
  virtual void RefreshPrivacy() = 0;
};

}  // namespace Kerbside
