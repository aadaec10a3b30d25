#pragma once

// The ids of assets/settings/store.json that the scenes bind to buttons and unlocks.
namespace Kerbside::StoreProducts {

constexpr const char* RemoveAds = "com.brindlemoor.kerbside.removeads";
constexpr const char* UnlockLevels = "com.brindlemoor.kerbside.unlocklevels";
constexpr const char* UnlockPlayers = "com.brindlemoor.kerbside.unlockplayers";

}  // namespace Kerbside::StoreProducts
