#include "content/scenes/kept_objects.h"

#include "content/scenes/notification_manager_object.h"
#include "content/screens/purchase_controller.h"
#include "content/screens/settings_panel.h"
#include "content/screens/shop_panel.h"
#include "content/sounds/kit_effects.h"
#include "content/sounds/music.h"
#include "gamekit/audio/sfx_controller.h"
#include "gamekit/initializer.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside {
namespace {

void BuildAudioController() {
  using Controller = TRN_SFXController;
  SceneObject& object = SceneObject::Create("SFXController");
  Controller& audio = object.Add<Controller>();
  audio.SoundMixer = std::make_shared<Mixer>(
      Mixer{Controller::MusicGain, Controller::EffectsGain, Controller::GeneralGain});
  const auto addSource = [&](std::vector<std::string> gains) -> SoundSource& {
    SoundSource& source = object.Add<SoundSource>();
    source.Output = audio.SoundMixer;
    source.OutputGains = std::move(gains);
    return source;
  };
  audio.BGAudioSource = addSource({Controller::MusicGain});
  audio.BGAudioSource->Loops = true;
  // The controller gives this source the effects volume itself; routed through the effects gain as
  // well, the kit's own sounds would be turned down twice.
  audio.SFXAudioSource = addSource({});

  audio.MenusMusic = Music::Menus();
  audio.GamePlayMusic = Music::GamePlay();
  audio.GamePlayVolume = 0.5f;
  audio.SplashScreen = KitEffects::Splash();
  audio.LevelComplete = KitEffects::LevelComplete();
  audio.LevelFailed = KitEffects::LevelFailed();
  audio.CountDown = KitEffects::CountDown();
  audio.ButtonPress = KitEffects::ButtonPress();
  audio.VirtualItemPurchase = KitEffects::VirtualItemPurchase();
  audio.CurrencyItemPurchase = KitEffects::CurrencyItemPurchase();
}

}  // namespace

void AddKeptObjects() {
  if (TRN_Initializer::Instance) return;
  // Before any of them logs a line, the kit's log switch holds.
  TRNSettings::OverrideSharedData();
  SceneObject::Create("Initializer").Add<TRN_Initializer>();
  BuildAudioController();
  BuildSettingsPanel();
  BuildPurchaseController();
  BuildShop();
  BuildNotificationManager();
}

}  // namespace Kerbside
