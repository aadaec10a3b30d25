/*
 * Runs the controller's connectivity check over a real connection to a loopback server, with a
 * good answer, a certificate that is not trusted, and an error status. Each probe starts the game
 * afresh with its own configuration and waits until the request has ended, so the log and alerts
 * read afterwards belong to that probe.
 */
#include <atomic>

#include "purchases_fixture.h"
#include "support/loopback_server.h"

namespace Kerbside {
namespace {

class ConnectivityProbeTest : public PurchasesTest {
 protected:
  // Trusting the server's certificate only when `caFile` is set.
  void ProbeAgainst(const LoopbackServer& server, const std::string& caFile) {
    UseConfig(
        Json::Object({{"ConnectivityProbeURL", server.Address("/")}, {"CaFile", caFile}}).ToText());
    StartAfresh();
    TRN_InAppController& controller = AddController();
    // Drops what the controller logs at its start, leaving only the lines of the check.
    TakeLog();
    controller.CheckNetworkConnection();
    AwaitTheNetwork();
  }

  // The virtual clock stands still, so that a slow machine cannot time a request out.
  void AwaitTheNetwork() {
    RunFrame();
    while (Game->IsWaitingForOutside()) Game->RunFrame(0);
    RunFrames(3);
  }
};

TEST_F(ConnectivityProbeTest, AGoodAnswerIsLoggedAndAnyOtherIsToldWithNoSecondTry) {
  const TestCertificate certificate(Folder / "probe", "IP:127.0.0.1");
  // Atomic, because the server's handler runs on another thread than the test.
  std::atomic<int> requests = 0;
  std::atomic<int> status = 204;
  LoopbackServer server(certificate);
  server.Routes().Get("/", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.status = status;
  });
  server.Start();

  ProbeAgainst(server, certificate.CertificateFile);
  EXPECT_THAT(TakeLog(), ElementsAre("E: [TARNWICK] Internet connection is available. Initializing "
                                     "the framework !"));
  EXPECT_THAT(TakeAlerts(), IsEmpty());

  const std::string failure =
      "E: [TARNWICK] Could not connect to server. Please check your internet connection. ";
  const Lines told = {"Failed to Purchase: Internet connection is not available !"};
  // Without the CA file the connection fails before a request is served, so the handler does not
  // count this probe.
  ProbeAgainst(server, "");
  EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith(failure)));
  EXPECT_EQ(TakeAlerts(), told);

  status = 503;
  ProbeAgainst(server, certificate.CertificateFile);
  EXPECT_THAT(TakeLog(), ElementsAre(failure + "HTTP status 503"));
  EXPECT_EQ(TakeAlerts(), told);
  RunSeconds(65);
  AwaitTheNetwork();
  // One request for the 204 and one for the 503. A retry within the 65 virtual seconds would have
  // made it three.
  EXPECT_EQ(requests, 2);
}

}  // namespace
}  // namespace Kerbside
