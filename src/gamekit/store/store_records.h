#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamekit/save/currency.h"

// What the shop sells, as a scene fills it in.
namespace Kerbside {

// Bought with coins or gems the player has.
struct VirtualItem {
  std::string Name;
  std::string Description;
  Sprite Icon;
  CurrencyData ItemToUse;   // the price
  CurrencyData ItemToGive;  // the payout
};

// Bought with real money, as the store's product `Identifier`.
struct CurrencyItem {
  std::string Title;
  std::string DisplayMessage;
  Sprite Icon;
  std::string Identifier;
  CurrencyData ItemToGive;
};

// The parts of a shop button that show its item. Any may be left empty.
struct ButtonUI {
  Ref<Label> Name;
  Ref<Image> Icon;
  Ref<Label> Price;
};

}  // namespace Kerbside
