#pragma once

#include "gamekit/kit_enums.h"

namespace Kerbside::QuorvikInteractive::Tarnwick::Generic {

// An amount of one currency: a price, a payout, a level's reward.
struct CurrencyData {
  CurrencyTypes Currency = CurrencyTypes::Coins;
  int Amount = 0;
};

}  // namespace Kerbside::QuorvikInteractive::Tarnwick::Generic

namespace Kerbside {

// SaveData's balance of that currency.
int Balance(CurrencyTypes currency);
// Coins and gems pay a price; cash never does.
bool Covers(const CurrencyData& price);
// Adds to the balance, up to the largest int, and saves.
void Credit(const CurrencyData& payout);
// Takes the price and gives the payout with one save, so that the file never holds one without
// the other. False, with nothing changed, when the balance does not cover the price.
bool Exchange(const CurrencyData& price, const CurrencyData& payout);

}  // namespace Kerbside
