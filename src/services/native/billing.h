#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "services/service.h"

namespace Kerbside {

BOOST_DEFINE_FIXED_ENUM_CLASS(ProductType, int32_t, Consumable, NonConsumable)

// One product of the catalogue, as the game is set up with it.
struct ProductDefinition {
  std::string Id;
  ProductType Type = ProductType::Consumable;
};

// A product as the store offers it to this player.
struct StoreProduct {
  std::string Id;
  std::string LocalizedTitle;
  std::string LocalizedDescription;
  std::string PriceCurrencyCode;  // "USD"
  std::string LocalizedPrice;     // "1.99"
  bool IsPurchased = false;       // a non-consumable that this player owns
};

BOOST_DEFINE_FIXED_ENUM_CLASS(TransactionState, int32_t, Purchasing, Deferred, Purchased, Failed)

struct Transaction {
  std::string ProductId;
  TransactionState State = TransactionState::Purchasing;
  std::string Error;  // why it failed; empty otherwise
};

struct StoreInitialization {
  std::vector<StoreProduct> Products;  // in catalogue order
  std::vector<std::string> InvalidProductIds;
  std::optional<std::string> Error;  // then there are no products
};

struct RestoredPurchases {
  std::vector<Transaction> Transactions;  // each Purchased, one per owned non-consumable
  std::optional<std::string> Error;
};

// The store's in-app billing. Its answers come as events, on a later frame and on the main thread.
class Billing : public Service<Billing> {
 public:
  virtual bool IsAvailable() const = 0;
  // Every product the game is set up with, in catalogue order, whether or not the store knows it.
  virtual const std::vector<ProductDefinition>& Catalogue() const = 0;

  // Answers with OnStoreInitialized.
  virtual void InitializeStore() = 0;
  // Answers with OnTransactionStateChanged: Purchased, or Failed also when the player cancels.
  virtual void BuyProduct(const std::string& productId) = 0;
  // Answers with OnPurchasesRestored.
  virtual void RestorePurchases(bool forceRefresh) = 0;
  // Only a non-consumable can be purchased in this sense.
  virtual bool IsProductPurchased(const std::string& productId) const = 0;

  Event<StoreInitialization> OnStoreInitialized;
  Event<std::vector<Transaction>> OnTransactionStateChanged;
  Event<RestoredPurchases> OnPurchasesRestored;
};

}  // namespace Kerbside
