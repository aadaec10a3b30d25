/*
 * Fills a shop button from its item and, for a currency pack, carries the purchase through. A
 * virtual item's button gets no click here; TRN_StoreManager wires it. A pack's click asks
 * TRN_InAppController for the loader and the purchase, and the product's completion event leads to
 * OnPurchaseComplete, which pays out. The controller is looked up at each step, and without one an
 * error is logged.
 */
#include "gamekit/store/store_button.h"

#include "engine/ui/control.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/purchases/in_app_button.h"
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/store/store_manager.h"

namespace Kerbside {
namespace {

Ref<TRN_InAppController> Purchases() {
  Ref<TRN_InAppController> controller = TRN_InAppController::Instance();
  if (!controller) Log::Error("The shop needs a TRN_InAppController in the scene !");
  return controller;
}

void ShowIcon(const Ref<Image>& image, const Sprite& icon) {
  if (image) image->Shows = icon;
}

}  // namespace

void TRN_StoreButton::Initialize(const VirtualItem& item) {
  virtualData = item;
  Write(UIReferences.Name, item.Name);
  ShowIcon(UIReferences.Icon, item.Icon);
  // The label gets the bare amount, without the currency.
  Write(UIReferences.Price, Format("{0}", item.ItemToUse.Amount));
}

void TRN_StoreButton::Initialize(const CurrencyItem& item) {
  // Kept as a copy because the click and the completion come later and read the identifier, title
  // and payout from it.
  currencyData = item;
  Write(UIReferences.Name, item.Title);
  ShowIcon(UIReferences.Icon, item.Icon);
  // Dereferenced at once, so the object must already carry a TRN_InAppButton; the same goes for
  // the Button below.
  TRN_InAppButton& product = *Object().Find<TRN_InAppButton>();
  product.ProductId = item.Identifier;

  Event<>& click = Object().Find<Button>()->OnClick;
  // Also keeps a second Initialize from adding both handlers again, which would buy twice on one
  // click.
  click.RemoveAllListeners();
  click.Add(this, &TRN_StoreButton::ShowLoader);
  click.Add(this, &TRN_StoreButton::BuyPack);
  // Built twice, a button would still pay out once.
  product.OnPurchaseComplete.Remove(this, &TRN_StoreButton::OnPurchaseComplete);
  product.OnPurchaseComplete.Add(this, &TRN_StoreButton::OnPurchaseComplete);
}

void TRN_StoreButton::OnPurchaseComplete() {
  const CurrencyData& payout = currencyData.ItemToGive;
  const std::string message =
      Format("{0} has been purchased and {1} {2} have been added to your inventory.",
             currencyData.Title, payout.Amount, payout.Currency);
  if (const Ref<TRN_InAppController> controller = Purchases()) {
    controller->PurchaseCurrencyPack(message, payout);
  }
  // Comes after the payout, so that the shop's labels show the new balance.
  if (TRN_StoreManager::Instance) TRN_StoreManager::Instance->UpdateCurrency();
}

void TRN_StoreButton::ShowLoader() {
  if (const Ref<TRN_InAppController> controller = Purchases()) controller->ActivateLoader();
}

void TRN_StoreButton::BuyPack() {
  if (const Ref<TRN_InAppController> controller = Purchases()) {
    controller->PurchaseProduct(currencyData.Identifier, Object().Find<TRN_InAppButton>());
  }
}

}  // namespace Kerbside
