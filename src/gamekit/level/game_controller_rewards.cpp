/*
 * Works out what a won level pays from the time left, and pays a doubled job reward after a
 * rewarded video. The level's rewards go through Credit, whereas the doubled one is written
 * straight into the saved record and then saved.
 */
#include <algorithm>

#include "gamekit/level/game_controller.h"
#include "gamekit/level/job_controller.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/save/currency.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/zelvora.h"

namespace Kerbside {

void TRN_GameController::GiveRewards() {
  const std::vector<RewardData>& rewards = Level().LevelRewards;
  if (rewards.empty()) Log::Error("No rewards have been defined in the inspector !");
  for (int i = 0; i < std::ssize(rewards); ++i) {
    Rewardamount = CalculateRewardAmount(i);
    // A reward without a text field of its own is still paid.
    if (i < std::ssize(Interface.RewardsText)) {
      Write(Interface.RewardsText[i], std::to_string(Rewardamount));
    }
    SaveRewards(rewards[i].RewardType, Rewardamount);
    Log::Info(Format("Reward # {0}-> {1} {2}", i, Rewardamount, rewards[i].RewardType));
  }
}

int TRN_GameController::CalculateRewardAmount(int index) {
  // Time that was added can leave more than the level began with.
  const int total = Level().TotalSeconds();
  // With 45 of 120 seconds left this is 4500 / 120 = 37, the fraction dropped; 150 seconds left
  // count as 120 and give 100. The 64-bit product cannot overflow, and a level without time gives
  // 0.
  TimePerct =
      total > 0 ? static_cast<int>(int64_t(std::clamp(LevelTime, 0, total)) * 100 / total) : 0;

  const auto share = static_cast<float>(TimePerct);
  reward = 0;
  for (const auto& [band, amount] : Level().LevelRewards.at(index).RewardConditions) {
    // Both ends belong to the band and the last match wins: at 50, bands 0 to 50 and 50 to 100 pay
    // the second amount. With no match the reward is 0.
    if (band.x <= share && share <= band.y) reward = amount;
  }
  return reward;
}

void TRN_GameController::SaveRewards(CurrencyTypes rewardType, int rewardAmount) {
  Credit({rewardType, rewardAmount});
}

void TRN_GameController::UpdateCurrencyReward() {
  ZelvoraEvents::OnRewardedVideoAdShownEvent.AddOnce(this, &TRN_GameController::GiveRewardsCoins);
  Zelvora::Instance()->ShowAd(AdType::RewardedVideo, PlacementNames::FreeCoins);
}

void TRN_GameController::GiveRewardsCoins() {
  // Removed first, so that a later video shown for something else does not pay here.
  ZelvoraEvents::OnRewardedVideoAdShownEvent.Remove(this, &TRN_GameController::GiveRewardsCoins);
  _hasPaidDoubleReward = true;
  int& cash = SaveData::Instance().Cash;
  const Ref<IJobController> jobs = Object().Find<IJobController>();
  if (const std::optional<int> earned = jobs ? jobs->CompletedJobReward() : std::nullopt) {
    // Doubled in 64 bits, since twice a large int would overflow. `cash` refers to the record
    // itself, so this has to come before the save.
    cash = SaveData::Credited(cash, int64_t(2) * *earned);
    Log::Info(Format("Yes I get Double Reward = {0}", cash));
  }
  Write(ToatalCoinstText, std::to_string(cash));
  UpdateCash();
  Log::Info("Double reward video watched.");
  TRN_SaveSystem::SaveProgress();
}

}  // namespace Kerbside
