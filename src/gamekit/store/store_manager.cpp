/*
 * Runs the shop: builds its buttons on first opening, shows balances and trades virtual items.
 * Such a trade has two halves joined by tempID: QueuePurchaseVirtualItem checks the price, stores
 * the index and raises an alert, and the alert's Purchase button calls PurchaseVirtualItem, which
 * makes the exchange. Currency packs take another path: TRN_StoreButton handles their clicks and
 * calls back to UpdateCurrency after the payout.
 */
#include "gamekit/store/store_manager.h"

#include "engine/ui/control.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/settings/trn_settings.h"
#include "services/native/billing.h"
#include "services/native/system_ui.h"

namespace Kerbside {

void TRN_StoreManager::OnCreate() {
  // Returning here keeps a second shop from taking over Instance or being kept across scenes.
  if (Instance) return DestroyImmediate(Object());
  Instance = this;
  Hide(StorePanel);
  Object().KeepAcrossScenes();
}

void TRN_StoreManager::OpenStore(bool stopTime) {
  Initialize();
  // Initialize refreshes the labels on its first run alone; later openings depend on this call.
  UpdateCurrency();
  Show(StorePanel);
  ButtonPressed();
  // The pause scale is 0.01 by default and not 0, so game time crawls behind the panel and does
  // not stop.
  if (stopTime) Clock::SetScale(TRNSettings::GetPauseTimeScale());
}

void TRN_StoreManager::CloseStore() {
  UpdateCurrency();
  Hide(StorePanel);
  Clock::SetScale(TRNSettings::GetDefaultTimeScale());
  ButtonPressed();
}

void TRN_StoreManager::Initialize() {
  // Items added to either list after the first build get no button.
  if (isInitialized) return;
  tempID = -1;
  UpdateCurrency();
  for (int id = 0; id < std::ssize(VirtualItems); ++id) {
    TRN_StoreButton& button =
        *VirtualButtonPrefab.SpawnUnder(*VirtualButtonContainer).Find<TRN_StoreButton>();
    button.Initialize(VirtualItems[id]);
    VirtualButtons.push_back(button);
    Event<>& click = button.Object().Find<Button>()->OnClick;
    // Initialize for a virtual item leaves the click alone, so it is wired here.
    click.RemoveAllListeners();
    // The index is captured by value, as the loop variable changes and is gone by the time of a
    // click. Button 2 asks for VirtualItems[2] as it is then, so the list must keep its order once
    // the buttons exist.
    click.Add(this, [id](TRN_StoreManager& shop) { shop.QueuePurchaseVirtualItem(id); });
  }
  for (const CurrencyItem& item : CurrencyItems) {
    TRN_StoreButton& button =
        *CurrencyButtonPrefab.SpawnUnder(*CurrencyButtonContainer).Find<TRN_StoreButton>();
    // This overload wires the pack's click itself, so nothing is added here.
    button.Initialize(item);
    CurrencyButtons.push_back(button);
  }
  isInitialized = true;
}

void TRN_StoreManager::UpdateCurrency() {
  Write(Coins, Format("{0}", Balance(CurrencyTypes::Coins)));
  Write(Gems, Format("{0}", Balance(CurrencyTypes::Gems)));
}

void TRN_StoreManager::QueuePurchaseVirtualItem(int id) {
  // With three items, 0 to 2 pass, while -1 and 3 are logged and go no further.
  if (id < 0 || id >= std::ssize(VirtualItems)) {
    return Log::Error(Format("The shop has no virtual item {0} !", id));
  }
  const VirtualItem& item = VirtualItems[id];
  const CurrencyData& price = item.ItemToUse;
  if (!CurrencyCheck(price.Amount, price.Currency)) return ShowNotEnough(price.Currency);
  // The alert's handler takes no argument, so the index reaches it through this field. It is set
  // after the balance check, so a refused item never becomes the one awaiting confirmation.
  tempID = id;
  ShowItemPurchasePrompt(item.Name, Format("{0}", price.Amount), price.Currency);
}

bool TRN_StoreManager::CurrencyCheck(int amount, CurrencyTypes currency) const {
  // The fields of CurrencyData start with the currency, the reverse of the parameters here.
  return Covers({currency, amount});
}

void TRN_StoreManager::ShowItemPurchasePrompt(const std::string& itemName,
                                              const std::string& itemPrice,
                                              CurrencyTypes currency) {
  tempCurrency = currency;
  // Cancel has no handler, so tempID keeps its value until another item is queued.
  SystemUi::Get().ShowAlert(
      {.Title = "Confirm your purchase",
       .Message = Format("Do you want to buy {0} for {1} {2}?", itemName, itemPrice, currency),
       .Buttons = {{"Purchase", {this, &TRN_StoreManager::PurchaseVirtualItem}}},
       .CancelButton = {{"Cancel"}}});
}

void TRN_StoreManager::ShowDismissPrompt(const std::string& title, const std::string& message) {
  SystemUi::Get().ShowAlert({.Title = title, .Message = message, .CancelButton = {{"Ok"}}});
}

void TRN_StoreManager::PurchaseVirtualItem() {
  // Catches a call made before anything was queued, when tempID is -1.
  if (tempID < 0 || tempID >= std::ssize(VirtualItems)) {
    return Log::Error(Format("The shop has no virtual item {0} !", tempID));
  }
  const VirtualItem& item = VirtualItems[tempID];
  // A refusal ends the trade here, ahead of the sound, the message and the refresh.
  if (!Exchange(item.ItemToUse, item.ItemToGive)) return ShowNotEnough(item.ItemToUse.Currency);

  PlayEffect(SoundType::VirtualItemPurchased);
  ShowDismissPrompt("Item Purchased",
                    Format("{0} has been purchased and {1} {2} have been to your inventory.",
                           item.Name, item.ItemToGive.Amount, item.ItemToGive.Currency));
  UpdateCurrency();
}

void TRN_StoreManager::ShowNotEnough(CurrencyTypes currency) {
  ShowDismissPrompt("Uhh Ohh !", Format("You don't have enough {0}.", currency));
}

void TRN_StoreManager::ButtonPressed() { PlayButtonSound(); }

void TRN_StoreManager::GetIdentifiers() {
  const Ref<TRN_InAppController> purchases = TRN_InAppController::Instance();
  // The list is rebuilt from nothing, so icons and payout amounts entered by hand are lost.
  CurrencyItems.clear();
  for (const ProductDefinition& product : Billing::Get().Catalogue()) {
    if (product.Type != ProductType::Consumable) continue;
    // The reference is good for this round only, since the next emplace_back may move the items.
    CurrencyItem& item = CurrencyItems.emplace_back();
    item.Identifier = product.Id;
    item.ItemToGive = {CurrencyTypes::Gems, 0};
    // Without the controller the pack still has its identifier and payout, but title and message
    // stay empty.
    if (!purchases) continue;
    std::tie(item.Title, item.DisplayMessage, std::ignore) =
        purchases->GetProductDetails(product.Id);
  }
}

}  // namespace Kerbside
