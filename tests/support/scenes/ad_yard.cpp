/*
 * Builds a screen for trying out ads by hand. BuildAdYard lays out two labels and a grid of
 * buttons that call the kit, and adds a component that starts the kit in OnStart. From then on, ad
 * events come back through the hub and change the first label, while the second is rewritten each
 * frame with the time scale and the count of rewards. The labels must be assigned before the
 * component starts, since its callbacks write to them unchecked.
 */
#include "content/art/skyline.h"
#include "engine/scripting.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/zelvora.h"
#include "support/scenes/open_project.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

// Starts the kit as the game does, and shows what has become of it.
class AdYard final : public Component {
 public:
  Ref<Label> LastEvent;
  Ref<Label> State;

 private:
  void OnStart() override {
    TRNSettings::OverrideSharedData();
    // An empty save is put in place before LoadProgress runs.
    SaveData::SetInstance({});
    TRN_SaveSystem::LoadProgress();
    // Subscribed before the kit is initialized, so that events raised during its start reach the
    // label too.
    ZelvoraEvents::OnAdEvent.Add(this, [this](AdType type, AdEventType event, const std::string&) {
      LastEvent->SetText(Format("{0} {1}", type, event));
    });
    ZelvoraEvents::OnRewardedVideoAdCompleted.Add(this, [this] { ++_rewards; });

    Project project = OpenProject();
    // Replaces the networks that OpenProject listed with a single one, which has its own timings
    // and positions and default-made ad ids.
    project.AdConfigs = {{"Google",
                          ConfigData{.AdTimer = 60,
                                     .BannerPosition = 1,
                                     .MRECPosition = 5,
                                     .RemoteConfig = R"({"GameplayAdInterval": 2})"},
                          AdIds()}};
    ZVSettings::SetProjectData(project);
    Zelvora::Instance()->Initialize(project.ProjectConfig, project.AdConfigs, std::nullopt);
  }

  void OnFrame() override {
    State->SetText(Format("Time scale {0}, rewards {1}", Clock::Scale(), _rewards));
  }

  int _rewards = 0;
};

}  // namespace

void BuildAdYard() {
  const UiBuilder screen = UiBuilder::NewScreen("AdYard");
  screen.Add<Skyline>("Skyline");
  AdYard& yard = screen.Object().Add<AdYard>();
  yard.LastEvent = screen.AddLabel("LastEvent", "").At(Anchor::Top, {0, -60}, {600, 36});
  // 36 below the first label, which is 36 high, so the two lines touch without overlapping.
  yard.State = screen.AddLabel("State", "").At(Anchor::Top, {0, -96}, {600, 36});

  // Three cells fit across: 3 * 196 + 2 * 12 = 612 of 620. The nine buttons below then make three
  // rows, 3 * 56 + 2 * 12 = 192 of 200. A tenth would need a taller grid.
  const UiBuilder grid =
      screen.AddGrid("Buttons", {196, 56}, 12).At(Anchor::Right, {-24, 30}, {620, 200});
  // The name is both the object's name and its caption. The action is copied into the handler,
  // which outlives this function, and the kit is looked up at the press, not while the screen is
  // built.
  const auto add = [&](const char* name, std::function<void(Zelvora&)> action) {
    grid.AddButton(name, name)->OnClick.Wire([action] { action(*Zelvora::Instance()); });
  };
  const auto addShow = [&](const char* name, AdType type, PlacementNames placement) {
    // Captured by value, because type and placement are parameters that are gone by the time of a
    // press.
    add(name, [=](Zelvora& kit) { kit.ShowAd(type, placement); });
  };
  addShow("Interstitial", AdType::Interstitial, PlacementNames::LevelComplete);
  addShow("Rewarded", AdType::RewardedVideo, PlacementNames::FreeCoins);
  addShow("Banner", AdType::Banner, PlacementNames::Banner);
  addShow("Rectangle", AdType::MediumRectangle, PlacementNames::MediumRectangle);
  addShow("Native", AdType::NativeOverlay, PlacementNames::NativeOverlay);
  add("Hide views", [](Zelvora& kit) {
    for (const AdType type : {AdType::Banner, AdType::MediumRectangle, AdType::NativeOverlay})
      kit.HideAd(type);
  });
  // A pointer to a member function that takes no arguments fits the same std::function; it is
  // called on the kit passed in.
  add("Ad break", &Zelvora::StartAdBreak);
  add("Privacy", &Zelvora::ShowConsentDialogue);
  add("Remove ads", &Zelvora::RemoveAdsPurchased);
}

}  // namespace Kerbside
