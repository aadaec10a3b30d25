/*
 * Builds the shop's screen and hands its parts to the TRN_StoreManager on the same object. The
 * balances, the two lists, the card templates and the goods all end up in that manager's fields.
 * No cards are made here; the lists are left empty, with a template for each kind of card.
 */
#include "content/screens/shop_panel.h"

#include "content/screens/screen_parts.h"
#include "content/screens/shop_goods.h"
#include "content/templates/store_templates.h"
#include "gamekit/store/store_manager.h"
#include "gameplay/ui/screen_companions.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

// Over the level's cash too, which the scrim should dim.
constexpr int ShopOrder = ScreenOrder::OverPanels + 1;
// The width is fixed: the panel's sides are anchored to the middle of the screen, and margins of
// -1168 / 2 = -584 push them outwards. The height is that of the reference screen, where 32
// remains below the panel; on a higher screen the margins stay the same, so the panel grows.
constexpr Vec2 PanelSize{1168, 600};
constexpr float HeaderHeight = 104;
constexpr float Inset = Theme::Padding;
constexpr float ShelfGap = 2 * Theme::Gap;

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
  // The chips are placed from the right, starting past the close button. Each next one is a chip's
  // width and a gap further left: 168 + 12 = 180 for the coins and 2 x 180 = 360 for the cash.
  constexpr float ChipsRight = Inset + Theme::ControlHeight + 8;
  shop.Gems = AddChip(panel, "GemBalance", Icons::Gem)
                  .At(Anchor::TopRight, {-ChipsRight, -Inset + 4}, Chip);
  shop.Coins = AddChip(panel, "CoinBalance", Icons::Coin)
                   .At(Anchor::TopRight, {-ChipsRight - Chip.x - 12, -Inset + 4}, Chip);
  // Not one of the shop's own balances, but a pack pays it out, which should be seen.
  panel.Object().Add<UpdateCash>().Cash =
      AddChip(panel, "CashBalance", Icons::Cash)
          .At(Anchor::TopRight, {-ChipsRight - 2 * (Chip.x + 12), -Inset + 4}, Chip);
}

// A caption and a hint over a list that scrolls. Returns the list.
SceneObject& AddShelf(const UiBuilder& panel, const char* caption, const char* hint, Vec2 from,
                      Vec2 to, Margins margins) {
  constexpr float CaptionHeight = 44;
  // `from` and `to` are the anchors between which the shelf stretches, and the margins apply
  // inside them. The caption and the hint share one strip at the top, one aligned left and the
  // other right, so both must be short.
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

  // The two shelves meet at the middle of the panel, and each keeps half of ShelfGap on that side,
  // which adds up to the whole gap. HeaderHeight keeps both below the title and the balances.
  shop.VirtualButtonContainer =
      AddShelf(panel, "Trade", "Pay with coins or gems", Anchor::BottomLeft, Anchor::Top,
               {Inset, HeaderHeight, ShelfGap / 2, Inset});
  shop.CurrencyButtonContainer =
      AddShelf(panel, "Packs", "Bought through the store", Anchor::Bottom, Anchor::TopRight,
               {ShelfGap / 2, HeaderHeight, Inset, Inset});
  shop.VirtualButtonPrefab = TradeCardTemplate();
  shop.CurrencyButtonPrefab = PackCardTemplate();
  // A faulty goods file leaves both lists of goods empty, but the shop is built all the same.
  StockShelves(shop);
}

}  // namespace Kerbside
