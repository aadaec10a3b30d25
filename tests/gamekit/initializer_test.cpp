/*
 * Checks how the game fetches its project record on the splash, what it does with the answer and
 * how it goes on without one. Some tests answer inside the process through Web::Serve and count
 * the requests; others run a real loopback server to cover certificates, stalled answers and
 * broken transfers. Both kinds start the game on the splash screen through StartAgainst. A failed
 * fetch may delay neither the ads nor the main menu, and it is repeated until a record arrives.
 */
#include "gamekit/initializer.h"

#include <future>

#include "engine/core/application.h"
#include "engine/io/web.h"
#include "engine/io/web_request.h"
#include "mediation/settings/remote_config.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace Kerbside {
namespace {

// Turns the ads off, which differs from what an empty record gives, so a test can tell that it was
// applied. The second placement differs from the first only in case and has no IsEnabled; it must
// not take the first one's place.
constexpr const char* Record = R"({
  "ProjectConfig": {"IsTestAdsEnabled": true, "IsShowAdsEnabled": false, "IsLogsEnabled": true},
  "AdPlacements": [{"PlacementName": "Banner", "IsEnabled": true}, {"PlacementName": "banner"}]})";

class InitializerTest : public GameTest {
 protected:
  // On the splash, whose every request gets Answer. The first has been answered on return.
  void StartAgainst(WebAnswer answer) {
    Answer = std::move(answer);
    Requests = 0;
    StartIn(Scenes::SplashScreen);
    // Reads Answer when a request comes in, so a test can change what the next attempt gets
    // without starting again.
    Web::Serve("backend.invalid", [this](const Url&, const WebQuery&) {
      ++Requests;
      return Answer;
    });
    RunFrames(4);
  }

  Lines TakeErrors() {
    // Empties the whole log and not just the errors, so a later call sees only what came after
    // this one.
    Lines lines = TakeLog();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("E: "); });
    return lines;
  }

  void StartAgainst(const LoopbackServer& server, const std::string& caFile) {
    // Has to come before the start, as the game sends its request soon after.
    UseConfig(Json::Object({{"CORE_URL", server.Address("/")}, {"CaFile", caFile}}).ToText());
    StartIn(Scenes::SplashScreen);
    RunFrames(3);
  }

  // The virtual clock stands still, so that a slow machine cannot time the request out.
  void AwaitTheNetwork() {
    while (Game->IsWaitingForOutside()) Game->RunFrame(0);
    RunFrames(3);
  }

  WebAnswer Answer;
  int Requests = 0;
};

TEST_F(InitializerTest, TheRequestReachesARealServerFieldByFieldAndOnlyATrustedOne) {
  const TestCertificate certificate(Folder / "backend", "IP:127.0.0.1");
  // Can be set only once, so the test relies on the first, refused connection never reaching the
  // handler.
  std::promise<httplib::Request> received;
  LoopbackServer server(certificate);
  server.Routes().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    received.set_value(request);
    response.set_content(Record, "application/json");
  });
  server.Start();

  StartAgainst(server, "");
  AwaitTheNetwork();
  // The server's certificate was not made known in this run, so no record is taken, yet the ads
  // start all the same.
  EXPECT_FALSE(TRN_Initializer::Instance->project.ProjectConfig);
  EXPECT_TRUE(Kit().GetPrimaryMediation());

  StartAgainst(server, certificate.CertificateFile);
  AwaitTheNetwork();
  ASSERT_TRUE(TRN_Initializer::Instance->project.ProjectConfig);
  const httplib::Request request = received.get_future().get();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target,
            Format("/trn/project?pid=4127&platform=Google&version={0}", Application::Version));
  EXPECT_EQ(request.get_header_value("signature"), TRNSettings::GetSignature());
  // The signature goes to the server but must not turn up in a log line.
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr(TRNSettings::GetSignature()))));
}

TEST_F(InitializerTest, AServerThatNeverAnswersDoesNotHoldUpTheSplash) {
  // Declared before the server, so it outlives the handler that waits for it. Its future can be
  // taken once, which is enough for the single request made here.
  std::promise<void> testIsOver;
  LoopbackServer server;
  server.Routes().Get(".*", [&](const auto&, auto&) { testIsOver.get_future().wait(); });
  server.Start();
  StartAgainst(server, "");
  RunUntilScene(Scenes::MainMenu, 3.6);
  // The splash takes its usual time, between 3.5 and 3.6 seconds, neither cut short nor drawn out
  // by the open request.
  EXPECT_GT(Clock::RealNow(), 3.5);
  // Lets the handler go before the game and the server are taken down, as the server would wait
  // for its answer.
  testIsOver.set_value();
  Game.reset();
}

TEST_F(InitializerTest, ARecordThatIsCutOffStaysOutOfTheLog) {
  LoopbackServer server;
  server.Routes().Get(".*", [](const httplib::Request&, httplib::Response& response) {
    // Promises 100 bytes, sends 6 and breaks off, so the client is left with a partial body that
    // it must not print.
    response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("hidden", 6);
      return false;
    });
  });
  server.Start();
  StartAgainst(server, "");
  AwaitTheNetwork();
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("hidden"))));
}

TEST_F(InitializerTest, ARecordIsUsedAsItIsAndWhatItLacksIsLogged) {
  StartAgainst({.Body = Record});
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("E: [TARNWICK] No ad configs found for project id: 4127 and platform: Google",
                  "E: [TARNWICK] No campaigns found for project id: 4127 and platform: Google"));
  EXPECT_FALSE(TRNSettings::IsAdvertisementsEnabled());
  EXPECT_TRUE(SharedUtils::TestAds && SharedUtils::EnableLogs);
  EXPECT_TRUE(TRNSettings::GetPlacementByName(PlacementNames::Banner)->Use);
  // The record does not name this placement; it still has an entry, but one that is not in use.
  EXPECT_FALSE(TRNSettings::GetPlacementByName(PlacementNames::MainMenu).value().Use);
  EXPECT_TRUE(ZVSettings::GetPlacementDataByName(PlacementNames::Banner));

  // An empty object is a valid record: it logs what it lacks, leaves ads and cross promotion on
  // and is not asked for again within the minute.
  StartAgainst({.Body = "{}"});
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("No ad placements found"), testing::_, testing::_));
  EXPECT_TRUE(TRNSettings::IsAdvertisementsEnabled() && TRNSettings::IsCrossPromoEnabled());
  RunSeconds(60);
  EXPECT_EQ(Requests, 1);
}

TEST_F(InitializerTest, AFailedAttemptStartsTheAdsAndIsRepeatedEveryTwentyRealSeconds) {
  // The braces in the first answer must be logged as they are and not be taken for a place to fill
  // in. The last body nests about a million arrays, which a parser that calls itself for each
  // level could not survive.
  const std::pair<WebAnswer, Lines> cases[] = {
      {{403, {}, R"({"detail": "No {0}."})"}, {"E: [TARNWICK] No {0}."}},
      {{502, {}, "<html>"}, {"E: [TARNWICK] Failed to parse error response: <html>"}},
      {{500, {}, ""}, {}},
      {{200, {}, "null"},
       {"E: [TARNWICK] Failed to parse project record: Expected Object, but found Null."}},
      {{200, {}, std::string(1 << 20, '[')}, {}},
  };
  for (const auto& [answer, errors] : cases) {
    SCOPED_TRACE(answer.Body.substr(0, 30));
    StartAgainst(answer);
    EXPECT_EQ(TakeErrors(), errors);
    RunSeconds(5);
    EXPECT_TRUE(Kit().IsInitialized());
    Clock::SetScale(0);
    // With the 5 seconds before, this makes 19.8, just short of the 20 between attempts; the next
    // 0.4 go past it. Game time is at 0, so the wait has to run on real time.
    RunSeconds(14.8);
    EXPECT_EQ(Requests, 1);
    RunSeconds(0.4);
    EXPECT_EQ(Requests, 2);

    Answer = {.Body = Record};
    RunSeconds(60);
    // The third attempt gets the record and ends the repeating; otherwise 60 seconds would have
    // brought at least one more.
    EXPECT_EQ(Requests, 3);
    EXPECT_FALSE(TRNSettings::IsAdvertisementsEnabled());
  }
}

TEST_F(InitializerTest, TheEndOfTheStartupAdIsToldOnceHoweverManyAttemptsFail) {
  Options.IsOnline = false;
  StartIn(Scenes::MainMenu);
  int told = 0;
  TRN_Initializer::Instance->OnInitComplete.Add([&] { ++told; });
  for (int round = 0; round < 2; ++round) {
    // Long enough for two further attempts, each of which could have registered for the ad's end
    // once more.
    RunSeconds(45);
    ZelvoraEvents::RaiseAdEvent(AdType::AppOpen, PlacementNames::Default, AdEventType::AdClosed,
                                "");
    EXPECT_EQ(told, 1);
  }
}

TEST_F(InitializerTest, WithoutAProjectIdNothingIsFetchedOrStarted) {
  UseSettings(TRNSettings::ResourcePath, R"({"ProjectID": -1})");
  StartAgainst({.Body = Record});
  RunSeconds(30);
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("E: [TARNWICK] Project Id hasn't been assigned. Please sync this project !"));
  EXPECT_EQ(Requests, 0);
  EXPECT_FALSE(Kit().GetPrimaryMediation());
  // The splash moves on to the menu even when there is nothing to wait for.
  EXPECT_EQ(SceneLoader::ActiveSceneName(), "MainMenu");
}

TEST_F(InitializerTest, TheShippedRecordOpensEveryPlacementWithoutAComplaint) {
  StartIn(Scenes::SplashScreen);
  RunSeconds(5);
  EXPECT_THAT(TakeLog(), IsEmpty());
  ForEachEnumMember<PlacementNames>([](PlacementNames placement, std::string_view) {
    // Throws if a placement is missing from the record, which fails the test just as a disabled
    // one does.
    EXPECT_TRUE(ZVSettings::GetPlacementDataByName(placement).value().IsEnabled);
  });
  EXPECT_EQ(ZV_RemoteConfig::Current().GameplayAdInterval, 120);
}

TEST_F(InitializerTest, TheLocalBackendRefusesWhatAServerWould) {
  const std::string sound = TRNSettings::GetSignature();
  // The first row mixes up the order of the fields and needs %41 decoded to A, and is still
  // accepted. The others each go wrong in the signature, project, platform, version or path, and
  // each has its own expected status.
  const std::tuple<const char*, std::string, int> cases[] = {
      {"/trn/project?version=1&platform=%41pple&pid=4127", sound, 200},
      {"/trn/project?pid=4127&platform=Google&version=1", "", 401},
      {"/trn/project?pid=4127&platform=Google&version=1", sound + "x", 403},
      {"/trn/project?pid=4128&platform=Google&version=1", sound, 404},
      {"/trn/project?pid=4127&platform=Amiga&version=1", sound, 422},
      {"/trn/project?pid=4127&&platform=Google&version", sound, 422},
      {"/backend/accounts.json", sound, 404},
  };
  for (const auto& [path, signature, status] : cases) {
    const WebRequest request({.Address = Format("https://backend.invalid{0}", path),
                              .Headers = {{"signature", signature}}});
    RunFrames(2);
    EXPECT_EQ(request.Status(), status) << path;
    // A refusal has to carry a detail that the game can log, and a record must not look like one.
    EXPECT_EQ(ErrorResponse::Parse(request.Body()).detail.empty(), status == 200);
  }
}

}  // namespace
}  // namespace Kerbside
