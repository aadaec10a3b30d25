/*
 * Holds at most one loaded creative and shows it on a screen of its own. Load fills _creative and
 * Show takes it out, so each show needs a new load. Open puts up the screen, passes its events on
 * and may stop game time, which Close restores.
 */
#include "services/ads/local_fullscreen_ad.h"

#include "engine/scripting.h"

namespace Kerbside {

void LocalFullscreenAd::Load() {
  // Dropped at once, so a show before the answer, or after a failed load, finds no ad.
  _creative.reset();
  AnswerLater(_service->Loads, LocalAdService::LoadSeconds, [this](bool mayDoItsJob) {
    if (const auto obstacle = _service->FindLoadObstacle(mayDoItsJob)) {
      return OnLoadFailed.Raise(*obstacle);
    }
    _creative = _service->NextCreative();
    OnLoaded.Raise();
  });
}

// Whatever comes of the show, it uses the ad up.
void LocalFullscreenAd::Show(const std::string& placement) {
  const std::optional<TestCreative> creative = std::exchange(_creative, std::nullopt);
  // The callback keeps isOpen between its calls, so a second answer to the same show repeats
  // OnOpened without another screen or payment.
  AnswerLater(_service->Opens, 0,
              [this, creative, placement, isOpen = false](bool mayDoItsJob) mutable {
                if (isOpen) return OnOpened.Raise();  // the second of two answers

                if (!creative) return OnOpenFailed.Raise("No ad is loaded.");
                if (!mayDoItsJob) return OnOpenFailed.Raise("The ad could not be drawn.");
                const Ref<FullscreenAdScreen> other = Object().FindInChildren<FullscreenAdScreen>();
                if (other && other->IsOpen()) return OnOpenFailed.Raise("Another ad is open.");
                isOpen = true;
                Open(*creative, placement);
              });
}

void LocalFullscreenAd::Open(const TestCreative& creative, const std::string& placement) {
  auto& screen =
      Object().AddChild("FullscreenAd").Add<FullscreenAdScreen>(_format, creative, placement);
  screen.OnRewardEarned.Add(this, [this] { OnRewardEarned.Raise(); });
  screen.OnClosed.Add(this, &LocalFullscreenAd::Close);
  if (_service->PausesGame) {
    // Close restores the scale only if one is held here, so what counts is PausesGame at the
    // opening, even if it changes during the show.
    _timeScaleToRestore = Clock::Scale();
    Clock::SetScale(0);
  }
  OnOpened.Raise();
  OnPaid.Raise(TestCreative::Revenue());
}

void LocalFullscreenAd::Close() {
  if (const auto scale = std::exchange(_timeScaleToRestore, std::nullopt)) Clock::SetScale(*scale);
  OnClosed.Raise();
}

}  // namespace Kerbside
