/*
 * Builds the loading screen: a backdrop, a waiting card with a tip, and in the card's indicator a
 * bar with its caption, a spinner and a text. TRN_LoadingScreen is given these parts, and
 * LoadingText gets the caption.
 */
#include "content/scenes/kit_scenes.h"
#include "content/screens/screen_parts.h"
#include "engine/ui/spinner.h"
#include "gamekit/screens/loading_screen.h"
#include "gameplay/ui/loading_indicators.h"

namespace Kerbside {

void BuildLoadingScene() {
  const UiBuilder screen = UiBuilder::NewScreen("Loading");
  AddBackdrop(screen);
  const auto [logo, indicator] =
      WaitingCard::AddTo(screen, "A job pays only once\nthe car is in the garage.");

  TRN_LoadingScreen& loading = screen.Object().Add<TRN_LoadingScreen>();
  loading.DelayTime = 0;  // the bar takes long enough
  loading.Logo = logo;
  loading.LoadingBarFill = indicator.AddProgressBar("Bar").Stretched({.Top = 38, .Bottom = 4});
  // AddProgressBar returns the fill, and the bar is its parent. The caption below is added to that
  // parent, so that hiding the bar hides both.
  loading.LoadingBar = loading.LoadingBarFill->Object().Parent();
  // The caption goes with the bar.
  const Built<Label> caption =
      UiBuilder(*loading.LoadingBar)
          .AddLabel("Caption", "", Theme::Aligned(Theme::Caption, Anchor::Left), Theme::Accent)
          .At(Anchor::TopLeft, {0, 32}, {200, 28});
  screen.Object().Add<LoadingText>().loadingText = caption;
  loading.LoadingIcon = indicator.Add<Spinner>("Icon", Theme::Accent).Sized({56, 56}).Object();
  loading.LoadingText = indicator.AddLabel("Text", "", Theme::Action, Theme::Accent);
}

}  // namespace Kerbside
