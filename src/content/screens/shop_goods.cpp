/*
 * Loads the shop's goods from a settings asset, checks them and copies them into the store
 * manager's lists. The structs mirror the layout of the asset, and their descriptions make the
 * fields known by name. Checking is kept apart from filling: StockShelves adds nothing until all
 * entries have passed, so a fault halfway through cannot leave the shop partly stocked.
 */
#include "content/screens/shop_goods.h"

#include "engine/scene/settings_asset.h"
#include "engine/ui/icons.h"
#include "gamekit/store/store_manager.h"

namespace Kerbside {
namespace {

// An amount as the file gives it.
struct Sum {
  CurrencyTypes Currency = CurrencyTypes::Coins;
  int Amount = 0;
};
// Boost.Describe knows just the members listed here, so a new field has to be added to this line
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(Sum, (), (Currency, Amount))

struct TradeEntry {
  std::string Name;
  std::string Description;
  std::string Icon;
  Sum ItemToUse;
  Sum ItemToGive;
};
BOOST_DESCRIBE_STRUCT(TradeEntry, (), (Name, Description, Icon, ItemToUse, ItemToGive))

struct PackEntry {
  std::string Title;
  std::string DisplayMessage;
  std::string Icon;
  std::string Identifier;
  Sum ItemToGive;
};
BOOST_DESCRIBE_STRUCT(PackEntry, (), (Title, DisplayMessage, Icon, Identifier, ItemToGive))

struct GoodsFile {
  std::vector<TradeEntry> VirtualItems;
  std::vector<PackEntry> CurrencyItems;
};
BOOST_DESCRIBE_STRUCT(GoodsFile, (), (VirtualItems, CurrencyItems))

constexpr std::pair<std::string_view, const char*> IconsByName[] = {
    {"Coin", Icons::Coin}, {"Gem", Icons::Gem}, {"Cash", Icons::Cash}, {"Wallet", Icons::Wallet}};

// None for a name that is not in the table.
Sprite IconNamed(std::string_view name) {
  for (const auto& [key, icon] : IconsByName) {
    if (key == name) return {.Icon = icon};
  }
  // An empty sprite tests as false, and FaultOf relies on that to refuse an unknown name.
  return {};
}

// Why an entry cannot be sold, as "Field: reason"; null for a sound one.
const char* FaultOf(const std::string& icon, std::initializer_list<Sum> amounts) {
  if (!IconNamed(icon)) return "Icon: It is none of the shop's icons.";
  for (const Sum& amount : amounts) {
    // Zero passes, so an entry may cost nothing; -1 is refused.
    if (amount.Amount < 0) return "Amount: It must not be negative.";
  }
  return nullptr;
}

CurrencyData ToCurrency(const Sum& sum) { return {sum.Currency, sum.Amount}; }

// A file with a fault sells nothing, after an error line that names the entry.
bool IsSound(const GoodsFile& goods) {
  // It returns false so that a loop can log and give up in one statement. A negative amount in the
  // second trade ends the line with "VirtualItems[1].Amount: It must not be negative."
  const auto report = [](const char* list, size_t index, const char* fault) {
    Log::Error(Format("The settings at '{0}' cannot be used. {1}[{2}].{3}", ShopGoods::ResourcePath,
                      list, index, fault));
    return false;
  };
  // The check stops at the first fault, trades before packs, so a file with several faults reports
  // them one run at a time.
  for (size_t i = 0; i < goods.VirtualItems.size(); ++i) {
    const TradeEntry& entry = goods.VirtualItems[i];
    if (const char* fault = FaultOf(entry.Icon, {entry.ItemToUse, entry.ItemToGive}))
      return report("VirtualItems", i, fault);
  }
  for (size_t i = 0; i < goods.CurrencyItems.size(); ++i) {
    const PackEntry& entry = goods.CurrencyItems[i];
    if (const char* fault = FaultOf(entry.Icon, {entry.ItemToGive}))
      return report("CurrencyItems", i, fault);
  }
  return true;
}

}  // namespace

void StockShelves(TRN_StoreManager& shop) {
  // If the load yields no value, empty lists are used: they pass the check, and the loops below
  // add nothing.
  const GoodsFile goods =
      LoadSettingsAsset<GoodsFile>(ShopGoods::ResourcePath).value_or(GoodsFile());
  if (!IsSound(goods)) return;
  // Entries are appended in the order of the file and nothing is cleared first, so a second call
  // on the same shop would list the goods twice.
  for (const TradeEntry& entry : goods.VirtualItems) {
    shop.VirtualItems.push_back({entry.Name, entry.Description, IconNamed(entry.Icon),
                                 ToCurrency(entry.ItemToUse), ToCurrency(entry.ItemToGive)});
  }
  for (const PackEntry& entry : goods.CurrencyItems) {
    shop.CurrencyItems.push_back({entry.Title, entry.DisplayMessage, IconNamed(entry.Icon),
                                  entry.Identifier, ToCurrency(entry.ItemToGive)});
  }
}

}  // namespace Kerbside
