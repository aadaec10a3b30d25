#include "content/scenes/kit_scenes.h"
#include "content/screens/screen_parts.h"
#include "engine/ui/spinner.h"
#include "gamekit/screens/loading_screen.h"

namespace Kerbside {

void BuildLoadingScene() {
  const UiBuilder screen = UiBuilder::NewScreen("Loading");
  AddBackdrop(screen);
  const auto [logo, indicator] =
      WaitingCard::AddTo(screen, "A job pays only once\nthe car is in the garage.");

  TRN_LoadingScreen& loading = screen.Object().Add<TRN_LoadingScreen>();
  loading.DelayTime = 0;  // the bar takes long enough
  loading.Logo = logo;
  loading.LoadingBarFill = indicator.AddProgressBar("Bar").Stretched({.Top = 21, .Bottom = 21});
  loading.LoadingBar = loading.LoadingBarFill->Object().Parent();
  loading.LoadingIcon = indicator.Add<Spinner>("Icon", Theme::Accent).Sized({56, 56}).Object();
  loading.LoadingText = indicator.AddLabel("Text", "", Theme::Action, Theme::Accent);
}

}  // namespace Kerbside
