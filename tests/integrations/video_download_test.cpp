/*
 * Downloads campaign videos from a loopback server with a test certificate and compares the
 * events, the log and the files left in the data folder with what is expected. Routes are added
 * before the server starts. Then a test starts the promotion with campaigns whose addresses point
 * at the server, lets game time pass and waits for the event that ends the load. A second fixture
 * keeps one answer open, so that its tests begin with a partly written file and can time out or
 * cancel the transfer.
 */
#include <atomic>
#include <future>

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/web.h"
#include "integrations/cross_promotion/video_cache.h"
#include "support/cross_promotion_fixture.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// These bytes are no video and still count as a good download, so a test can compare the cached
// file with them exactly.
constexpr const char* Clip = "not quite a video, but the server says it is one";
constexpr const char* Ready =
    "AdLoaded: Spotlight ad ready for project Id (4203) project name (Harbour Hauler)";

// A body of `bytes` that is never in memory as a whole.
void ServeBytes(httplib::Response& response, size_t bytes, const char* type = "video/mp4") {
  // The provider is called again until the declared length is sent. `length` is what remains, so
  // the minimum stops the last write from overrunning it: a body of 100 bytes is one write of 100,
  // not of 64 KiB.
  response.set_content_provider(bytes, type, [](size_t, size_t length, httplib::DataSink& sink) {
    static const std::string chunk(64 << 10, 'v');
    return sink.write(chunk.data(), std::min(length, chunk.size()));
  });
}

class VideoDownloadTest : public CrossPromotionTest {
 protected:
  VideoDownloadTest() : Server(Certificate) {
    Server.Routes().Get("/clips/promo.mp4", [this](const auto&, httplib::Response& response) {
      ++Requests;
      response.set_content(Clip, "video/mp4");
    });
    Trust(Certificate);
  }

  // A path on the server, or an address of its own.
  CampaignData Campaign(const std::string& path) const {
    const std::string url = path.starts_with('/') ? Server.Address(path) : path;
    return {4203, "Harbour Hauler", "https://store.example/harbour", url};
  }

  // Does not check the outcome. The caller takes the events afterwards and decides whether success
  // or failure was due.
  void StartAndAwait(const std::string& path) {
    Start({Campaign(path)});
    // The loopback server always names a type.
    Web::Serve("untyped.invalid",
               [](const Url&, const WebQuery&) { return WebAnswer{.Body = Clip}; });
    RunSeconds(1.1);
    AwaitEvent();
  }

  // Must stay above Server: members are constructed in the order of their declaration, and Server
  // is built from the certificate.
  TestCertificate Certificate{Folder / "videos", "IP:127.0.0.1"};
  LoopbackServer Server;
  // Atomic because the route handler counts on a server thread while the test reads the number on
  // its own.
  std::atomic<int> Requests = 0;
};

// The old video belongs to campaign 4288, which is still in the list. That does not protect it: it
// fills the cache to the limit alone, so the new clip only fits once it is gone.
TEST_F(VideoDownloadTest, AVideoIsDownloadedOnceAndReplacesOldVideosThatNoLongerFit) {
  Server.Start();
  fs::create_directories(VideoPath(4288, ""));
  ReplaceFile(VideoPath(4288, "old.mp4"), "");
  // Resizing gives the file its full length without the test having to write that much data.
  fs::resize_file(VideoPath(4288, "old.mp4"), VideoCache::MaxCacheBytes);
  // Dated an hour back, so that it is plainly the older of the two videos.
  fs::last_write_time(VideoPath(4288, "old.mp4"),
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  const CampaignData other{4288, "Moonlit Moor", {}, "https://cdn.example/moor.mp4"};

  Start({Campaign("/clips/promo.mp4?size=small"), other});
  RunSeconds(1.1);
  AwaitEvent();
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(Ready));
  EXPECT_TRUE(Promo->IsSpotlightReady());
  // The address ends in `promo.mp4?size=small`, but the query is not part of the cached file's
  // name.
  EXPECT_EQ(ReadFile(VideoPath(4203, "promo.mp4")), Clip);
  EXPECT_THAT(DataFiles(), ElementsAre("CampaignsData.json", "quorvikads/4203/promo.mp4"));
  // The saved list keeps both campaigns in order, with the query in the address, and writes the
  // empty download address of 4288 as null.
  EXPECT_EQ(ReadFile(Folders::Data() / "CampaignsData.json"),
            Format(R"({
  "CampaignData": [
    {
      "ProjectId": 4203,
      "ProjectName": "Harbour Hauler",
      "DownloadURL": "https://store.example/harbour",
      "VideoURL": "{0}"
    },
    {
      "ProjectId": 4288,
      "ProjectName": "Moonlit Moor",
      "DownloadURL": null,
      "VideoURL": "https://cdn.example/moor.mp4"
    }
  ]
})",
                   Server.Address("/clips/promo.mp4?size=small")));

  // The second start finds the clip on disk. It reports the ad ready without AwaitEvent, and the
  // request count stays at 1.
  Start({Campaign("/clips/promo.mp4?size=small")});
  RunSeconds(1.1);
  EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(Ready));
  EXPECT_EQ(Requests, 1);
}

TEST_F(VideoDownloadTest, ACachedVideoIsUsedWhenItIsNeitherEmptyNorTooLarge) {
  Server.Start();
  // Pairs of cached size and expected downloads. Sizes 1 and MaxVideoBytes are the two ends of the
  // accepted range and cost no request; 0 and MaxVideoBytes + 1 lie just outside it and cost one
  // each.
  const std::pair<uintmax_t, int> cases[] = {
      {0, 1}, {1, 0}, {VideoCache::MaxVideoBytes, 0}, {VideoCache::MaxVideoBytes + 1, 1}};
  for (const auto& [bytes, downloads] : cases) {
    SCOPED_TRACE(bytes);
    // Clears what the previous case left, so that the planted file is the only one in the cache.
    fs::remove_all(Folders::Data() / "quorvikads");
    fs::create_directories(VideoPath(4203, ""));
    ReplaceFile(VideoPath(4203, "promo.mp4"), "");
    fs::resize_file(VideoPath(4203, "promo.mp4"), bytes);
    // Requests runs on through all the cases, so only the difference belongs to this one.
    const int before = Requests;

    StartAndAwait("/clips/promo.mp4");
    EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(Ready));
    EXPECT_EQ(Requests - before, downloads);
    // A fresh download leaves a file of the clip's length, while a cache hit leaves the planted
    // size untouched.
    EXPECT_EQ(fs::file_size(VideoPath(4203, "promo.mp4")),
              downloads ? std::string_view(Clip).size() : bytes);
  }
}

TEST_F(VideoDownloadTest, AWrongAnswerFailsTheLoadAndLeavesNothingBehind) {
  auto& routes = Server.Routes();
  routes.Get("/huge.mp4", [](const auto&, auto& response) {
    // One byte more than allowed, with the length declared up front.
    ServeBytes(response, VideoCache::MaxVideoBytes + 1);
  });
  // A chunked answer declares no length, and this one never ends, so the limit has to be noticed
  // while the data comes in.
  routes.Get("/endless.mp4", [](const auto&, httplib::Response& response) {
    response.set_chunked_content_provider("video/mp4", [](size_t, httplib::DataSink& sink) {
      static const std::string chunk(64 << 10, 'v');
      return sink.write(chunk.data(), chunk.size());
    });
  });
  routes.Get("/page.mp4", [](const auto&, httplib::Response& response) {
    response.set_content("<html></html>", "text/html");
  });
  routes.Get("/bytes.mp4", [](const auto&, auto& response) {
    ServeBytes(response, 100, "application/octet-stream");
  });
  // The target is plain http. The expected message is the refusal of the redirect, not a failed
  // connection to that port.
  routes.Get("/moved.mp4", [](const auto&, httplib::Response& response) {
    response.set_redirect("http://127.0.0.1:1/clips/promo.mp4");
  });
  routes.Get("/empty.mp4", [](const auto&, httplib::Response& response) {
    response.set_content("", "video/mp4");
  });
  Server.Start();

  // An empty failure text means that the download must succeed. Those cases come last because a
  // success leaves its video in the data folder, and each failing case expects to find nothing
  // there but the campaign list.
  const std::pair<const char*, std::string> cases[] = {
      {"/huge.mp4", "QuorvikAds video exceeded the 50 MB limit."},
      {"/endless.mp4", "QuorvikAds video exceeded the 50 MB limit."},
      {"/page.mp4", "QuorvikAds video response had unsupported content type 'text/html'."},
      {"/moved.mp4", "QuorvikAds video download failed: Refused a redirect to an insecure address"},
      {"/missing.mp4", "QuorvikAds video download failed: HTTP status 404"},
      {"/empty.mp4", "QuorvikAds video download failed: The answer is empty"},
      {"/bytes.mp4", ""},
      {"https://untyped.invalid/clip.mp4", ""},
  };
  for (const auto& [path, failure] : cases) {
    SCOPED_TRACE(path);
    StartAndAwait(path);
    if (failure.empty()) {
      EXPECT_THAT(TakeSpotlightEvents(), ElementsAre(Ready));
      continue;
    }
    EXPECT_THAT(TakeSpotlightEvents(), ElementsAre("AdFailedToLoad: " + failure));
    EXPECT_THAT(TakeLog(), Contains("W: [QUORVIKADS] " + failure));
    // Also rules out a partial file left over from the broken transfer.
    EXPECT_THAT(DataFiles(), ElementsAre("CampaignsData.json"));
    EXPECT_FALSE(Promo->IsSpotlightReady());
  }
}

// Its constructor takes the download to the point where some bytes are on disk and the server has
// gone quiet, so each test starts in the middle of a transfer.
class StalledDownloadTest : public VideoDownloadTest {
 protected:
  // The server sends a little, and then nothing until the test is over.
  StalledDownloadTest() {
    // The handlers hold their own copies of the shared future, so they can wait on it from the
    // server's threads without touching the fixture.
    Server.Routes().Get("/stalled.mp4", [over = _testIsOver](const auto&, auto& response) {
      response.set_chunked_content_provider("video/mp4", [over](size_t offset, auto& sink) {
        // The first call has offset 0 and sends four bytes at once. The next has offset 4 and
        // blocks here until the destructor sets the promise.
        if (offset > 0) over.wait();
        return sink.write("moov", 4);
      });
    });
    Server.Start();
    Start({Campaign("/stalled.mp4")});
    RunSeconds(1.1);
    // Bounded, so that a request that fails at once fails the test instead of hanging it.
    for (int frame = 0; frame < 100000 && !HasPartialFile(); ++frame) Game->RunFrame(0);
    EXPECT_TRUE(HasPartialFile());
  }
  // Frees the waiting handler first and then ends the game, all while Server, a member of the base
  // class, still exists.
  ~StalledDownloadTest() override {
    _over.set_value();
    Game.reset();
  }

  static fs::path Partial() { return VideoPath(4203, "stalled.mp4.download"); }
  static bool HasPartialFile() {
    std::error_code error;
    // On failure file_size returns the largest uintmax_t, which is also above 0, so a missing file
    // would pass without the check of `error`.
    return fs::file_size(Partial(), error) > 0 && !error;
  }

 private:
  // Must be declared before _testIsOver, whose initializer takes the future from it.
  std::promise<void> _over;
  std::shared_future<void> _testIsOver = _over.get_future().share();
};

// Brackets the timeout: nothing is reported after 28 seconds, and the failure is there after 30.1.
// The partial file has to be gone by then too.
TEST_F(StalledDownloadTest, AServerThatStopsSendingTimesOut) {
  RunSeconds(28);
  EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
  RunSeconds(2.1);
  EXPECT_THAT(TakeSpotlightEvents(),
              ElementsAre("AdFailedToLoad: QuorvikAds video download failed: Request timeout"));
  EXPECT_THAT(DataFiles(), ElementsAre("CampaignsData.json"));
}

TEST_F(StalledDownloadTest, ABuyingOffOfAdsStopsTheDownloadWithinAFrameAndSilently) {
  TakeLog();
  Host->HasBoughtAdsOff = true;
  RunFrame();
  EXPECT_THAT(TakeLog(),
              ElementsAre("[QUORVIKADS] QuorvikAds download cancelled by current serving policy."));
  EXPECT_THAT(DataFiles(), ElementsAre("CampaignsData.json"));
  // Runs well past the point where the stalled request would have timed out, so a late failure
  // event would show up here.
  RunSeconds(40);
  EXPECT_THAT(TakeSpotlightEvents(), IsEmpty());
}

}  // namespace
}  // namespace Kerbside
