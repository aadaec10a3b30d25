/*
 * Runs the in-game ad service through one guarded start and then keeps it supplied. Initialize
 * settles on a camera, subscribes, sends the consent signals and starts the service under a time
 * limit; the ready event ends the start, sends the signals again and hands over the camera. The
 * flags isInitializing and isInitialized decide which calls act and which are dropped. Clicks set
 * adClicked, which ties a pause of the background ads to the next return of focus, and one routine
 * handle keeps the audio loop single.
 */
#include "integrations/ingame_ads/zv_gadsme.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_search.h"
#include "integrations/ingame_ads/zv_gadsme_interaction.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/zelvora.h"
#include "shared/kit_log.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

InGameAdService& Service() { return InGameAdService::Get(); }

}  // namespace

void ZV_Gadsme::Initialize(Ref<Camera> camera) {
  if (isInitialized || isInitializing) return;
  // Without a given or a main camera nothing has been subscribed or flagged yet, so a later call
  // can try again.
  gadsmeCamera = camera ? camera : Camera::Main();
  if (!gadsmeCamera) {
    ZVLog::Warning("No Camera Found ! Canceling Gadsme initializing");
    return;
  }

  isInitializing = true;
  SubscribeEvents();
  ZVLog::Info("Initializing GadsMe !");
  Service().ShowsDebugOverlay = false;
  SendPrivacySignals();
  _gadsmeInteraction = FindInScenes<ZV_GadsmeInteraction>();
  Service().Initialize();
  // Begun after the service's own start. Should the ready event arrive inside that call, the
  // routine still waits its time, then finds isInitialized set and ends without a warning.
  _initializationTimeout = Run(InitializationTimeout());
}

void ZV_Gadsme::SubscribeEvents() {
  // A retry after a timeout comes here with the handlers still attached; adding them again would
  // handle each event twice.
  if (std::exchange(_eventsSubscribed, true)) return;
  const Ref<Tracked> owner = _handlers.Renew();
  InGameAdService& service = Service();
  service.OnReady.Add(owner, [this](const InGameReady& args) { GadsmeInitializedEvent(args); });
  service.OnImpression.Add(owner,
                           [this](const InGameImpression& data) { GadsmeImpressionEvent(data); });
  service.OnPlacementClicked.Add(
      owner, [this](const InGamePlacementInfo& placement) { OnPlacementClicked(placement); });
  service.OnAdContentClicked.Add(owner,
                                 [this](const InGameAdContent& info) { OnAdContentClicked(info); });
  SceneLoader::OnActiveSceneChanged().Add(
      owner, [this](const std::string& current, const std::string& next) {
        OnSceneChanged(current, next);
      });
}

// Drops the five at once, without asking for the service, which may have gone first.
void ZV_Gadsme::UnsubscribeEvents() {
  _handlers.Drop();
  _eventsSubscribed = false;
}

void ZV_Gadsme::SendPrivacySignals() {
  const Ref<Kerbside::Zelvora> facade = Zelvora::Instance();
  InGameAdService& service = Service();
  service.SetGdprApplies(facade->IsConsentRequired());
  service.TcfConsentString = facade->GetTCFConsentString();
  service.IsChildDirected = ZVSettings::IsChildDirected();
}

// The handlers stay, so that a late answer still completes the start.
Routine ZV_Gadsme::InitializationTimeout() {
  co_await WaitRealSeconds(InitializationTimeoutSeconds);
  // The ready event may have ended the start during the wait.
  if (!isInitializing || isInitialized) co_return;
  // Clearing this lets a later Initialize past its first check.
  isInitializing = false;
  _initializationTimeout = {};
  ZVLog::Warning("Gadsme initialization timed out. A later Initialize call may retry.");
}

void ZV_Gadsme::StopInitializationTimeout() {
  _initializationTimeout.Stop();
  _initializationTimeout = {};
}

// The consent may have changed while the service was starting, when a refresh could not reach it,
// so the signals go again.
void ZV_Gadsme::GadsmeInitializedEvent(const InGameReady& args) {
  ZVLog::Info("[GADSME] Initialized. GDPR [{0}] Country [{1}]", args.IsGdprApplicable,
              args.Country);
  // Both flags change before UpdateCamera, which would otherwise call Initialize instead of giving
  // the service its camera. After a timeout isInitializing is already false, and the late answer
  // still makes the service ready.
  isInitializing = false;
  isInitialized = true;
  StopInitializationTimeout();
  SendPrivacySignals();
  if (gadsmeCamera) UpdateCamera(gadsmeCamera);
}

void ZV_Gadsme::UpdateCamera(Ref<Camera> camera) {
  // A null camera leaves the remembered one in place. A camera given during the start is only
  // remembered here, because Initialize returns at once; the ready event then passes it on.
  if (camera) gadsmeCamera = camera;
  if (isInitialized) {
    Service().ViewCamera = gadsmeCamera;
  } else {
    Initialize(camera);
  }
  _gadsmeInteraction = FindInScenes<ZV_GadsmeInteraction>();
}

void ZV_Gadsme::RefreshPrivacy() {
  if (isInitialized) SendPrivacySignals();
}

void ZV_Gadsme::OnPlacementClicked(const InGamePlacementInfo& placement) {
  Zelvora::Instance()->PauseBackgroundAds();
  adClicked = true;
  ZVLog::Info("[GADSME] Placement Clicked (" + placement.Id + ")");
}

void ZV_Gadsme::OnAdContentClicked(const InGameAdContent& info) {
  adClicked = true;
  Zelvora::Instance()->PauseBackgroundAds();
  ZVLog::Info("[GADSME] Ad Content Clicked (" + info.AdFormatName + ", " +
              std::to_string(info.Channel) + ", " + info.LineItemType + ")");
}

void ZV_Gadsme::OnApplicationFocus(bool hasFocus) {
  // A click, the loss of focus and its return lead to one resume: the loss leaves here with
  // adClicked still set, and the return clears it. A later return without a new click does
  // nothing.
  if (!hasFocus || !adClicked) return;
  adClicked = false;
  Zelvora::Instance()->ResumeBackgroundAds();
}

void ZV_Gadsme::GadsmeImpressionEvent(const InGameImpression& impressionData) {
  Zelvora::Instance()->GadsmeImpressionDataEvent(impressionData);
}

void ZV_Gadsme::ShowAudioAdSingle() {
  // A request that comes too early or out of focus is dropped, not queued.
  if (isInitialized && Application::HasFocus()) Service().PlayAudioAd();
}

void ZV_Gadsme::ShowAudioContinuous() {
  if (!_audioAds.IsRunning()) _audioAds = Run(AudioAds());
}

// Plays nothing while the service is not ready or the game is out of focus, but keeps its rhythm.
Routine ZV_Gadsme::AudioAds() {
  continuousAudio = true;
  while (true) {
    if (isInitialized && Application::HasFocus()) Service().PlayAudioAd();
    // Drawn anew for each round: with the default of 45 the wait lies between 40.5 and 49.5
    // seconds.
    const float delay = adDelay * Random::Between(0.9f, 1.1f);
    co_await WaitRealSeconds(delay);
    // Looked at after the wait, so clearing the public flag ends the loop before another ad is
    // played.
    if (!continuousAudio) break;
  }
  _audioAds = {};
}

void ZV_Gadsme::StopAudioContinuous() {
  continuousAudio = false;
  // Ends the routine within its wait; the flag alone would leave it running until the delay is
  // over.
  _audioAds.Stop();
  _audioAds = {};
}

void ZV_Gadsme::OnSceneChanged(const std::string&, const std::string& next) {
  // Entering "GamePlay" does not start the loop, it only spares one that is running.
  if (next != "GamePlay") StopAudioContinuous();
}

void ZV_Gadsme::OnDestroy() {
  // The routines and handlers all use this object, so they end before it goes.
  StopAudioContinuous();
  StopInitializationTimeout();
  UnsubscribeEvents();
}

}  // namespace Kerbside::QuorvikGames::Zelvora
