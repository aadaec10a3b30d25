/*
 * Exercises the shop screen with clicks at card positions, a scripted store and captured alerts.
 * The fixture assembles the screen and swaps in its own virtual goods; a test then sets the
 * balances, opens the shop, presses a card and, for goods priced in game currency, answers the
 * confirmation. Packs bought for real money skip that dialog and pay out when the store reports
 * the transaction. Results are compared in up to three places: the live save record, the saved one
 * and the text on screen. The helpers that take logs, alerts or store calls also empty them, so
 * where a test takes them decides what its later counts cover.
 */
#include "gamekit/store/store_manager.h"
#include "../purchases/purchases_fixture.h"
#include "content/screens/shop_goods.h"
#include "content/screens/shop_panel.h"
#include "engine/ui/scroll_list.h"

namespace Kerbside {
namespace {

using enum CurrencyTypes;

class ShopTest : public PurchasesTest {
 protected:
  static constexpr const char* CashPack = "com.brindlemoor.kerbside.cash";

  // The shipped packs, and goods of the test's own, once the kit's fader has uncovered the screen.
  ShopTest() {
    AddController();
    Assemble(&BuildShop);
    // Set before the first OpenStore, because the cards are built then and not again. Tests pick
    // cards by their index in this list, so its order matters. CurrencyItems keeps the shipped
    // packs.
    Shop().VirtualItems = {
        {.Name = "Pouch of gems", .ItemToUse = {Coins, 1000}, .ItemToGive = {Gems, 10}},
        {.Name = "Stack of coins", .ItemToUse = {Gems, 10}, .ItemToGive = {Coins, 800}},
        {.Name = "Bundle of cash", .ItemToUse = {Coins, 300}, .ItemToGive = {Cash, 2500}},
        {.Name = "Gold watch", .ItemToUse = {Cash, 1}, .ItemToGive = {Coins, 1}},
    };
    RunSeconds(1);
    SharedUtils::EnableLogs = true;  // for the line of each save
  }

  // Looks the instance up on every call, so it still reaches the right shop after a test has
  // started afresh and assembled another.
  static TRN_StoreManager& Shop() { return *TRN_StoreManager::Instance; }

  void Open() {
    Shop().OpenStore(/*StopTime=*/false);
    RunFrame();
  }

  // Clicks the middle of the card's place on screen instead of calling its handler, so the card
  // has to be in view: one below the fold must be scrolled to first.
  void Press(const Ref<TRN_StoreButton>& card) {
    InputTest::Click(card->Object().Find<UiRect>()->ScreenBounds().Centre());
  }

  // Writes all three fields directly, with cash falling back to 0 when it is left out. The texts
  // of an open shop are not refreshed by this.
  static void SetBalances(int coins, int gems, int cash = 0) {
    SaveData& record = SaveData::Instance();
    record.Coins = coins;
    record.Gems = gems;
    record.Cash = cash;
  }

  static std::tuple<int, int, int> Balances() {
    const SaveData& record = SaveData::Instance();
    return {record.Coins, record.Gems, record.Cash};
  }

  // "COINS GEMS"
  static std::string ShownBalances() { return Shop().Coins->Text() + ' ' + Shop().Gems->Text(); }

  // The confirmation on top, answered with `choice`. Returns its message.
  std::string Confirm(const std::string& choice) {
    EXPECT_EQ(Dialogs->Alerts.size(), 1u);
    // A failed EXPECT does not end the function, and back() on an empty list would be undefined.
    if (Dialogs->Alerts.empty()) return "";
    const Alert alert = Dialogs->Alerts.back();
    // Removed before the answer is given, because a purchase raises an alert of its own, which
    // TakeAlerts should then find alone. The copy above keeps the callbacks alive.
    Dialogs->Alerts.pop_back();
    EXPECT_EQ(alert.Title, "Confirm your purchase");
    EXPECT_EQ(alert.Buttons.size(), 1u);
    EXPECT_EQ(alert.Buttons.at(0).Text, "Purchase");
    EXPECT_EQ(alert.CancelButton.value().Text, "Cancel");
    if (choice == "Purchase") alert.Buttons.at(0).OnChosen();
    if (choice == "Cancel") alert.CancelButton->OnChosen();
    return alert.Message;
  }

  // Since the last take.
  int TakeSaves() {
    // Takes the whole log and keeps just the number of saves, so other lines logged since the last
    // take are lost to later checks.
    return static_cast<int>(std::ranges::count_if(TakeLog(), [](const std::string& line) {
      return line.find("Game save file successfully saved") != std::string::npos;
    }));
  }
};

TEST_F(ShopTest, OpeningTwiceBuildsTheCardsOnceAndASecondShopDestroysItself) {
  SetBalances(120, 7);
  Shop().OpenStore(/*StopTime=*/true);
  RunFrame();
  EXPECT_EQ(Clock::Scale(), TRNSettings::GetPauseTimeScale());
  EXPECT_EQ(ShownBalances(), "120 7");
  // -1 stands for no item chosen; otherwise tempID is an index into VirtualItems.
  EXPECT_EQ(Shop().tempID, -1);
  Strike(Key::Escape);
  EXPECT_FALSE(Shop().StorePanel->IsActive());
  EXPECT_EQ(Clock::Scale(), 1);

  // Changed while the shop is closed: the second opening has to read the balances again, yet leave
  // the cards at 4 and 5 instead of appending another set.
  SetBalances(0, 9);
  Open();
  EXPECT_EQ(ShownBalances(), "0 9");
  EXPECT_EQ(Shop().VirtualButtons.size(), 4u);
  EXPECT_EQ(Shop().CurrencyButtons.size(), 5u);
  EXPECT_EQ(Shop().VirtualButtonContainer->ChildCount(), 4);
  EXPECT_EQ(Shop().CurrencyButtonContainer->ChildCount(), 5);
  EXPECT_EQ(Shop().VirtualButtons[1]->UIReferences.Price->Text(), "10");

  const Ref<TRN_StoreManager> first = TRN_StoreManager::Instance;
  Assemble(&BuildShop);
  EXPECT_EQ(FindAllInScenes<TRN_StoreManager>().size(), 1u);
  EXPECT_EQ(TRN_StoreManager::Instance, first);
}

TEST_F(ShopTest, AnItemAtExactlyTheBalanceLeavesNothingAndReachesTheDiskInOneSave) {
  SetBalances(1000, 3);
  Open();
  Press(Shop().VirtualButtons[0]);
  // Drops what opening and pressing logged, so that the count below belongs to the purchase alone.
  TakeLog();
  EXPECT_EQ(Confirm("Purchase"), "Do you want to buy Pouch of gems for 1000 Coins?");
  // Charge and payout share one save: 1000 - 1000 = 0 coins and 3 + 10 = 13 gems are written
  // together, so no saved record holds the one without the other.
  EXPECT_EQ(TakeSaves(), 1);
  EXPECT_EQ(Balances(), std::make_tuple(0, 13, 0));
  EXPECT_EQ(SavedRecord().Coins, 0);
  EXPECT_EQ(SavedRecord().Gems, 13);
  EXPECT_EQ(ShownBalances(), "0 13");
  EXPECT_THAT(TakeAlerts(), ElementsAre("Item Purchased: Pouch of gems has been purchased and 10 "
                                        "Gems have been to your inventory."));

  // A payout in cash is no less real.
  SetBalances(300, 0);
  Press(Shop().VirtualButtons[2]);
  Confirm("Purchase");
  EXPECT_EQ(SavedRecord().Cash, 2500);
  EXPECT_EQ(Balances(), std::make_tuple(0, 0, 2500));
}

TEST_F(ShopTest, WhatTheBalanceDoesNotCoverIsRefusedAndNothingIsCharged) {
  struct Case {
    int Item;
    const char* Message;
  };
  // One coin short of the pouch's 1000 and one gem short of the stack's 10.
  SetBalances(999, 9, 100);
  Open();
  TakeLog();
  for (const Case& refused :
       {Case{0, "You don't have enough Coins."}, Case{1, "You don't have enough Gems."},
        Case{3, "You don't have enough Cash."}}) {
    Press(Shop().VirtualButtons[refused.Item]);
    EXPECT_THAT(TakeAlerts(), ElementsAre(std::string("Uhh Ohh !: ") + refused.Message));
  }
  // A refused press does not select the item, so there is nothing for a later confirmation to buy.
  EXPECT_EQ(Shop().tempID, -1);
  EXPECT_EQ(Balances(), std::make_tuple(999, 9, 100));
  EXPECT_EQ(TakeSaves(), 0);
}

TEST_F(ShopTest, CancellingChargesNothingAndKeepsTheItemUntilTheNextConfirmation) {
  SetBalances(1000, 10);
  Open();
  Press(Shop().VirtualButtons[1]);
  TakeLog();
  EXPECT_EQ(Confirm("Cancel"), "Do you want to buy Stack of coins for 10 Gems?");
  EXPECT_EQ(Shop().tempID, 1);
  EXPECT_EQ(Balances(), std::make_tuple(1000, 10, 0));
  EXPECT_EQ(TakeSaves(), 0);
  EXPECT_THAT(Dialogs->Alerts, IsEmpty());

  // The new press must replace the kept index. Buying item 0 gives 1000 - 1000 = 0 coins and 10 +
  // 10 = 20 gems; a stale index of 1 would have given 1800 coins and no gems.
  Press(Shop().VirtualButtons[0]);
  EXPECT_EQ(Shop().tempID, 0);
  Confirm("Purchase");
  EXPECT_EQ(Balances(), std::make_tuple(0, 20, 0));
}

TEST_F(ShopTest, ABalanceSpentWhileTheConfirmationIsOpenIsCheckedAgain) {
  SetBalances(1000, 0);
  Open();
  Press(Shop().VirtualButtons[0]);
  // The press passed its check with exactly 1000 coins; taking one now leaves 999, which the check
  // made on confirming has to notice.
  SaveData::RemoveCoins(1);
  // Discards the line of the save that RemoveCoins made, so that TakeSaves counts what the refused
  // purchase wrote: nothing.
  TakeLog();
  Confirm("Purchase");
  EXPECT_THAT(TakeAlerts(), ElementsAre("Uhh Ohh !: You don't have enough Coins."));
  EXPECT_EQ(Balances(), std::make_tuple(999, 0, 0));
  EXPECT_EQ(TakeSaves(), 0);
  EXPECT_EQ(SavedRecord().Coins, 999);
}

TEST_F(ShopTest, APackBoughtForRealMoneyPaysOutOnceAndRefreshesTheBalances) {
  Store->AnswerInitialization();
  SetBalances(40, 2);
  Open();
  const Ref<TRN_StoreButton> coins = Shop().CurrencyButtons[0];
  EXPECT_EQ(coins->UIReferences.Name->Text(), "Pocket of Coins");
  EXPECT_EQ(coins->UIReferences.Price->Text(), "USD 0.99");
  // Clears the calls made so far, so that each round can expect BuyProduct as the sole call.
  Store->TakeCalls();

  // Closed and opened again, its card still buys once and pays once.
  for (int round = 0; round < 2; ++round) {
    Press(coins);
    EXPECT_TRUE(IsLoaderShown());
    EXPECT_THAT(Store->TakeCalls(), ElementsAre(std::string("BuyProduct ") + SmallCoins));
    // The payout hangs on this answer, not on the press; until it comes the loader stays up.
    Store->Finish(SmallCoins, TransactionState::Purchased);
    EXPECT_THAT(TakeAlerts(),
                ElementsAre("Purchase Successful: Pocket of Coins has been purchased and 500 Coins "
                            "have been added to your inventory."));
    EXPECT_FALSE(IsLoaderShown());
    // 40 + 500 = 540, then 540 + 500 = 1040. A handler added again by the second opening would
    // show here as a double payout, or above as a second BuyProduct.
    EXPECT_EQ(ShownBalances(), round == 0 ? "540 2" : "1040 2");
    Shop().CloseStore();
    Open();
  }
  EXPECT_EQ(Balances(), std::make_tuple(1040, 2, 0));
  EXPECT_EQ(SavedRecord().Coins, 1040);

  // The other packs' cards are not paid for this one, which is the last, below the fold.
  Shop().CurrencyButtonContainer->Parent()->Find<ScrollList>()->ScrollTo(1000);
  RunFrame();
  Press(Shop().CurrencyButtons[4]);
  Store->Finish(CashPack, TransactionState::Purchased);
  EXPECT_THAT(TakeAlerts(), ElementsAre("Purchase Successful: Roll of Cash has been purchased and "
                                        "5000 Cash have been added to your inventory."));
  EXPECT_EQ(Balances(), std::make_tuple(1040, 2, 5000));
  EXPECT_EQ(SavedRecord().Cash, 5000);
}

TEST_F(ShopTest, AGoodsFileWithAFaultSellsNothingAndSaysWhere) {
  struct Case {
    const char* Goods;
    const char* Fault;
  };
  for (const Case& damaged : {
           Case{R"({"CurrencyItems": [
                  {"Icon": "Coin", "ItemToGive": {"Currency": "Coins", "Amount": 5}},
                  {"Icon": "Coin", "ItemToGive": {"Currency": "Coins", "Amount": -5}}]})",
                "CurrencyItems[1].Amount: It must not be negative."},
           Case{R"({"VirtualItems": [{"Icon": "Crown"}]})",
                "VirtualItems[0].Icon: It is none of the shop's icons."},
       }) {
    // The file has to be in place before the shop is assembled. Starting afresh also matters:
    // beside the constructor's shop, a new one would destroy itself.
    UseSettings(ShopGoods::ResourcePath, damaged.Goods);
    StartAfresh();
    TakeLog();
    Assemble(&BuildShop);
    EXPECT_THAT(TakeLog(), Contains(std::string("E: The settings at 'shop.json' cannot be used. ") +
                                    damaged.Fault));
    // One fault empties both lists, even when the entry before it is sound, as in the first case,
    // whose fault is in entry 1, counted from 0.
    EXPECT_TRUE(Shop().VirtualItems.empty() && Shop().CurrencyItems.empty());
  }
}

}  // namespace
}  // namespace Kerbside
