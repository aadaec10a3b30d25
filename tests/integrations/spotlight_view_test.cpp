/*
 * Checks the cross-promotion spotlight at three levels: the view alone, with its video callbacks
 * called by hand; the promotion that picks a cached campaign and shows it through that view; and
 * the live kit with real taps and keys. A show begins when the video has started, and what ends it
 * decides the events: a failure before the start gives AdFailedToShow, an end or error after it
 * gives AdHidden followed by AdClosed, and a plain hide gives AdHidden alone. Videos come from
 * files that the tests write into the cache before starting.
 */
#include "engine/io/files.h"
#include "engine/scene/resource_library.h"
#include "engine/scene/scene_loader.h"
#include "integrations/cross_promotion/zv_spotlight_ad.h"
#include "support/cross_promotion_fixture.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// The .invalid domain is reserved and never resolves, so no clip can be downloaded. The file name
// at the end of the video address is the one the tests use in the cache, under the campaign's id.
const CampaignData Harbour{4203, "Harbour Hauler", "https://store.example/harbour",
                           "https://cdn.invalid/clips/harbour.mp4"};
const CampaignData Moor{4288, "Moonlit Moor", "https://store.example/moor",
                        "https://cdn.invalid/clips/moor.mp4"};

class SpotlightViewTest : public CrossPromotionTest {
 protected:
  // Made from the template with no one listening to it, and not yet playing.
  static ZV_SpotlightAd& MakeView() {
    const auto path = ZV_SpotlightAd::TemplatePath(Orientation::Landscape);
    return *ResourceLibrary::GetTemplate(path).Spawn().Find<ZV_SpotlightAd>();
  }
};

TEST_F(SpotlightViewTest, TheEndOfTheVideoClosesTheShowOnlyOnceItHasStartedAndBeforeItHides) {
  ZV_SpotlightAd& view = MakeView();
  int starts = 0;
  view.PlaybackStarted.Add([&] { ++starts; });
  view.Initialize(Moor, "");
  EXPECT_EQ(view.videoPlayer->Url, Moor.VideoURL);
  EXPECT_EQ(view.gameTitleText->Text(), "Moonlit Moor");
  // An end that comes before the start belongs to no running show and is ignored.
  view.OnVideoComplete();
  EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
  view.OnVideoStarted();
  // Repeated callbacks must not count twice: two starts raise one PlaybackStarted, and two ends
  // give one AdClosed.
  view.OnVideoStarted();
  view.OnVideoComplete();
  view.OnVideoComplete();
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(TakeSpotlightEvents(),
              ElementsAre("AdClosed: Spotlight ad closed for project Id (4288) project name "
                          "(Moonlit Moor)"));

  // A second Initialize prepares the same view for another show, so the next start is reported
  // again and the count goes to 2.
  view.Initialize(Harbour, "/cache/harbour.mp4");
  EXPECT_EQ(view.videoPlayer->Url, "/cache/harbour.mp4");
  view.OnVideoStarted();
  EXPECT_EQ(starts, 2);
  // Switched off here to see that HideAd() puts it back for the next show.
  view.glareObject->SetActive(false);
  view.HideAd();
  EXPECT_FALSE(view.Object().IsActive() || view.videoPlayer->IsPlaying());
  EXPECT_TRUE(view.glareObject->IsActive());
  // The player may still call back after the view is hidden. Such late calls must stay without
  // effect.
  view.OnVideoComplete();
  view.OnVideoError("too late");
  EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
  // A missing campaign is a caller's mistake and throws, unlike the late callbacks above.
  EXPECT_THROW(view.Initialize(std::nullopt, ""), std::invalid_argument);
}

TEST_F(SpotlightViewTest, AnErrorIsReportedOnceAndEndsTheShow) {
  ZV_SpotlightAd& view = MakeView();
  Lines reports;
  view.PlaybackStarted.Add([&] { reports.emplace_back("started"); });
  view.PlaybackFailed.Add([&](const std::string& reason) { reports.push_back(reason); });
  view.Initialize(Moor, "/cache/moor.mp4");
  view.OnVideoError("broken");
  // The first error ends the show, so the second error, the start and the end that follow are all
  // dropped. The view tells its listener of the failure and raises no spotlight event itself.
  view.OnVideoError("broken again");
  view.OnVideoStarted();
  view.OnVideoComplete();
  EXPECT_THAT(reports, ElementsAre("broken"));
  EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
}

TEST_F(SpotlightViewTest, ThePlayButtonOpensOnlyAnHttpsStorePageAndDoesSoEveryTime) {
  // The scheme is compared without regard to case, and a host is required: three slashes in a row
  // leave it empty, so that address is refused although it begins with https.
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example/harbour?ref=spotlight", true},
      {"HTTPS://STORE.EXAMPLE/harbour", true},
      {"http://store.example/harbour", false},
      {"/harbour", false},
      {"store.example/harbour", false},
      {"https:///harbour", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  ZV_SpotlightAd& view = MakeView();
  RunFrame();
  for (const auto& [url, opens] : cases) {
    SCOPED_TRACE(url);
    // The shared campaign is constant, so each case changes a copy.
    CampaignData campaign = Harbour;
    campaign.DownloadURL = url;
    view.Initialize(campaign, "/cache/harbour.mp4");
    TakeLog();
    EXPECT_TRUE(view.playButton->Click());
    // The second click shows that neither an opened nor a blocked link uses the button up.
    EXPECT_TRUE(view.playButton->Click());
    if (opens) {
      // Emptying the list while reading it keeps one case's links out of the next.
      EXPECT_THAT(std::exchange(OpenedLinks, {}), ElementsAre(url, url));
      EXPECT_THAT(TakeSpotlightEvents(),
                  Contains("AdClicked: Spotlight ad clicked for project Id (4203) project name "
                           "(Harbour Hauler)")
                      .Times(2));
    } else {
      EXPECT_THAT(OpenedLinks, IsEmpty());
      EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
      EXPECT_THAT(TakeLog(),
                  Contains("W: [QUORVIKADS] Blocked invalid QuorvikAds destination URL.").Times(2));
    }
  }
}

TEST_F(SpotlightViewTest, TheAppIdIsTheLastNumberInTheStoreAddressesPath) {
  // Only the path is searched. In the first address the id=5 of the query is passed over and
  // id123456789 gives 123456789. In the third, id7 comes before 12, so 12 wins. "idea" has the
  // prefix but no digits, and 99999999999 is above the largest 32-bit int, 2147483647, so both
  // count as not found.
  const std::tuple<const char*, bool, int> cases[] = {
      {"https://apps.example/app/harbour-hauler/id123456789?mt=8&id=5", true, 123456789},
      {"https://play.example/store/apps/42/details", true, 42},
      {"https://play.example/id7/apps/12", true, 12},
      {"https://play.example/store/apps/details?id=com.example.moor", false, 0},
      {"https://play.example/idea/x", false, 0},
      {"https://play.example/99999999999", false, 0},
      {"", false, 0},
  };
  for (const auto& [url, found, expected] : cases) {
    SCOPED_TRACE(url);
    // Starts at -1 so that the failing cases prove that the method writes 0 and does not leave the
    // variable alone.
    int appId = -1;
    EXPECT_EQ(ZV_SpotlightAd::TryGetAppId(url, appId), found);
    EXPECT_EQ(appId, expected);
  }
}

TEST_F(SpotlightViewTest, AShowPlaysOnceAndTheNextCampaignIsReadyFiveSecondsAfterItStarts) {
  // A length of 60 keeps the clips from ending by themselves during the test.
  WriteClip(VideoPath(Harbour.ProjectId, "harbour.mp4"), 60);
  WriteClip(VideoPath(Moor.ProjectId, "moor.mp4"), 60);
  Start({Harbour, Moor});
  RunSeconds(1.1);
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(HasSubstr("AdLoaded: Spotlight ad ready for "
                                                           "project Id (4203)")));
  Promo->ShowAd();
  // The video has not started yet, but the show is already pending, so this second call adds
  // neither an event nor a second start.
  Promo->ShowAd();
  AwaitEvent();
  EXPECT_THAT(TakeSpotlightEvents(),
              ElementsAre("AdShown: Spotlight ad shown for project Id (4203) project name "
                          "(Harbour Hauler)"));
  EXPECT_TRUE(View()->Object().IsActiveInScene());
  EXPECT_EQ(View()->videoPlayer->Url, VideoPath(4203, "harbour.mp4").string());
  EXPECT_EQ(View()->gameTitleText->Text(), "Harbour Hauler");

  // Together the two runs make 5.2 seconds, so the next campaign becomes ready between 4.8 and 5.2
  // seconds after the start, while the first is still on screen.
  RunAwaiting(4.8);
  EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
  RunAwaiting(0.4);
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(HasSubstr("AdLoaded: Spotlight ad ready for "
                                                           "project Id (4288)")));
  // Another campaign is ready, but it must not take over the view of a running show.
  Promo->ShowAd();
  EXPECT_EQ(View()->gameTitleText->Text(), "Harbour Hauler");

  // The hub hears of the hide inside the close.
  View()->OnVideoComplete();
  EXPECT_THAT(TakeSpotlightEvents(),
              ElementsAre("AdHidden: ", HasSubstr("AdClosed: Spotlight ad closed for project Id "
                                                  "(4203)")));
  EXPECT_FALSE(View()->Object().IsActive());

  Promo->ShowAd();
  AwaitEvent();
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(HasSubstr("AdShown")));
  SceneLoader::Load("MainMenu");
  RunFrame();
  // Leaving the scene hides the spotlight without closing it, so no AdClosed follows.
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre("AdHidden: "));
  EXPECT_FALSE(View()->Object().IsActive());
}

TEST_F(SpotlightViewTest, AVideoThatPlaysToItsEndClosesTheSpotlight) {
  WriteClip(VideoPath(Harbour.ProjectId, "harbour.mp4"));
  Start({Harbour});
  RunSeconds(1.1);
  TakeSpotlightEvents();
  Promo->ShowAd();
  AwaitEvent();
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(HasSubstr("AdShown")));
  EXPECT_TRUE(View()->videoPlayer->Picture());
  // The clip has its default length here, short enough to end within this wait.
  AwaitEvent(2);
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre("AdHidden: ", HasSubstr("AdClosed")));
  EXPECT_FALSE(View()->Object().IsActive());
}

TEST_F(SpotlightViewTest, APlaybackThatFailsFailsTheShowBeforeTheStartAndClosesItAfter) {
  // The spotlight is announced as ready although the file cannot be played: the fault comes to
  // light at playback.
  ReplaceFile(VideoPath(4203, "harbour.mp4"), "not a video");
  WriteClip(VideoPath(4288, "moor.mp4"), 60);
  Start({Harbour, Moor});
  RunSeconds(1.1);
  TakeSpotlightEvents();
  Promo->ShowAd();
  AwaitEvent();
  EXPECT_THAT(TakeSpotlightEvents(),
              ElementsAre(testing::StartsWith("AdFailedToShow: Spotlight video playback failed "
                                              "for project Id (4203): ")));
  EXPECT_FALSE(View()->Object().IsActive());

  // The failed show still makes way for the next campaign, which is ready after this wait.
  RunSeconds(5.1);
  TakeSpotlightEvents();
  Promo->ShowAd();
  AwaitEvent();
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(HasSubstr("AdShown")));
  View()->OnVideoError("The decoder gave up");
  // The same failure text as before the start, but the player has already seen the ad, so it
  // arrives as a closing and not as a failure to show.
  EXPECT_THAT(TakeSpotlightEvents(),
              ElementsAre("AdHidden: ",
                          "AdClosed: Spotlight video playback failed for project Id "
                          "(4288): The decoder gave up"));
  EXPECT_THAT(TakeLog(), Contains("W: [QUORVIKADS] Spotlight video playback failed for project Id "
                                  "(4288): The decoder gave up"));
}

TEST_F(SpotlightViewTest, WithoutItsTemplateTheSpotlightFailsToShowAndStaysReady) {
  Options.Content.Templates.erase(ZV_SpotlightAd::TemplatePath(Orientation::Landscape));
  // The content does not matter, because without the template nothing gets as far as playing it.
  ReplaceFile(VideoPath(Harbour.ProjectId, "harbour.mp4"), "a cached video");
  Start({Harbour});
  RunSeconds(1.1);
  TakeSpotlightEvents();
  Promo->ShowAd();
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre("AdFailedToShow: SpotlightAd prefab not found."));
  EXPECT_THAT(TakeLog(), Contains("E: [QUORVIKADS] SpotlightAd prefab not found"));
  EXPECT_TRUE(Promo->IsSpotlightReady());

  // A player who has bought the ads off gets silence: not even the missing template is reported.
  Host->HasBoughtAdsOff = true;
  Promo->ShowAd();
  EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
}

class SpotlightThroughTheFacadeTest : public LiveKitTest {
 protected:
  // Until the spotlight's video has started, with the clock standing while the decoder works.
  bool AwaitShown() {
    // The limit is measured on the game's own clock, which does not move in frames of length 0, so
    // a slow decoder does not use it up.
    const double end = Clock::RealNow() + 5;
    while (!Clock::HasReached(end, TimeBase::Real)) {
      Game->RunFrame(Game->IsWaitingForOutside() ? 0 : FrameSeconds);
      // Reading the events also removes them, so after a successful wait the test sees only what
      // comes after the shown event.
      if (std::ranges::count(TakeBriefEvents(), "AdShown Spotlight Default") > 0) return true;
    }
    return false;
  }
};

TEST_F(SpotlightThroughTheFacadeTest, ItsCloseButtonAndTheBackKeyHideTheSpotlight) {
  // The clips must be in the cache before the launch, each in a folder named after its campaign's
  // id.
  WriteClip(Options.DataFolder / "quorvikads/4203/harbour.mp4");
  WriteClip(Options.DataFolder / "quorvikads/4288/moor.mp4");
  Project project = OpenProject();
  project.CampaignsData = {Harbour, Moor};
  Launch(project);
  CloseStartupAd();

  Kit().ShowSpotlightAd();
  ASSERT_TRUE(AwaitShown());
  EXPECT_TRUE(IsOnScreen("PlayNow"));
  Tap("CloseAd");
  EXPECT_FALSE(IsOnScreen("PlayNow"));
  EXPECT_THAT(TakeBriefEvents(), ElementsAre("AdHidden Spotlight Default"));

  // Gives the second campaign the five seconds it needs to become ready.
  RunSeconds(5);
  Kit().ShowSpotlightAd();
  ASSERT_TRUE(AwaitShown());
  Strike(Key::Escape);
  EXPECT_FALSE(IsOnScreen("PlayNow"));
}

}  // namespace
}  // namespace Kerbside
