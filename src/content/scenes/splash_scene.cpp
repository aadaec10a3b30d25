/*
 * Shows the brand name and logo while the game starts. LoadNextScene is called when
 * TRN_Initializer raises OnInitComplete, so the initializer must already be in a loaded scene when
 * this runs.
 */
#include "content/scenes/kit_scenes.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/initializer.h"
#include "gamekit/screens/splash_screen.h"
#include "gamekit/settings/trn_settings.h"
#include "services/ads/local_ad_service.h"

namespace Kerbside {

void BuildSplashScene() {
  const UiBuilder screen = UiBuilder::NewScreen("Splash");
  screen.AddBox("Night", Theme::Panel)->BottomTint = Theme::Well;
  screen
      .AddLabel("Brand", EnumName(TRNSettings::GetBrand()),
                {.Size = 56, .Weight = FontWeight::Black, .Tracking = 0.05f})
      .At(Anchor::Centre, {0, -104}, {800, 72});
  screen.AddLabel("Presents", "presents", {.Size = 24, .Tracking = 0.2f}, Theme::MutedInk)
      .At(Anchor::Centre, {0, -160}, {800, 36});

  TRN_SplashScreen& splash = screen.Object().Add<TRN_SplashScreen>();
  // Set before the wiring below, since LoadNextScene may be called as soon as initialisation
  // completes.
  splash.NextScene = Scenes::MainMenu;
  splash.BrandLogo = screen.AddPicture("BrandLogo", {}).At(Anchor::Centre, {0, 76}, {220, 220});
  FindInScenes<TRN_Initializer>()->OnInitComplete.Wire(splash, &TRN_SplashScreen::LoadNextScene);
  // As slow as a real network, or the start-up ad would cover the logo as it appears.
  if (const Ref<LocalAdService> ads = FindInScenes<LocalAdService>()) ads->StartSeconds = 1.2f;
}

}  // namespace Kerbside
