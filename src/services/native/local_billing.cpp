#include "services/native/local_billing.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/io/folders.h"
#include "services/native/kept_record.h"
#include "services/native/system_ui.h"

namespace Kerbside {
namespace {

constexpr const char* Record = "record of purchases";
constexpr const char* Unreachable = "The store cannot be reached.";

struct Ownership {
  std::vector<std::string> Owned;
};
BOOST_DESCRIBE_STRUCT(Ownership, (), (Owned))

std::filesystem::path RecordPath() { return Folders::Data() / LocalBilling::RecordFile; }

}  // namespace

void LocalBilling::OnCreate() {
  _catalogue = StoreCatalogue::Load();
  for (const StoreCatalogue::Product& product : _catalogue.Products) {
    _definitions.push_back(product.Definition);
  }
  const auto record = ReadKeptRecord<Ownership>(RecordPath(), Record, [](const Ownership&) {});
  _owned.insert(record.Owned.begin(), record.Owned.end());
}

void LocalBilling::InitializeStore() {
  AnswerLater(Initializes, 0, [this](bool mayDoItsJob) {
    StoreInitialization answer;
    if (!mayDoItsJob) {
      answer.Error = Unreachable;
      return OnStoreInitialized.Raise(answer);
    }
    for (const StoreCatalogue::Product& product : _catalogue.Products) {
      answer.Products.push_back({.Id = product.Definition.Id,
                                 .LocalizedTitle = product.Title,
                                 .LocalizedDescription = product.Description,
                                 .PriceCurrencyCode = _catalogue.CurrencyCode,
                                 .LocalizedPrice = product.Price,
                                 .IsPurchased = IsProductPurchased(product.Definition.Id)});
    }
    answer.InvalidProductIds = _catalogue.InvalidEntries;
    OnStoreInitialized.Raise(answer);
  });
}

// An owned non-consumable is given again, free, as a store does for one bought on another device.
void LocalBilling::BuyProduct(const std::string& productId) {
  const StoreCatalogue::Product* product = _catalogue.Find(productId);
  if (!product) {
    return Answer(productId, Format("The store has no product with the id '{0}'.", productId));
  }
  if (_isConfirming) return Answer(productId, "Another purchase is waiting for the player.");
  if (IsProductPurchased(productId)) return Answer(productId, std::nullopt);
  Confirm(*product);
}

void LocalBilling::Confirm(const StoreCatalogue::Product& product) {
  _isConfirming = true;
  const std::string id = product.Definition.Id;
  const auto answer = [this, id](std::optional<std::string> error) {
    return Handler<>(this, [this, id, error] {
      _isConfirming = false;
      Answer(id, error);
    });
  };
  SystemUi::Get().ShowAlert(
      {.Title = product.Title,
       .Message = Format("{0} {1}\nThis is the local test store of {2}: no money is charged.",
                         _catalogue.CurrencyCode, product.Price, Application::ProductName),
       .Buttons = {{"Buy", answer(std::nullopt)}},
       .CancelButton = {{"Cancel", answer("The player cancelled the purchase.")}}});
}

// Without an error, the product is bought, unless the conduct is to fail.
void LocalBilling::Answer(std::string productId, std::optional<std::string> error) {
  AnswerLater(Buys, 0, [this, productId, error](bool mayDoItsJob) {
    Transaction transaction{productId, TransactionState::Failed, error.value_or("")};
    if (!error && !mayDoItsJob) {
      transaction.Error = "The store could not complete the purchase.";
    } else if (!error) {
      const StoreCatalogue::Product* product = _catalogue.Find(productId);
      if (product && product->Definition.Type == ProductType::NonConsumable) {
        _owned.insert(productId);
        KeepOwnership();
      }
      transaction.State = TransactionState::Purchased;
    }
    OnTransactionStateChanged.Raise({transaction});
  });
}

void LocalBilling::RestorePurchases(bool /*forceRefresh: the record is always at hand*/) {
  AnswerLater(Restores, 0, [this](bool mayDoItsJob) {
    RestoredPurchases answer;
    if (!mayDoItsJob) {
      answer.Error = Unreachable;
      return OnPurchasesRestored.Raise(answer);
    }
    for (const ProductDefinition& definition : _definitions) {
      if (IsProductPurchased(definition.Id)) {
        answer.Transactions.push_back({definition.Id, TransactionState::Purchased});
      }
    }
    OnPurchasesRestored.Raise(answer);
  });
}

bool LocalBilling::IsProductPurchased(const std::string& productId) const {
  const StoreCatalogue::Product* product = _catalogue.Find(productId);
  return product && product->Definition.Type == ProductType::NonConsumable &&
         _owned.contains(productId);
}

void LocalBilling::KeepOwnership() const {
  const Ownership record{{_owned.begin(), _owned.end()}};
  KeepRecord(RecordPath(), WriteRecord(record), Record);
}

}  // namespace Kerbside
