/*
 * Animates two loading displays with routines: dots that cycle without end, and a bar that fills
 * once each time it is enabled.
 */
#include "gameplay/ui/loading_indicators.h"

#include "engine/scripting.h"
#include "gamekit/game_time_scale.h"

namespace Kerbside {

void LoadingText::OnStart() {
  SetTimeScaleUnlessHeld(1);
  if (!loadingText) return Log::Info("The loading text's widget is not assigned in the scene.");
  Run(AnimateDots());
}

Routine LoadingText::AnimateDots() {
  while (true) {
    // The count moves before it is used, so the dots run 1, 2, 3, 4, 0 and around again.
    dotCount = (dotCount + 1) % 5;
    loadingText->SetText(baseText + std::string(dotCount, '.'));
    co_await WaitSeconds(dotInterval);
  }
}

void LoadingBarManager::OnEnable() {
  if (!loadingBarFill) return;
  loadingBarFill->FillAmount = 0;
  // Ends a fill still under way, or two routines would write to the same bar.
  _filling.Stop();
  _filling = Run(FillBar());
}

Routine LoadingBarManager::FillBar() {
  // A loadingTime of 0 skips the loop, and with it the division, and the bar is full at once.
  for (float elapsed = 0; elapsed < loadingTime;) {
    elapsed += Clock::Delta();
    loadingBarFill->FillAmount = std::clamp(elapsed / loadingTime, 0.0f, 1.0f);
    co_await WaitNextFrame();
  }
  loadingBarFill->FillAmount = 1;
  Log::Info("Loading finished.");
}

}  // namespace Kerbside
