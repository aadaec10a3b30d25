/*
 * A scene is loaded in the background with its activation held, while OnFrame moves the fill
 * towards the load's progress. Once the fill counts as full and the load is ready, ActivateLevel
 * hides the ad and releases the scene. Until DelayTime has passed there is no load, and OnFrame
 * does nothing.
 */
#include "gamekit/screens/loading_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/game_time_scale.h"
#include "gamekit/optional_widgets.h"
#include "mediation/zelvora.h"

namespace Kerbside {
namespace {

// One fade in or out, so a whole breath takes two seconds.
constexpr double BreathSeconds = 1;

// `rate` is the share of the remaining way that one second covers.
float Approach(float from, float to, float rate) {
  // At rate 5, a frame of 0.02 seconds covers a tenth of the way: 0.5 towards 1 gives 0.55. The
  // clamp makes a frame longer than 0.2 seconds land on the target instead of past it.
  return std::lerp(from, to, std::clamp(rate * Clock::Delta(), 0.0f, 1.0f));
}

}  // namespace

void TRN_LoadingScreen::OnStart() {
  SetTimeScaleUnlessHeld(1);
  if (Logo) UseBreathingLogo ? FadeIn() : Logo->SetOpacity(1);
  ShowIndicator();
  Run(StartLevelLoad());
  Zelvora::Instance()->ShowAd(AdType::NativeOverlay, PlacementNames::NativeOverlay);
}

void TRN_LoadingScreen::ShowIndicator() {
  // LoadingBarFill has to be assigned for the icon and the text as well, since OnFrame works on it
  // in each case.
  LoadingBarFill->FillAmount = 0;
  SetShown(LoadingBar, LoadingType == LoadingTypes::Bar);
  SetShown(LoadingIcon, LoadingType == LoadingTypes::Icon);
  if (!LoadingText) return;
  SetShown(LoadingText->Object(), LoadingType == LoadingTypes::Text);
  if (LoadingType == LoadingTypes::Text) Run(LoadText());
}

void TRN_LoadingScreen::FadeIn() {
  // FadeIn and FadeOut start each other on completion, which keeps the logo breathing.
  Tween::Fade(Logo, 1, BreathSeconds).OnComplete(this, &TRN_LoadingScreen::FadeOut);
}

void TRN_LoadingScreen::FadeOut() {
  Tween::Fade(Logo, 0, BreathSeconds).OnComplete(this, &TRN_LoadingScreen::FadeIn);
}

Routine TRN_LoadingScreen::LoadText() {
  constexpr size_t MostDots = 5;
  // Counts from 0 to 5 dots and starts over, so the six texts take 2.4 seconds.
  for (size_t dots = 0;; dots = (dots + 1) % (MostDots + 1)) {
    LoadingText->SetText("LOADING" + std::string(dots, '.'));
    co_await WaitSeconds(0.4);
  }
}

Routine TRN_LoadingScreen::StartLevelLoad() {
  co_await WaitSeconds(DelayTime);
  Async = SceneLoader::LoadInBackground(EnumName(GameManager::Instance().NextSceneToLoad),
                                        Activation::Held);
}

// A held load stops short of its end, so the fill makes the last stretch on its own.
void TRN_LoadingScreen::OnFrame() {
  constexpr float LastStretch = 0.8f;
  // Each step covers only a share of what is left, so short frames never quite reach 1. From 0.8,
  // frames of 0.02 seconds need about 22 steps to pass this mark.
  constexpr float Full = 0.98f;
  if (!Async || Async->IsDone()) return;

  float& fill = LoadingBarFill->FillAmount;
  if (fill < LastStretch) fill = Approach(fill, Async->Progress(), 1);
  if (fill < LastStretch || fill == 1) return;
  fill = Approach(fill, 1, 5);
  // The flag starts ActivateLevel just once, as the other two conditions can still hold in the
  // frames that it spends waiting.
  if (fill >= Full && Async->Progress() >= SceneLoad::ReadyProgress && !LevelLoadComplete) {
    LevelLoadComplete = true;
    Run(ActivateLevel());
  }
}

Routine TRN_LoadingScreen::ActivateLevel() {
  Tween::CompleteAll(Logo);
  if (GameManager::Instance().NextSceneToLoad == Scenes::GamePlay) {
    WithAudio(&TRN_SFXController::CrossFadeMusicLoop, SoundType::GamePlayMusic);
  }
  Zelvora::Instance()->HideAd(AdType::NativeOverlay);
  co_await WaitSeconds(1);
  Async->AllowActivation();
}

}  // namespace Kerbside
