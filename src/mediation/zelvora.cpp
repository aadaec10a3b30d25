/*
 * Gives the game a single entry point to mediation and hands nearly every call to a part of the
 * MediationCore it owns. Instance() finds or creates the component, which then survives scene
 * changes. OnCreate claims the singleton and subscribes to ad events; OnStart sets up the overlay
 * and listens for scene changes; OnDestroy undoes both subscriptions before it tears the core
 * down. The ad break is held here, outside the core, and is created on first use.
 */
#include "mediation/zelvora.h"

#include "engine/scene/scene_loader.h"
#include "mediation/ad_break.h"
#include "mediation/core/mediation_core.h"
#include "mediation/settings/remote_config.h"

namespace Kerbside {
namespace {

Ref<Zelvora> instance;
bool applicationIsQuitting = false;
const StaticReset resetFacade(&Zelvora::ResetStatics);

}  // namespace

Ref<Zelvora> Zelvora::Instance() {
  // Once the application is quitting, a late caller gets null instead of a new object, so callers
  // must check the result.
  if (applicationIsQuitting) {
    Log::Warning("[Zelvora] Instance already destroyed on application quit.");
    return nullptr;
  }
  // A component already placed in a scene is preferred to a new one.
  if (!instance) instance = FindInScenes<Zelvora>();
  if (!instance) {
    instance = SceneObject::Create("Zelvora").Add<Zelvora>();
    instance->Object().KeepAcrossScenes();
    ZVLog::Info("Created new Zelvora singleton instance.");
  }
  return instance;
}

// Lets Instance() answer again when a new run starts in the same process.
void Zelvora::ResetStatics() { applicationIsQuitting = false; }

// The core is built with the component, not in OnCreate, so OnDestroy can use it even for a
// duplicate that never started.
Zelvora::Zelvora() : _core(std::make_unique<MediationCore>(*this)) {}

// Defined where MediationCore is a complete type, which unique_ptr needs in order to delete it.
Zelvora::~Zelvora() = default;

void Zelvora::OnCreate() {
  // A duplicate leaves before it subscribes, so ad events are not handled twice.
  if (instance && instance.Get() != this) {
    SetEnabled(false);
    return Destroy(Object());
  }
  instance = this;
  Object().KeepAcrossScenes();
  ZelvoraEvents::OnAdEventWithPlacement.AddOnce(this, &Zelvora::OnMediationAdEvent);
}

void Zelvora::OnStart() {
  if (ZVSettings::UsesRemoteConfig()) Object().Add<ZV_RemoteConfig>();
  _core->Loader.CreateOverlay();
  SceneLoader::OnActiveSceneChanged().Add(this, &Zelvora::OnSceneChanged);
}

void Zelvora::OnApplicationPause(bool isPaused) { _core->Background.OnApplicationPause(isPaused); }

void Zelvora::OnApplicationQuit() { applicationIsQuitting = true; }

void Zelvora::OnDestroy() {
  // Unsubscribing comes first, so that nothing raised during the teardown comes back to this
  // object.
  SceneLoader::OnActiveSceneChanged().Remove(this, &Zelvora::OnSceneChanged);
  ZelvoraEvents::OnAdEventWithPlacement.Remove(this, &Zelvora::OnMediationAdEvent);
  _core->TearDown();
  // A duplicate that is being destroyed must not clear the reference to the real instance.
  if (instance.Get() == this) instance = nullptr;
}

void Zelvora::OnSceneChanged() {
  _core->StartupAd.OnSceneChanged();
  _core->Loader.HideAdLoaderUnlessAppOpenIsShowing();
  // Of the ad types, only the medium rectangle is hidden explicitly on a scene change.
  HideAd(AdType::MediumRectangle);
}

void Zelvora::OnMediationAdEvent(AdType adType, PlacementNames placement, AdEventType eventType,
                                 Text) {
  // Every event goes to both parts; its text is ignored.
  _core->HiddenViews.OnAdEvent(adType, eventType);
  _core->Analytics.ReportAdEvent(adType, placement, eventType);
}

void Zelvora::Initialize(std::optional<ProjectConfig> projectConfig,
                         std::optional<std::vector<AdConfig>> adConfig,
                         std::optional<std::vector<CampaignData>> campaignData) {
  _core->Startup.Initialize({.ProjectConfig = projectConfig,
                             .AdConfigs = std::move(adConfig),
                             .CampaignsData = std::move(campaignData)});
}

bool Zelvora::IsInitialized() const { return _core->Startup.IsInitialized(); }

void Zelvora::RegisterNetwork(const Ref<IAdNetwork>& network) {
  _core->Registry.RegisterNetwork(network);
}

Ref<IPrimaryAdNetwork> Zelvora::GetPrimaryMediation() const { return _core->Registry.Primary(); }

void Zelvora::RequestAd(AdType adType, PlacementNames placement) {
  _core->Requests.RequestAd(adType, placement);
}

void Zelvora::ShowAd(AdType adType, PlacementNames placementName) {
  _core->Shows.ShowAd(adType, placementName);
}

void Zelvora::HideAd(AdType adType) { _core->Removal.HideAd(adType); }

void Zelvora::DestroyAd(AdType adType) { _core->Removal.DestroyAd(adType); }

bool Zelvora::IsAdAvailable(AdType adType) const { return _core->Registry.IsAdAvailable(adType); }

AdState Zelvora::GetAdState(AdType adType) const { return _core->Registry.GetAdState(adType); }

bool Zelvora::IsInterstitialOpportunityAvailable(PlacementNames placement) const {
  // The search for a ready interstitial runs only when the policy allows one at this placement.
  // Nothing is shown.
  return _core->Policy.CanServeAd(AdType::Interstitial, placement) &&
         _core->Policy.TryChooseReadyInterstitial();
}

float Zelvora::GetNativeOverlayRetryDelayRemaining() const {
  const Ref<IPrimaryAdNetwork> primary = _core->Registry.Primary();
  // Without a primary network the answer is 0, the same as when no wait is left.
  return primary ? primary->NativeOverlayRetryDelayRemaining() : 0;
}

void Zelvora::ShowSpotlightAd() { _core->Spotlight.ShowSpotlightAd(); }

void Zelvora::HideSpotlightAd() { _core->Spotlight.HideSpotlightAd(); }

void Zelvora::RemoveAdsPurchased() { _core->Removal.RemoveAdsPurchased(); }

void Zelvora::PauseBackgroundAds() { _core->Background.PauseBackgroundAds(); }

void Zelvora::ResumeBackgroundAds() { _core->Background.ResumeBackgroundAds(); }

void Zelvora::StartAdBreak() {
  // Spawned on the first start and reused afterwards. Spawning may yield nothing, hence the second
  // check, and the next start then tries again.
  if (!_adBreak) _adBreak = ZV_AdBreak::Spawn();
  if (_adBreak) _adBreak->StartRoutine();
}

void Zelvora::StopAdBreak() {
  // Stopping, pausing and resuming never spawn a break; before the first start they do nothing.
  if (_adBreak) _adBreak->StopRoutine();
}

void Zelvora::PauseAdBreak() {
  if (_adBreak) _adBreak->PauseRoutine();
}

void Zelvora::ResumeAdBreak() {
  if (_adBreak) _adBreak->ResumeRoutine();
}

}  // namespace Kerbside
