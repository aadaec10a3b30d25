#pragma once

#include "engine/scene/object_template.h"

namespace Kerbside {

// The shop's cards, which fill the width of their list: a virtual item, priced in coins or gems,
// and a currency pack, priced by the store.
ObjectTemplate TradeCardTemplate();
ObjectTemplate PackCardTemplate();

}  // namespace Kerbside
