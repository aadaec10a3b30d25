#pragma once

namespace Kerbside {

// The shop's goods: what it trades for coins and gems, and a pack for each consumable product.
namespace ShopGoods {
constexpr const char* ResourcePath = "shop.json";
}  // namespace ShopGoods

// The shop on a new root object, kept across scenes, with its panel hidden on a canvas of its own
// above the menus and the level's panels. Its goods come from the settings asset above.
void BuildShop();

}  // namespace Kerbside
