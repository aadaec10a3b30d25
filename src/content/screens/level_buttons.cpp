#include "content/screens/level_buttons.h"

#include "gamekit/game_manager.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/level/job_controller.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/zelvora.h"

namespace Kerbside {

void UntilLevelEnds::OnFrame() {
  Object().Find<Button>()->IsInteractable = !GameManager::Instance().GC->HasEnded();
}

void DoublingOffer::OnCreate() {
  ZelvoraEvents::OnRewardedVideoAdShownEvent.Add(
      this, [this](PlacementNames placement, const std::string&) {
        _isTaken |= placement == PlacementNames::FreeCoins;
      });
}

void DoublingOffer::OnFrame() {
  const Ref<IJobController> jobs = GameManager::Instance().GC->Object().Find<IJobController>();
  const bool canDouble = !_isTaken && jobs && jobs->CompletedJobReward() &&
                         Zelvora::Instance()->IsAdAvailable(AdType::RewardedVideo);
  for (const Ref<Button>& button : Buttons) button->IsInteractable = canDouble;
}

}  // namespace Kerbside
