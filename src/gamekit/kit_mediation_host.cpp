/*
 * Connects mediation's questions to TRNSettings and SaveData, and stores a purchase at once.
 */
#include "gamekit/kit_mediation_host.h"

#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside {

bool KitMediationHost::IsAdvertisementsEnabled() const {
  return TRNSettings::IsAdvertisementsEnabled();
}

bool KitMediationHost::IsRemoveAdsPurchased() const {
  // Before there is a record, the answer is false.
  return SaveData::Exists() && SaveData::Instance().RemoveAds;
}

void KitMediationHost::RecordRemoveAdsPurchase() {
  // Set before the save, so that the save includes it.
  SaveData::Instance().RemoveAds = true;
  TRN_SaveSystem::SaveProgress();
}

}  // namespace Kerbside
