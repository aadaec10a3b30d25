/*
 * Plays the mediation demo as a user would and checks which buttons can be pressed, what is sent
 * to the backend and what the labels say. Web requests are answered in the test from a queue,
 * while ad events and network states are set by hand, so that button changes caused by an event
 * can be told from those read from a state. Initialise sends the request, its answer leads to the
 * consent step, and resolving that starts the kit and turns on the remaining controls. The last
 * test runs the whole game instead and presses every button it can.
 */
#include <deque>
#include <filesystem>
#include <regex>
#include <set>

#include "content/scenes/mediation_demo_scene.h"
#include "engine/io/json_records.h"
#include "engine/io/web.h"
#include "engine/scene/scene_loader.h"
#include "gamekit/save/save_system.h"
#include "integrations/demo/zv_demo.h"
#include "shared/shared_constants.h"
#include "support/game_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;
using enum AdEventType;
using testing::ElementsAreArray;

using Hub = ZelvoraEvents;

// A copy of what the demo sent, kept so that a test can look at the address and headers after the
// answer has been given.
struct ServedRequest {
  Url Address;
  WebQuery Query;
};

// Builds a backend answer from the project that ships with the game. The ad timer marks which
// answer was used, and the key is something to search the log for.
std::string ProjectText(float adTimer = 60, const std::string& key = "app-key") {
  Project project = OpenProject();
  project.AdConfigs = {{"Google", ConfigData{.AdTimer = adTimer}, AdIds{.Yodo1AppKey = key}}};
  return WriteRecord(project).ToText();
}

// The demo as its scene builds it, over the facade's fakes, with the backend answered here.
class DemoTest : public MediationTest {
 protected:
  DemoTest() {
    // The hook is added before Afresh, which starts the game, so the backend can answer from the
    // first frame. It runs again at later starts.
    Options.Content.StartupHooks.push_back([this] {
      const std::string host = Url::Parse(SharedConstants::CORE_URL())->Host;
      Web::Serve(host, [this](const Url& url, const WebQuery& query) {
        Requests.push_back({url, query});
        // With no answer queued a valid project is served, so tests that do not care about the
        // answer need not set one. Queued answers are used up in order, one for each request.
        if (Answers.empty()) return WebAnswer{.Body = ProjectText()};
        WebAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
      });
    });
    Options.FirstScene = MediationDemoScene;
    Afresh();
  }

  // Looks the demo up at every call, so it stays right after a scene is loaded again. There must
  // be one in the scenes.
  static ZV_Demo& Demo() { return *FindInScenes<ZV_Demo>(); }

  // The demo's buttons that can be pressed now, in the order of the screen; with `part`, only those
  // whose name has it.
  static Lines OnButtons(std::string_view part = "") {
    Lines names;
    for (const Ref<Button>& button : Demo().Object().FindAllInChildren<Button>()) {
      const std::string& name = button->Object().Name();
      if (button->IsInteractable && name.find(part) != std::string::npos) names.push_back(name);
    }
    return names;
  }

  // Those of the row of one type, by the short name that its buttons carry.
  static Lines OnButtonsOf(AdType type) {
    // A type missing from this table, such as AppOpen, has no name to look up and must not be
    // passed. The name is matched anywhere in a button's name, so "Mrec" finds both the LevelPlay
    // and the AdMob buttons.
    constexpr std::pair<AdType, const char*> ShortNames[] = {
        {Banner, "Banner"},          {MediumRectangle, "Mrec"},
        {NativeOverlay, "Native"},   {Interstitial, "Interstitial"},
        {RewardedVideo, "Rewarded"}, {Spotlight, "Spotlight"}};
    return OnButtons(
        std::ranges::find(ShortNames, type, &std::pair<AdType, const char*>::first)->second);
  }

  // At the type's own placement, as the kit raises it.
  static void Raise(AdType type, AdEventType event) {
    Hub::RaiseAdEvent(type, ResolveShowPlacement(type, PlacementNames::Default), event, "");
  }

  // Takes the button as a member pointer, so that it is read from the demo present at the moment
  // of the press. A failed assertion leaves only this helper; the test goes on.
  void Press(Ref<Button> ZV_Demo::*button) {
    ASSERT_TRUE((Demo().*button)->Click());
    RunFrame();
  }

  // Initialise pressed, the record answered and the consent given.
  void StartKit() {
    Press(&ZV_Demo::InitializeButton);
    // The frames let the request be answered and the consent step appear. Consent is checked
    // before use, because a kit that did not start would leave it empty.
    RunFrames(4);
    ASSERT_TRUE(Consent);
    Consent->Resolve();
    RunFrames(3);
  }

  std::vector<ServedRequest> Requests;
  std::deque<WebAnswer> Answers;
};

// These are on once the kit has started, whatever the ads are doing. They stand in screen order,
// and since the comparisons are ordered, names added by Plus must follow that order too.
const Lines StartedButtons{"PrivacyButton", "ResetConsent",  "StartAdBreak",
                           "PauseAdBreak",  "ResumeAdBreak", "StopAdBreak"};

// The first list is taken by value, so adding to it leaves StartedButtons unchanged.
Lines Plus(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

TEST_F(DemoTest, AtFirstOnlyInitializeCanBePressedAndTheHeaderNamesTheKitAndTheApp) {
  EXPECT_THAT(OnButtons(), ElementsAre("InitializeButton"));
  EXPECT_FALSE(Demo().Loader->IsActive());
  EXPECT_FALSE(Demo().RewardPanel->IsActive());
  EXPECT_EQ(Demo().ProductVersion->Text(), "v11.0.0");
  EXPECT_EQ(Demo().BundleId->Text(), "com.brindlemoor.kerbside");
  // The shared project id is already in place when the demo opens, before any press and any
  // request.
  EXPECT_EQ(SharedUtils::ProjectID, TRNSettings::GetProjectID());
  EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(DemoTest, OnceTheKitHasStartedTheButtonsFollowEveryEventOfItsTable) {
  Press(&ZV_Demo::InitializeButton);
  EXPECT_TRUE(Demo().Loader->IsActive());
  // StartKit presses Initialise a second time, which the demo allows while the first request is
  // under way.
  StartKit();
  EXPECT_FALSE(Demo().Loader->IsActive());
  EXPECT_THAT(
      OnButtons(),
      ElementsAreArray(Plus(StartedButtons, {"ShowMrecLevelPlayButton", "ShowNativeAdMobButton"})));
  // Nothing in the demo turns it on, but a load turns it off.
  Demo().RequestInterstitialLevelPlayButton->IsInteractable = true;

  struct Step {
    AdType Type;
    AdEventType Event;
    Lines On;  // of the buttons of that type
  };
  // The order matters, since each step starts from the buttons the one before it left. A banner
  // that loads while shown keeps hide and destroy; the same event after a destroy would give show
  // and destroy. A loaded medium rectangle offers show in the LevelPlay row but hide and destroy
  // in the AdMob row.
  const Step steps[] = {
      {Banner, AdLoaded, {"ShowBannerLevelPlayButton", "DestroyBannerLevelPlayButton"}},
      {Banner, AdShown, {"HideBannerLevelPlayButton", "DestroyBannerLevelPlayButton"}},
      // Show is the opposite of hide.
      {Banner, AdLoaded, {"HideBannerLevelPlayButton", "DestroyBannerLevelPlayButton"}},
      {Banner, AdHidden, {"ShowBannerLevelPlayButton", "DestroyBannerLevelPlayButton"}},
      {Banner, AdDestroyed, {"ShowBannerLevelPlayButton"}},
      {MediumRectangle,
       AdLoaded,
       {"ShowMrecLevelPlayButton", "HideMrecAdMobButton", "DestroyMrecAdMobButton"}},
      {MediumRectangle,
       AdShown,
       {"HideMrecLevelPlayButton", "DestroyMrecLevelPlayButton", "HideMrecAdMobButton",
        "DestroyMrecAdMobButton"}},
      {MediumRectangle,
       AdHidden,
       {"ShowMrecLevelPlayButton", "DestroyMrecLevelPlayButton", "ShowMrecAdMobButton",
        "DestroyMrecAdMobButton"}},
      {MediumRectangle, AdDestroyed, {"ShowMrecLevelPlayButton", "ShowMrecAdMobButton"}},
      {NativeOverlay, AdShown, {"HideNativeAdMobButton", "DestroyNativeAdMobButton"}},
      {NativeOverlay, AdHidden, {"ShowNativeAdMobButton", "DestroyNativeAdMobButton"}},
      {NativeOverlay, AdDestroyed, {"ShowNativeAdMobButton"}},
      {Interstitial, AdLoaded, {"ShowInterstitialLevelPlayButton", "ShowInterstitialAdMobButton"}},
      {Interstitial, AdShown, {"ShowInterstitialLevelPlayButton"}},
      {RewardedVideo, AdLoaded, {"ShowRewardedLevelPlayButton"}},
      {RewardedVideo, AdShown, {}},
      {Spotlight, AdShown, {"HideSpotlightButton"}},
      {Spotlight, AdHidden, {"ShowSpotlightButton"}},
      {Spotlight, AdShown, {"HideSpotlightButton"}},
      {Spotlight, AdLoaded, {"ShowSpotlightButton"}},
  };
  for (const auto& [type, event, on] : steps) {
    Raise(type, event);
    // The buttons are compared after every step, and the message names the type and event that
    // went wrong.
    EXPECT_THAT(OnButtonsOf(type), ElementsAreArray(on)) << Format("after {0} {1}", type, event);
  }

  // These restore the buttons from what the network says.
  const std::tuple<AdEventType, AdState, Lines> restores[] = {
      {AdLoaded, AdState::Showing, {"HideNativeAdMobButton", "DestroyNativeAdMobButton"}},
      {AdFailedToLoad, AdState::Hidden, {"ShowNativeAdMobButton", "DestroyNativeAdMobButton"}},
      {AdFailedToShow, AdState::Failed, {"ShowNativeAdMobButton"}},
  };
  for (const auto& [event, state, on] : restores) {
    // The state is set before the event, because the handler reads it. A load that finds the ad
    // showing therefore gives hide and destroy instead of show.
    Network->States[NativeOverlay] = state;
    Raise(NativeOverlay, event);
    EXPECT_THAT(OnButtonsOf(NativeOverlay), ElementsAreArray(on)) << Format("after {0}", event);
  }

  EXPECT_EQ(Demo().RequestDuration->Text(), "not yet");
  // The duration is filled in when the app open ad is shown, not when the kit has started.
  Raise(AppOpen, AdShown);
  EXPECT_THAT(Demo().RequestDuration->Text(), testing::MatchesRegex("[0-9]+\\.[0-9][0-9]s"));
}

TEST_F(DemoTest, AnAdShownWithoutAPressIsCaughtAtTheNextFrame) {
  StartKit();
  // Leaves only show on for the banner, so the change at the next frame can come only from the
  // state set below, for which no event is raised.
  Raise(Banner, AdDestroyed);
  Network->States[Banner] = AdState::Showing;
  Network->States[MediumRectangle] = AdState::Showing;
  RunFrame();
  EXPECT_THAT(OnButtonsOf(Banner),
              ElementsAre("HideBannerLevelPlayButton", "DestroyBannerLevelPlayButton"));
  EXPECT_THAT(OnButtons("MrecLevelPlay"),
              ElementsAre("HideMrecLevelPlayButton", "DestroyMrecLevelPlayButton"));
}

TEST_F(DemoTest, TheDisplayButtonsAllowWhatTheStateAllows) {
  // Ready matches the show and destroy pair of a loaded banner, and Up the hide and destroy pair
  // of a shown one. A hidden ad counts as ready, since it can be shown again, while a failed or
  // destroyed one allows nothing.
  constexpr DisplayStates None{}, Ready{true, false, true}, Up{false, true, true};
  const std::pair<AdState, DisplayStates> rules[] = {
      {AdState::NotLoaded, None}, {AdState::Loading, None},   {AdState::Loaded, Ready},
      {AdState::Failed, None},    {AdState::Showing, Up},     {AdState::Shown, Up},
      {AdState::Hidden, Ready},   {AdState::Destroyed, None}, {AdState::Unsupported, None},
  };
  for (const auto& [state, states] : rules)
    EXPECT_EQ(DisplayStatesFor(state), states) << EnumName(state);
}

TEST_F(DemoTest, AfterAFailedNativeLoadShowWaitsOutTheRetryDelayInRealTime) {
  StartKit();
  // Stops game time, so a wait measured in scaled time would never end.
  Clock::SetScale(0);
  // The end of the wait is set before the event, because the failure handler looks it up to decide
  // how long show stays off.
  Network->NativeRetryUntil = Clock::RealNow() + 3;
  Network->States[NativeOverlay] = AdState::Failed;
  Raise(NativeOverlay, AdFailedToLoad);
  EXPECT_THAT(OnButtonsOf(NativeOverlay), IsEmpty());

  RunSeconds(2.9);
  EXPECT_THAT(OnButtonsOf(NativeOverlay), IsEmpty());
  // Restored from the state at the end of the wait.
  Network->States[NativeOverlay] = AdState::Hidden;
  // Together with the 2.9 seconds before, this makes 3.1, just past the delay of 3. Destroy is on
  // as well because the state is now hidden; a failed one would bring back show alone.
  RunSeconds(0.2);
  EXPECT_THAT(OnButtonsOf(NativeOverlay),
              ElementsAre("ShowNativeAdMobButton", "DestroyNativeAdMobButton"));
}

TEST_F(DemoTest, ADemoOpenedAfterTheStartTakesItsButtonsFromTheAdStates) {
  StartKit();
  // States are set without events, so the newly opened demo can learn of them only by asking. A
  // rewarded video has no state here and gets no button.
  Network->States = {{Banner, AdState::Showing},
                     {MediumRectangle, AdState::Hidden},
                     {NativeOverlay, AdState::Loaded},
                     {Interstitial, AdState::Loaded}};
  SceneLoader::Load(MediationDemoScene);
  RunFrames(2);
  EXPECT_THAT(OnButtons(),
              ElementsAreArray(Plus(
                  StartedButtons, {"HideBannerLevelPlayButton", "DestroyBannerLevelPlayButton",
                                   "ShowMrecLevelPlayButton", "DestroyMrecLevelPlayButton",
                                   "ShowInterstitialLevelPlayButton", "ShowInterstitialAdMobButton",
                                   "ShowNativeAdMobButton", "DestroyNativeAdMobButton"})));
  // The kit is already running, so opening the demo again must not send a second request.
  EXPECT_THAT(Requests, testing::SizeIs(1));

  // And its handlers are bound.
  Raise(Banner, AdHidden);
  EXPECT_THAT(OnButtonsOf(Banner),
              ElementsAre("ShowBannerLevelPlayButton", "DestroyBannerLevelPlayButton"));
}

// The counter lives outside the test because the handler is a plain function and cannot capture
// anything.
int heardClosings = 0;
void HearClosing() { ++heardClosings; }

TEST_F(DemoTest, WhenTheDemoGoesEverySubscriptionMadeThroughItIsUndone) {
  // Reset here so that the test also passes when it is repeated in the same process.
  heardClosings = 0;
  // The demo is given both the way to add the handler and the way to remove it, and has to call
  // the second by itself when it is destroyed.
  Demo().Subscribe([](const Handler<>& handler) { Hub::OnSpotlightClosed.Add(handler); },
                   [](const Handler<>& handler) { Hub::OnSpotlightClosed.Remove(handler); },
                   Handler<>(&HearClosing));
  Raise(Spotlight, AdClosed);
  EXPECT_EQ(heardClosings, 1);

  Destroy(Demo().Object());
  // Gives the destruction a frame to take effect before the event is raised again.
  RunFrame();
  Raise(Spotlight, AdClosed);
  EXPECT_EQ(heardClosings, 1);
}

TEST_F(DemoTest, TwoPressesSendTwoRequestsAndTheKitStartsOnceFromTheFirstAnswer) {
  Answers = {{.Body = ProjectText(11)}, {.Body = ProjectText(22)}};
  Press(&ZV_Demo::InitializeButton);
  Press(&ZV_Demo::InitializeButton);
  RunFrames(4);
  EXPECT_THAT(Requests, testing::SizeIs(2));
  Consent->Resolve();
  RunFrame();
  EXPECT_TRUE(Kit().IsInitialized());
  // 11 comes from the first answer. The second, with 22, must neither replace the settings nor
  // start the consent step again.
  EXPECT_EQ(ZVSettings::GetAdCooldownTime(), 11);
  EXPECT_THAT(TakeKitLog(), Contains("Initializing CMP").Times(1));
}

TEST_F(DemoTest, TheRequestCarriesTheSceneValuesInOrderEscapedAndSigned) {
  ZV_Demo& demo = Demo();
  demo.ProjectId = 77;
  demo.Platform = Platforms::Amazon;
  demo.Version = "1.0 beta&x=1";
  // Holds characters that escaping would change, to show that a header carries the signature as it
  // is.
  demo.Signature = "s1gn/+ =";
  Answers = {{.Body = ProjectText(60, "SECRET")}};
  Press(&ZV_Demo::InitializeButton);
  RunFrames(4);

  ASSERT_THAT(Requests, testing::SizeIs(1));
  const auto& [address, query] = Requests[0];
  EXPECT_EQ(address.Path, "/trn/project");
  // The version is escaped so that its own "&" and "=" do not split the query: the space becomes
  // %20, "&" becomes %26 and "=" becomes %3D.
  EXPECT_EQ(address.Query, "pid=77&platform=Amazon&version=1.0%20beta%26x%3D1");
  EXPECT_EQ(FindHeader(query.Headers, "signature"), "s1gn/+ =");
  EXPECT_FALSE(query.Form);

  const Lines log = TakeLog();
  EXPECT_THAT(log, Contains(testing::StartsWith("Project Data: {\"ProjectConfig\":")));
  EXPECT_THAT(log, Contains(HasSubstr("\"Yodo1AppKey\":\"\"")));
  // Both marks are looked for in the whole log. The start of the signature has no special
  // characters, so an escaped copy would be found too.
  EXPECT_THAT(log, Not(Contains(testing::ContainsRegex("SECRET|s1gn"))));
  EXPECT_TRUE(ZVSettings::GetPlacementDataByName(PlacementNames::FreeCoins));
  // Consent is not resolved in this test, so of the later buttons only the privacy one is on.
  EXPECT_THAT(OnButtons(), ElementsAre("InitializeButton", "PrivacyButton"));
}

TEST_F(DemoTest, AFailedRequestStartsTheKitBareAndAnUnreadableAnswerStartsNothing) {
  struct Case {
    WebAnswer Answer;
    const char* Logged;
    bool StartsKit;
  };
  // A failed request still starts the kit, without project data. An answer that arrives but cannot
  // be read stops there, and that includes null, which is valid JSON but no project.
  const Case cases[] = {
      {{.Status = 503, .Body = R"({"detail": "down"})"}, "W: Failed to load project data: ", true},
      {{.Body = "[1, 2"}, "E: Failed to parse project data: ", false},
      {{.Body = "null"}, "E: Failed to parse project data: ", false},
  };
  for (const auto& [answer, logged, startsKit] : cases) {
    // Each case needs a new start, or the consent step and log of the one before would count for
    // it.
    Afresh();
    Answers = {answer};
    Press(&ZV_Demo::InitializeButton);
    RunFrames(4);
    EXPECT_THAT(TakeLog(), Contains(testing::StartsWith(logged)));
    EXPECT_EQ(static_cast<bool>(Consent), startsKit) << logged;
    EXPECT_EQ(Demo().PrivacyButton->IsInteractable, startsKit) << logged;
    // Where the kit starts, the loader stays up because consent is still awaited; after an
    // unreadable answer it is taken down so that the user can try again.
    EXPECT_EQ(Demo().Loader->IsActive(), startsKit) << logged;
  }
}

TEST_F(DemoTest, ARewardPaysFiveToFortyNineCoinsAndAnAdBreakSaysItIsOver) {
  std::set<int> paid;
  const std::regex message("You got ([0-9]+) coins for watching the ad of FreeCoins placement!");
  // From 5 to 49 there are 45 values. If they are equally likely, the chance that 2000 draws miss
  // one is far below one in a million million, so the exact checks below hold in practice.
  for (int draw = 0; draw < 2000; ++draw) {
    Hub::RaiseAdEvent(RewardedVideo, PlacementNames::FreeCoins, AdRewarded, "");
    std::smatch match;
    // The match points into this text, so the label must not change until the number has been
    // read.
    const std::string& text = Demo().RewardAmount->Text();
    ASSERT_TRUE(std::regex_match(text, match, message)) << text;
    paid.insert(std::stoi(match[1]));
  }
  EXPECT_EQ(*paid.begin(), 5);
  EXPECT_EQ(*paid.rbegin(), 49);
  EXPECT_THAT(paid, testing::SizeIs(45));
  EXPECT_TRUE(Demo().RewardPanel->IsActive());

  // The rewards left the panel open, so it is closed first to see the ad break open it.
  Demo().RewardPanel->SetActive(false);
  TakeLog();
  Hub::RaiseOnAdBreakClosed(PlacementNames::GameplayInterval, "");
  EXPECT_EQ(Demo().RewardAmount->Text(), "AD BREAK");
  EXPECT_TRUE(Demo().RewardPanel->IsActive());
  EXPECT_THAT(TakeLog(), ElementsAre("AD BREAK CLOSED. ADD YOUR LOGIC HERE !!!"));
}

// The game as shipped, started in the demo.
class DemoInGameTest : public GameTest {};

TEST_F(DemoInGameTest, EveryButtonCanBePressedWithoutTouchingTheSaveFileOrShowingTheSignature) {
  Options.FirstScene = MediationDemoScene;
  Restart();
  RunFrames(2);
  Tap("InitializeButton");
  RunSeconds(5);
  Strike(Key::Escape);  // the start-up ad
  RunSeconds(3);

  // The second round reaches buttons that the first one turned on, such as hide after show.
  for (int round = 0; round < 2; ++round) {
    for (const Ref<Button>& button :
         FindInScenes<ZV_Demo>()->Object().FindAllInChildren<Button>()) {
      // The list was made before the first press, and a press can destroy or disable later
      // buttons, so each is checked again at its turn.
      if (!button || !button->IsInteractable) continue;
      Click(button->Object().Find<UiRect>()->ScreenBounds().Centre());
      RunSeconds(1.5);
      // Closes whatever the press opened, so that it does not cover the next button.
      Strike(Key::Escape);
    }
  }

  EXPECT_TRUE(Kit().IsInitialized());
  EXPECT_FALSE(std::filesystem::exists(TRN_SaveSystem::GetSavePath()));
  EXPECT_FALSE(SaveData::Exists());
  // The signature is read from the settings and not written out here, so the check follows the
  // shipped value.
  const std::string signature = TRNSettings::GetSignature();
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr(signature))));
  // Inactive labels are searched too, since a hidden panel could still hold the text.
  for (const Ref<Label>& label : FindAllInScenes<Label>(Inactive::Include)) {
    EXPECT_THAT(label->Text(), Not(HasSubstr(signature)));
  }
}

}  // namespace
}  // namespace Kerbside
