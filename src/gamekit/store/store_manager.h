#pragma once

#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "engine/scripting.h"
#include "gamekit/store/store_button.h"

namespace Kerbside {

// The shop: virtual items traded for coins or gems, and currency packs bought for real money. Each
// trade is confirmed in an alert. The first shop is kept for the run, and a later one destroys its
// object at once.
class TRN_StoreManager final : public Component {
 public:
  static inline Ref<TRN_StoreManager> Instance;

  // Builds the buttons the first time. With `stopTime` the game pauses behind the panel.
  void OpenStore(bool stopTime);
  // Sets the default time scale, however the panel was opened.
  void CloseStore();
  // Builds one button per item, once.
  void Initialize();
  void UpdateCurrency();

  // Asks for confirmation when the balance covers the price, or says that it does not. `id` is the
  // item's index in VirtualItems.
  void QueuePurchaseVirtualItem(int id);
  // Cash never pays for an item.
  bool CurrencyCheck(int amount, CurrencyTypes currency) const;
  void ShowItemPurchasePrompt(const std::string& itemName, const std::string& itemPrice,
                              CurrencyTypes currency);
  void ShowDismissPrompt(const std::string& title, const std::string& message);
  // For the item at tempID. The balance may have changed since it was queued, so it is checked
  // again; the price and the payout reach the disk in one save.
  void PurchaseVirtualItem();
  void ButtonPressed();
  // One pack, giving 0 gems, per consumable of the billing catalogue. For setting up a scene.
  void GetIdentifiers();

  bool isInitialized = false;
  std::vector<VirtualItem> VirtualItems;
  std::vector<CurrencyItem> CurrencyItems;
  // Each spawns an object with a Button and a TRN_StoreButton; the currency one a TRN_InAppButton
  // too.
  ObjectTemplate VirtualButtonPrefab;
  ObjectTemplate CurrencyButtonPrefab;
  Ref<SceneObject> VirtualButtonContainer;
  Ref<SceneObject> CurrencyButtonContainer;
  Ref<SceneObject> StorePanel;
  Ref<Label> Coins;
  Ref<Label> Gems;
  std::vector<Ref<TRN_StoreButton>> VirtualButtons;
  std::vector<Ref<TRN_StoreButton>> CurrencyButtons;
  int tempID = -1;  // the item awaiting confirmation
  CurrencyTypes tempCurrency = CurrencyTypes::Coins;

 private:
  void OnCreate() override;

  void ShowNotEnough(CurrencyTypes currency);
};

}  // namespace Kerbside
