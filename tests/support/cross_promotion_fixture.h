#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "integrations/cross_promotion/zv_quorvik_ads.h"
#include "integrations/cross_promotion/zv_spotlight_ad.h"
#include "support/loopback_server.h"
#include "support/mediation_fixture.h"

namespace Kerbside {

// A real video, small and silent.
void WriteClip(const std::filesystem::path& path, int seconds = 1);

// The cross-promotion on an object of its own, with the game's templates and a real data folder.
// Whether ads have been bought off is the test's to say.
class CrossPromotionTest : public KitTest {
 protected:
  CrossPromotionTest();

  // In a new engine: the component, started with these campaigns from the backend.
  void Start(const std::vector<CampaignData>& campaigns);
  // Until a spotlight event has come, or `seconds` have passed. The virtual clock stands still
  // while the network or a video decoder is busy, so that a slow machine times nothing out.
  void AwaitEvent(double seconds = 5) { Await(seconds, true); }
  // Plays on for `seconds` of the virtual clock, which stands still as above.
  void RunAwaiting(double seconds) { Await(seconds, false); }

  // "AdLoaded: message", for the spotlight's events since the last take.
  Lines TakeSpotlightEvents() { return std::exchange(_events, {}); }
  // Every file below the data folder, relative to it, in order.
  static Lines DataFiles();
  static std::filesystem::path VideoPath(int projectId, const std::string& name);
  // The view as it has been made, or null.
  static Ref<ZV_SpotlightAd> View();

  // From here on, the downloads trust this certificate.
  void Trust(const TestCertificate& certificate);

  std::shared_ptr<FakeHost> Host = std::make_shared<FakeHost>();
  Ref<ZV_QuorvikAds> Promo;

 private:
  void Await(double seconds, bool untilEvent);

  Lines _events;
};

}  // namespace Kerbside
