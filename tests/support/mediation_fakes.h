/*
 * Stands in for the ad network, the consent form, the host and the promotion services that
 * mediation talks to. The network template lists the calls that act on it, keeps a state for each
 * ad type and stores the callbacks it is given; a test reads the list and plays the answers
 * through FinishLoad and Report. An answer can also be preset, and then comes inside the call
 * itself. The consent fake is driven in the same way, through Resolve, SetFormUp and ChangeSignal.
 */
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/scripting.h"
#include "integrations/ads/ad_network_component.h"

#include "mediation/ports/mediation_ports.h"
#include "support/engine_fixture.h"

// Scripted stand-ins for what is behind mediation's ports.
namespace Kerbside {

// A network that notes its calls, and answers when the test says so.
template <class Contract>
class FakeNetworkOf : public AdNetworkComponent<Contract>,
                      public ILoadsOnShowAdNetwork,
                      public IPrivacyAwareAdNetwork,
                      public IRecoverableAdNetwork {
 public:
  using enum AdType;

  std::vector<AdType> Types{Banner,        MediumRectangle, Interstitial, InterstitialSecondary,
                            RewardedVideo, AppOpen,         NativeOverlay};
  std::set<AdType> LoadedOnShow{Banner, MediumRectangle, NativeOverlay};
  // A type without an entry counts as NotLoaded. A test may write here directly to skip the load.
  std::map<AdType, AdState> States;
  // With a value, the call is answered before it returns.
  std::optional<bool> Starts = true;
  // Empty leaves a load pending until the test calls FinishLoad; false still answers at once, with
  // a failure.
  std::optional<bool> Loads;
  bool Recovers = false;
  // Calls that throw, as they are noted.
  std::set<std::string> Throws;
  std::set<std::string> ThrowsANumber;  // which is no std::exception

  // The callbacks of the latest calls, kept so that a test can answer late or more than once.
  InitializationCallback OnStarted;
  std::map<AdType, AdLoadCallback> OnLoaded;
  std::map<AdType, AdInteractionCallback> OnShowEvent;

  Lines TakeCalls() { return std::exchange(_calls, {}); }

  // Needs an earlier RequestAd of this type, which stores the callback. The state changes first,
  // so a callback that asks GetAdState already sees the outcome.
  void FinishLoad(AdType type, bool success, const std::string& message = "answer") {
    States[type] = success ? AdState::Loaded : AdState::Failed;
    OnLoaded[type](success, message);
  }

  // Plays one event of a show that ShowAd has begun. A close or a failed show makes the type
  // NotLoaded, so IsAdAvailable turns false; events other than these and AdShown leave the state
  // alone. The placement passed on is fixed, whatever ShowAd was given.
  void Report(AdType type, AdEventType event) {
    if (event == AdEventType::AdShown) States[type] = AdState::Showing;
    if (event == AdEventType::AdClosed || event == AdEventType::AdFailedToShow) {
      States[type] = AdState::NotLoaded;
    }
    OnShowEvent[type](event, PlacementNames::RevivePlayer, "report");
  }

  std::span<const AdType> SupportedAdTypes() const override { return Types; }
  bool IsInitialized() const override { return true; }
  bool LoadsOnShow(AdType type) const override { return LoadedOnShow.contains(type); }
  void RefreshPrivacy() override { Note("RefreshPrivacy"); }
  void SetAdState(AdType type, AdState state) override { States[type] = state; }

  AdState GetAdState(AdType type) const override {
    return States.contains(type) ? States.at(type) : AdState::NotLoaded;
  }

  // A hidden view still holds its ad and counts as available; one that is Showing does not.
  bool IsAdAvailable(AdType type) const override {
    return GetAdState(type) == AdState::Loaded || GetAdState(type) == AdState::Hidden;
  }

  void Initialize(InitializationCallback onComplete) override {
    Note("Initialize");
    OnStarted = onComplete;
    if (Starts) onComplete(*Starts, "started or not");
  }

  void RequestAd(AdType type, AdLoadCallback callbacks) override {
    // Noted before anything changes: if this call is set to throw, the type keeps its old state
    // and callback.
    Note(Format("Request {0}", type));
    States[type] = AdState::Loading;
    OnLoaded[type] = callbacks;
    if (Loads) FinishLoad(type, *Loads);
  }

  void ShowAd(AdType type, PlacementNames placement, AdInteractionCallback callbacks) override {
    Note(Format("Show {0} {1}", type, placement));
    OnShowEvent[type] = callbacks;
    // Views count as shown at once, whereas a fullscreen ad waits for the test to report AdShown.
    if (!IsFullscreenAdType(type)) Report(type, AdEventType::AdShown);
  }

  void HideAd(AdType type, AdInteractionCallback callbacks) override {
    if (GetAdState(type) != AdState::Showing || IsFullscreenAdType(type)) return;
    Note(Format("Hide {0}", type));
    States[type] = AdState::Hidden;
    callbacks(AdEventType::AdHidden, PlacementNames::Default, "");
  }

  void DestroyAd(AdType type, AdInteractionCallback callbacks) override {
    Note(Format("Destroy {0}", type));
    States[type] = AdState::Destroyed;
    callbacks(AdEventType::AdDestroyed, PlacementNames::MainMenu, "");
  }

  bool TryRecoverStuckLoad(AdType type) override {
    Note(Format("Recover {0}", type));
    if (Recovers) States[type] = AdState::NotLoaded;
    return Recovers;
  }

 private:
  void Note(const std::string& call) {
    // Listed before a throw, so TakeCalls also returns the calls that failed. The sets are matched
    // against the whole text, such as "Initialize".
    _calls.push_back(call);
    if (Throws.contains(call)) throw std::runtime_error("boom");
    if (ThrowsANumber.contains(call)) throw 7;
  }

  Lines _calls;
};

using FakeOtherNetwork = FakeNetworkOf<IAdNetwork>;

class FakeNetwork final : public FakeNetworkOf<IPrimaryAdNetwork> {
 public:
  bool IsOnCooldown = false;
  // Real time before which no native overlay is loaded again.
  double NativeRetryUntil = 0;

  bool IsInterstitialPrimaryOnCooldown() override { return IsOnCooldown; }
  float NativeOverlayRetryDelayRemaining() const override {
    // With NativeRetryUntil at 10 and the clock at 7.5 this gives 2.5; from 10 on it stays at 0
    // instead of going negative.
    return static_cast<float>(std::max(0.0, NativeRetryUntil - Clock::RealNow()));
  }
};

class FakeConsent final : public IPrivacyConsent, public Tracked {
 public:
  bool IsResolved = false;
  bool IsFormUp = false;
  bool HasOptedOut = false;
  std::string Signal = "first";
  InitializationCallback OnComplete;

  // Call it after Initialize, which stores OnComplete. The flag is set first, so that the callback
  // and the listeners find the getters already saying yes.
  void Resolve() {
    IsResolved = true;
    OnComplete(true, "resolved");
    ConsentChanged.Raise();
  }
  // The assignment inside the argument updates IsFormUp before the listeners run, so
  // IsConsentUIVisible agrees with the value they receive.
  void SetFormUp(bool isUp) { ConsentUIVisibilityChanged.Raise(IsFormUp = isUp); }
  void ChangeSignal() {
    // Makes "first" into "first+", then "first++", so GetGPPString differs after each change.
    Signal += '+';
    ConsentChanged.Raise();
  }

  void Initialize(InitializationCallback onComplete) override { OnComplete = onComplete; }
  void ShowConsent() override { SetFormUp(true); }
  void Dispose() override { Log::Info("Consent disposed"); }
  bool IsConsentRequired() const override { return true; }
  bool CanInitializeAdvertising() const override { return IsResolved; }
  bool IsDecisionResolved() const override { return IsResolved; }
  bool IsConsentUIVisible() const override { return IsFormUp; }
  bool CanUsePersonalizedAds() const override { return IsResolved; }
  bool GetConsentState() const override { return IsResolved; }
  std::string GetTCFString() const override { return "tcf"; }
  std::string GetAdditionalConsentString() const override { return {}; }
  std::string GetLegacyCCPAString() const override { return {}; }
  std::string GetGPPString() const override { return Signal; }
  bool GetCCPASaleOptOut() const override { return false; }
  bool GetUSPrivacyOptOut() const override { return HasOptedOut; }
  bool GetUSSaleOrSharingOptOut() const override { return false; }
};

struct FakeHost final : IMediationHost {
  bool AllowsAds = true;
  bool HasBoughtAdsOff = false;

  bool IsAdvertisementsEnabled() const override { return AllowsAds; }
  bool IsRemoveAdsPurchased() const override { return HasBoughtAdsOff; }
  void RecordRemoveAdsPurchase() override { HasBoughtAdsOff = true; }
};

// These two log their calls.
class FakeCrossPromotion final : public Component, public ICrossPromotion {
 public:
  void Initialize() override { Log::Info("Spotlight starts"); }
  bool IsSpotlightReady() const override { return _isReady; }
  void ShowAd() override { Log::Info("Spotlight shows"); }
  void HideAd() override { Log::Info("Spotlight hides"); }
  // A coroutine: the spotlight becomes ready once the delay has passed, and stays so for the life
  // of this object.
  Routine RequestAd(float delay) override {
    co_await WaitRealSeconds(delay);
    _isReady = true;
  }

 private:
  bool _isReady = false;
};

class FakeInGameAds final : public Component, public IInGameAds {
 public:
  void Initialize(Ref<Camera>) override { Log::Info("In-game ads start"); }
  void RefreshPrivacy() override { Log::Info("In-game ads refresh"); }
  void UpdateCamera(Ref<Camera>) override {}
  void ShowAudioAdSingle() override {}
  void ShowAudioContinuous() override {}
  void StopAudioContinuous() override {}
};

}  // namespace Kerbside
