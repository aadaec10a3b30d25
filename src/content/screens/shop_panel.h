#pragma once

namespace Kerbside {

// The shop on a new root object, kept across scenes, with its panel hidden on a canvas of its own
// above the menus and the level's panels. Its goods come from shop.json.
void BuildShop();

}  // namespace Kerbside
