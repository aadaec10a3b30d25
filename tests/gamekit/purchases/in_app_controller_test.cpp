/*
 * Drives TRN_InAppController and its buttons against a fake store that leaves the outcome to the
 * test. A test clicks a button or calls the controller, then ends the request itself with calls
 * such as AnswerInitialization, Finish or AnswerRestore. Results are read from the calls the store
 * received, the log, the alerts, the loader, and Ran, which lists the purchase events that were
 * run. The Take functions empty what they return, so a check sees only what came since the last
 * one; Ran has to be emptied by hand.
 */
#include "content/sounds/kit_effects.h"
#include "engine/ui/canvas.h"
#include "gamekit/save/save_system.h"
#include "gamekit/store/store_button.h"
#include "purchases_fixture.h"

namespace Kerbside {
namespace {

using Details = std::tuple<std::string, std::string, std::string>;

class InAppControllerTest : public PurchasesTest {
 protected:
  // With the products of the store offered.
  TRN_InAppController& AddStartedController() {
    TRN_InAppController& controller = AddController();
    Store->AnswerInitialization();
    Store->TakeCalls();
    TakeLog();
    return controller;
  }

  // With only the effect that purchases play.
  static void AddAudio() {
    SceneObject& object = SceneObject::Create("Audio");
    TRN_SFXController& audio = object.Add<TRN_SFXController>();
    audio.SFXAudioSource = object.Add<SoundSource>();
    audio.CurrencyItemPurchase = KitEffects::CurrencyItemPurchase();
  }

  static bool IsPurchaseSoundPlaying() {
    const TRN_SFXController& audio = *TRN_SFXController::Instance;
    // The clip is compared as well, so that another effect on the same source does not count.
    const bool isPlaying = audio.SFXAudioSource->IsPlaying() &&
                           audio.SFXAudioSource->Clip == audio.CurrencyItemPurchase;
    // Stopped after each reading, so a later true can only come from a sound started since.
    audio.SFXAudioSource->Stop();
    return isPlaying;
  }
};

TEST_F(InAppControllerTest, TheStoreIsStartedAndWhatItOffersIsKept) {
  TRN_InAppController& controller = AddController();
  EXPECT_THAT(TakeLog(), ElementsAre("Tarnwick: Initializing Billing products."));
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("InitializeStore"));
  // Until the store has answered, the lookup gives three empty strings rather than failing.
  EXPECT_EQ(controller.GetProductDetails(RemoveAds), Details());

  // Cuts the offer down to RemoveAds and UnlockLevels, which makes SmallCoins an id the catalogue
  // does not know.
  Store->Products.resize(2);
  Store->AnswerInitialization({"com.brindlemoor.kerbside.gone"});
  EXPECT_THAT(TakeLog(), ElementsAre("Tarnwick: Billing initialized successfully.",
                                     "Tarnwick: Total products fetched: 2",
                                     "Tarnwick: Below are the available products:",
                                     "Tarnwick: [0]: com.brindlemoor.kerbside.removeads",
                                     "Tarnwick: [1]: com.brindlemoor.kerbside.unlocklevels",
                                     "Tarnwick: Total invalid products: 1",
                                     "Tarnwick: Here are the invalid product ids:",
                                     "Tarnwick: [0]: com.brindlemoor.kerbside.gone"));
  EXPECT_EQ(controller.GetProductDetails(RemoveAds),
            Details("Remove Ads", "About Remove Ads", "USD 2.99"));
  EXPECT_EQ(controller.GetProductTitle(UnlockLevels), "Unlock All Levels");
  EXPECT_FALSE(controller.DoesProductIdExist(SmallCoins) || controller.GetProductTitle(SmallCoins));

  const TRN_InAppButton& button = AddButton("NoAds", RemoveAds);
  // Joined with bars so that one comparison covers all three texts of the button.
  EXPECT_EQ(button.TitleText->Text() + "|" + button.DescriptionText->Text() + "|" +
                button.PriceText->Text(),
            "Remove Ads|About Remove Ads|USD 2.99");

  controller.GetIdentifiers();
  Lines entries;
  for (const NonConsumeableItem& item : controller.NonConsumeableItems)
    entries.push_back(item.productId);
  // Each product must be listed once after GetIdentifiers, with no entry doubled.
  EXPECT_THAT(entries, ElementsAre(RemoveAds, UnlockLevels));
  EXPECT_EQ(TRN_InAppButton::GetProductIds().size(), 2);

  // A failure that comes after a success must also clear what the success left behind: the flag,
  // the catalogue and the count of invalid products, which was 1 above and is 0 here.
  Store->FailInitialization("no network");
  EXPECT_THAT(TakeLog(),
              ElementsAre("Tarnwick: Store initialization failed with error. Error: no network",
                          "Tarnwick: Total invalid products: 0"));
  EXPECT_FALSE(controller.isBillingInitialized || controller.DoesProductIdExist(RemoveAds));
  EXPECT_EQ(controller.GetProductDetails(RemoveAds), Details());
}

TEST_F(InAppControllerTest, WithoutBillingNothingIsAskedOrHeard) {
  // Set before the controller is added, because adding it is what starts the store.
  Store->Available = false;
  TRN_InAppController& controller = AddController();
  // The store answers although it was never started. The log below holds no line about products,
  // so the controller did not hear it.
  Store->AnswerInitialization();
  EXPECT_THAT(TakeLog(), ElementsAre("E: Tarnwick: Billing service is not available."));
  EXPECT_THAT(Store->TakeCalls(), IsEmpty());
  EXPECT_FALSE(controller.isBillingInitialized);
}

TEST_F(InAppControllerTest, ARefusedPurchaseSaysWhyAndTakesTheLoaderAway) {
  TRN_InAppController& controller = AddController();
  const Ref<TRN_InAppButton> button = AddButton("Buy", "");
  // Makes one purchase that must be refused and returns the last line logged, which is the
  // refusal. The loader is switched on first, so finding it gone shows that the refusal took it
  // away. The frame in between is needed because the loader goes a frame later, not within the
  // call.
  const auto refusal = [&](const std::string& productId, const Ref<TRN_InAppButton>& from) {
    TakeLog();
    controller.ActivateLoader();
    controller.PurchaseProduct(productId, from);
    RunFrame();
    EXPECT_FALSE(IsLoaderShown()) << productId;
    const Lines log = TakeLog();
    EXPECT_EQ(log.front(), "[TARNWICK] Initializing purchase for product: " + productId);
    return log.back();
  };
  // The store has not answered yet, so even a real product is missing from the catalogue. With no
  // button given, the message ends without naming one.
  EXPECT_EQ(refusal(RemoveAds, nullptr),
            "E: [TARNWICK] Product id: com.brindlemoor.kerbside.removeads does not exist in the "
            "billing catalogue.");

  Store->AnswerInitialization();
  EXPECT_EQ(refusal("", button), "E: [TARNWICK] Please define a product id on button: Buy");
  EXPECT_EQ(refusal("", nullptr), "E: [TARNWICK] Product id on this button is empty.");
  EXPECT_EQ(refusal("com.other", button),
            "E: [TARNWICK] Product id: com.other does not exist in the billing catalogue. Please "
            "correct the product id on button: Buy");

  // The loader's listener comes after the purchase's, as on the menu's button.
  const TRN_InAppButton& unknown = AddButton("Unknown", "com.other");
  TRN_InAppController::ToggleButtonCanvas(unknown.Object(), true);
  Click(unknown);
  // The purchase is refused in the first listener and the loader is shown by the second. If the
  // refusal hid the loader at once, the second listener would bring it back and nothing would take
  // it away again; hiding it on the next frame avoids that.
  EXPECT_TRUE(IsLoaderShown());
  RunFrame();
  EXPECT_FALSE(IsLoaderShown());
  // The one call is from the start; none of the refused purchases reached the store.
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("InitializeStore"));
}

TEST_F(InAppControllerTest, AnOwnedProductUnlocksAtOnceAndRunsBothEvents) {
  Store->Owned = {RemoveAds};
  AddStartedController();
  Click(AddButton("NoAds", RemoveAds));
  // For a product already owned, both events run, the entry's before the button's. After a real
  // purchase the button's runs only if there is no entry, as the next test shows.
  EXPECT_THAT(Ran, ElementsAre("entry removeads", "button NoAds"));
  EXPECT_THAT(Store->TakeCalls(), IsEmpty());
  EXPECT_THAT(TakeLog(), Contains("Tarnwick: Product already purcsased. Unlocking content for: "
                                  "com.brindlemoor.kerbside.removeads"));
}

TEST_F(InAppControllerTest, ABoughtProductRunsItsEntryElseTheEventOfItsOwnButton) {
  AddAudio();
  AddStartedController();
  Click(AddButton("NoAds", RemoveAds));
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("BuyProduct com.brindlemoor.kerbside.removeads"));
  EXPECT_TRUE(IsLoaderShown());
  Store->Finish(RemoveAds, TransactionState::Purchased);
  // RemoveAds has an entry among the controller's items, so the event of the button NoAds is left
  // out.
  EXPECT_THAT(std::exchange(Ran, {}), ElementsAre("entry removeads"));
  EXPECT_TRUE(IsPurchaseSoundPlaying());

  Click(AddButton("Coins", SmallCoins));
  // A deferred transaction does not end the purchase: no event runs, the loader stays, and the
  // button is still remembered.
  Store->Finish(SmallCoins, TransactionState::Deferred);
  // Nobody asked for this product. It must not run the event of the coins button that is waiting,
  // nor end that purchase.
  Store->Finish(SmallGems, TransactionState::Purchased);
  EXPECT_THAT(Ran, IsEmpty());
  EXPECT_TRUE(IsLoaderShown());
  Store->Finish(SmallCoins, TransactionState::Purchased);
  // The first Finish made the controller forget the button, so this repeat finds nothing to run
  // and Coins appears once.
  Store->Finish(SmallCoins, TransactionState::Purchased);
  EXPECT_THAT(Ran, ElementsAre("button Coins"));

  // With nothing to run, there is no alert whose answer would take the loader away.
  Ran.clear();
  TRN_InAppController::Instance()->PurchaseProduct(SmallGems, nullptr);
  Store->Finish(SmallGems, TransactionState::Purchased);
  EXPECT_THAT(Ran, IsEmpty());
  EXPECT_FALSE(IsLoaderShown());
  EXPECT_THAT(TakeLog(), Contains("Tarnwick: Buy product with id:"
                                  "com.brindlemoor.kerbside.coins.small finished successfully."));
}

TEST_F(InAppControllerTest, OnlyTheAlertOfAnUnlockKeepsTheLoaderAfterAPurchase) {
  AddStartedController();
  Click(AddButton("Quiet", SmallCoins));
  EXPECT_TRUE(IsLoaderShown());
  Store->Finish(SmallCoins, TransactionState::Purchased);
  EXPECT_THAT(std::exchange(Ran, {}), ElementsAre("button Quiet"));
  // The button's event raised no alert, so the end of the purchase itself has to take the loader
  // away.
  EXPECT_FALSE(IsLoaderShown());

  TRN_InAppButton& pack = AddButton("Pack", SmallGems);
  // This event grants a currency pack, which raises an alert. The loader then stays behind the
  // alert until it has been answered.
  pack.OnPurchaseComplete.Add([] {
    TRN_InAppController::Instance()->PurchaseCurrencyPack("Enjoy !", {CurrencyTypes::Gems, 50});
  });
  Click(pack);
  Store->Finish(SmallGems, TransactionState::Purchased);
  EXPECT_TRUE(IsLoaderShown());
  // TakeAlerts also answers the alerts it returns, which is why the loader is gone on the next
  // line.
  EXPECT_THAT(TakeAlerts(), ElementsAre("Purchase Successful: Enjoy !"));
  EXPECT_FALSE(IsLoaderShown());
}

TEST_F(InAppControllerTest, ASecondPurchaseIsRefusedUntilTheFirstHasEnded) {
  TRN_InAppController& controller = AddStartedController();
  const TRN_InAppButton& coins = AddButton("Coins", SmallCoins);
  const TRN_InAppButton& gems = AddButton("Gems", SmallGems);
  Click(coins);
  TakeLog();
  // Both another product and the very product being bought must be refused while the purchase is
  // open.
  for (const TRN_InAppButton* again : {&gems, &coins}) Click(*again);
  // A purchase with no id and no button is refused as well, and must not take the loader from the
  // open purchase either.
  controller.PurchaseProduct("", nullptr);
  // Refusals take the loader away a frame later, so only after this frame does the check of the
  // loader mean anything.
  RunFrame();
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("BuyProduct com.brindlemoor.kerbside.coins.small"));
  EXPECT_THAT(TakeLog(), Contains("E: [TARNWICK] The purchase of "
                                  "com.brindlemoor.kerbside.coins.small has not ended yet. Not "
                                  "starting the purchase of: com.brindlemoor.kerbside.gems.small"));
  EXPECT_TRUE(IsLoaderShown());

  Store->Finish(SmallCoins, TransactionState::Purchased);
  EXPECT_THAT(std::exchange(Ran, {}), ElementsAre("button Coins"));
  // The first purchase has ended, so the same button that was refused above now gets through.
  Click(gems);
  Store->Finish(SmallGems, TransactionState::Purchased);
  EXPECT_THAT(Ran, ElementsAre("button Gems"));
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("BuyProduct com.brindlemoor.kerbside.gems.small"));
}

TEST_F(InAppControllerTest, AFailedPurchaseIsToldAndForgetsItsButton) {
  AddStartedController();
  Click(AddButton("Coins", SmallCoins));
  // The store's own reason is not passed on: the alert below carries a fixed text.
  Store->Finish(SmallCoins, TransactionState::Failed, "The player cancelled.");
  EXPECT_THAT(TakeLog(), Contains("Tarnwick: Unable to buy product with id:"
                                  "com.brindlemoor.kerbside.coins.small at this time."));
  // The loader is still up because the failure alert has not been answered; answering it through
  // TakeAlerts removes it.
  EXPECT_TRUE(IsLoaderShown());
  EXPECT_THAT(TakeAlerts(),
              ElementsAre("Purchase Failed: Error Details: Unable to buy product at this time"));
  EXPECT_FALSE(IsLoaderShown());

  // As a store may: of its own accord.
  for (const char* later : {SmallGems, SmallCoins})
    Store->Finish(later, TransactionState::Purchased);
  // SmallGems was never asked for, and the coins button was forgotten when its purchase failed. A
  // success that arrives later therefore has no event to run.
  EXPECT_THAT(Ran, IsEmpty());
}

TEST_F(InAppControllerTest, ARestoreRunsTheEntryOfEachTransactionWithTheSound) {
  AddAudio();
  TRN_InAppController& controller = AddStartedController();
  // Written in the other order than the transactions come back: the entries below run in the order
  // of the restored list, removeads first.
  Store->Owned = {UnlockLevels, RemoveAds};
  Click(AddButton("Restore", "", ButtonTypes::Restore));
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("RestorePurchases false"));
  Store->AnswerRestore();
  EXPECT_THAT(Ran, ElementsAre("entry removeads", "entry unlocklevels"));
  EXPECT_TRUE(IsPurchaseSoundPlaying());
  EXPECT_THAT(TakeLog(),
              ElementsAre("Tarnwick: Request to restore purchases finished successfully.",
                          "Tarnwick: Total restored products: 2",
                          "Tarnwick: [0]: com.brindlemoor.kerbside.removeads",
                          "Tarnwick: [1]: com.brindlemoor.kerbside.unlocklevels"));

  // Unlike a failed purchase, a failed restore shows the player the store's own text, under the
  // same title.
  Store->FailRestore("Store unreachable.");
  EXPECT_THAT(TakeAlerts(), ElementsAre("Purchase Failed: Store unreachable."));
  EXPECT_THAT(TakeLog(), ElementsAre("Tarnwick: Request to restore purchases failed with error. "
                                     "Error: Store unreachable."));

  // Without entries a restored product has nothing to run, which must be logged rather than pass
  // in silence.
  controller.NonConsumeableItems.clear();
  Store->Owned = {RemoveAds};
  Store->AnswerRestore();
  EXPECT_THAT(
      TakeLog(),
      Contains("Tarnwick: There are no NonConsumeableItems defined in TRN_InAppController"));
}

TEST_F(InAppControllerTest, EachUnlockIsSavedAndTold) {
  // One way to unlock something: the call that does it, the test of the saved record that proves
  // it, and the alert it must raise.
  struct Case {
    const char* Name;
    std::function<void(TRN_InAppController&)> Unlock;
    std::function<bool(const SaveData&)> IsSaved;
    std::string Alert;
  };
  // Takes one letter for each player in order, U for unlocked and l for locked. "UlU" means that
  // players 0 and 2 are unlocked and player 1 is not. The number of players is checked too, since
  // a shorter or empty list gives a shorter string.
  const auto allPlayers = [](const SaveData& saved, const std::string& flags) {
    std::string unlocked;
    for (const PlayerData& player : saved.PlayersData) unlocked += player.isUnlocked ? 'U' : 'l';
    return unlocked == flags;
  };
  const auto pack = [](CurrencyTypes currency, int amount) {
    // Captures by copy, because currency and amount are gone by the time the returned function
    // runs.
    return [=](TRN_InAppController& it) { it.PurchaseCurrencyPack("Enjoy !", {currency, amount}); };
  };
  const Case cases[] = {
      {"levels", &TRN_InAppController::GrantAllLevels,
       [](const SaveData& saved) { return saved.UnlockLevels; },
       "All game levels have been unlocked."},
      {"players", &TRN_InAppController::GrantAllPlayers,
       [&](const SaveData& saved) { return saved.UnlockPlayers && allPlayers(saved, "UUU"); },
       "All Players for the game have been unlocked."},
      {"ads", &TRN_InAppController::GrantRemoveAds,
       [](const SaveData& saved) { return saved.RemoveAds; },
       "All Advertisements have been removed from the game."},
      {"one player", [](TRN_InAppController& it) { it.PurchaseUnlockSpecificPlayer(2, "Yours."); },
       [&](const SaveData& saved) { return allPlayers(saved, "UlU"); }, "Yours."},
      {"coins", pack(CurrencyTypes::Coins, 500),
       [](const SaveData& saved) { return saved.Coins == 500; }, "Enjoy !"},
      {"gems", pack(CurrencyTypes::Gems, 50),
       [](const SaveData& saved) { return saved.Gems == 50; }, "Enjoy !"},
      {"cash", pack(CurrencyTypes::Cash, 5000),
       [](const SaveData& saved) { return saved.Cash == 5000; }, "Enjoy !"},
  };
  TRN_InAppController& controller = AddStartedController();
  for (const Case& test : cases) {
    // Each case starts from new save data that is also written out, so an unlock or an amount left
    // by the case before cannot make this one pass.
    SaveData::SetInstance({});
    TRN_SaveSystem::SaveProgress();
    test.Unlock(controller);
    // Reads the saved record rather than the live data, so an unlock that was granted but not
    // saved fails here.
    EXPECT_TRUE(test.IsSaved(SavedRecord())) << test.Name;
    EXPECT_THAT(TakeAlerts(), ElementsAre("Purchase Successful: " + test.Alert)) << test.Name;
  }
}

TEST_F(InAppControllerTest, APlayerWhomTheGameDoesNotHaveIsAnErrorAndNoUnlock) {
  TRN_InAppController& controller = AddStartedController();
  // The ids just outside the range on either side: with 3 players the valid ones are 0 to 2, so
  // these are -1 and 3.
  for (const int id : {-1, TRNSettings::GetTotalPlayers()}) {
    controller.ActivateLoader();
    controller.PurchaseUnlockSpecificPlayer(id, "Yours.");
    EXPECT_FALSE(IsLoaderShown());
    EXPECT_THAT(TakeLog(),
                ElementsAre(Format(
                    "E: [TARNWICK] Player id {0} is not one of the 3 players of the game.", id)));
  }
  EXPECT_THAT(TakeAlerts(), IsEmpty());
  // No player was written to the record, so the refused unlocks saved nothing.
  EXPECT_THAT(SavedRecord().PlayersData, IsEmpty());
}

TEST_F(InAppControllerTest, TheButtonToggleFollowsThePlatformAndGivesOneLoaderListener) {
  // Sets the opposite state first, so that the second call has to undo the first and not merely
  // set up a new object. Calling twice also shows whether a loader listener is added twice.
  const auto toggled = [](const char* name, bool state) -> SceneObject& {
    SceneObject& object = SceneObject::Create(name);
    object.Add<Button>();
    TRN_InAppController::ToggleButtonCanvas(object, !state);
    TRN_InAppController::ToggleButtonCanvas(object, state);
    return object;
  };
  // There is no controller yet, and the toggle must then leave the object without a CanvasGroup.
  EXPECT_FALSE(toggled("Alone", false).Find<CanvasGroup>());

  TRN_InAppController& controller = AddStartedController();
  for (const Platforms platform : {Platforms::Amazon, Platforms::UDP}) {
    TRNSettings::Instance().Platform = platform;
    // On these two platforms the object is switched off even though the state asked for is true.
    EXPECT_FALSE(toggled("Gone", true).IsActive());
  }
  TRNSettings::Instance().Platform = Platforms::Google;
  for (const bool state : {false, true}) {
    const CanvasGroup& group = *toggled("Shown", state).Find<CanvasGroup>();
    EXPECT_EQ(group.Opacity(), state ? 1 : 0);
    EXPECT_EQ(group.IsInteractable, state);
    EXPECT_EQ(group.BlocksPointer, state);
  }

  Button& button = *toggled("Listened", true).Find<Button>();
  button.OnClick.Raise();
  EXPECT_TRUE(IsLoaderShown());
  // Takes off the loader listener. Any copy left on the button would show the loader again at the
  // second Raise.
  button.OnClick.Remove(controller, &TRN_InAppController::ActivateLoader);
  // Hidden first, since the Raise above has shown it and the last check would otherwise see that
  // old state.
  controller.LoaderObject->SetActive(false);
  button.OnClick.Raise();
  EXPECT_FALSE(IsLoaderShown());
}

TEST_F(InAppControllerTest, AButtonEnabledAgainStillStartsOneRequestAClick) {
  AddStartedController();
  TRN_InAppButton& buy = AddButton("NoAds", RemoveAds);
  TRN_InAppButton& restore = AddButton("Restore", "", ButtonTypes::Restore);
  for (int time = 0; time < 3; ++time) {
    for (const TRN_InAppButton* button : {&buy, &restore}) {
      // Three rounds of disabling and enabling. If each enabling added a listener that no
      // disabling took off, one click would start several requests.
      button->Object().SetActive(false);
      button->Object().SetActive(true);
    }
  }
  // Held in a Ref declared outside, because the card is only created inside the function given to
  // Assemble.
  Ref<TRN_InAppButton> card;
  Assemble([&] {
    SceneObject& object = SceneObject::Create("ShopCard");
    object.Add<Button>();
    object.Add<TRN_StoreButton>();
    card = object.Add<TRN_InAppButton>();
    card->ProductId = SmallCoins;
  });
  for (const Ref<TRN_InAppButton>& button : {Ref(buy), Ref(restore), card}) Click(*button);
  // The restore reaches the store even though the purchase before it is still open; only a second
  // purchase has to wait.
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("BuyProduct com.brindlemoor.kerbside.removeads",
                                              "RestorePurchases false"));
}

}  // namespace
}  // namespace Kerbside
