/*
 * Groups the keys and ids into plain string records, one per service or store family. The
 * per-store records and GameAnalyticsIDs are described for reflection, so renaming a member there
 * also changes the name that reflection reports.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "mediation/namespace.h"

// The records in which app keys and ad unit ids travel. Never log them.
namespace Kerbside::QuorvikGames::Zelvora {

struct Yodo1MasIDs_Android {
  std::string AndroidAppKey;
  std::string AndroidAdmobAppID;
};
BOOST_DESCRIBE_STRUCT(Yodo1MasIDs_Android, (), (AndroidAppKey, AndroidAdmobAppID))

struct Yodo1MasIDs_Apple {
  std::string iOSAppKey;
  std::string iOSAdmobAppID;
};
BOOST_DESCRIBE_STRUCT(Yodo1MasIDs_Apple, (), (iOSAppKey, iOSAdmobAppID))

struct Yodo1MasIDs {
  // ZVSettings::GetYodo1Ids fills only the pair of the current platform; the other pair stays
  // empty.
  std::string AndroidAppKey;
  std::string iOSAppKey;
  std::string AndroidAdmobAppID;
  std::string iOSAdmobAppID;
};

struct GameAnalyticsIDs {
  std::string GameKey;
  std::string SecretKey;
};
BOOST_DESCRIBE_STRUCT(GameAnalyticsIDs, (), (GameKey, SecretKey))

struct LevelPlayAdUnits {
  std::string BannerId;
  std::string MrecId;
  std::string InterstitialId;
  std::string RewardedId;
};

struct LevelPlayIDs {
  std::string AppKey;
  // The test ids put the same units in both sets.
  LevelPlayAdUnits AdUnits_Primary;
  LevelPlayAdUnits AdUnits_Secondary;
};

struct AdMobAdUnits {
  std::string BannerId;
  std::string InterstitialId;
  std::string RewardedId;
  std::string MrecId;
  std::string AppOpenId;
  std::string RewardedInterstitialId;
  std::string NativeOverlayId;
};

struct AdMobIDs {
  std::string AppId;
  AdMobAdUnits AdUnits;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
