/*
 * Each frame these components work out afresh whether their buttons can be pressed, from the state
 * of the level that the game manager holds, so nothing has to notify them of a change.
 */
#include "content/screens/level_buttons.h"

#include "gamekit/game_manager.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/level/job_controller.h"
#include "mediation/zelvora.h"

namespace Kerbside {

void UntilLevelEnds::OnFrame() {
  Object().Find<Button>()->IsInteractable = !GameManager::Instance().GC->HasEnded();
}

void DoublingOffer::OnFrame() {
  const Ref<TRN_GameController> level = GameManager::Instance().GC;
  const Ref<IJobController> jobs = level->Object().Find<IJobController>();
  const Ref<Zelvora> facade = Zelvora::Instance();
  // The tests of `jobs` and `facade` stand before the calls on them, so a level without either
  // just disables the buttons.
  const bool canDouble = !level->HasPaidDoubleReward() && jobs && facade &&
                         jobs->CompletedJobReward() && facade->IsAdAvailable(AdType::RewardedVideo);
  for (const Ref<Button>& button : Buttons) button->IsInteractable = canDouble;
}

}  // namespace Kerbside
