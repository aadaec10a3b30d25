/*
 * Runs the rating and feedback dialog against a real HTTPS server on loopback and checks both ends
 * of each exchange: what the server received, and what the player sees, the preferences hold and
 * the event log records. A test sets the server's reply through Start or StartAgainst, drives the
 * dialog with taps, lets AwaitTheNetwork carry the request through, and then takes the results.
 * The handler runs apart from the test's own thread, so the reply and the received requests are
 * shared under a mutex. The functions that take requests or events hand out each item once, so a
 * check covers what has happened since the previous take.
 */
#include <future>
#include <mutex>

#include "engine/core/application.h"
#include "engine/io/preferences.h"
#include "engine/io/url.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/rating/rate_system.h"
#include "gamekit/rating/trn_rate_dialog.h"
#include "gamekit/toast/trn_notification_toast.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace Kerbside {
namespace {

constexpr const char* Thanks = "Thank you for your rating.";
constexpr const char* Failed = "Failed. Try again Later !";

// How the backend answers.
struct Reply {
  int Status = 200;
  std::string Body = R"({"detail": "The review was added."})";
  bool Hangs = false;  // until the test is over
};

// The kit over a real HTTPS backend on loopback, with a screen for the toasts.
class RateDialogTest : public GameTest {
 protected:
  RateDialogTest() : Certificate(Folder / "backend", "IP:127.0.0.1"), Server(Certificate) {
    Server.Routes().Post("/review/add",
                         [this](const httplib::Request& request, httplib::Response& response) {
                           // The lock covers just the copying. A handler that hangs while holding
                           // it would block TakeReceived on the test's thread.
                           Reply reply;
                           {
                             const std::lock_guard lock(_mutex);
                             _received.push_back(request);
                             reply = _reply;
                           }
                           if (reply.Hangs) _testIsOver.wait();
                           response.status = reply.Status;
                           response.set_content(reply.Body, "application/json");
                         });
    Server.Start();
  }

  // The engine may still be waiting for the server.
  ~RateDialogTest() override {
    // The promise has to be fulfilled before the game goes. With a hanging reply, the game could
    // otherwise wait for a handler that is itself waiting for the promise.
    _end.set_value();
    Game.reset();
  }

  // Each call launches the game anew with the given backend and reply, so one test can go through
  // several backends. It ends with the log drained, and a test's log checks begin after the
  // launch.
  void StartAgainst(std::string coreUrl, Reply reply = {}) {
    _reply = std::move(reply);
    UseConfig(
        Json::Object({{"CORE_URL", coreUrl}, {"CaFile", Certificate.CertificateFile.string()}})
            .ToText());
    Launch(Project{.ProjectConfig = ProjectConfig{.IsLogsEnabled = true}});
    // Submissions is not set back here, so it counts across all starts of one test. The failure
    // test relies on that when it expects 0 after each case.
    RateSystem::OnFeedbackSubmitted.Add([this] { ++Submissions; });
    UiBuilder::NewScreen("Screen");
    RunFrames(2);
    TakeLog();
    // The next TakeDialogEvents reads the recorded list from its beginning, with whatever the
    // launch itself recorded. The prefix filter there drops the events that are not the dialogs'.
    _seenEvents = 0;
  }
  void Start(Reply reply = {}) { StartAgainst(Server.Address("/"), std::move(reply)); }

  static TRN_RateDialog& Dialog() { return *TRN_RateDialog::Instance; }
  static bool IsShown(const Ref<SceneObject>& part) { return part->IsActiveInScene(); }
  // The toast's text while it is on screen.
  static std::string Toast() {
    const Ref<TRN_NotificationToast> toast = TRN_NotificationToast::Instance;
    // A toast that was not made yet and one that is inactive both read as the empty string, so
    // tests can ask before the first toast exists.
    return toast && toast->Object().IsActive() ? toast->notificationText->Text() : "";
  }

  // Goes through the popup as a player would. In the tests below, one to three stars end on the
  // feedback panel, while four and five are posted at once.
  void OpenRating(int stars) {
    RateSystem::ShowRatePopup();
    Dialog().ratingSlider->SetValue(static_cast<float>(stars));
    Tap("SubmitRating");
  }
  void Type(const std::string& text) {
    Tap("Review");
    Feed({InputEvents::Typing{text}});
  }

  // The virtual clock stands still, so that a slow machine cannot time the request out. A
  // request begins in the frame after it was made.
  void AwaitTheNetwork() {
    RunFrame();
    while (Game->IsWaitingForOutside()) Game->RunFrame(0);
    // Frames with the clock running again, in which the dialog can act on the answer before the
    // test looks at it.
    RunFrames(3);
  }

  std::vector<httplib::Request> TakeReceived() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_received, {});
  }

  // The design events of the dialogs since the last take.
  Lines TakeDialogEvents() {
    Lines names = RecordedNames("app_events.jsonl");
    names.erase(names.begin(), names.begin() + static_cast<ptrdiff_t>(_seenEvents));
    // The offset counts names before the filter, because it is an index into the unfiltered list.
    // With 10 names recorded and 4 seen, 6 are left here and the offset becomes 10, even if the
    // filter then keeps only 2.
    _seenEvents += names.size();
    std::erase_if(names, [](const std::string& name) {
      return !name.starts_with("rateus_") && !name.starts_with("feedback_");
    });
    return names;
  }

  // Must stay declared ahead of Server: members are built in the order of declaration, and the
  // server is built from the certificate.
  TestCertificate Certificate;
  LoopbackServer Server;
  int Submissions = 0;

 private:
  std::mutex _mutex;
  Reply _reply;
  std::vector<httplib::Request> _received;
  std::promise<void> _end;
  // Must follow _end, whose future it takes. A promise gives out its future once, so the handlers
  // wait on this shared one, and a single set_value releases however many are hanging.
  std::shared_future<void> _testIsOver = _end.get_future().share();
  size_t _seenEvents = 0;
};

TEST_F(RateDialogTest, TheUserIdIsMadeOnceFromTheAlphabetAndKeptOnDisk) {
  const std::string first = RateSystem::GenerateRandomUserId();
  EXPECT_EQ(first.size(), 32);
  EXPECT_EQ(first.find_first_not_of(RateSystem::chars), std::string::npos);
  EXPECT_NE(first, RateSystem::GenerateRandomUserId());

  Start();
  EXPECT_FALSE(Preferences::Has("UserId"));
  RateSystem::ShowRatePopup();
  const std::string stored = Preferences::ReadText("UserId");
  EXPECT_EQ(stored.size(), 32);
  EXPECT_EQ(stored.find_first_not_of(RateSystem::chars), std::string::npos);
  EXPECT_EQ(Dialog().userId, stored);

  // Ending the game rules out an id that lived on in memory. The second run opens the feedback
  // popup instead, so both popups must use the same stored id.
  Game.reset();
  Start();
  RateSystem::ShowFeedbackPopup();
  EXPECT_EQ(Dialog().userId, stored);
  EXPECT_THAT(TakeKitLog(), Contains("Feedback Dialogue Loaded"));

  // Only a rating popup that makes the dialog gives the good rating its listener, which opens
  // the store page.
  RateSystem::ShowRatePopup();
  RateSystem::OnGoodRating.Raise();
  EXPECT_THAT(OpenedLinks, IsEmpty());
  Game.reset();
  Start();
  RateSystem::ShowRatePopup();
  RateSystem::OnGoodRating.Raise();
  EXPECT_THAT(OpenedLinks, ElementsAre("https://example.com/kerbside/rate"));
}

TEST_F(RateDialogTest, StarsFollowTheSliderWithHalvesGoingToTheEvenNeighbour) {
  Start();
  RateSystem::ShowRatePopup();
  // 2.5 goes down to 2 and 3.5 up to 4. Rounding halves up would give 3 for the first, and cutting
  // off the fraction would give 3 for the second.
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {0, 0}, {4.4f, 4}, {5, 5}};
  for (const auto& [value, stars] : cases) {
    SCOPED_TRACE(value);
    Dialog().ratingSlider->SetValue(value);
    EXPECT_EQ(Dialog().currentRating, stars);
    for (int star = 0; star < 5; ++star) {
      const Sprite& expected = star < stars ? Dialog().filledStar : Dialog().defaultStar;
      EXPECT_EQ(Dialog().starImages[star]->Shows, expected) << star;
    }
  }
  // If the two sprites were the same, the star checks above would pass for any rating.
  EXPECT_NE(Dialog().filledStar, Dialog().defaultStar);

  // A tap on the middle of a star gives its number.
  for (int star = 1; star <= 5; ++star) {
    Click(Dialog().starImages[star - 1]->Object().Find<UiRect>()->ScreenBounds().Centre());
    EXPECT_EQ(Dialog().currentRating, star);
  }
}

TEST_F(RateDialogTest, ThreeStarsAskForFeedbackWhoseSubmitWaitsForText) {
  Start();
  OpenRating(3);
  EXPECT_FALSE(IsShown(Dialog().ratingPanel));
  EXPECT_TRUE(IsShown(Dialog().feedbackPanel) && IsShown(Dialog().bgPanel));
  EXPECT_FALSE(Dialog().submitFeedbackButton->IsInteractable);
  Type("More police");
  EXPECT_TRUE(Dialog().submitFeedbackButton->IsInteractable);
  // Emptying the field must disable the button again, so the check has to follow each change of
  // the text and not just the first.
  Dialog().reviewInputField->SetText("");
  EXPECT_FALSE(Dialog().submitFeedbackButton->IsInteractable);
  EXPECT_THAT(TakeDialogEvents(),
              ElementsAre("rateus_open", "rateus_close", "feedback_open", "rateus_submited"));

  Tap("CloseFeedback");
  EXPECT_FALSE(IsShown(Dialog().bgPanel));
  RunSeconds(1);
  EXPECT_THAT(TakeReceived(), IsEmpty());
}

TEST_F(RateDialogTest, FourStarsGoAtOnceAndTheThanksComeWithTheAnswer) {
  Start();
  OpenRating(4);
  EXPECT_FALSE(IsShown(Dialog().bgPanel) || IsShown(Dialog().ratingPanel) ||
               IsShown(Dialog().feedbackPanel) || IsShown(Dialog().loaderObject));
  // No network frame has run yet. The dialog is already gone, but the toast and the stored rating
  // must wait for the server's answer.
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Preferences::ReadInt("Rating"), 0);
  AwaitTheNetwork();

  const std::vector<httplib::Request> received = TakeReceived();
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0].get_param_value("rating"), "4");
  EXPECT_EQ(received[0].get_param_value("review"), "");
  EXPECT_EQ(Toast(), Thanks);
  EXPECT_EQ(TRN_NotificationToast::Instance->notificationPanel->Tint,
            TRN_NotificationToast::Instance->infoColor);
  EXPECT_EQ(TRN_NotificationToast::Instance->rectTransform->AnchorMin, Anchor::Bottom);
  EXPECT_EQ(Preferences::ReadInt("Rating"), 4);
  EXPECT_EQ(Submissions, 1);
  // The close events come twice, once at the tap and again after the answer, although the panels
  // are hidden by then.
  EXPECT_THAT(TakeDialogEvents(),
              ElementsAre("rateus_open", "rateus_close", "feedback_close", "rateus_submited",
                          "feedback_submitted", "rateus_close", "feedback_close"));
  EXPECT_THAT(TakeKitLog(), Contains("Feedback submitted successfully"));
}

TEST_F(RateDialogTest, TheRequestArrivesFieldByFieldWithTheReviewUnchanged) {
  // Holds characters with a meaning in a form body, such as &, =, + and %, beside line breaks,
  // Cyrillic and an emoji. The closing "%41%" would arrive as "A%" if the text were decoded once
  // too often.
  const std::string review =
      "Quotes \"here\" & 'there'\nnew line; 100% sure + plus = equals ?q=1 #hash\ttab Zoë Київ 🚗 "
      "%41%";
  Start();
  OpenRating(2);
  Dialog().reviewInputField->SetText(review);
  Tap("SubmitFeedback");
  // Written feedback keeps its panel up under the loader until the answer comes, unlike a rating
  // alone, which closes the dialog at once.
  EXPECT_TRUE(IsShown(Dialog().loaderObject) && IsShown(Dialog().feedbackPanel));
  AwaitTheNetwork();

  const std::vector<httplib::Request> received = TakeReceived();
  ASSERT_EQ(received.size(), 1);
  const httplib::Request& request = received[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/review/add");
  // httplib gathers query and form parameters in one table, so get_param_value cannot tell them
  // apart. Comparing the raw target shows that rating and review are not in the URL.
  EXPECT_EQ(request.target, Format("/review/add?pid=4127&platform=Google&version={0}",
                                   Url::Escape(Application::Version)));
  EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.get_param_value("rating"), "2");
  EXPECT_EQ(request.get_param_value("review"), review);
  EXPECT_EQ(request.get_header_value("signature"), TRNSettings::GetSignature());
  EXPECT_EQ(request.get_header_value("userid"), Preferences::ReadText("UserId"));

  EXPECT_EQ(Toast(), "Thank you for your feedback.");
  EXPECT_FALSE(IsShown(Dialog().loaderObject) || IsShown(Dialog().bgPanel));
  EXPECT_EQ(Dialog().reviewInputField->Text(), "");
  EXPECT_EQ(Preferences::ReadInt("Rating"), 2);
}

TEST_F(RateDialogTest, EachFailureIsToldAndKeepsTheOldRating) {
  // Error must appear in the logged line. It is empty for the refused connection, where HasSubstr
  // then matches anything and only the fixed prefix counts.
  struct Case {
    const char* Name;
    Reply Answer;
    bool IsRefused = false;
    const char* Error;
  };
  const Case cases[] = {
      {"server error", {.Status = 500}, false, "HTTP status 500"},
      {"no answer", {.Hangs = true}, false, "Request timeout"},
      {"refused", {}, true, ""},
      {"too long an answer",
       {.Body = std::string(1 << 20, ' ')},
       false,
       "The answer is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A port that nobody listens on.
    StartAgainst(c.IsRefused ? "https://127.0.0.1:1/" : Server.Address("/"), c.Answer);
    Preferences::Write("Rating", 3);
    OpenRating(5);
    if (c.Answer.Hangs) {
      // The timeout falls due on the virtual clock, so time has to pass here. AwaitTheNetwork
      // holds the clock still and could wait for good on a server that does not answer.
      RunSeconds(31);
    } else {
      AwaitTheNetwork();
    }
    EXPECT_THAT(TakeKitLog(),
                Contains(testing::AllOf(HasSubstr("E: Error while submitting feedback: "),
                                        HasSubstr(c.Error))));
    EXPECT_EQ(Toast(), Failed);
    EXPECT_EQ(TRN_NotificationToast::Instance->notificationPanel->Tint,
              TRN_NotificationToast::Instance->errorColor);
    EXPECT_EQ(Preferences::ReadInt("Rating"), 3);
    EXPECT_EQ(Submissions, 0);
    EXPECT_THAT(TakeDialogEvents(), Not(Contains("feedback_submitted")));
    EXPECT_FALSE(IsShown(Dialog().bgPanel));
    TakeReceived();
  }
}

TEST_F(RateDialogTest, SkippingPostsOnlyAChangedRating) {
  Start();
  // The stored 3 equals the 3 stars chosen next, so skipping has nothing new to post.
  Preferences::Write("Rating", 3);
  OpenRating(3);
  Tap("SkipFeedback");
  EXPECT_FALSE(IsShown(Dialog().bgPanel));
  RateSystem::ShowFeedbackPopup();
  // 1 differs from the stored 3, yet skipping posts nothing: this feedback popup was opened on its
  // own and not by submitting a rating.
  Dialog().currentRating = 1;
  Tap("SkipFeedback");
  EXPECT_FALSE(IsShown(Dialog().bgPanel));
  RunSeconds(1);
  EXPECT_THAT(TakeReceived(), IsEmpty());

  // 2 differs from the stored 3, so this skip does post. The typed text stays behind, and the
  // request carries an empty review.
  OpenRating(2);
  Type("Not read");
  Tap("SkipFeedback");
  EXPECT_FALSE(IsShown(Dialog().bgPanel));
  AwaitTheNetwork();
  const std::vector<httplib::Request> received = TakeReceived();
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0].get_param_value("rating"), "2");
  EXPECT_EQ(received[0].get_param_value("review"), "");
  EXPECT_EQ(Toast(), Thanks);
}

// A rating-only post must not leave the next written feedback to be cleared before it is sent.
TEST_F(RateDialogTest, FeedbackAfterARatingIsSentWithItsText) {
  Start();
  OpenRating(5);
  AwaitTheNetwork();
  RateSystem::ShowFeedbackPopup();
  Type("More cars");
  Tap("SubmitFeedback");
  EXPECT_TRUE(IsShown(Dialog().loaderObject));
  AwaitTheNetwork();
  const std::vector<httplib::Request> received = TakeReceived();
  // The first request is the rating alone, from OpenRating(5); the written feedback is the second,
  // at index 1.
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[1].get_param_value("review"), "More cars");
  EXPECT_EQ(Toast(), "Thank you for your feedback.");
}

TEST_F(RateDialogTest, WithoutAProjectIdNothingIsSentAndTheLoaderWaitsForTheClose) {
  Start();
  TRNSettings::Instance().ProjectID = -1;
  OpenRating(1);
  Type("Hello");
  Tap("SubmitFeedback");
  RunSeconds(1);
  EXPECT_THAT(TakeReceived(), IsEmpty());
  EXPECT_THAT(TakeKitLog(),
              Contains("E: Project Id hasn't been assigned. Please sync this project !"));
  // No request went out, so no answer will come to take the loader down. Closing the dialog has to
  // hide it as well.
  EXPECT_TRUE(IsShown(Dialog().loaderObject));
  Tap("CloseFeedback");
  EXPECT_FALSE(IsShown(Dialog().loaderObject) || IsShown(Dialog().bgPanel));
}

}  // namespace
}  // namespace Kerbside
