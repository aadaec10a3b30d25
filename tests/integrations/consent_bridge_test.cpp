/*
 * Drives the privacy facade by raising the consent service's events by hand and checks what it
 * reports, stores and allows. The fixture records each callback as a line in one shared list, so
 * the tests can compare the order of calls across the start-up callback and both events. A test
 * usually raises the load, which says which rules apply, and then the decisions or form states
 * that follow. Some tests start the facade again, to bind it to another service or to see that
 * events meant for an earlier bridge are dropped.
 */
#include <thread>

#include "engine/io/preferences.h"
#include "integrations/privacy/zv_app_tracking.h"
#include "integrations/privacy/zv_privacy_consent.h"
#include "services/consent/local_consent_service.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum ConsentDisplayStatus;

// Holds the smallest set of purposes that counts as consent: 1, 3 and 4, each a true boolean, with
// a TC string beside them.
const Json Granted = Json::Parse(
    R"({"tcString": "tc", "purpose": {"consents": {"1": true, "3": true, "4": true}}})");
const std::string Resolved = "done True [InMobi] Current privacy decision resolved.";

// The privacy facade and its bridge, over a service whose events are raised by hand.
class ConsentBridgeTest : public LiveKitTest {
 protected:
  ConsentBridgeTest() {
    // Set before Start, so that the service does not answer the load by itself and the test
    // decides when it comes.
    Service.Loads = Conduct::Stall;
    Privacy.ConsentChanged.Add([this] { _heard.push_back("changed"); });
    Privacy.ConsentUIVisibilityChanged.Add(
        [this](bool isUp) { _heard.push_back(isUp ? "up" : "down"); });
    Start();
  }

  // Can be called again in a test to initialize anew. What initializing itself reports and logs is
  // thrown away, so later checks see only what the test's own events cause.
  void Start() {
    Privacy.Initialize([this](bool success, const std::string& message) {
      _heard.push_back(Format("done {0} {1}", success, message));
    });
    TakeHeard();
    TakeLog();
  }

  void Load(bool gdpr, bool us) { Service.OnLoaded.Raise(ConsentApplicability{gdpr, us}); }
  void ReportUi(ConsentDisplayStatus status, std::string_view details) {
    Service.OnUiStatusChanged.Raise(ConsentUiStatus{status, Json::Parse(details)});
  }
  // Empties the list as it is read, so each check covers only what came since the last one.
  Lines TakeHeard() { return std::exchange(_heard, {}); }
  // The default of -1 tells a missing value from a stored one. The tests see 0 with no consent, 1
  // with consent and 2 where no rules apply.
  static int Stored() { return Preferences::ReadInt("ConsentState", -1); }

  LocalConsentService& Service = Find<LocalConsentService>();
  ZV_PrivacyConsent Privacy;

 private:
  Lines _heard;
};

TEST_F(ConsentBridgeTest, WhereNoRulesApplyTheLoadAloneResolves) {
  EXPECT_EQ(Stored(), 0);
  EXPECT_FALSE(Privacy.CanUsePersonalizedAds());
  Load(false, false);
  // A second load raises the change again, but the start must be reported as done only once.
  Load(false, false);
  EXPECT_THAT(TakeHeard(), ElementsAre(Resolved, "changed", "changed"));
  EXPECT_EQ(Stored(), 2);
  EXPECT_TRUE(Privacy.CanUsePersonalizedAds());
  // Personalized ads are allowed here because no rules apply, not because consent was given, so
  // the consent state stays false.
  EXPECT_FALSE(Privacy.GetConsentState());
}

TEST_F(ConsentBridgeTest, TheAnswerClosesTheFormAndBothDecisionsAreAwaited) {
  Load(true, true);
  EXPECT_THAT(TakeKitLog(), ElementsAre("[InMobi] Waiting for current CMP decision: loaded=True, "
                                        "GDPR=Unknown, US applies=True, US received=False."));
  ReportUi(Visible, R"({"regulationShown": "GDPR"})");
  Service.OnIabVendorConsent.Raise(Granted);
  // An empty US answer raises a change but does not settle the US decision, so advertising must
  // still wait.
  Service.OnUsRegulationsConsent.Raise(std::nullopt);
  EXPECT_FALSE(Privacy.CanInitializeAdvertising());
  Service.OnUsRegulationsConsent.Raise(UsRegulationsConsent{"gpp"});
  // In order: the load, the form going up, the GDPR answer closing it and raising a change, the
  // empty US answer, and last the real US answer, which resolves before its own change is raised.
  EXPECT_THAT(TakeHeard(),
              ElementsAre("changed", "up", "down", "changed", "changed", Resolved, "changed"));
  EXPECT_EQ(Privacy.GetTCFString() + Privacy.GetGPPString(), "tcgpp");
  EXPECT_TRUE(Privacy.GetConsentState());
}

TEST_F(ConsentBridgeTest, OnlyATcStringWithPurposesOneThreeAndFourIsConsent) {
  // Key names match in any case, but values are strict: the text "true" and the number 1 are not
  // consent, nor is an array whose places 1, 3 and 4 are true. The TC string must be text and not
  // blank.
  const std::pair<const char*, bool> cases[] = {
      {R"({"TCSTRING": "x", "Purpose": {"CONSENTS": {"1": true, "3": true, "4": true}}})", true},
      {R"({"tcString": "x", "purpose": {"consents": {"1": true, "3": true, "4": false}}})", false},
      {R"({"tcString": "x", "purpose": {"consents": {"1": true, "4": true}}})", false},
      {R"({"tcString": "x", "purpose": {"consents": {"1": "true", "3": true, "4": true}}})", false},
      {R"({"tcString": "x", "purpose": {"consents": {"1": true, "3": 1, "4": true}}})", false},
      {R"({"tcString": " ", "purpose": {"consents": {"1": true, "3": true, "4": true}}})", false},
      {R"({"tcString": 7, "purpose": {"consents": {"1": true, "3": true, "4": true}}})", false},
      {R"({"tcString": "x", "purpose": {"consents": [true, true, true, true, true]}})", false},
      {R"("yes")", false},
      {"null", false},
  };
  Service.OnIabVendorConsent.Raise(Granted);  // before the load, which applies it
  Load(true, false);
  for (const auto& [payload, isConsent] : cases) {
    SCOPED_TRACE(payload);
    EXPECT_TRUE(Privacy.CanUsePersonalizedAds());
    Service.OnIabVendorConsent.Raise(Json::Parse(payload));
    EXPECT_EQ(Privacy.CanUsePersonalizedAds(), isConsent);
    // The flag compares as a number here: 1 for consent and 0 for refusal.
    EXPECT_EQ(Stored(), isConsent);
    // A refusal is a decision too, so a payload without consent must not reopen the wait.
    EXPECT_TRUE(Privacy.IsDecisionResolved());
    // Consent is restored after each payload, so that the next refusal has something to take away.
    Service.OnIabVendorConsent.Raise(Granted);
  }
  // The callback comes once, although 21 vendor answers were raised.
  EXPECT_THAT(TakeHeard(), Contains(Resolved).Times(1));
}

TEST_F(ConsentBridgeTest, OnlyAStatusThatNamesASurfaceIsAForm) {
  // A form needs a regulation that is neither blank nor a form of "not applicable", or a gbcShown
  // that is a true boolean. A message that says there is no dialog overrules the latter.
  const std::pair<const char*, bool> cases[] = {
      {R"({"REGULATIONSHOWN": "MSPA"})", true},
      {R"({"regulationShown": "NA", "gbcShown": true})", true},
      {R"({"regulationShown": "NA", "gbcShown": "true"})", false},
      {R"({"regulationShown": " Not_Applicable "})", false},
      {R"({"regulationShown": " "})", false},
      {R"({"gbcShown": true, "displayMessage": "No Dialog today"})", false},
      {"null", false},
  };
  for (const auto& [details, isForm] : cases) {
    SCOPED_TRACE(details);
    ReportUi(Visible, details);
    // The repeated report must not raise a second "up", and neither the disabled nor the missing
    // status that follows may take the form down.
    ReportUi(Visible, details);
    ReportUi(Disabled, "{}");
    Service.OnUiStatusChanged.Raise(std::nullopt);
    EXPECT_EQ(Privacy.IsConsentUIVisible(), isForm);
    ReportUi(Hidden, "{}");
    EXPECT_EQ(TakeHeard(), (isForm ? Lines{"up", "down"} : Lines()));
  }
  EXPECT_EQ(
      TakeKitLog().front(),
      "[InMobi] CMP UI status: Visible; regulation=MSPA; GBC=; message=; actualSurface=True.");
}

TEST_F(ConsentBridgeTest, ASavedDecisionIsFetchedOnceAndOnlyBelievedWhileNoFormIsUp) {
  // Stands in for a service that can fetch a saved decision. Its first fetch throws, and later
  // ones keep their handler so that the test can answer when it likes.
  struct Fetching final : Component, ConsentService {
    void Start(const std::string&, const ConsentStyle&, bool) override {}
    void ShowConsentForm() override {}
    void ShowUsRegulations() override {}
    void FetchGdprData(Handler<Json> answer) override {
      if (std::exchange(Throws, false)) throw std::runtime_error("boom");
      Asked.push_back(answer);
    }
    bool Throws = true;
    std::vector<Handler<Json>> Asked;
  };
  // The facade has to start again after this to use the new service.
  auto& service = ConsentService::Install<Fetching>("Fetching");
  Start();
  const auto report = [&](const char* details) {
    service.OnUiStatusChanged.Raise(ConsentUiStatus{Visible, Json::Parse(details)});
  };
  const char* saved = R"({"displayMessage": "NO NEED to re-trigger", "regulationShown": "GDPR"})";

  report(saved);
  service.OnLoaded.Raise(ConsentApplicability{.GdprApplies = true});
  EXPECT_THAT(TakeKitLog(),
              Contains("W: [InMobi] Saved GDPR decision could not be verified: boom"));
  // A failed fetch does not count as asked, so this report asks again; the next one finds a fetch
  // under way and adds none.
  report(saved);
  report(saved);
  ASSERT_EQ(service.Asked.size(), 1);
  report(R"({"regulationShown": "GDPR"})");
  // This answer arrives while a real form is up, so the saved decision must be ignored and the
  // user's own awaited.
  service.Asked[0](Granted);
  EXPECT_FALSE(Privacy.IsDecisionResolved());

  service.OnUiStatusChanged.Raise(ConsentUiStatus{Dismissed});
  // With the form dismissed, the saved decision is asked for a second time and its answer now
  // counts.
  report(saved);
  service.Asked.at(1)(Granted);
  EXPECT_TRUE(Privacy.CanUsePersonalizedAds());
}

TEST_F(ConsentBridgeTest, AnErrorEndsTheStartOnlyBeforeTheLoad) {
  Service.OnError.Raise("early");
  // The start has already been reported as failed, so the load raises only a change and no second
  // "done".
  Load(false, false);
  Service.OnError.Raise("late");
  EXPECT_THAT(TakeHeard(),
              ElementsAre("done False [InMobi] Consent form failed to load: early", "changed"));
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("W: [InMobi] CMP reported a non-terminal error after startup: late"));

  Start();
  Service.OnLoaded.Raise(std::nullopt);
  EXPECT_THAT(TakeKitLog(), ElementsAre(HasSubstr("CMP loaded without an applicability result.")));
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ConsentBridgeTest, TheLegacyStringCountsOnlyWithoutAUsPayload) {
  const auto optOuts = [this] {
    return Format("{0} {1} {2}", Privacy.GetCCPASaleOptOut(), Privacy.GetUSSaleOrSharingOptOut(),
                  Privacy.GetUSPrivacyOptOut());
  };
  Service.OnLegacyCcpaConsent.Raise("1Y");
  EXPECT_EQ(optOuts(), "False False False");
  // The third character is the sale opt-out, accepted in lower case. The shorter "1Y" before it is
  // not a full string and changes nothing.
  Service.OnLegacyCcpaConsent.Raise("1YyN");
  EXPECT_EQ(optOuts(), "True True True");
  // Here 1 is an opt-out and 2 is not. The sale flag turns false although the legacy string still
  // says yes, because a US payload replaces it.
  Service.OnUsRegulationsConsent.Raise(UsRegulationsConsent{.SaleOptOut = 2, .SharingOptOut = 1});
  EXPECT_EQ(optOuts(), "False True True");
  // Each payload replaces the last one whole, so the earlier sharing opt-out is gone. Targeted
  // advertising counts only towards the widest of the three answers.
  Service.OnUsRegulationsConsent.Raise(UsRegulationsConsent{.TargetedAdvertisingOptOut = 1});
  EXPECT_EQ(optOuts(), "False False True");
}

TEST_F(ConsentBridgeTest, EventsCrossToTheMainThreadUnlessTheirBridgeIsGoneByThen) {
  // The thread is joined before the lambda returns, so the event has surely been raised, but its
  // effect must wait for the next frame.
  const auto loadFromAfar = [this] { std::jthread([this] { Load(false, false); }).join(); };
  loadFromAfar();
  Start();
  Start();
  RunFrame();
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_EQ(Stored(), 0);

  loadFromAfar();
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // Disposes the facade from inside its own event. The change in progress is still heard, the
  // event raised afterwards is not, and the permission just gained is withdrawn.
  Privacy.ConsentChanged.Add([this] { Privacy.Dispose(); });
  RunFrame();
  Service.OnAdditionalConsent.Raise(std::nullopt);
  EXPECT_THAT(TakeHeard(), ElementsAre(Resolved, "changed"));
  EXPECT_FALSE(Privacy.CanUsePersonalizedAds());
}

TEST_F(ConsentBridgeTest, TrackingIsAnsweredAtOnceAndStoresOnlyAKnownStatus) {
  Launch();
  EXPECT_THAT(TakeKitLog(),
              Contains("AppTracking Initialized with value: -1 (AppTracking behavior is "
                       "not needed for Android platform.)"));
  EXPECT_FALSE(FindInScenes<ZV_AppTracking>());

  auto& tracking = Kit().Object().Add<ZV_AppTracking>();
  // Status 4 is not a known one and must leave no key behind, whereas 3 is stored as it is.
  tracking.AuthorizationTrackingReceived(4);
  EXPECT_FALSE(Preferences::Has("app_tracking"));
  tracking.AuthorizationTrackingReceived(3);
  EXPECT_EQ(Preferences::ReadInt("app_tracking"), 3);
}

}  // namespace
}  // namespace Kerbside
