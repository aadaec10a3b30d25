#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kerbside {

struct PlayerData {
  bool isUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(PlayerData, (), (isUnlocked))

// All the progress that is kept between runs. Whoever changes a field calls
// TRN_SaveSystem::SaveProgress. The fields' names and order are the file's format.
struct SaveData {
  // There is none until the game manager has started the game. Instance then throws.
  static bool Exists();
  static SaveData& Instance();
  static void SetInstance(SaveData record);

  // A record with the instance's values in the fields that the long constructor takes.
  static SaveData SaveObjectCreator();

  // How any balance grows: it stops at the largest int.
  static int Credited(int balance, int64_t amount);
  // Grows the instance's PlayersData to `count` records, of which the first is unlocked. It does
  // not save.
  static void AddMissingPlayerRecords(int count);
  // Each changes the instance and saves it. Nothing is removed from a balance that is too small.
  static void AddCoins(int coinsAmount);
  static void AddGems(int gemsAmount);
  static void RemoveCoins(int coinsAmount);
  static void RemoveGems(int gemsAmount);

  SaveData() = default;
  SaveData(float sensitivity, float musicVolume, bool fpsCounter, bool removeAds, bool tutorial,
           int jobNum, int cash, int quorvikAdsCounter, int quorvikAdsConditionalCounter);

  float Sensitivity = 4;
  float MusicVolume = 1;
  float SFXVolume = 1;
  bool FPSCounter = false;
  int GraphicsQuality = 0;
  bool RemoveAds = false;
  bool Tutorial = true;  // is still due
  int JobNum = 0;        // the next one
  int Cash = 0;
  int Coins = 0;
  int Gems = 0;
  int QuorvikAdsCounter = 0;
  int QuorvikAdsConditionalCounter = 0;
  std::string hashOfSaveData;  // reserved
  bool UnlockLevels = false;
  bool UnlockPlayers = false;
  std::vector<PlayerData> PlayersData;
};
BOOST_DESCRIBE_STRUCT(SaveData, (),
                      (Sensitivity, MusicVolume, SFXVolume, FPSCounter, GraphicsQuality, RemoveAds,
                       Tutorial, JobNum, Cash, Coins, Gems, QuorvikAdsCounter,
                       QuorvikAdsConditionalCounter, hashOfSaveData, UnlockLevels, UnlockPlayers,
                       PlayersData))

}  // namespace Kerbside
