/*
 * Runs web requests against servers on the loopback address and checks their results, redirects,
 * limits and time-outs, and what happens to them when the engine ends. Answers arrive while frames
 * run, so tests wait with RunUntil, which runs frames in which no time passes. The fixture makes
 * the engine trust its certificate through the configuration overlay. The tests at the end cover
 * answers given by a function inside the engine, and the parsing of addresses.
 */
#include "engine/io/web.h"

#include <future>

#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

void AddRoutes(LoopbackServer& server) {
  // Puts the method, one header and one parameter into the body, so that a single string shows
  // what survived escaping and redirects.
  const auto echo = [](const Request& request, Response& response) {
    response.set_content(
        Format("{0} signature={1} review={2}", request.method,
               request.get_header_value("signature"), request.get_param_value("review")),
        "text/plain");
  };
  // The status is taken from the path: /302?to=X answers 302 and points to X. Without "to" it
  // points to itself, which makes an endless chain.
  const auto redirect = [](const Request& request, Response& response) {
    response.set_redirect(request.has_param("to") ? request.get_param_value("to") : request.path,
                          std::stoi(request.matches[1]));
    response.set_content("moved", "text/plain");
  };
  server.Routes().Get("/echo", echo).Post("/echo", echo);
  server.Routes().Get("/(30\\d)", redirect).Post("/(30\\d)", redirect);
  server.Routes().Get("/denied", [](const Request&, Response& response) {
    response.status = 403;
    response.set_content(R"({"detail":"no"})", "application/json");
  });
  server.Routes().Get("/endless", [](const Request&, Response& response) {
    // The provider is called again for as long as it returns true, so this body ends only when the
    // client hangs up and the write fails.
    response.set_chunked_content_provider("video/mp4", [](size_t, httplib::DataSink& sink) {
      return sink.write(std::string(4096, 'v').data(), 4096);
    });
  });
  server.Routes().Get("/cut", [](const Request&, Response& response) {
    // Promises 100 bytes, sends 4 and gives up, so the connection closes in the middle of the
    // body.
    response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      return false;
    });
  });
}

class WebTest : public EngineTest {
 protected:
  WebTest() {
    AddRoutes(Server);
    Server.Routes().Get("/stall", [this](const Request&, Response&) {
      // The flag goes up first, to tell the test that the request has arrived. A promise gives out
      // its future only once, so a test may call this route a single time.
      HasStalled = true;
      TestIsOver.get_future().wait();
    });
    Server.Start();
    Trust(Certificate);
  }
  ~WebTest() override {
    // Wakes a handler that is still waiting. The server is a member and is destroyed after this
    // body, when nothing may hold it up any more.
    TestIsOver.set_value();
    Game.reset();  // hangs up, so that the server can stop
  }

  void Trust(const TestCertificate& certificate) {
    Options.ConfigOverlay = Folder / "config.json";
    // Each call overwrites the overlay, so the engine trusts one test certificate at a time. The
    // restart is needed for it to be read.
    ReplaceFile(Options.ConfigOverlay,
                Json::Object({{"CaFile", certificate.CertificateFile.string()}}).ToText());
    Restart();
  }

  // The virtual clock stands still, so that a slow machine cannot time a request out.
  void RunUntil(const std::function<bool()>& condition) {
    while (!condition()) {
      Game->RunFrame(0);
      std::this_thread::yield();
    }
  }

  WebRequest Fetch(WebQuery query) {
    WebRequest request(std::move(query));
    RunUntil([&] { return request.IsDone(); });
    return request;
  }

  // Members are destroyed in reverse order, so these two outlive Server, whose handler uses them.
  // Certificate too must come before Server, which is built from it.
  std::promise<void> TestIsOver;
  std::atomic<bool> HasStalled = false;
  const TestCertificate Certificate{Folder / "trusted", "IP:127.0.0.1"};
  LoopbackServer Server{Certificate};
};

// The query is taken by value so that the coroutine keeps its own copy; a reference might dangle
// once it is suspended.
Routine FetchAndLog(WebQuery query) {
  WebRequest request(query);
  co_await request.Finished();
  Log::Info(Format("{0} {1} {2}: {3}", request.Result(), request.Status(),
                   request.Header("content-type"), request.Body()));
}

TEST_F(WebTest, ARoutineGetsAndPosts) {
  // Holds the characters that separate form fields, a space, a plus, a percent sign, a letter
  // beyond ASCII and a newline, so a gap in the escaping would show in the echo.
  const std::string review = "a&b=c +%é\n";
  const WebQuery queries[] = {
      {.Address = Server.Address("/echo?review=" + Url::Escape(review)),
       .Headers = {{"signature", "s"}}},
      {.Address = Server.Address("/echo"), .Form = {{{"rating", "5"}, {"review", review}}}},
      {.Address = Server.Address("/denied")},
  };
  for (const WebQuery& query : queries) {
    const RoutineHandle routine = Host::Create().Run(FetchAndLog(query));
    RunUntil([&] { return !routine.IsRunning(); });
  }
  // The 403 counts as a ProtocolError, yet its header and body can still be read.
  EXPECT_THAT(TakeLog(), ElementsAre("Success 200 text/plain: GET signature=s review=" + review,
                                     "Success 200 text/plain: POST signature= review=" + review,
                                     R"(ProtocolError 403 application/json: {"detail":"no"})"));
}

TEST_F(WebTest, AnUntrustedCertificateOrAnotherHostsIsRefused) {
  const TestCertificate otherName(Folder / "other", "DNS:other.example");
  LoopbackServer impostor(otherName);
  AddRoutes(impostor);
  impostor.Start();
  Trust(otherName);
  // Trusting the impostor's certificate has ended the trust in Server's. Server now fails for its
  // issuer, and the impostor because its certificate names another host.
  for (const std::string& address : {Server.Address("/echo"), impostor.Address("/echo")}) {
    const WebRequest request = Fetch({address});
    EXPECT_EQ(request.Result(), WebResult::ConnectionError);
    EXPECT_THAT(request.ErrorText(), HasSubstr("certificate"));
  }

  Options.ConfigOverlay.clear();
  Restart();
  EXPECT_THAT(Fetch({Server.Address("/echo")}).ErrorText(), HasSubstr("peer certificate"));
}

TEST_F(WebTest, RedirectsKeepToHttpsAndHeadersKeepToTheirOrigin) {
  LoopbackServer other(Certificate);
  LoopbackServer plain;
  for (LoopbackServer* server : {&other, &plain}) {
    AddRoutes(*server);
    server->Start();
  }
  // Escaping keeps the target whole as one parameter, even when it is itself a redirect with a
  // query of its own.
  const auto via = [](const LoopbackServer& server, int status, const std::string& target) {
    return server.Address(Format("/{0}?to={1}", status, Url::Escape(target)));
  };
  // A 302 turns the POST into a GET without its form, while a 307 keeps both. The signature is
  // dropped when the origin changes, and it stays dropped when a second redirect leads back to the
  // first server.
  const std::pair<std::string, std::string> cases[] = {
      {via(Server, 302, "/echo"), "GET signature=s review="},
      {via(Server, 307, "echo"), "POST signature=s review=r"},
      {via(Server, 302, other.Address("/echo")), "GET signature= review="},
      {via(Server, 302, via(other, 302, Server.Address("/echo"))), "GET signature= review="},
      {via(Server, 302, plain.Address("/echo")), "Refused a redirect to an insecure address"},
      {via(plain, 302, "file:///etc/passwd"), "Refused a redirect to an insecure address"},
      {Server.Address("/301"), "Too many redirects"},
  };
  for (const auto& [address, outcome] : cases) {
    const WebRequest request =
        Fetch({.Address = address, .Headers = {{"signature", "s"}}, .Form = {{{"review", "r"}}}});
    // One of the two texts is expected to be empty, so joining them also catches a refused
    // redirect that leaves its "moved" in the body.
    EXPECT_EQ(request.Body() + request.ErrorText(), outcome) << address;
  }
}

TEST_F(WebTest, EachFailureHasItsKind) {
  const std::string echo = Server.Address("/echo");
  // The header with a line break must be refused, or it would add a header of its own. Writing to
  // /dev/full fails as on a full disk.
  const std::pair<WebQuery, WebResult> cases[] = {
      {{"file:///etc/passwd"}, WebResult::ConnectionError},
      {{"https://127.0.0.1:1/"}, WebResult::ConnectionError},
      {{echo, {{"signature", "s\r\nInjected: 1"}}}, WebResult::ConnectionError},
      {{Server.Address("/cut")}, WebResult::ConnectionError},
      {{Server.Address("/nowhere")}, WebResult::ProtocolError},
      {{Server.Address("/endless")}, WebResult::DataProcessingError},
      {{.Address = echo, .DownloadPath = Folder / "no/folder"}, WebResult::DataProcessingError},
      {{.Address = echo, .DownloadPath = "/dev/full"}, WebResult::DataProcessingError},
  };
  for (const auto& [query, result] : cases) {
    const WebRequest request = Fetch(query);
    EXPECT_EQ(request.Result(), result) << query.Address;
    EXPECT_FALSE(request.ErrorText().empty());
  }
}

TEST_F(WebTest, ADownloadStreamsToItsFileUntilItIsAborted) {
  // The limit of 10 bytes is for a body kept in memory: this download goes past 100,000 without
  // failing.
  WebRequest request({.Address = Server.Address("/302?to=/endless"),
                      .DownloadPath = Folder / "video",
                      .MostBodyBytes = 10});
  // Also stops when the request is done, so that an early failure is reported by the checks below
  // instead of being waited on forever.
  RunUntil([&] { return request.ReceivedBytes() > 100'000 || request.IsDone(); });
  EXPECT_EQ(request.Header("Content-Type"), "video/mp4");
  EXPECT_TRUE(Game->IsWaitingForOutside());

  request.Abort();
  EXPECT_EQ(request.ErrorText(), "Request aborted");
  // The file holds every byte counted as received and no more, right after the abort.
  EXPECT_EQ(ReadFile(Folder / "video"), std::string(request.ReceivedBytes(), 'v'));
  EXPECT_EQ(request.Body(), "");
  EXPECT_FALSE(Game->IsWaitingForOutside());
}

TEST_F(WebTest, FramesGoOnWhileAServerStallsUntilTheTimeOutInRealTime) {
  const WebRequest request({.Address = Server.Address("/stall"), .TimeoutSeconds = 5});
  RunUntil([&] { return HasStalled.load(); });
  // Game time stands still from here, but the time-out goes on counting: 4.9 seconds are not
  // enough, and 0.1 more make the 5.
  Clock::SetScale(0);
  RunSeconds(4.9);
  EXPECT_FALSE(request.IsDone());
  RunSeconds(0.1);
  EXPECT_EQ(request.ErrorText(), "Request timeout");
}

TEST_F(WebTest, ARequestMayOutliveItsEngine) {
  const WebRequest request({Server.Address("/endless")});
  RunUntil([&] { return request.ReceivedBytes() > 0; });
  // The test still holds the request, which must end with the engine, or whoever waits for it
  // would wait forever.
  Game.reset();
  EXPECT_TRUE(request.IsDone());
}

using LocalServerTest = EngineTest;

TEST_F(LocalServerTest, AnswersOnALaterFrameUnlessTheDeviceIsOffline) {
  Web::Serve("backend.invalid", [](const Url& url, const WebQuery& query) {
    return WebAnswer{
        .Body = Format("{0} {1} {2}", url.Path, url.Query, FindHeader(query.Headers, "A"))};
  });
  const WebQuery query{"https://Backend.invalid/trn/project?pid=1", {{"a", "b"}}};
  std::optional<WebRequest> request;
  // The request is made during the first frame. It is not done by the end of that frame, so the
  // code that asks never meets an answer before it has begun to wait.
  Probe::Named("asker").On["Start"] = [&] { request.emplace(query); };
  RunFrame();
  EXPECT_FALSE(request->IsDone());
  RunFrame();
  EXPECT_EQ(request->Body(), "/trn/project pid=1 b");

  Game->SetOnline(false);
  // The same function still serves this host, but being offline comes first.
  request.emplace(query);
  RunFrame();
  EXPECT_EQ(request->Result(), WebResult::ConnectionError);
  EXPECT_FALSE(Web::IsReachable());
}

TEST(Url, NeedsASchemeAndAHostAndKeepsItsPathEscaped) {
  // In order: nothing at all, no scheme, an empty host, a single slash, and a space in the host.
  for (const char* text :
       {"", "example.com/x.mp4", "https:///x.mp4", "https:/x.mp4", "https://a b/"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
  const Url url = *Url::Parse("HTTPS://Example.com/a/..%2Fx.mp4?q=1#top");
  // Scheme and host become lower case, 443 follows from https, and the fragment is dropped. %2F
  // stays as it is, because decoding it would add a slash and turn ".." into a step up, as the
  // unescaped path below shows.
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", url.Scheme, url.Host, url.Port, url.Path, url.Query),
            "https example.com 443 /a/..%2Fx.mp4 q=1");
  EXPECT_EQ(Url::Unescape(url.Path), "/a/../x.mp4");
}

}  // namespace
}  // namespace Kerbside
