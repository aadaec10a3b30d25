/*
 * Applies what a purchase bought: the ads state or the saved record is changed first, and a
 * success alert for the player comes last. Where the record changes, it is saved before the alert
 * is raised. The two player grants first grow the list of player records to the game's total,
 * since the saved list may be shorter.
 */
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gamekit/screens/main_menu.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/zelvora.h"
#include "shared/kit_log.h"

namespace Kerbside {
void TRN_InAppController::GrantRemoveAds() {
  Zelvora::Instance()->RemoveAdsPurchased();
  // The purchase may finish where no main menu is loaded; the rest of the grant goes on without
  // it.
  if (const Ref<TRN_MainMenu> menu = FindInScenes<TRN_MainMenu>()) menu->RemoveAdsPurchased();
  SharedUtils::ShowMessage_TRN("Remove ads purchased.");
  PurchaseAlertSuccessMessage("All Advertisements have been removed from the game.");
}

void TRN_InAppController::GrantAllLevels() {
  SaveData::Instance().UnlockLevels = true;
  TRN_SaveSystem::SaveProgress();
  SharedUtils::ShowMessage_TRN("Unlock all levels purchased.");
  PurchaseAlertSuccessMessage("All game levels have been unlocked.");
}

void TRN_InAppController::GrantAllPlayers() {
  SaveData& record = SaveData::Instance();
  // New records are made locked, except the first of an empty list, so they must exist before the
  // loop or their players would stay locked.
  SaveData::AddMissingPlayerRecords(TRNSettings::GetTotalPlayers());
  for (PlayerData& player : record.PlayersData) player.isUnlocked = true;
  record.UnlockPlayers = true;
  TRN_SaveSystem::SaveProgress();
  SharedUtils::ShowMessage_TRN("Unlock all players purchased.");
  PurchaseAlertSuccessMessage("All Players for the game have been unlocked.");
}

void TRN_InAppController::PurchaseUnlockSpecificPlayer(int playerId,
                                                       const std::string& alertMessage) {
  // Ids count from 0: of 5 players, 4 is the last valid id and 5 is refused.
  if (playerId < 0 || playerId >= TRNSettings::GetTotalPlayers()) {
    DeactivateLoader();  // there is no alert to answer
    return TRNLog::Error("Player id {0} is not one of the {1} players of the game.", playerId,
                         TRNSettings::GetTotalPlayers());
  }
  // With 2 records kept and id 4 of 5 bought, the list grows to 5 first, so the index below
  // exists.
  SaveData::AddMissingPlayerRecords(TRNSettings::GetTotalPlayers());
  SaveData::Instance().PlayersData[playerId].isUnlocked = true;
  TRN_SaveSystem::SaveProgress();
  PurchaseAlertSuccessMessage(alertMessage);
}

void TRN_InAppController::PurchaseCurrencyPack(const std::string& alertMessage,
                                               const CurrencyData& currencyData) {
  Credit(currencyData);
  PurchaseAlertSuccessMessage(alertMessage);
}

}  // namespace Kerbside
