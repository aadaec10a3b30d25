/*
 * Builds the shop's two kinds of card around one shared frame. AddCard lays out the icon, name,
 * description and price tag, stores the references that the components need, and returns the tag
 * still empty. Each builder then fills the tag in its own way.
 */
#include "content/templates/store_templates.h"

#include "engine/ui/control.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/purchases/in_app_button.h"
#include "gamekit/store/store_button.h"

namespace Kerbside {
namespace {

constexpr float CardHeight = 88;
constexpr float Inset = 14;
// 88 - 2 * 14 = 60, which leaves the same inset above and below the tile.
constexpr float TileSize = CardHeight - 2 * Inset;
// 14 + 60 + 18 = 92, so texts start 18 units after the tile.
constexpr float TextLeft = Inset + TileSize + 18;
constexpr Vec2 PriceSize{148, 48};
// 14 + 148 + 16 = 178, so texts end 16 units before the price tag.
constexpr float TextRight = Inset + PriceSize.x + 16;

// Indexed by the numeric value of an item's currency, so the order must follow that enumeration.
constexpr const char* CurrencyIcons[] = {Icons::Coin, Icons::Gem, Icons::Cash};

// The price's currency is known only once the kit has filled the card in.
class TradeCardDetails final : public Component {
 public:
  Ref<Label> Description;
  Ref<Image> PriceIcon;

 private:
  // Needs a TRN_StoreButton on the same object, and both references set by the builder beforehand.
  void OnStart() override {
    const VirtualItem& item = Object().Find<TRN_StoreButton>()->virtualData;
    Description->SetText(item.Description);
    const auto currency = static_cast<size_t>(item.ItemToUse.Currency);
    // A currency outside the table leaves the icon empty; a negative one becomes a huge size_t and
    // fails the same test.
    if (currency < std::size(CurrencyIcons)) PriceIcon->Shows.Icon = CurrencyIcons[currency];
  }
};

// The whole card is the button. Returns its price tag.
UiBuilder AddCard(SceneObject& root, ButtonUI& parts, Ref<Label>& description) {
  root.Add<UiRect>().PlaceAt(Anchor::Centre, {}, {0, CardHeight});
  Image& face = root.Add<Image>(Theme::Raised, Theme::ControlRadius);
  face.BorderWidth = 1;
  face.BorderColor = Theme::Edge;
  root.Add<Button>();

  const UiBuilder card(root);
  const Built<Image> tile = card.AddBox("Tile", Theme::Well, Theme::ControlRadius - 4)
                                .At(Anchor::Left, {Inset, 0}, Vec2(TileSize));
  tile->CatchesPointer = false;
  parts.Icon = tile.AddPicture("Icon", {}, Theme::Accent).Stretched(Margins::All(12));
  // Name and description are each 30 units high, 88 - 14 - 44 and 88 - 46 - 12, with a gap of 2.
  parts.Name = card.AddLabel("Name", "", Theme::Aligned(Theme::Action, Anchor::Left))
                   .Stretched({TextLeft, 14, TextRight, CardHeight / 2});
  description = card.AddLabel("Description", "", Theme::Aligned(Theme::Caption, Anchor::Left),
                              Theme::MutedInk)
                    .Stretched({TextLeft, CardHeight / 2 + 2, TextRight, 12});

  const Built<Image> tag = card.AddBox("Price", Theme::Accent, PriceSize.y / 2)
                               .At(Anchor::Right, {-Inset, 0}, PriceSize);
  tag->BottomTint = Theme::DeepAccent;
  // Like the tile, the tag lets presses through to the button on the root.
  tag->CatchesPointer = false;
  return tag;
}

void BuildTradeCard(SceneObject& root) {
  TRN_StoreButton& button = root.Add<TRN_StoreButton>();
  TradeCardDetails& details = root.Add<TradeCardDetails>();
  const UiBuilder tag = AddCard(root, button.UIReferences, details.Description);
  details.PriceIcon =
      tag.AddPicture("Currency", {}, Theme::InkOnAccent).At(Anchor::Left, {16, 0}, {28, 28});
  // The left margin of 52 clears the currency icon, which ends at 16 + 28 = 44.
  button.UIReferences.Price =
      tag.AddLabel("Amount", "", Theme::Aligned(Theme::Action, Anchor::Right), Theme::InkOnAccent)
          .Stretched({52, 4, 18, 4});
}

void BuildPackCard(SceneObject& root) {
  TRN_StoreButton& button = root.Add<TRN_StoreButton>();
  TRN_InAppButton& product = root.Add<TRN_InAppButton>();
  const UiBuilder tag = AddCard(root, button.UIReferences, product.DescriptionText);
  // Both components share the name and price labels, so a text set through either one shows in the
  // same place.
  product.TitleText = button.UIReferences.Name;
  product.PriceText = button.UIReferences.Price =
      tag.AddLabel("Amount", "", Theme::Action, Theme::InkOnAccent).Stretched({12, 4, 12, 4});
}

}  // namespace

ObjectTemplate TradeCardTemplate() { return {"TradeCard", &BuildTradeCard}; }

ObjectTemplate PackCardTemplate() { return {"PackCard", &BuildPackCard}; }

}  // namespace Kerbside
