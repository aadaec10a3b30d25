/*
 * Connects a button in the scene to the purchase controller or to the store's restore. InitButton
 * runs on each enable, chooses the click's listener by ButtonType and, for a purchase button,
 * fills the texts from the controller's product list. A click then hands the product id and the
 * button itself to the controller.
 */
#include "gamekit/purchases/in_app_button.h"

#include "engine/ui/control.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/store/store_button.h"
#include "shared/shared_utils.h"

namespace Kerbside {

std::vector<std::string> TRN_InAppButton::GetProductIds() {
  return NonConsumeableItem::GetProductIds();
}

void TRN_InAppButton::OnEnable() { InitButton(); }

void TRN_InAppButton::InitButton() {
  const Ref<Button> button = Object().Find<Button>();
  // A restore button needs no product, so it leaves before the texts are filled and before
  // ProductId is looked at.
  if (ButtonType == ButtonTypes::Restore) {
    if (!button) return;
    // The button can be enabled many times. Without the removal, one click would run the listener
    // once for each enable.
    button->OnClick.Remove(this, &TRN_InAppButton::Restore);
    button->OnClick.Add(this, &TRN_InAppButton::Restore);
    return;
  }

  FillTexts();
  // A button that comes before the store's answer is filled when it comes.
  const Ref<TRN_InAppController> controller = TRN_InAppController::Instance();
  if (controller && !controller->isBillingInitialized && Billing::Get().IsAvailable()) {
    Billing::Get().OnStoreInitialized.Remove(this, &TRN_InAppButton::FillTexts);
    Billing::Get().OnStoreInitialized.Add(this, &TRN_InAppButton::FillTexts);
  }
  // A shop's card wires its own click.
  if (!button || ProductId.empty() || Object().Find<TRN_StoreButton>()) return;
  button->OnClick.Remove(this, &TRN_InAppButton::Purchase);
  button->OnClick.Add(this, &TRN_InAppButton::Purchase);
}

void TRN_InAppButton::FillTexts() {
  const Ref<TRN_InAppController> controller = TRN_InAppController::Instance();
  if (!controller) return;
  // For an unknown product, or before the store has answered, all three strings are empty and the
  // texts are cleared.
  const auto [title, description, price] = controller->GetProductDetails(ProductId);
  Write(TitleText, title);
  Write(DescriptionText, description);
  Write(PriceText, price);
}

void TRN_InAppButton::Purchase() {
  const Ref<TRN_InAppController> controller = TRN_InAppController::Instance();
  if (!controller) {
    return SharedUtils::ShowError_TRN(
        "TRN_InAppController is not present in the scene or it is disabled.");
  }
  // Passing itself along lets the controller raise this button's OnPurchaseComplete when the
  // purchase ends.
  controller->PurchaseProduct(ProductId, this);
}

// Asks the store directly, so no controller is needed for the request; an enabled controller hears
// the answer in OnPurchasesRestored.
void TRN_InAppButton::Restore() { Billing::Get().RestorePurchases(/*forceRefresh=*/false); }

}  // namespace Kerbside
