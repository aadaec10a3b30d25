#pragma once

#include "engine/io/json.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/zelvora.h"
#include "shared/time_scale_arbiter.h"
#include "support/input_fixture.h"
#include "support/mediation_fakes.h"
#include "support/scenes/open_project.h"

namespace Kerbside {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// An engine with the game's own mediation wiring, whose hub is listened to.
class KitTest : public InputTest {
 protected:
  KitTest();
  ~KitTest() override;

  // Each replaces a file for the engines that start from now on.
  void UseSettings(const std::string& resourcePath, std::string_view json);
  void UseConfig(std::string_view json);

  static Zelvora& Kit() { return *Zelvora::Instance(); }
  static void InitializeKit(const Project& project = OpenProject());
  // Neither stopped nor silenced.
  static bool IsGameRunning();
  void ChangeScene();

  // The log without the kits' prefixes.
  Lines TakeKitLog();
  // "AdShown Interstitial LevelComplete: message", or without the message.
  Lines TakeEvents() { return std::exchange(_events, {}); }
  Lines TakeBriefEvents();

  std::vector<AdShowDiagnostic> Stages;
  std::vector<AdRequestDiagnostic> EndedRequests;

 private:
  void Listen();

  Lines _events;
};

// The facade over fakes. Nothing is requested automatically, unless a test starts afresh with other
// settings.
class MediationTest : public KitTest {
 protected:
  static constexpr const char* Manual =
      R"({"AutoRequestAds": false, "NativeOverlay": true, "RewardedInterstitial": true})";
  static constexpr const char* Automatic = R"({"NativeOverlay": true})";

  MediationTest();

  // A new engine, with a facade that has had its first frame.
  void Afresh(std::string_view settings = Manual);
  // Up to where the network has been asked to start. What was noted on the way is dropped.
  void StartAds(const Project& project = OpenProject());
  void ForgetAll();

  // Has the network hold the ad, and runs the show up to its being reported shown.
  void Open(AdType type, PlacementNames placement = PlacementNames::Default);

  Ref<FakeNetwork> Network;
  Ref<FakeConsent> Consent;
  std::shared_ptr<FakeHost> Host;
};

// The facade over the real adapter, bridges and local services.
class LiveKitTest : public KitTest {
 protected:
  // Starts the kit in a new engine as the game does, and runs up to just before the start-up ad.
  void Launch(const Project& project = OpenProject());
  // On to where that ad is closed and the first ads are loaded.
  void CloseStartupAd();

  template <class T>
  static T& Find() {
    return *FindInScenes<T>();
  }
  static bool IsOnScreen(std::string_view objectName);
  // Through the real hit test.
  void Tap(std::string_view controlName);

  // The lines of a file in the analytics folder, and their events' names.
  std::vector<Json> Recorded(std::string_view file) const;
  Lines RecordedNames(std::string_view file) const;
};

}  // namespace Kerbside
