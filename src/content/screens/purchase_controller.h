#pragma once

namespace Kerbside {

// The purchase controller on a new root object, with its unlocks bound to the store's products and
// a loader that covers the game while a purchase runs.
void BuildPurchaseController();

}  // namespace Kerbside
