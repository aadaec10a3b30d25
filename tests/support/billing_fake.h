/*
 * Plays the store's side of billing in tests. Calls from the game only add a line to a list, which
 * the test takes and compares; the test then answers through the Answer, Fail and Finish methods,
 * which raise the events of the billing interface. Products and Owned can be changed by the test
 * at any time and are read afresh for each answer. A purchase recorded by Finish therefore shows
 * up in later initialisation answers, restores and ownership queries.
 */
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "services/native/billing.h"
#include "support/engine_fixture.h"

namespace Kerbside {

// A store that notes what it is asked, and answers only when the test says so, at once. Install
// it from a start-up hook, after the game's own services:
//
//   Options.Content.StartupHooks.push_back([this] { Store = Billing::Install<FakeBilling>("Store");
//   });
class FakeBilling final : public Component, public Billing {
 public:
  struct Product {
    ProductDefinition Definition;
    std::string Title;
    std::string Price;  // in USD
  };

  // As in assets/settings/store.json.
  static std::vector<Product> ShippedProducts() {
    using enum ProductType;
    // The tail completes the bundle prefix: "coins.small" becomes
    // "com.brindlemoor.kerbside.coins.small".
    const auto product = [](std::string tail, ProductType type, std::string title,
                            std::string price) {
      return Product{
          {"com.brindlemoor.kerbside." + tail, type}, std::move(title), std::move(price)};
    };
    return {product("removeads", NonConsumable, "Remove Ads", "2.99"),
            product("unlocklevels", NonConsumable, "Unlock All Levels", "1.99"),
            product("unlockplayers", NonConsumable, "Unlock All Players", "1.99"),
            product("coins.small", Consumable, "Pocket of Coins", "0.99"),
            product("coins.large", Consumable, "Sack of Coins", "3.99"),
            product("gems.small", Consumable, "Handful of Gems", "1.99"),
            product("gems.large", Consumable, "Chest of Gems", "6.99"),
            product("cash", Consumable, "Roll of Cash", "0.99")};
  }

  bool Available = true;
  std::vector<Product> Products = ShippedProducts();
  // Ids of non-consumables that this player has bought.
  std::set<std::string> Owned;

  // "InitializeStore", "BuyProduct ID", "RestorePurchases false".
  Lines TakeCalls() { return std::exchange(_calls, {}); }

  // Offers every product, with the description "About TITLE", and names `invalidIds` as unknown.
  void AnswerInitialization(std::vector<std::string> invalidIds = {}) {
    // An id named as invalid is not taken out of Products, so a test that wants it missing from
    // the offer must remove it there too.
    StoreInitialization answer{.InvalidProductIds = std::move(invalidIds)};
    for (const Product& product : Products) {
      answer.Products.push_back({.Id = product.Definition.Id,
                                 .LocalizedTitle = product.Title,
                                 .LocalizedDescription = "About " + product.Title,
                                 .PriceCurrencyCode = "USD",
                                 .LocalizedPrice = product.Price,
                                 .IsPurchased = Owned.contains(product.Definition.Id)});
    }
    OnStoreInitialized.Raise(answer);
  }
  // Only the error is filled in, so listeners get no products with it.
  void FailInitialization(const std::string& error) { OnStoreInitialized.Raise({.Error = error}); }

  // A purchased non-consumable becomes owned.
  void Finish(const std::string& productId, TransactionState state, const std::string& error = "") {
    // Ownership changes before the event is raised, so a listener that asks IsProductPurchased
    // already gets true. Consumables are never added here and can be bought again and again. For
    // an id that is not in Products the event is still raised, but nothing becomes owned.
    if (state == TransactionState::Purchased && IsNonConsumable(productId)) Owned.insert(productId);
    OnTransactionStateChanged.Raise({{productId, state, error}});
  }

  // One purchased transaction for each owned product, in catalogue order.
  void AnswerRestore() {
    RestoredPurchases answer;
    // Going through Products keeps the catalogue's order and leaves out an owned id that has no
    // product. If nothing is owned, the event still comes, with an empty list.
    for (const Product& product : Products) {
      if (!Owned.contains(product.Definition.Id)) continue;
      answer.Transactions.push_back({product.Definition.Id, TransactionState::Purchased});
    }
    OnPurchasesRestored.Raise(answer);
  }
  void FailRestore(const std::string& error) { OnPurchasesRestored.Raise({.Error = error}); }

  bool IsAvailable() const override { return Available; }
  // Rebuilt at each call, since a test may have changed Products. The next call refills the same
  // vector, so references to its elements must not be kept across calls.
  const std::vector<ProductDefinition>& Catalogue() const override {
    _definitions.clear();
    for (const Product& product : Products) _definitions.push_back(product.Definition);
    return _definitions;
  }
  void InitializeStore() override { _calls.push_back("InitializeStore"); }
  // Nothing is bought yet; the purchase stays open until the test calls Finish.
  void BuyProduct(const std::string& productId) override {
    _calls.push_back("BuyProduct " + productId);
  }
  void RestorePurchases(bool forceRefresh) override {
    // The flag is part of the line, so a test can tell a forced refresh from a plain restore.
    _calls.push_back(Format("RestorePurchases {0}", forceRefresh ? "true" : "false"));
  }
  bool IsProductPurchased(const std::string& productId) const override {
    return Owned.contains(productId);
  }

 private:
  bool IsNonConsumable(const std::string& productId) const {
    return std::ranges::any_of(Products, [&](const Product& product) {
      return product.Definition.Id == productId &&
             product.Definition.Type == ProductType::NonConsumable;
    });
  }

  Lines _calls;
  // Gives the reference returned by Catalogue something to point to after the call; mutable
  // because Catalogue is const.
  mutable std::vector<ProductDefinition> _definitions;
};

}  // namespace Kerbside
