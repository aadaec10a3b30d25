#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "integrations/demo/demo_actions.h"
#include "integrations/demo/demo_buttons.h"
#include "mediation/events/hub_event.h"
#include "shared/backend_records.h"

namespace Kerbside {

// The controller of the mediation demo: a tester starts the kit from a button, with a project
// record fetched as the game kit would fetch it, and then drives every ad from buttons whose states
// follow the kit's events and ad states. Nothing else in the game refers to it.
class ZV_Demo final : public Component {
 public:
  // Set by the scene. The signature is sent, and never shown or logged.
  int ProjectId = 0;
  Platforms Platform = Platforms::Google;
  std::string Version;
  std::string Signature;

  Ref<Label> ProductVersion;
  Ref<Label> BundleId;
  Ref<Label> RequestDuration;  // from the project request to the app-open ad
  Ref<Label> RewardAmount;
  Ref<SceneObject> Loader;  // while the project record is on its way
  Ref<SceneObject> RewardPanel;

  Ref<Button> InitializeButton;
  Ref<Button> PrivacyButton;
  Ref<Button> ResetConsent;  // the scene's own
  Ref<Button> StartAdBreak;
  Ref<Button> PauseAdBreak;
  Ref<Button> ResumeAdBreak;
  Ref<Button> StopAdBreak;
  Ref<Button> ShowBannerLevelPlayButton;
  Ref<Button> HideBannerLevelPlayButton;
  Ref<Button> DestroyBannerLevelPlayButton;
  Ref<Button> ShowMrecLevelPlayButton;
  Ref<Button> HideMrecLevelPlayButton;
  Ref<Button> DestroyMrecLevelPlayButton;
  Ref<Button> ShowMrecAdMobButton;
  Ref<Button> HideMrecAdMobButton;
  Ref<Button> DestroyMrecAdMobButton;
  Ref<Button> RequestInterstitialLevelPlayButton;  // nothing here turns it on
  Ref<Button> ShowInterstitialLevelPlayButton;
  Ref<Button> ShowInterstitialAdMobButton;
  Ref<Button> ShowRewardedLevelPlayButton;
  Ref<Button> ShowRewardedAdMobButton;              // the scene's own
  Ref<Button> ShowRewardedInterstitialAdMobButton;  // the scene's own
  Ref<Button> ShowNativeAdMobButton;
  Ref<Button> HideNativeAdMobButton;
  Ref<Button> DestroyNativeAdMobButton;
  Ref<Button> ShowSpotlightButton;
  Ref<Button> HideSpotlightButton;

  // Adds `handler` with `add`, and keeps the `remove` that undoes it for when the demo goes. Every
  // subscription of the demo is made through this.
  template <class Add, class Remove, class Callback>
  void Subscribe(Add add, Remove remove, Callback handler) {
    add(handler);
    eventUnsubscribers.emplace_back(
        [remove = std::move(remove), handler = std::move(handler)] { remove(handler); });
  }

 private:
  // The formats that stay on screen, each with its set or sets of display buttons.
  enum class View { Banner, MediumRectangle, NativeOverlay };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Made by its first use, as everywhere in the kit, and remembered for the checks of each frame.
  Ref<Zelvora> Facade();
  // A method of this demo, which may take the event's arguments or none.
  template <class... Arguments, class Method>
  void SubscribeTo(HubEvent<Arguments...>& event, Method method);

  void AssignButtonActions();
  void AssignKitActions(std::span<const DemoKitAction> actions);
  void StartProjectRequest();
  Routine GetProjectData();
  // False, having said why, when the answer is no record.
  bool ReadProject(const std::string& body);

  void OnPluginInitialized(bool success, const std::string& message);
  void ApplyInitializedUi();
  void SubscribeViewEvents();
  void SubscribeFullscreenEvents();
  void RestoreCachedAdButtons();
  void RestoreNativeOverlayButtons();
  Routine WaitForNativeOverlayRetry();
  void CatchShowWithoutPress(const DisplayButtons& buttons, AdType adType);

  DisplayButtons BannerButtons() const;
  DisplayButtons MediumRectangleButtons() const;
  DisplayButtons SecondMediumRectangleButtons() const;
  DisplayButtons NativeOverlayButtons() const;
  // Of both medium-rectangle sets at once.
  template <View Format, DisplayStates States>
  void SetViewButtons();

  void ShowNativeOverlay();
  void OnAdBreakClosed();
  void RewardedAdCompleted(PlacementNames placement, const std::string& message);
  void OnAppOpenShown();
  void OnBannerLoaded();
  void OnMediumRectangleLoaded();
  void OnInterstitialLoaded();
  void OnInterstitialShown();
  void OnRewardedLoaded();
  void OnRewardedShown();
  void OnSpotlightReady();
  void OnSpotlightShown();

  Project projectData;
  std::vector<std::function<void()>> eventUnsubscribers;
  bool demoEventsBound = false;
  // Seconds of real time since the start.
  double startTime = 0;
  double endTime = 0;
  float requestDuration = 0;
  std::optional<RoutineHandle> _nativeOverlayWait;
  Ref<Zelvora> _facade;
};

}  // namespace Kerbside
