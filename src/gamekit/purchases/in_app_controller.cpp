/*
 * Runs purchases from the store's start to the unlocking of what was bought. OnCreate starts the
 * store, OnEnable listens to it, and the answer in OnStoreInitialized fills BillingProducts,
 * without which every purchase is refused. PurchaseProduct remembers one running purchase by its
 * id and button, and OnTransactionStateChanged clears them and raises the matching event. Restored
 * and already owned products go through RestorePurchasedItem instead.
 */
#include "gamekit/purchases/in_app_controller.h"

#include <algorithm>

#include "gamekit/audio/kit_audio.h"
#include "gamekit/purchases/in_app_button.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

// Logs one line for each entry, counted from 0, with `describe` turning the entry into its text.
template <class T>
void LogEach(const std::vector<T>& entries, const auto& describe) {
  for (size_t index = 0; index < entries.size(); ++index) {
    SharedUtils::ShowMessage_TRN(Format("[{0}]: {1}", index, describe(entries[index])));
  }
}

void PlayPurchaseSound() { PlayEffect(SoundType::CurrencyItemPurchase); }

// Holds the ids of all product types, whereas GetIdentifiers keeps the non-consumable ones only.
std::vector<std::string> CatalogueIds() {
  std::vector<std::string> ids;
  for (const ProductDefinition& product : Billing::Get().Catalogue()) ids.push_back(product.Id);
  return ids;
}

}  // namespace

std::vector<std::string> NonConsumeableItem::GetProductIds() { return CatalogueIds(); }

void TRN_InAppController::OnCreate() {
  Object().KeepAcrossScenes();
  DeactivateLoader();
  if (!Billing::Get().IsAvailable()) {
    SharedUtils::ShowError_TRN("Billing service is not available.");
    // While this is false DoesProductIdExist denies every id, so no purchase can start.
    isBillingInitialized = false;
    return;
  }
  SharedUtils::ShowMessage_TRN("Initializing Billing products.");
  Billing::Get().InitializeStore();
}

void TRN_InAppController::OnEnable() {
  // Kept so that OnDisable takes the listeners off the same store they were added to.
  _store = Billing::Installed();
  if (!_store->IsAvailable()) return;
  _store->OnStoreInitialized.Add(this, &TRN_InAppController::OnStoreInitialized);
  _store->OnTransactionStateChanged.Add(this, &TRN_InAppController::OnTransactionStateChanged);
  _store->OnPurchasesRestored.Add(this, &TRN_InAppController::OnPurchasesRestored);
}

// At the quit, the store may have gone first.
void TRN_InAppController::OnDisable() {
  if (!_store) return;
  _store->OnStoreInitialized.Remove(this, &TRN_InAppController::OnStoreInitialized);
  _store->OnTransactionStateChanged.Remove(this, &TRN_InAppController::OnTransactionStateChanged);
  _store->OnPurchasesRestored.Remove(this, &TRN_InAppController::OnPurchasesRestored);
}

void TRN_InAppController::OnStoreInitialized(const StoreInitialization& answer) {
  if (answer.Error) {
    SharedUtils::ShowMessage_TRN("Store initialization failed with error. Error: " + *answer.Error);
    // BillingProducts is left as it was; the flag alone makes DoesProductIdExist and
    // GetProductDetails turn their callers away.
    isBillingInitialized = false;
  } else {
    SharedUtils::ShowMessage_TRN("Billing initialized successfully.");
    SharedUtils::ShowMessage_TRN(Format("Total products fetched: {0}", answer.Products.size()));
    SharedUtils::ShowMessage_TRN("Below are the available products:");
    BillingProducts = answer.Products;
    LogEach(BillingProducts, [](const StoreProduct& product) { return product.Id; });
    isBillingInitialized = true;
  }

  // Reported after a failure too, since the answer can name invalid ids in either case.
  const std::vector<std::string>& invalid = answer.InvalidProductIds;
  SharedUtils::ShowMessage_TRN(Format("Total invalid products: {0}", invalid.size()));
  if (invalid.empty()) return;
  SharedUtils::ShowMessage_TRN("Here are the invalid product ids:");
  LogEach(invalid, [](const std::string& id) { return id; });
}

// The order of the tests matters. A refused id never reaches the store, and an owned product is
// unlocked without being bought again, even while another purchase is running, whose id and button
// stay untouched. Only then does a running purchase block a new one, including a second one for
// the same product.
void TRN_InAppController::PurchaseProduct(const std::string& productId,
                                          Ref<TRN_InAppButton> productButton) {
  TRNLog::Info("Initializing purchase for product: {0}", productId);
  if (IsRefused(productId, productButton)) {
    // The click's loader listener may come after this one, in the same press. A purchase that is
    // still running keeps it.
    CallAfter("DeactivateLoader", 0, [this] {
      if (_productButtonId.empty()) DeactivateLoader();
    });
    return;
  }

  if (Billing::Get().IsProductPurchased(productId)) {
    SharedUtils::ShowMessage_TRN("Product already purcsased. Unlocking content for: " + productId);
    RestorePurchasedItem(productId);
    if (productButton) productButton->OnPurchaseComplete.Raise();
    return;
  }

  // A second purchase would take the first one's place, and the first one's answer would then
  // pay nothing. The store's dialog for it is still up, and the loader with it.
  if (!_productButtonId.empty()) {
    TRNLog::Error("The purchase of {0} has not ended yet. Not starting the purchase of: {1}",
                  _productButtonId, productId);
    return;
  }

  // Also for a button that has not been given the loader's listener.
  ActivateLoader();
  // Both are set before BuyProduct, so an answer that came during that call would already find
  // them. The id alone marks a purchase as running, because the button may be null.
  _productButton = productButton;
  _productButtonId = productId;
  Billing::Get().BuyProduct(productId);
  SharedUtils::ShowMessage_TRN("Purchase product initialized for: " + productId);
}

// Returns true when the purchase must not start, after logging why. The button only serves to name
// the culprit in the log. A null button is accepted.
bool TRN_InAppController::IsRefused(const std::string& productId,
                                    const Ref<TRN_InAppButton>& productButton) const {
  if (productId.empty() && productButton) {
    TRNLog::Error("Please define a product id on button: {0}", productButton->Object().Name());
    return true;
  }
  if (productId.empty()) {
    TRNLog::Error("Product id on this button is empty.");
    return true;
  }
  // Also refuses every id until the store has been initialized, so the messages below can appear
  // for a product that is in the catalogue.
  if (DoesProductIdExist(productId)) return false;
  if (productButton) {
    TRNLog::Error(
        "Product id: {0} does not exist in the billing catalogue. Please correct the product id on "
        "button: {1}",
        productId, productButton->Object().Name());
  } else {
    TRNLog::Error("Product id: {0} does not exist in the billing catalogue.", productId);
  }
  return true;
}

void TRN_InAppController::OnTransactionStateChanged(const std::vector<Transaction>& transactions) {
  for (const Transaction& transaction : transactions) {
    const std::string& productId = transaction.ProductId;
    // Only these two states end a purchase. Any other leaves the remembered id and button in place
    // for a later call.
    if (transaction.State != TransactionState::Purchased &&
        transaction.State != TransactionState::Failed) {
      continue;
    }
    // A button is remembered for its own product only, so no other can run its event.
    Ref<TRN_InAppButton> button;
    if (_productButtonId == productId) {
      // Forgotten before any event runs, so a listener can start the next purchase at once. The id
      // is then set again, and the test at the end of the loop leaves the loader up for it.
      button = std::exchange(_productButton, nullptr);
      _productButtonId.clear();
    }

    if (transaction.State == TransactionState::Failed) {
      SharedUtils::ShowMessage_TRN(
          Format("Unable to buy product with id:{0} at this time.", productId));
      // This shows an alert, whose answer hides the loader, so the loop can go on without the test
      // at its end.
      PurchaseFailed(productId, transaction.Error);
      continue;
    }
    SharedUtils::ShowMessage_TRN(
        Format("Buy product with id:{0} finished successfully.", productId));
    const auto item =
        std::ranges::find(NonConsumeableItems, productId, &NonConsumeableItem::productId);
    // If the count is 2 here and the event shows an alert, it becomes 3 and the loader waits for
    // the player's answer. If it is still 2 afterwards, the loader is hidden below, unless a
    // purchase is running.
    const int alertsBefore = _alertsShown;
    // At most one event runs: the item's if the product is listed in NonConsumeableItems,
    // otherwise that of the button that started the purchase. A product with neither raises
    // nothing.
    if (item != NonConsumeableItems.end()) {
      item->OnPurchaseComplete.Raise();
    } else if (button) {
      button->OnPurchaseComplete.Raise();
    }
    PlayPurchaseSound();
    // An unlock ends in an alert, whose answer takes the loader away. An event that showed none,
    // or no event at all, leaves nothing else that would.
    if (_alertsShown == alertsBefore && _productButtonId.empty()) DeactivateLoader();
  }
}

void TRN_InAppController::RestorePurchases(bool forceRefresh) {
  Billing::Get().RestorePurchases(forceRefresh);
}

void TRN_InAppController::OnPurchasesRestored(const RestoredPurchases& answer) {
  if (answer.Error) {
    PurchaseAlertFailedMessage(*answer.Error);
    SharedUtils::ShowMessage_TRN("Request to restore purchases failed with error. Error: " +
                                 *answer.Error);
    return;
  }
  SharedUtils::ShowMessage_TRN("Request to restore purchases finished successfully.");
  SharedUtils::ShowMessage_TRN(Format("Total restored products: {0}", answer.Transactions.size()));
  // Each restored product raises its item's event and plays the sound. Buttons are not involved,
  // and with no transactions only the messages above are logged.
  for (size_t index = 0; index < answer.Transactions.size(); ++index) {
    const std::string& productId = answer.Transactions[index].ProductId;
    RestorePurchasedItem(productId);
    PlayPurchaseSound();
    SharedUtils::ShowMessage_TRN(Format("[{0}]: {1}", index, productId));
  }
}

void TRN_InAppController::RestorePurchasedItem(const std::string& productId) {
  if (NonConsumeableItems.empty()) {
    return SharedUtils::ShowMessage_TRN(
        "There are no NonConsumeableItems defined in TRN_InAppController");
  }
  const auto item =
      std::ranges::find(NonConsumeableItems, productId, &NonConsumeableItem::productId);
  // An id that is not listed is passed over without a message. With duplicates, only the first
  // entry's event runs.
  if (item != NonConsumeableItems.end()) item->OnPurchaseComplete.Raise();
}

// Gives a copy of the product, or nothing for an unknown id. It does not look at
// isBillingInitialized; callers that care test it themselves.
std::optional<StoreProduct> TRN_InAppController::GetBillingProduct(
    const std::string& productId) const {
  const auto product = std::ranges::find(BillingProducts, productId, &StoreProduct::Id);
  if (product == BillingProducts.end()) return std::nullopt;
  return *product;
}

bool TRN_InAppController::DoesProductIdExist(const std::string& productId) const {
  return isBillingInitialized && GetBillingProduct(productId).has_value();
}

std::tuple<std::string, std::string, std::string> TRN_InAppController::GetProductDetails(
    const std::string& productId) const {
  const std::optional<StoreProduct> product = GetBillingProduct(productId);
  // Three empty strings stand for "not known yet" as well as "no such product". Otherwise a
  // currency code of USD and a price of 4.99 are joined as "USD 4.99".
  if (!isBillingInitialized || !product) return {};
  return {product->LocalizedTitle, product->LocalizedDescription,
          product->PriceCurrencyCode + " " + product->LocalizedPrice};
}

std::optional<std::string> TRN_InAppController::GetProductTitle(
    const std::string& productId) const {
  const std::optional<StoreProduct> product = GetBillingProduct(productId);
  if (!product) return std::nullopt;
  return product->LocalizedTitle;
}

// Rebuilds the list from the catalogue. Clearing first avoids duplicates on a second run, but it
// also drops the old entries with whatever was attached to their events; the new ones start from
// the id alone. A catalogue of five products, three of them non-consumable, gives three entries.
void TRN_InAppController::GetIdentifiers() {
  NonConsumeableItems.clear();
  for (const ProductDefinition& product : Billing::Get().Catalogue()) {
    if (product.Type == ProductType::NonConsumable) NonConsumeableItems.push_back({product.Id});
  }
}

}  // namespace Kerbside
