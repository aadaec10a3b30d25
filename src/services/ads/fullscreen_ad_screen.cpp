/*
 * Draws a fullscreen test ad and decides when the player may leave it. OnCreate builds the page
 * with its buttons hidden, and OnFrame adds up the time watched, which drives both the reward
 * countdown and the buttons. Either button, or Escape through a click on one of them, ends in
 * Close.
 */
#include "services/ads/fullscreen_ad_screen.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/scripting.h"

namespace Kerbside {
namespace {

constexpr const char* FormatNames[] = {"Interstitial", "Rewarded video", "App open"};
constexpr Vec2 Corner{-Theme::Padding, -Theme::Padding};

}  // namespace

void FullscreenAdScreen::OnCreate() {
  const UiBuilder page =
      UiBuilder::MakeScreen(Object(), ScreenOrder::FullscreenAd).AddGroup("Page");
  _creative.BuildPage(page, FormatNames[static_cast<int>(_format)], _placement);

  _close =
      page.AddIconButton("CloseAd", Icons::Close, Emphasis::Primary).At(Anchor::TopRight, Corner);
  _close->OnClick.Wire(this, &FullscreenAdScreen::Close);
  _close->Object().SetActive(false);
  if (_format == FullscreenFormat::Rewarded) BuildRewardMeter(page);
}

void FullscreenAdScreen::BuildRewardMeter(const UiBuilder& page) {
  _skip = page.AddButton("SkipAd", "Skip reward")
              .At(Anchor::TopRight, Corner, {200, Theme::ControlHeight});
  _skip->OnClick.Wire(this, &FullscreenAdScreen::Close);
  _skip->Object().SetActive(false);
  _rewardText = page.AddLabel("Reward", "", Theme::Action, Theme::Accent)
                    .At(Anchor::Bottom, {0, 122}, {420, 36});
  _rewardProgress = page.AddProgressBar("Progress").At(Anchor::Bottom, {0, 100}, {420, 12});
  _rewardProgress->Object().Parent()->Find<Image>()->Tint = Theme::Raised;
  // With nothing watched yet, this takes _secondsToReward from 0 to 5 and writes the first text.
  // Without it OnFrame, which counts only above 0, would never start.
  CountTowardsReward();
}

void FullscreenAdScreen::OnFrame() {
  if (!IsOpen() || Application::IsInBackground()) return;
  // A frame that took long, as after the machine slept, was not watched.
  _watched += std::min<double>(Clock::RealDelta(), Clock::LongestGameFrame);
  if (_secondsToReward > 0) CountTowardsReward();
  if (_watched < ClosableAfterSeconds) return;

  // From 1 second on, a rewarded ad offers the skip button, and swaps it for the close button when
  // the count reaches 0. Other formats stay at 0 throughout.
  if (_skip) _skip->Object().SetActive(_secondsToReward > 0);
  _close->Object().SetActive(_secondsToReward == 0);
  if (WasPressed(Key::Escape)) (_secondsToReward > 0 ? _skip : _close)->Click();
}

void FullscreenAdScreen::CountTowardsReward() {
  _rewardProgress->FillAmount = std::min(static_cast<float>(_watched) / RewardAfterSeconds, 1.0f);
  // Rounded up: after 3.2 seconds, 5 - 3.2 = 1.8 shows as 2. The text changes only with this whole
  // number, and the reward is raised on the step to 0.
  const int seconds = std::max(static_cast<int>(std::ceil(RewardAfterSeconds - _watched)), 0);
  if (std::exchange(_secondsToReward, seconds) == seconds) return;
  _rewardText->SetText(seconds > 0 ? Format("Reward in {0}s", seconds) : "Reward earned");
  if (seconds == 0) OnRewardEarned.Raise();
}

void FullscreenAdScreen::Close() {
  if (Dismiss()) OnClosed.Raise();
}

}  // namespace Kerbside
