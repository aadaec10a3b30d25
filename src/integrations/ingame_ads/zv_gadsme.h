#pragma once

#include <string>

#include "engine/core/handler_group.h"
#include "engine/core/routine_set.h"
#include "mediation/ports/in_game_ads.h"
#include "services/ingame_ads/in_game_ad_service.h"

namespace Kerbside {
class ZV_GadsmeInteraction;
}

namespace Kerbside::QuorvikGames::Zelvora {

// Between the in-game ad service and the kit: starts the service with the consent signals and a
// camera, keeps its camera current, plays audio ads in a loop during gameplay, keeps the app-open
// ad away while the player follows an in-game ad, and passes impressions on. Lives on the
// facade's object. Main thread only.
class ZV_Gadsme final : public Component, public IInGameAds {
 public:
  static constexpr float InitializationTimeoutSeconds = 30;  // real time

  ZV_Gadsme() = default;
  ZV_Gadsme(const ZV_Gadsme&) = delete;

  // Does nothing while the service is starting or once it is ready: UpdateCamera changes the camera
  // then.
  void Initialize(Ref<Camera> camera) override;
  // Starts the service when it has not been started.
  void UpdateCamera(Ref<Camera> camera) override;
  void ShowAudioAdSingle() override;
  void ShowAudioContinuous() override;
  void StopAudioContinuous() override;
  // Only once the service is ready: the values sent at the start stand until then.
  void RefreshPrivacy() override;

  // The service's events.
  void GadsmeInitializedEvent(const InGameReady& args);
  void GadsmeImpressionEvent(const InGameImpression& impressionData);
  void OnPlacementClicked(const InGamePlacementInfo& placement);
  void OnAdContentClicked(const InGameAdContent& info);
  // (current, next)
  void OnSceneChanged(const std::string& current, const std::string& next);

  bool continuousAudio = false;
  float adDelay = 45;  // real seconds between audio ads, before a random factor of 0.9 to 1.1
  bool isInitializing = false;
  bool isInitialized = false;
  // The player pressed an in-game ad, and has not come back to the game yet.
  bool adClicked = false;
  // What the service renders its placements for. Kept also when the service has not started.
  Ref<Camera> gadsmeCamera;

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

  void SubscribeEvents();
  void UnsubscribeEvents();
  void SendPrivacySignals();
  Routine InitializationTimeout();
  void StopInitializationTimeout();
  Routine AudioAds();

  bool _eventsSubscribed = false;
  HandlerGroup _handlers;
  // Of the present scene, looked up at each start and change of camera.
  Ref<ZV_GadsmeInteraction> _gadsmeInteraction;
  RoutineHandle _audioAds;
  RoutineHandle _initializationTimeout;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
