#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "engine/scripting.h"
#include "gamekit/save/currency.h"
#include "services/native/billing.h"
#include "shared/singleton.h"

namespace Kerbside {

class TRN_InAppButton;

// For each non-consumable product, what its purchase or restoration unlocks.
struct NonConsumeableItem {
  // Every product id of the catalogue, in catalogue order.
  static std::vector<std::string> GetProductIds();

  std::string productId;
  Event<> OnPurchaseComplete;
};

// The kit's front end to the store: it starts billing, buys and restores products, turns a
// finished purchase into the unlock that the scene wired for it, and tells the player in an alert.
// Kept across scenes once created. Billing's answers reach it while it is enabled.
class TRN_InAppController final : public Singleton<TRN_InAppController> {
 public:
  // A purchase for the button, which may be null; its OnPurchaseComplete runs when the product
  // is bought, and at once when it is already owned. One purchase at a time: another that would
  // ask the store while one is running is refused.
  void PurchaseProduct(const std::string& productId, Ref<TRN_InAppButton> productButton);
  void RestorePurchases(bool forceRefresh);
  void RestorePurchasedItem(const std::string& productId);

  // (title, description, "USD 1.99"); three empty texts for a product that the store did not offer.
  std::tuple<std::string, std::string, std::string> GetProductDetails(
      const std::string& productId) const;
  std::optional<std::string> GetProductTitle(const std::string& productId) const;
  bool DoesProductIdExist(const std::string& productId) const;
  std::optional<StoreProduct> GetBillingProduct(const std::string& productId) const;
  // One entry, with no event, per non-consumable of the catalogue. For setting up a scene.
  void GetIdentifiers();

  // Hides a purchase button where the platform has no store; otherwise makes it visible and
  // pressable, or neither, and gives its click the one listener that shows the loader.
  static void ToggleButtonCanvas(const Ref<SceneObject>& button, bool state);
  void ActivateLoader();
  void DeactivateLoader();
  // Probes the connection once.
  void CheckNetworkConnection();

  void PurchaseAlertSuccessMessage(const std::string& message);
  void PurchaseAlertFailedMessage(const std::string& message);
  void InternetAlertMessage();
  void PurchaseFailed(const std::string& productId, const std::string& reason);

  // The unlocks, for the scene to bind to products.
  void GrantRemoveAds();
  void GrantAllLevels();
  void GrantAllPlayers();
  // An id outside the players of the kit's settings is an error, with no alert.
  void PurchaseUnlockSpecificPlayer(int playerId, const std::string& alertMessage);
  void PurchaseCurrencyPack(const std::string& alertMessage, const CurrencyData& currencyData);

  std::vector<NonConsumeableItem> NonConsumeableItems;
  Ref<SceneObject> LoaderObject;
  bool isBillingInitialized = false;
  std::vector<StoreProduct> BillingProducts;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnStoreInitialized(const StoreInitialization& answer);
  void OnTransactionStateChanged(const std::vector<Transaction>& transactions);
  void OnPurchasesRestored(const RestoredPurchases& answer);
  // Logs why, when the purchase cannot start.
  bool IsRefused(const std::string& productId, const Ref<TRN_InAppButton>& productButton) const;
  void ShowAlert(std::string title, std::string message);
  Routine ProbeConnection();

  Ref<Billing> _store;                  // listened to while enabled
  Ref<TRN_InAppButton> _productButton;  // whose purchase is running
  std::string _productButtonId;         // the product it is running for; empty when none is
  int _alertsShown = 0;                 // each of which hides the loader when answered
};

}  // namespace Kerbside
