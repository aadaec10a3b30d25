#pragma once

#include "engine/ui/modal_screen.h"
#include "services/ads/test_creative.h"

namespace Kerbside {

enum class FullscreenFormat { Interstitial, Rewarded, AppOpen };

// A test ad that covers the game until the player closes it, with its button or with Escape. It
// builds its canvas on its own object, and destroys that when it closes.
class FullscreenAdScreen final : public ModalScreen {
 public:
  // Of watching: real time, in the foreground.
  static constexpr float ClosableAfterSeconds = 1;
  static constexpr float RewardAfterSeconds = 5;

  FullscreenAdScreen(FullscreenFormat format, const TestCreative& creative, std::string placement)
      : _format(format), _creative(creative), _placement(std::move(placement)) {}

  Event<> OnRewardEarned;
  Event<> OnClosed;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void BuildRewardMeter(const UiBuilder& page);
  void CountTowardsReward();
  void Close();

  FullscreenFormat _format;
  TestCreative _creative;
  std::string _placement;
  double _watched = 0;
  int _secondsToReward = 0;  // as shown; 0 when none is owed

  Ref<Button> _close;
  Ref<Button> _skip;
  Ref<Label> _rewardText;
  Ref<Image> _rewardProgress;
};

}  // namespace Kerbside
