#pragma once

namespace Kerbside {

class TRN_StoreManager;

// The shop's goods: what it trades for coins and gems, and a pack for each consumable product.
namespace ShopGoods {
constexpr const char* ResourcePath = "shop.json";
}  // namespace ShopGoods

// Fills the shop's lists from the settings asset above. A file with a fault sells nothing, after an
// error line that names the entry.
void StockShelves(TRN_StoreManager& shop);

}  // namespace Kerbside
