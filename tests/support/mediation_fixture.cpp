/*
 * Builds engines for mediation tests and brings them to a known point. Hooks added to the options
 * subscribe to the ad events and plug in the fakes as an engine starts, so they have to be added
 * before the Restart that is to use them. Settings files are likewise written first. The helpers
 * then initialize the kit, run frames and empty the lists, so that a test sees just what it causes
 * itself.
 */
#include "support/mediation_fixture.h"

#include <fstream>

#include "content/mediation_wiring.h"
#include "engine/io/files.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_rect.h"
#include "gamekit/save/save_data.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside {

KitTest::KitTest() {
  AddMediation(Options.Content);
  // A hook rather than a direct call, so that engines started later by Restart are listened to as
  // well.
  Options.Content.StartupHooks.push_back([this] { Listen(); });
  Restart();
}

// The engine's last events need this object's members.
KitTest::~KitTest() { Game.reset(); }

void KitTest::Listen() {
  ZelvoraEvents::OnAdEventWithPlacement.Add(
      [this](AdType type, PlacementNames placement, AdEventType event, const std::string& message) {
        _events.push_back(Format("{0} {1} {2}: {3}", event, type, placement, message));
      });
  ZelvoraEvents::OnAdShowDiagnostic.Add(
      [this](const AdShowDiagnostic& it) { Stages.push_back(it); });
  ZelvoraEvents::OnAdRequestCompleted.Add(
      [this](const AdRequestDiagnostic& it) { EndedRequests.push_back(it); });
}

void KitTest::UseSettings(const std::string& resourcePath, std::string_view json) {
  const std::filesystem::path file = Folder / ("settings/" + resourcePath);
  ReplaceFile(file, json);
  Options.Content.SettingsFiles[resourcePath] = file;
}

void KitTest::UseConfig(std::string_view json) {
  Options.ConfigOverlay = Folder / "config.json";
  ReplaceFile(Options.ConfigOverlay, json);
}

void KitTest::InitializeKit(const Project& project) {
  ZVSettings::SetProjectData(project);
  Kit().Initialize(project.ProjectConfig, project.AdConfigs, project.CampaignsData);
}

bool KitTest::IsGameRunning() {
  // The scale must be exactly 1, so slow motion at 0.5 counts as not running.
  return Clock::Scale() == 1 && !TimeScaleArbiter::HasHold() && !TimeScaleArbiter::IsMuted();
}

void KitTest::ChangeScene() {
  SceneLoader::Load("Empty");
  RunFrame();
}

Lines KitTest::TakeKitLog() {
  Lines lines = TakeLog();
  for (std::string& line : lines) {
    for (const std::string_view prefix : {"[ZELVORA] ", "[TARNWICK] "}) {
      // The prefix may follow up to three other characters: "W: [ZELVORA] x" has it at 3 and
      // becomes "W: x". Further in, it is taken as part of the message. Without a match, find
      // returns npos, which is far above 3, and the line stays whole.
      if (const size_t at = line.find(prefix); at <= 3) line.erase(at, prefix.size());
    }
  }
  return lines;
}

Lines KitTest::TakeBriefEvents() {
  Lines events = TakeEvents();
  // Listen puts a colon in each event, so find succeeds here; erase would throw on npos.
  for (std::string& event : events) event.erase(event.find(':'));
  return events;
}

MediationTest::MediationTest() {
  Options.Content.StartupHooks.push_back([this] {
    // Empties the ports before filling them, so nothing plugged in earlier is carried over.
    MediationPorts& ports = MediationPorts::Plugged = {};
    ports.Host = Host = std::make_shared<FakeHost>();
    ports.MakePrivacyConsent = [this] {
      auto consent = std::make_unique<FakeConsent>();
      // Taken before ownership passes to the caller. Consent therefore refers to nothing useful
      // until the kit has asked for its consent object.
      Consent = *consent;
      return consent;
    };
    ports.InGameAds.Use<FakeInGameAds>();
    ports.CrossPromotion.Use<FakeCrossPromotion>();
  });
  // The base constructor has already started an engine without the hook above, so a new one is
  // needed.
  Afresh();
}

void MediationTest::Afresh(std::string_view settings) {
  UseSettings(ZVSettings::ResourcePath, settings);
  Restart();
  Network = Kit().Object().Add<FakeNetwork>();
  RunFrame();
  // Comes last, because it goes through Network and drops what the start has noted.
  ForgetAll();
}

void MediationTest::StartAds(const Project& project) {
  InitializeKit(project);
  // Possible only after InitializeKit, since Resolve calls the callback that the consent object
  // was initialized with.
  Consent->Resolve();
  RunFrame();
  if (!ZVSettings::GetAutoRequestAds()) RunFrames(2);
  ForgetAll();
}

void MediationTest::ForgetAll() {
  TakeLog();
  TakeEvents();
  Network->TakeCalls();
  Stages.clear();
  EndedRequests.clear();
}

void MediationTest::Open(AdType type, PlacementNames placement) {
  Network->States[type] = AdState::Loaded;
  Kit().ShowAd(type, placement);
  // The show has to reach the network within these frames, because Report uses the callback that
  // ShowAd stores. Interstitial types are given 31 frames, others 2. Views need no report here:
  // the fake sends it from ShowAd.
  RunFrames(IsInterstitialAdType(type) ? 31 : 2);
  if (IsFullscreenAdType(type)) Network->Report(type, AdEventType::AdShown);
}

void LiveKitTest::Launch(const Project& project) {
  Restart();
  TakeLog();
  TakeEvents();
  TRNSettings::OverrideSharedData();
  SharedUtils::EnableLogs = true;
  SaveData::SetInstance({});
  InitializeKit(project);
  RunFrames(5);
}

void LiveKitTest::CloseStartupAd() {
  RunSeconds(2);
  Tap("CloseAd");
  RunSeconds(3);
}

bool LiveKitTest::IsOnScreen(std::string_view objectName) {
  return static_cast<bool>(FindObjectByName(objectName));
}

void LiveKitTest::Tap(std::string_view controlName) {
  // Clicks a point and not the control itself, so whatever takes input at its centre gets the
  // click. The control must exist and have a UiRect.
  Click(FindObjectByName(controlName)->Find<UiRect>()->ScreenBounds().Centre());
}

std::vector<Json> LiveKitTest::Recorded(std::string_view file) const {
  std::vector<Json> records;
  std::ifstream stream(Options.DataFolder / "analytics" / file);
  // One JSON record to a line. A file that does not exist gives an empty list, as the first
  // getline fails.
  for (std::string line; std::getline(stream, line);) records.push_back(Json::Parse(line));
  return records;
}

Lines LiveKitTest::RecordedNames(std::string_view file) const {
  Lines names;
  for (const Json& record : Recorded(file)) {
    // Records without an "event" are left out, so this list can be shorter than that of Recorded.
    if (const std::optional<Json> name = record.Find("event")) names.push_back(name->AsText());
  }
  return names;
}

}  // namespace Kerbside
