/*
 * Runs the promotion component in a new engine for every start, against a fake mediation host, and
 * gathers the spotlight events it raises. The constructor puts a scene and a start-up hook into
 * Options; the hook plugs the host in and subscribes to the ad events. Start then sets the
 * campaigns before it initializes the component, and Await plays frames until an event or the end
 * of its time.
 */
#include "support/cross_promotion_fixture.h"

#include <algorithm>

#include "engine/io/folders.h"
#include "engine/render/texture.h"
#include "engine/video/video_writer.h"
#include "mediation/settings/zv_settings_helper.h"

namespace Kerbside {

namespace fs = std::filesystem;

CrossPromotionTest::CrossPromotionTest() {
  Options.Content.Scenes["MainMenu"] = [] {};
  Options.Content.StartupHooks.push_back([this] {
    MediationPorts::Plugged.Host = Host;
    ZelvoraEvents::OnAdEvent.Add([this](AdType type, AdEventType event, const std::string& text) {
      if (type == AdType::Spotlight) _events.push_back(Format("{0}: {1}", event, text));
    });
  });
  // The base constructors have already started an engine without the scene and the hook above;
  // this start brings them in.
  Restart();
}

void CrossPromotionTest::Start(const std::vector<CampaignData>& campaigns) {
  Restart();
  // Cleared after the restart, so that an event left from before does not end the first AwaitEvent
  // at once.
  _events.clear();
  ZVSettingsHelper::_campaigns = campaigns;
  SceneObject& object = SceneObject::Create("QuorvikAds");
  object.KeepAcrossScenes();
  Promo = object.Add<ZV_QuorvikAds>();
  Promo->Initialize();
}

void CrossPromotionTest::Await(double seconds, bool untilEvent) {
  const double end = Clock::RealNow() + seconds;
  while (!(untilEvent && !_events.empty()) && !Clock::HasReached(end, TimeBase::Real)) {
    // A frame of length 0 still runs the engine but brings `end` no nearer.
    Game->RunFrame(Game->IsWaitingForOutside() ? 0 : FrameSeconds);
  }
}

Lines CrossPromotionTest::DataFiles() {
  Lines files;
  for (const auto& entry : fs::recursive_directory_iterator(Folders::Data())) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry, Folders::Data()).string());
  }
  // Directory iteration has no set order, so comparisons need this.
  std::ranges::sort(files);
  return files;
}

fs::path CrossPromotionTest::VideoPath(int projectId, const std::string& name) {
  return Folders::Data() / "quorvikads" / std::to_string(projectId) / name;
}

void WriteClip(const fs::path& path, int seconds) {
  constexpr Color Colours[] = {Rgb(0xFFB13D), Rgb(0x3FA7D6)};
  constexpr int FramesPerSecond = 10;
  const VideoRecipe recipe{.Size = {64, 36},
                           .FramesPerSecond = FramesPerSecond,
                           .FrameCount = seconds * FramesPerSecond};
  fs::create_directories(path.parent_path());
  WriteVideo(path, recipe, [&](int index, Texture& picture) {
    // Neighbouring frames differ: of the ten in one second, 0, 2, 4 and so on get the first
    // colour, the others the second.
    std::ranges::fill(picture.Edit(), Pack(Colours[index % 2]));
  });
}

Ref<ZV_SpotlightAd> CrossPromotionTest::View() {
  return FindInScenes<ZV_SpotlightAd>(Inactive::Include);
}

void CrossPromotionTest::Trust(const TestCertificate& certificate) {
  UseConfig(Json::Object({{"CaFile", certificate.CertificateFile.string()}}).ToText());
}

}  // namespace Kerbside
