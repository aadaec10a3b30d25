/*
 * Reads and changes the three balances of the saved record through one lookup that returns a
 * reference into it. Payments and payouts are clamped by SaveData::Credited, and each successful
 * change ends in one save.
 */
#include "gamekit/save/currency.h"

#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"

namespace Kerbside {
namespace {

int& BalanceOf(CurrencyTypes currency) {
  SaveData& record = SaveData::Instance();
  switch (currency) {
    case CurrencyTypes::Coins: return record.Coins;
    case CurrencyTypes::Gems: return record.Gems;
    case CurrencyTypes::Cash: break;
  }
  // Cash is also the answer for a value outside the enum.
  return record.Cash;
}

}  // namespace

int Balance(CurrencyTypes currency) { return BalanceOf(currency); }

bool Covers(const CurrencyData& price) {
  const bool isSpendable =
      price.Currency == CurrencyTypes::Coins || price.Currency == CurrencyTypes::Gems;
  return isSpendable && Balance(price.Currency) >= price.Amount;
}

void Credit(const CurrencyData& payout) {
  int& balance = BalanceOf(payout.Currency);
  balance = SaveData::Credited(balance, payout.Amount);
  TRN_SaveSystem::SaveProgress();
}

bool Exchange(const CurrencyData& price, const CurrencyData& payout) {
  if (!Covers(price)) return false;
  int& paid = BalanceOf(price.Currency);
  paid = SaveData::Credited(paid, -int64_t(price.Amount));
  // Price and payout may share a currency: 120 coins, less 100, plus 500, gives 520.
  int& given = BalanceOf(payout.Currency);
  given = SaveData::Credited(given, payout.Amount);
  TRN_SaveSystem::SaveProgress();
  return true;
}

}  // namespace Kerbside
