#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/local_service.h"
#include "services/native/billing.h"
#include "services/native/store_catalogue.h"

namespace Kerbside {

// A store that sells the catalogue of its settings asset for nothing: every purchase is confirmed
// by the player in a dialog that says so. What the player owns is kept in StorePurchases.json in
// the data folder, apart from the game's save, so that a reset of the game's progress keeps it and
// a restore brings it back.
class LocalBilling final : public LocalService, public Billing {
 public:
  static constexpr const char* RecordFile = "StorePurchases.json";

  Conduct Initializes = Conduct::Sound;
  // How the store answers once the player has confirmed or cancelled, and an unknown id.
  Conduct Buys = Conduct::Sound;
  Conduct Restores = Conduct::Sound;

  bool IsAvailable() const override { return true; }
  const std::vector<ProductDefinition>& Catalogue() const override { return _definitions; }

  void InitializeStore() override;
  void BuyProduct(const std::string& productId) override;
  void RestorePurchases(bool forceRefresh) override;
  bool IsProductPurchased(const std::string& productId) const override;

 private:
  void OnCreate() override;

  void Confirm(const StoreCatalogue::Product& product);
  void Answer(std::string productId, std::optional<std::string> error);
  void KeepOwnership() const;

  StoreCatalogue _catalogue;
  std::vector<ProductDefinition> _definitions;
  // Ids of non-consumables, also of ones that the catalogue no longer lists.
  std::set<std::string> _owned;
  bool _isConfirming = false;
};

}  // namespace Kerbside
