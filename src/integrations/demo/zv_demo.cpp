/*
 * Runs the demo screen: it fetches the project record, starts the kit with it and keeps the
 * buttons in step with the ads. A press goes through Facade() to the kit, and the kit's events
 * come back through the hub to methods that switch buttons. ApplyInitializedUi, reached from the
 * hub's event or from OnStart when the kit already runs, turns on the basic buttons and subscribes
 * to the ad events once. The native overlay also has a waiting routine, because its show button
 * stays off while a retry is barred.
 */
#include "integrations/demo/zv_demo.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/io/json.h"
#include "engine/io/web_request.h"
#include "integrations/demo/demo_actions.h"
#include "integrations/demo/project_description.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/zelvora.h"
#include "shared/project_request.h"
#include "shared/shared_utils.h"

namespace Kerbside {
namespace {

using Hub = ZelvoraEvents;
using enum AdType;

constexpr int FewestRewardCoins = 5;
constexpr int MostRewardCoins = 49;

// Whatever the button did before is dropped.
void Reassign(const Ref<Button>& button, Handler<> action) {
  if (!button) return;
  button->OnClick.RemoveAllListeners();
  button->OnClick.Add(std::move(action));
}

}  // namespace

// Both closures hold the event by reference, so it must outlive the subscription; callers pass the
// hub's static events. Removal is given the same handler as the adding.
template <class... Arguments, class Method>
void ZV_Demo::SubscribeTo(HubEvent<Arguments...>& event, Method method) {
  Subscribe([&event](const Handler<Arguments...>& handler) { event.Add(handler); },
            [&event](const Handler<Arguments...>& handler) { event.Remove(handler); },
            Handler<Arguments...>(this, method));
}

// The action is copied into the handler, and the kit is looked up at each press rather than now,
// so buttons can be assigned before a kit exists. A press without a kit does nothing.
void ZV_Demo::AssignKitActions(std::span<const DemoKitAction> actions) {
  for (const auto& [target, action] : actions) {
    Reassign(this->*target, {this, [this, action = action] {
                               if (const Ref<Zelvora> kit = Facade()) action(*kit);
                             }});
  }
}

// As template arguments, the format and the states make each pair a method without parameters,
// whose pointer fits the route tables below. With Banner and Shown, for example, show goes off
// while hide and destroy go on.
template <ZV_Demo::View Format, DisplayStates States>
void ZV_Demo::SetViewButtons() {
  switch (Format) {
    case View::Banner: return BannerButtons().Set(States);
    case View::MediumRectangle:
      MediumRectangleButtons().Set(States);
      return SecondMediumRectangleButtons().Set(States);
    case View::NativeOverlay: return NativeOverlayButtons().Set(States);
  }
}

void ZV_Demo::OnCreate() {
  ProductVersion->SetText(Format("v{0}", ZVSettings::ZV_Version));
  BundleId->SetText(Application::Identifier);
  SharedUtils::ProjectID = ProjectId;
  SharedUtils::Signature = ZVSettings::UserSignature();
  SharedUtils::Platform = ZVSettings::Platform();
  SharedUtils::Brand = ZVSettings::Brand();
  Loader->SetActive(false);
  RewardPanel->SetActive(false);

  for (const DemoButtonField button : DemoActions::AllButtons()) {
    SetOn(this->*button, button == &ZV_Demo::InitializeButton);
  }
  AssignButtonActions();
  // These three cannot wait for ApplyInitializedUi: it is the initialize event that leads there,
  // and the other subscriptions are made only then.
  SubscribeTo(Hub::OnAdBreakClosed, &ZV_Demo::OnAdBreakClosed);
  SubscribeTo(Hub::OnPluginInitializeEvent, &ZV_Demo::OnPluginInitialized);
  SubscribeTo(Hub::OnRewardedVideoAdCompleted, &ZV_Demo::RewardedAdCompleted);
}

void ZV_Demo::OnStart() {
  // The kit was started before this scene opened.
  if (const Ref<Zelvora> kit = Facade(); kit && kit->IsInitialized()) {
    ApplyInitializedUi();
    // Ads loaded before this scene opened send their load events to nobody here, so the buttons
    // are set from the present states.
    RestoreCachedAdButtons();
  }
}

void ZV_Demo::OnFrame() {
  if (!_facade) return;
  CatchShowWithoutPress(BannerButtons(), Banner);
  CatchShowWithoutPress(MediumRectangleButtons(), MediumRectangle);
}

void ZV_Demo::OnDestroy() {
  // The hub's events outlive this component, and their handlers point to it.
  for (const std::function<void()>& unsubscribe : eventUnsubscribers) unsubscribe();
  eventUnsubscribers.clear();
}

// Also refreshes _facade, which OnFrame and the restoring methods read without looking the kit up
// again.
Ref<Zelvora> ZV_Demo::Facade() { return _facade = Zelvora::Instance(); }

void ZV_Demo::AssignButtonActions() {
  Reassign(InitializeButton, {this, &ZV_Demo::StartProjectRequest});
  Reassign(ShowNativeAdMobButton, {this, &ZV_Demo::ShowNativeOverlay});
  AssignKitActions(DemoActions::KitActions());
}

void ZV_Demo::StartProjectRequest() {
  Loader->SetActive(true);
  Run(GetProjectData());
}

Routine ZV_Demo::GetProjectData() {
  // OnAppOpenShown measures from here, so its time covers the request, the start of the kit and
  // the wait for the ad.
  startTime = Clock::RealNow();
  const WebRequest request(ProjectQuery(ProjectId, Platform, Version, Signature));
  co_await request.Finished();
  if (request.Result() != WebResult::Success) {
    Log::Warning("Failed to load project data: " + request.ErrorText());
  } else if (!ReadProject(request.Body())) {
    co_return;
  }

  SetOn(PrivacyButton, true);
  // After a failure the record is empty, and the kit starts without a configuration. Only the
  // first call starts it.
  if (const Ref<Zelvora> kit = Facade()) {
    kit->Initialize(projectData.ProjectConfig, projectData.AdConfigs, projectData.CampaignsData);
  }
}

bool ZV_Demo::ReadProject(const std::string& body) {
  try {
    // When parsing throws, nothing is assigned and the earlier record stays.
    projectData = Project::Parse(body);
  } catch (const JsonError& error) {
    Log::Error(Format("Failed to parse project data: {0}", error.what()));
    Loader->SetActive(false);  // nothing else will end the wait
    return false;
  }
  // The settings get the record before GetProjectData starts the kit with it.
  ZVSettings::SetProjectData(projectData);
  Log::Info("Project Data: " + DescribeProject(projectData));
  return true;
}

void ZV_Demo::OnPluginInitialized(bool success, const std::string&) {
  Loader->SetActive(false);
  if (success) ApplyInitializedUi();
}

void ZV_Demo::ApplyInitializedUi() {
  SetOn(InitializeButton, false);
  for (const DemoButtonField button : DemoActions::StartedButtons()) SetOn(this->*button, true);
  // The exchange gives back the old value: false on the first call, which goes on, and true on
  // later ones, which stop here. Without it a second call would bind the handlers again and run
  // them twice per event.
  if (std::exchange(demoEventsBound, true)) return;

  SubscribeViewEvents();
  RestoreNativeOverlayButtons();
  if (ZVSettings::GetMediumRectangle() && _facade &&
      _facade->GetAdState(MediumRectangle) == AdState::NotLoaded) {
    SetOn(ShowMrecLevelPlayButton, true);
  }
  SubscribeFullscreenEvents();
}

// Inside this method Banner, MediumRectangle and NativeOverlay mean the members of View, which
// hide those of AdType used in the rest of the file.
void ZV_Demo::SubscribeViewEvents() {
  using enum View;
  namespace After = DisplayAfter;
  using Route = std::pair<HubEvent<PlacementNames, std::string>*, void (ZV_Demo::*)()>;
  SubscribeTo(Hub::OnAppOpenShown, &ZV_Demo::OnAppOpenShown);
  const Route bannerRoutes[] = {
      {&Hub::OnBannerAdLoadSuccess, &ZV_Demo::OnBannerLoaded},
      {&Hub::OnBannerAdShown, &ZV_Demo::SetViewButtons<Banner, After::Shown>},
      {&Hub::OnBannerAdHidden, &ZV_Demo::SetViewButtons<Banner, After::Hidden>},
      {&Hub::OnBannerAdDestroyed, &ZV_Demo::SetViewButtons<Banner, After::Destroyed>},
  };
  const Route mediumRectangleRoutes[] = {
      {&Hub::OnMrecAdLoadSuccess, &ZV_Demo::OnMediumRectangleLoaded},
      {&Hub::OnMrecAdShownEvent, &ZV_Demo::SetViewButtons<MediumRectangle, After::Shown>},
      {&Hub::OnMrecAdHiddenEvent, &ZV_Demo::SetViewButtons<MediumRectangle, After::Hidden>},
      {&Hub::OnMrecAdDestroyedEvent, &ZV_Demo::SetViewButtons<MediumRectangle, After::Destroyed>},
  };
  // A load or a failure goes through the full restore, since a failure may start a time in which
  // no retry is taken; the other events have fixed button states.
  const Route nativeOverlayRoutes[] = {
      {&Hub::OnNativeOverlayAdLoadSuccess, &ZV_Demo::RestoreNativeOverlayButtons},
      {&Hub::OnNativeOverlayAdLoadFailed, &ZV_Demo::RestoreNativeOverlayButtons},
      {&Hub::OnNativeOverlayAdShowFailed, &ZV_Demo::RestoreNativeOverlayButtons},
      {&Hub::OnNativeOverlayAdShown, &ZV_Demo::SetViewButtons<NativeOverlay, After::Shown>},
      {&Hub::OnNativeOverlayAdHidden, &ZV_Demo::SetViewButtons<NativeOverlay, After::Hidden>},
      {&Hub::OnNativeOverlayAdDestroyed, &ZV_Demo::SetViewButtons<NativeOverlay, After::Destroyed>},
  };

  for (const auto& [event, method] : bannerRoutes) SubscribeTo(*event, method);
  AssignKitActions(DemoActions::MediumRectangleActions());
  for (const auto& [event, method] : mediumRectangleRoutes) SubscribeTo(*event, method);
  for (const auto& [event, method] : nativeOverlayRoutes) SubscribeTo(*event, method);
}

void ZV_Demo::SubscribeFullscreenEvents() {
  using Route = std::pair<HubEvent<PlacementNames, std::string>*, void (ZV_Demo::*)()>;
  const Route routes[] = {
      {&Hub::OnInterstitialAdLoadSuccess, &ZV_Demo::OnInterstitialLoaded},
      {&Hub::OnInterstitialAdShownEvent, &ZV_Demo::OnInterstitialShown},
      {&Hub::OnRewardedVideoAdLoadSuccess, &ZV_Demo::OnRewardedLoaded},
      {&Hub::OnRewardedVideoAdShownEvent, &ZV_Demo::OnRewardedShown},
  };
  for (const auto& [event, method] : routes) SubscribeTo(*event, method);
  SubscribeTo(Hub::OnSpotlightLoadSuccess, &ZV_Demo::OnSpotlightReady);
  SubscribeTo(Hub::OnSpotlightShown, &ZV_Demo::OnSpotlightShown);
  // After hiding, the buttons are as after a load: show on, hide off.
  SubscribeTo(Hub::OnSpotlightHidden, &ZV_Demo::OnSpotlightReady);
}

void ZV_Demo::RestoreCachedAdButtons() {
  if (!_facade) return;
  // A loaded banner, for instance, gets show and destroy on and hide off.
  BannerButtons().RestoreDisplayButtons(_facade->GetAdState(Banner));
  MediumRectangleButtons().RestoreDisplayButtons(_facade->GetAdState(MediumRectangle));
  RestoreNativeOverlayButtons();
  const bool hasInterstitial = _facade->IsAdAvailable(Interstitial);
  SetOn(ShowInterstitialLevelPlayButton, hasInterstitial);
  SetOn(ShowInterstitialAdMobButton, hasInterstitial);
  SetOn(ShowRewardedLevelPlayButton, _facade->IsAdAvailable(RewardedVideo));
}

void ZV_Demo::RestoreNativeOverlayButtons() {
  if (!_facade) return;
  const AdState state = _facade->GetAdState(NativeOverlay);
  const DisplayButtons buttons = NativeOverlayButtons();
  buttons.RestoreDisplayButtons(state);
  const bool isGone =
      state == AdState::NotLoaded || state == AdState::Failed || state == AdState::Destroyed;
  if (!ZVSettings::GetNativeOverlay() || !isGone) return;

  // After a failed load the network takes no new one for a while.
  const float remaining = _facade->GetNativeOverlayRetryDelayRemaining();
  // Replaces the states set above, which are all off for an overlay that is gone. With 12 seconds
  // remaining show stays off and a wait begins; with 0 it goes on at once.
  buttons.Set({.Show = remaining <= 0});
  // One wait is enough however many failures come, as it reads the remaining time anew after each
  // sleep.
  if (remaining > 0 && !(_nativeOverlayWait && _nativeOverlayWait->IsRunning())) {
    _nativeOverlayWait = Run(WaitForNativeOverlayRetry());
  }
}

Routine ZV_Demo::WaitForNativeOverlayRetry() {
  while (_facade) {
    // Asked again after every sleep, because another failure may have moved the end of the delay.
    const float remaining = _facade->GetNativeOverlayRetryDelayRemaining();
    if (remaining <= 0) break;
    co_await WaitRealSeconds(remaining);
  }
  // Dropped before the restore: this routine is still running then, and its handle would keep the
  // restore from starting a new wait if one were needed.
  _nativeOverlayWait.reset();
  RestoreNativeOverlayButtons();
}

// Catches an ad shown without a press, such as the banner of the start-up.
void ZV_Demo::CatchShowWithoutPress(const DisplayButtons& buttons, AdType adType) {
  // Setting the buttons turns show off, so the following frames stop at the first test and do not
  // ask for the state. The caller has already checked _facade.
  if (IsOn(buttons.Show) && _facade->GetAdState(adType) == AdState::Showing) {
    buttons.Set(DisplayAfter::Shown);
  }
}

DisplayButtons ZV_Demo::BannerButtons() const {
  return {ShowBannerLevelPlayButton, HideBannerLevelPlayButton, DestroyBannerLevelPlayButton};
}

DisplayButtons ZV_Demo::MediumRectangleButtons() const {
  return {ShowMrecLevelPlayButton, HideMrecLevelPlayButton, DestroyMrecLevelPlayButton};
}

DisplayButtons ZV_Demo::SecondMediumRectangleButtons() const {
  return {ShowMrecAdMobButton, HideMrecAdMobButton, DestroyMrecAdMobButton};
}

DisplayButtons ZV_Demo::NativeOverlayButtons() const {
  return {ShowNativeAdMobButton, HideNativeAdMobButton, DestroyNativeAdMobButton};
}

void ZV_Demo::ShowNativeOverlay() {
  // Off before the request, so that a second press cannot ask again while the overlay is on its
  // way; its events set the button afterwards.
  SetOn(ShowNativeAdMobButton, false);
  if (const Ref<Zelvora> kit = Facade()) kit->ShowAd(NativeOverlay, PlacementNames::PauseScreen);
}

void ZV_Demo::OnAdBreakClosed() {
  Log::Info("AD BREAK CLOSED. ADD YOUR LOGIC HERE !!!");
  RewardAmount->SetText("AD BREAK");
  RewardPanel->SetActive(true);
}

void ZV_Demo::RewardedAdCompleted(PlacementNames placement, const std::string&) {
  // Both ends are meant to be reachable: 49 - 5 + 1 makes 45 choices, and an index from 0 to 44
  // gives 5 to 49 coins.
  const int coins = FewestRewardCoins + Random::Index(MostRewardCoins - FewestRewardCoins + 1);
  RewardAmount->SetText(
      Format("You got {0} coins for watching the ad of {1} placement!", coins, placement));
  RewardPanel->SetActive(true);
}

void ZV_Demo::OnAppOpenShown() {
  endTime = Clock::RealNow();
  requestDuration = static_cast<float>(endTime - startTime);
  RequestDuration->SetText(Format("{0:F2}s", requestDuration));
}

void ZV_Demo::OnBannerLoaded() {
  // When hide is on, the banner is on screen already, and a new load must not offer to show it
  // again.
  SetOn(ShowBannerLevelPlayButton, !IsOn(HideBannerLevelPlayButton));
  SetOn(DestroyBannerLevelPlayButton, true);
}

void ZV_Demo::OnMediumRectangleLoaded() {
  MediumRectangleButtons().Set({.Show = true});
  SecondMediumRectangleButtons().Set({.Hide = true, .Destroy = true});
}

void ZV_Demo::OnInterstitialLoaded() {
  SetOn(RequestInterstitialLevelPlayButton, false);
  SetOn(ShowInterstitialLevelPlayButton, true);
  SetOn(ShowInterstitialAdMobButton, true);
}

void ZV_Demo::OnInterstitialShown() { SetOn(ShowInterstitialAdMobButton, false); }

void ZV_Demo::OnRewardedLoaded() { SetOn(ShowRewardedLevelPlayButton, true); }

// Stays off until the next load succeeds, so that a used ad cannot be asked for again.
void ZV_Demo::OnRewardedShown() { SetOn(ShowRewardedLevelPlayButton, false); }

// Serves both the load and the hiding of a spotlight, so a change here affects both events.
void ZV_Demo::OnSpotlightReady() {
  SetOn(ShowSpotlightButton, true);
  SetOn(HideSpotlightButton, false);
}

void ZV_Demo::OnSpotlightShown() {
  SetOn(ShowSpotlightButton, false);
  SetOn(HideSpotlightButton, true);
}

}  // namespace Kerbside
