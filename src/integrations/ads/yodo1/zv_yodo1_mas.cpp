/*
 * Starts the ad service once and routes each request to the unit that serves its ad type. UnitFor
 * is the single mapping that the request, show, hide, state and destroy calls go through, and a
 * null from it means the type is not served. Initialization ends in one of two ways, the service's
 * answer or the timeout, and each disables the other so that the caller hears one result. Types
 * whose unit is a ViewUnit load when shown; the fullscreen ones must be requested first.
 */
#include "integrations/ads/yodo1/zv_yodo1_mas.h"

#include "mediation/zelvora.h"
#include "shared/kit_log.h"

namespace Kerbside::QuorvikGames::Zelvora {

std::span<const AdType> ZV_Yodo1Mas::SupportedAdTypes() const {
  using enum AdType;
  // Static, because the returned span only points at the array.
  static constexpr AdType Types[] = {
      Banner,        MediumRectangle, Interstitial, InterstitialSecondary,
      RewardedVideo, AppOpen,         NativeOverlay};
  return Types;
}

const AdUnit* ZV_Yodo1Mas::UnitFor(AdType adType) const {
  switch (adType) {
    case AdType::Banner: return &_banner;
    case AdType::MediumRectangle: return &_mrec;
    case AdType::NativeOverlay: return &_native;
    case AdType::Interstitial:
    // Both slots share one unit, so callers also pass the ad type on to State, SetState and Show,
    // which need it to tell the slots apart.
    case AdType::InterstitialSecondary: return &_interstitial;
    case AdType::RewardedVideo: return &_rewarded;
    case AdType::AppOpen: return &_appOpen;
    default: return nullptr;
  }
}

AdUnit* ZV_Yodo1Mas::UnitFor(AdType adType) {
  // Casting const away is allowed here because this overload runs only on a non-const adapter.
  return const_cast<AdUnit*>(std::as_const(*this).UnitFor(adType));
}

void ZV_Yodo1Mas::Initialize(InitializationCallback onComplete) {
  if (_isInitialized) return onComplete(true, _voice.Say("{0} is already initialized."));
  // A second caller is refused at once and is not told how the running attempt ends. The flag is
  // cleared on success, failure and timeout, so a failed start can be tried again.
  if (std::exchange(_isInitializing, true)) {
    return onComplete(false, _voice.Say("[{0}] initialization is already in progress."));
  }

  ZVSettings::ApplyYodo1AdSettings(ZVSettings::TestMode() ? ZVSettings::GetYodo1TestIds()
                                                          : ZVSettings::GetYodo1Ids());
  // Ids and privacy choices must be in place before the service starts.
  SetMetaData();

  AdService& service = AdService::Get();
  service.OnStarted.Add(_onInitComplete.Renew(),
                        [this, onComplete](bool success, const std::optional<std::string>& error) {
                          OnInitComplete(onComplete, success, error);
                        });
  service.PausesGame = false;  // the guard does that, through the arbiter
  _initializationTimeout.Stop();
  // Runs before Start, so that an answer given within that call already finds a timeout to stop.
  _initializationTimeout = Run(InitializationTimeout(onComplete));
  service.Start();
}

void ZV_Yodo1Mas::OnInitComplete(const InitializationCallback& onComplete, bool success,
                                 const std::optional<std::string>& error) {
  // The flags and the timeout are settled before the callback, which may therefore ask
  // IsInitialized or initialize again.
  _isInitializing = false;
  _isInitialized = success;
  _initializationTimeout.Stop();
  // The core tells only started networks of a change, and the player may have made one meanwhile.
  if (success) SetMetaData();
  onComplete(success, success ? _voice.Say("[{0}] Initialization successful using Yodo1AdSettings")
                              : _voice.Say("[{0}] Initialization failed: {1}",
                                           error.value_or("unknown error")));
}

Routine ZV_Yodo1Mas::InitializationTimeout(InitializationCallback onComplete) {
  co_await WaitRealSeconds(InitializationTimeoutSeconds);
  _isInitializing = false;
  // Without this, a service that starts late would call onComplete a second time, after the
  // failure.
  _onInitComplete.Drop();
  onComplete(false, _voice.Say("[{0}] initialization timed out after {1:0} seconds.",
                               InitializationTimeoutSeconds));
}

void ZV_Yodo1Mas::SetMetaData() {
  const Ref<Zelvora> facade = Zelvora::Instance();
  AdService::Get().Privacy = {.HasGdprConsent = facade->CanUsePersonalizedAdsUnderGDPR(),
                              .DoNotSell = facade->GetUSSaleOrSharingOptOut(),
                              .IsAgeRestricted = ZVSettings::IsChildDirected()};
}

bool ZV_Yodo1Mas::LoadsOnShow(AdType adType) const {
  // The cast of a null unit is null too, so an unserved type gives false.
  return dynamic_cast<const ViewUnit*>(UnitFor(adType)) != nullptr;
}

void ZV_Yodo1Mas::RequestAd(AdType adType, AdLoadCallback callbacks) {
  AdUnit* unit = UnitFor(adType);
  // Null both for an unserved type and for one that loads on show; the order of the branches below
  // tells them apart.
  auto* fullscreen = dynamic_cast<FullscreenUnit*>(unit);
  if (!unit) {
    callbacks(false, _voice.Say("[{0}] - [{1}] is not supported by this network.", adType));
  } else if (unit->IsAvailable()) {
    callbacks(true, _voice.Say("[{0}] - [{1}] already available", adType));
  } else if (!fullscreen) {
    callbacks(false, _voice.Say("[{0}] - [{1}] loads only when shown.", adType));
  } else if (unit->State(adType) == AdState::Loading) {
    callbacks(false, _voice.Say("[{0}] - [{1}] load request already in queue.", adType));
  } else {
    fullscreen->Load(callbacks);
  }
}

bool ZV_Yodo1Mas::IsAdAvailable(AdType adType) const {
  const AdUnit* unit = UnitFor(adType);
  return unit && unit->IsAvailable();
}

void ZV_Yodo1Mas::ShowAd(AdType adType, PlacementNames placement, AdInteractionCallback callbacks) {
  const ReportTarget target{std::move(callbacks), placement};
  const AdState state = GetAdState(adType);
  // An unserved type is neither available nor loaded on show, so it ends here as Unsupported and
  // the unit used in the last branch is never null.
  if (!IsAdAvailable(adType) && !LoadsOnShow(adType)) {
    target.Report(AdEventType::AdFailedToShow,
                  _voice.Say("[{0}] {1} failed to show because it is in {2} state", adType, state));
  } else if (LoadsOnShow(adType) && state == AdState::Showing) {
    target.Report(AdEventType::AdFailedToShow,
                  _voice.Say("[{0}] {1} is already showing. No need to show again.", adType));
  } else {
    UnitFor(adType)->Show(adType, target);
  }
}

AdState ZV_Yodo1Mas::GetAdState(AdType adType) const {
  const AdUnit* unit = UnitFor(adType);
  return unit ? unit->State(adType) : AdState::Unsupported;
}

void ZV_Yodo1Mas::SetAdState(AdType adType, AdState state) {
  if (AdUnit* unit = UnitFor(adType)) unit->SetState(adType, state);
}

void ZV_Yodo1Mas::HideAd(AdType adType, AdInteractionCallback callbacks) {
  if (auto* view = dynamic_cast<ViewUnit*>(UnitFor(adType))) return view->Hide(callbacks);
  // Only a warning: the callback is not called for these types.
  ZVLog::Warning("[{0}] HideAd called with unsupported ad type: {1}", Network(), adType);
}

void ZV_Yodo1Mas::DestroyAd(AdType adType, AdInteractionCallback callbacks) {
  if (AdUnit* unit = UnitFor(adType)) unit->Destroy(callbacks);
}

void ZV_Yodo1Mas::OnDestroy() {
  _guard.StandDown();
  _onInitComplete.Drop();
  _isInitializing = false;
  _native.DropView();  // first, so that a show that is waiting for it is told nothing
  // The list names both interstitial slots, so their shared unit is destroyed twice and must bear
  // it. The native unit has no view by now and returns at once.
  for (const AdType adType : SupportedAdTypes()) DestroyAd(adType, {});
}

}  // namespace Kerbside::QuorvikGames::Zelvora
