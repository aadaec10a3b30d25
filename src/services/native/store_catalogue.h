#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/native/billing.h"

namespace Kerbside {

// What the local store sells, as its settings asset lists it:
//
//   {"CurrencyCode": "USD",
//    "Products": [{"Id": "...", "Type": "NonConsumable", "Title": "...", "Description": "...",
//                  "Price": "2.99"}]}
struct StoreCatalogue {
  static constexpr const char* ResourcePath = "Store/StoreCatalogue";

  struct Product {
    ProductDefinition Definition;
    std::string Title;
    std::string Description;
    std::string Price;  // "2.99", in the catalogue's currency
  };

  // A missing or unreadable asset gives an empty catalogue, after an error line. An entry without
  // an id, of no known type, or with an id taken before, is left out with a warning.
  static StoreCatalogue Load();

  // Null when no product has that id.
  const Product* Find(std::string_view id) const;

  std::string CurrencyCode;
  std::vector<Product> Products;  // in the asset's order
  // The ids of the entries left out, or for one without an id its place ("Products[3]").
  std::vector<std::string> InvalidEntries;
};

}  // namespace Kerbside
