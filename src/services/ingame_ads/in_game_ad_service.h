#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "services/ingame_ads/in_game_revenue.h"
#include "services/service.h"

namespace Kerbside {

// What the service has found out about the player by the time it is ready.
struct InGameReady {
  bool IsGdprApplicable = false;
  std::string Country;
};

struct InGamePlacementInfo {
  std::string Id;
};

// What was pressed. The channel is the service's sales channel, 0 for its own test ads.
struct InGameAdContent {
  std::string AdFormatName;
  int Channel = 0;
  std::string LineItemType;
};

// Ads inside the game's world: placements that the scenes put up, and audio ads. Its events come
// on the main thread.
class InGameAdService : public Service<InGameAdService> {
 public:
  // Answered by OnReady, if ever. Once it is ready, a call does nothing.
  virtual void Initialize() = 0;
  Event<InGameReady> OnReady;
  Event<InGameImpression> OnImpression;
  Event<InGamePlacementInfo> OnPlacementClicked;
  Event<InGameAdContent> OnAdContentClicked;

  virtual void SetGdprApplies(bool applies) = 0;
  // These may be set at any time.
  std::string TcfConsentString;
  bool IsChildDirected = false;
  // What placements are seen and pressed through; while it is out of play, the camera that the
  // player sees the world through. Empty: none is seen.
  Ref<Camera> ViewCamera;
  // Aids for the game's developers, on until the game clears them.
  bool ShowsDebugOverlay = true;
  bool LogsInteractions = true;

  // Only once ready, and one at a time.
  virtual void PlayAudioAd() = 0;
  // Whether a widget that a press of this frame landed on is part of a placement, or lets the
  // press through to one.
  virtual bool IsPlacementHit(const Ref<SceneObject>& uiHit) const = 0;
  // Lets the latest press since the last call reach the placements. A click is told on a later
  // frame.
  virtual void HandlePlacementInteractions() = 0;
};

}  // namespace Kerbside
