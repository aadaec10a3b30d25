#pragma once

#include "engine/scripting.h"
#include "gamekit/store/store_records.h"

namespace Kerbside {

// One of the shop's buttons, on the object of its Button. A currency pack's button also carries a
// TRN_InAppButton, whose click this wires in place of its own.
class TRN_StoreButton final : public Component {
 public:
  void Initialize(const VirtualItem& item);
  // Its click shows the purchase loader and buys the product.
  void Initialize(const CurrencyItem& item);
  // The pack was bought or restored: pays it out and tells the player.
  void OnPurchaseComplete();

  ButtonUI UIReferences;
  VirtualItem virtualData;
  CurrencyItem currencyData;

 private:
  void ShowLoader();
  void BuyPack();
};

}  // namespace Kerbside
