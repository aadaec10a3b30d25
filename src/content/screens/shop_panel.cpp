#include "content/screens/shop_panel.h"

#include "content/screens/screen_parts.h"
#include "content/templates/store_templates.h"
#include "engine/scene/settings_asset.h"
#include "gamekit/store/store_manager.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

// Over the level's cash too, which the scrim should dim.
constexpr int ShopOrder = ScreenOrder::OverPanels + 1;
constexpr Vec2 PanelSize{1168, 600};
constexpr float HeaderHeight = 104;
constexpr float Inset = Theme::Padding;
constexpr float ShelfGap = 2 * Theme::Gap;

// An amount as the file gives it.
struct Sum {
  CurrencyTypes Currency = CurrencyTypes::Coins;
  int Amount = 0;
};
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
  return {};
}

// Why an entry cannot be sold, as "Field: reason"; null for a sound one.
const char* FaultOf(const std::string& icon, std::initializer_list<Sum> amounts) {
  if (!IconNamed(icon)) return "Icon: It is none of the shop's icons.";
  for (const Sum& amount : amounts) {
    if (amount.Amount < 0) return "Amount: It must not be negative.";
  }
  return nullptr;
}

CurrencyData ToCurrency(const Sum& sum) { return {sum.Currency, sum.Amount}; }

// A file with a fault sells nothing, after an error line that names the entry.
bool IsSound(const GoodsFile& goods) {
  const auto report = [](const char* list, size_t index, const char* fault) {
    Log::Error(Format("The settings at '{0}' cannot be used. {1}[{2}].{3}", ShopGoods::ResourcePath,
                      list, index, fault));
    return false;
  };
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

void StockShelves(TRN_StoreManager& shop) {
  const GoodsFile goods =
      LoadSettingsAsset<GoodsFile>(ShopGoods::ResourcePath).value_or(GoodsFile());
  if (!IsSound(goods)) return;
  for (const TradeEntry& entry : goods.VirtualItems) {
    shop.VirtualItems.push_back({entry.Name, entry.Description, IconNamed(entry.Icon),
                                 ToCurrency(entry.ItemToUse), ToCurrency(entry.ItemToGive)});
  }
  for (const PackEntry& entry : goods.CurrencyItems) {
    shop.CurrencyItems.push_back({entry.Title, entry.DisplayMessage, IconNamed(entry.Icon),
                                  entry.Identifier, ToCurrency(entry.ItemToGive)});
  }
}

void AddHeader(const UiBuilder& panel, TRN_StoreManager& shop) {
  panel.AddPicture("Icon", {.Icon = Icons::Store}, Theme::Accent)
      .At(Anchor::TopLeft, {Inset, -34}, {44, 44});
  panel.AddLabel("Title", "Shop", Theme::Aligned(Theme::Heading, Anchor::Left))
      .At(Anchor::TopLeft, {Inset + 60, -30}, {300, 52});

  Button& close = *panel.AddIconButton("CloseStore", Icons::Close)
                       .At(Anchor::TopRight, {-Inset + 8, -Inset + 8});
  close.OnClick.Wire(shop, &TRN_StoreManager::CloseStore);
  KeyShortcut::Bind(close, Key::Escape);

  constexpr Vec2 Chip{168, 56};
  constexpr float ChipsRight = Inset + Theme::ControlHeight + 8;
  shop.Gems = AddChip(panel, "GemBalance", Icons::Gem)
                  .At(Anchor::TopRight, {-ChipsRight, -Inset + 4}, Chip);
  shop.Coins = AddChip(panel, "CoinBalance", Icons::Coin)
                   .At(Anchor::TopRight, {-ChipsRight - Chip.x - 12, -Inset + 4}, Chip);
}

// A caption and a hint over a list that scrolls. Returns the list.
SceneObject& AddShelf(const UiBuilder& panel, const char* caption, const char* hint, Vec2 from,
                      Vec2 to, Margins margins) {
  constexpr float CaptionHeight = 44;
  const UiBuilder shelf = panel.AddGroup(Format("{0}Shelf", caption)).Stretched(margins, from, to);
  shelf.AddLabel("Caption", caption, Theme::Aligned(Theme::Action, Anchor::Left))
      .Stretched({.Bottom = -CaptionHeight}, Anchor::TopLeft);
  shelf.AddLabel("Hint", hint, Theme::Aligned(Theme::Caption, Anchor::Right), Theme::MutedInk)
      .Stretched({.Bottom = -CaptionHeight}, Anchor::TopLeft);
  return shelf.AddScrollingColumn("Cards", 12).Stretched({.Top = CaptionHeight + 4}).Object();
}

}  // namespace

void BuildShop() {
  const UiBuilder screen = UiBuilder::NewScreen("StoreManager", ShopOrder);
  TRN_StoreManager& shop = screen.Object().Add<TRN_StoreManager>();
  const UiBuilder scrim = screen.AddBox("StorePanel", Theme::Scrim);
  shop.StorePanel = scrim.Object();

  // As wide as on the reference screen, and taller where the screen is.
  const UiBuilder panel = scrim.AddPanel("Panel").Stretched(
      {-PanelSize.x / 2, Canvas::ReferenceSize.y - PanelSize.y - 32, -PanelSize.x / 2, 32},
      Anchor::Bottom, Anchor::Top);
  AddHeader(panel, shop);

  shop.VirtualButtonContainer =
      AddShelf(panel, "Trade", "Pay with coins or gems", Anchor::BottomLeft, Anchor::Top,
               {Inset, HeaderHeight, ShelfGap / 2, Inset});
  shop.CurrencyButtonContainer =
      AddShelf(panel, "Packs", "Bought through the store", Anchor::Bottom, Anchor::TopRight,
               {ShelfGap / 2, HeaderHeight, Inset, Inset});
  shop.VirtualButtonPrefab = TradeCardTemplate();
  shop.CurrencyButtonPrefab = PackCardTemplate();
  StockShelves(shop);
}

}  // namespace Kerbside
