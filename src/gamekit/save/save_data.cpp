/*
 * Holds the one saved record of the running game and the rules for changing its balances and
 * player list. SetInstance has to come before the methods that work on the record, since Instance
 * throws without one. The coin and gem methods pass a reference to the balance to Add or Remove,
 * which clamp the result and save.
 */
#include "gamekit/save/save_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/static_reset.h"
#include "gamekit/save/save_system.h"

namespace Kerbside {
namespace {

std::optional<SaveData> instance;
const StaticReset resetRecord(instance);

void Add(int& balance, int amount) {
  balance = SaveData::Credited(balance, amount);
  TRN_SaveSystem::SaveProgress();
}

void Remove(int& balance, int amount) {
  // The amount is widened before the minus, as the lowest int has no positive counterpart. The
  // save below runs even if nothing was taken.
  if (balance >= amount) balance = SaveData::Credited(balance, -int64_t(amount));
  TRN_SaveSystem::SaveProgress();
}

}  // namespace

bool SaveData::Exists() { return instance.has_value(); }

SaveData& SaveData::Instance() {
  if (!instance) throw std::logic_error("The saved record is used before the game has loaded it.");
  return *instance;
}

void SaveData::SetInstance(SaveData record) { instance = std::move(record); }

SaveData SaveData::SaveObjectCreator() {
  const SaveData& from = Instance();
  // The order is that of the constructor's parameters. Fields it does not take, such as Coins,
  // keep their defaults.
  return {from.Sensitivity, from.MusicVolume,       from.FPSCounter,
          from.RemoveAds,   from.Tutorial,          from.JobNum,
          from.Cash,        from.QuorvikAdsCounter, from.QuorvikAdsConditionalCounter};
}

int SaveData::Credited(int balance, int64_t amount) {
  constexpr int64_t Least = std::numeric_limits<int>::min();
  constexpr int64_t Most = std::numeric_limits<int>::max();
  // The amount is cut to the room left, in 64 bits: 2147483600 plus 100 adds only 47 and ends at
  // the largest int.
  return static_cast<int>(balance + std::clamp(amount, Least - balance, Most - balance));
}

void SaveData::AddMissingPlayerRecords(int count) {
  // From an empty list, a count of 3 gives one unlocked record and two locked ones. A longer list
  // is never shortened.
  std::vector<PlayerData>& records = Instance().PlayersData;
  while (std::ssize(records) < count) records.push_back({.isUnlocked = records.empty()});
}

void SaveData::AddCoins(int coinsAmount) { Add(Instance().Coins, coinsAmount); }

void SaveData::AddGems(int gemsAmount) { Add(Instance().Gems, gemsAmount); }

void SaveData::RemoveCoins(int coinsAmount) { Remove(Instance().Coins, coinsAmount); }

void SaveData::RemoveGems(int gemsAmount) { Remove(Instance().Gems, gemsAmount); }

SaveData::SaveData(float sensitivity, float musicVolume, bool fpsCounter, bool removeAds,
                   bool tutorial, int jobNum, int cash, int quorvikAdsCounter,
                   int quorvikAdsConditionalCounter)
    : Sensitivity(sensitivity),
      MusicVolume(musicVolume),
      FPSCounter(fpsCounter),
      RemoveAds(removeAds),
      Tutorial(tutorial),
      JobNum(jobNum),
      Cash(cash),
      QuorvikAdsCounter(quorvikAdsCounter),
      QuorvikAdsConditionalCounter(quorvikAdsConditionalCounter) {}

}  // namespace Kerbside
