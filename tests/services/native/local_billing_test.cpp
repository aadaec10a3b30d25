/*
 * Plays a customer of the local store: it asks for products, buys through the system dialog by
 * tapping or with the back key, restores, and restarts the game in between. The fixture's Start
 * subscribes to the three events of the store and notes their answers in fields, which the tests
 * compare as text. Answers come on a later frame than the call, so a test has to run frames before
 * it looks. What is owned is kept in a record file in the data folder, which is what restarts,
 * resets and damage are tried against.
 */
#include "services/native/local_billing.h"
#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "gamekit/save/save_system.h"
#include "services/native/local_system_ui.h"
#include "support/input_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These ids must match the shipped settings/store.json, where the tests expect RemoveAds at index
// 0 and SmallCoins at index 3.
constexpr const char* RemoveAds = "com.brindlemoor.kerbside.removeads";
constexpr const char* UnlockLevels = "com.brindlemoor.kerbside.unlocklevels";
constexpr const char* SmallCoins = "com.brindlemoor.kerbside.coins.small";

// The store of the shipped catalogue, with the system's dialogs, whose answers are noted.
class LocalBillingTest : public InputTest {
 protected:
  // The dialogs and the store are installed from a startup hook, so that a test which restarts the
  // engine has them again without further work.
  LocalBillingTest() {
    Options.Content.SettingsFiles[StoreCatalogue::ResourcePath] = "settings/store.json";
    Options.Content.StartupHooks.push_back([] {
      SystemUi::Install<LocalSystemUi>("SystemUi");
      Billing::Install<LocalBilling>("Billing");
    });
    Start();
  }

  // Subscriptions do not outlive a restart, so tests call this and not Restart() alone. The noted
  // answers do outlive it, being fields of the fixture, and a test that counts them must clear
  // them itself.
  void Start() {
    Restart();
    Store().OnStoreInitialized.Add([this](const StoreInitialization& it) { Initialized = it; });
    Store().OnTransactionStateChanged.Add([this](const std::vector<Transaction>& them) {
      for (const Transaction& it : them) {
        // Gives "Purchased <id>" or "Failed <id>: <error>". The list grows over a test, so it
        // shows repeated answers too.
        Transactions.push_back(
            Format("{0} {1}{2}", it.State, it.ProductId, it.Error.empty() ? "" : ": " + it.Error));
      }
    });
    Store().OnPurchasesRestored.Add([this](const RestoredPurchases& it) {
      // Unlike Transactions, this holds the latest answer alone, with an error, if there is one,
      // at the end.
      Restored.clear();
      for (const Transaction& each : it.Transactions) {
        Restored.push_back(Format("{0} {1}", each.State, each.ProductId));
      }
      if (it.Error) Restored.push_back("Error: " + *it.Error);
    });
  }

  // The tests need members of the concrete class, such as Catalogue and Buys. The cast to a
  // reference throws std::bad_cast if another kind of store is installed.
  static LocalBilling& Store() { return dynamic_cast<LocalBilling&>(Billing::Get()); }

  static std::string TextOf(std::string_view objectName) {
    return FindObjectByName(objectName)->Find<Label>()->Text();
  }

  // Goes through the input system at the middle of the control, which must therefore be on screen
  // already: run a frame after the call that opens it.
  void Tap(std::string_view controlName) {
    Click(FindObjectByName(controlName)->Find<UiRect>()->ScreenBounds().Centre());
  }

  // Through the dialog, answered by tapping a button, or by the back key with none.
  void Buy(const std::string& id, std::string_view answer = "Buy") {
    // The dialog opens on the frame after this call. It has to open for this helper to work, so
    // purchases that need none, of an owned or unknown product, call BuyProduct directly.
    Store().BuyProduct(id);
    RunFrame();
    if (answer.empty()) {
      Strike(Key::Escape);
    } else {
      Tap(answer);
    }
    RunFrames(2);
  }

  // If no answer comes within the frame, the list from the previous answer is returned unchanged.
  Lines Restore() {
    Store().RestorePurchases(false);
    RunFrame();
    return Restored;
  }

  // Empty until the store has answered, which tells silence apart from an answer that carries an
  // error.
  std::optional<StoreInitialization> Initialized;
  Lines Transactions;
  Lines Restored;
};

TEST_F(LocalBillingTest, OffersTheCatalogueInOrderOnALaterFrame) {
  Store().InitializeStore();
  EXPECT_FALSE(Initialized);
  RunFrame();
  ASSERT_TRUE(Initialized);
  EXPECT_FALSE(Initialized->Error);
  EXPECT_THAT(Initialized->InvalidProductIds, IsEmpty());
  ASSERT_EQ(Initialized->Products.size(), 8u);
  const StoreProduct& first = Initialized->Products[0];
  EXPECT_EQ(first.Id, RemoveAds);
  EXPECT_EQ(first.LocalizedTitle, "Remove Ads");
  EXPECT_EQ(first.PriceCurrencyCode + " " + first.LocalizedPrice, "USD 2.99");
  EXPECT_EQ(Initialized->Products[7].Id, "com.brindlemoor.kerbside.cash");
  EXPECT_EQ(Store().Catalogue()[3].Id, SmallCoins);
  EXPECT_EQ(Store().Catalogue()[3].Type, ProductType::Consumable);
  EXPECT_EQ(Store().Catalogue()[0].Type, ProductType::NonConsumable);
  EXPECT_TRUE(Store().IsAvailable());

  // The answer noted earlier does not change by itself; the store must be initialized again to
  // report the new owner state.
  Buy(RemoveAds);
  Store().InitializeStore();
  RunFrame();
  EXPECT_TRUE(Initialized->Products[0].IsPurchased);
  EXPECT_FALSE(Initialized->Products[1].IsPurchased);
}

// Five of the seven entries are left out: one without an id, one of an unknown type, one without a
// type, a second "good", and a bare number. An entry is reported by its id, or by its index from 0
// if it has none, so the number 7 becomes "Products[5]". The first "good" stays.
TEST_F(LocalBillingTest, LeavesOutMalformedEntriesAndReportsThemAsInvalid) {
  const std::filesystem::path file = Folder / "store.json";
  ReplaceFile(file, R"({"CurrencyCode": "EUR", "Products": [
    {"Id": "good", "Type": "NonConsumable", "Title": "Good", "Price": "1.00"},
    {"Type": "Consumable", "Title": "Nameless"},
    {"Id": "odd", "Type": "Subscription"},
    {"Id": "untyped"},
    {"Id": "good", "Type": "Consumable"},
    7,
    {"Id": "fine", "Type": 0, "Price": "0.50"}]})");
  Options.Content.SettingsFiles[StoreCatalogue::ResourcePath] = file;
  Start();
  EXPECT_EQ(TakeLog().size(), 5u);

  Store().InitializeStore();
  RunFrame();
  ASSERT_EQ(Initialized->Products.size(), 2u);
  EXPECT_EQ(Initialized->Products[0].Id, "good");
  EXPECT_EQ(Initialized->Products[1].Id, "fine");
  EXPECT_EQ(Initialized->Products[1].PriceCurrencyCode, "EUR");
  // A type may be given as a number as well as by name: 0 is Consumable. This entry also shows
  // that a title is not required.
  EXPECT_EQ(Store().Catalogue()[1].Type, ProductType::Consumable);
  EXPECT_THAT(Initialized->InvalidProductIds,
              ElementsAre("Products[1]", "odd", "untyped", "good", "Products[5]"));
}

TEST_F(LocalBillingTest, ConfirmsEachPurchaseInADialogThatChargesNothing) {
  Store().BuyProduct(RemoveAds);
  RunFrame();
  EXPECT_EQ(TextOf("Title"), "Remove Ads");
  EXPECT_THAT(TextOf("Message"), HasSubstr("USD 2.99"));
  EXPECT_THAT(TextOf("Message"), HasSubstr("no money is charged"));
  EXPECT_TRUE(FindObjectByName("Cancel"));

  // A second purchase cannot come between the player and the first.
  Store().BuyProduct(UnlockLevels);
  // The refusal must leave the first dialog standing, since the tap on Buy below has to complete
  // RemoveAds and not UnlockLevels.
  RunFrame();
  EXPECT_THAT(Transactions, ElementsAre(Format("Failed {0}: Another purchase is waiting for the "
                                               "player.",
                                               UnlockLevels)));
  bool wasOwnedWhenAnswered = false;
  // Ownership must be in place before listeners are told, so that a game which asks from inside
  // its handler gets the right answer. Added after the refusal above, this listener hears the
  // answer to RemoveAds and not that failure.
  Store().OnTransactionStateChanged.Add([&](const std::vector<Transaction>&) {
    wasOwnedWhenAnswered = Store().IsProductPurchased(RemoveAds);
  });
  Tap("Buy");
  RunFrame();
  EXPECT_TRUE(wasOwnedWhenAnswered);
  EXPECT_EQ(Transactions.back(), Format("Purchased {0}", RemoveAds));
  EXPECT_FALSE(FindObjectByName("SystemDialog"));
}

TEST_F(LocalBillingTest, ACancelledOrUnknownPurchaseFails) {
  const std::string cancelled = "The player cancelled the purchase.";
  Buy(UnlockLevels, "Cancel");
  Buy(UnlockLevels, "");  // the back key
  EXPECT_THAT(Transactions, ElementsAre(Format("Failed {0}: {1}", UnlockLevels, cancelled),
                                        Format("Failed {0}: {1}", UnlockLevels, cancelled)));
  EXPECT_FALSE(Store().IsProductPurchased(UnlockLevels));

  Transactions.clear();
  // An unknown id fails without a dialog, yet still on a later frame, so callers meet the same
  // order of events as with a real purchase.
  Store().BuyProduct("com.brindlemoor.kerbside.nothing");
  EXPECT_THAT(Transactions, IsEmpty());
  RunFrame();
  EXPECT_FALSE(FindObjectByName("SystemDialog"));
  EXPECT_THAT(Transactions, ElementsAre("Failed com.brindlemoor.kerbside.nothing: The store has "
                                        "no product with the id 'com.brindlemoor.kerbside."
                                        "nothing'."));
}

// Buy taps a button in the dialog, so the second purchase also proves that a consumable is
// confirmed anew.
TEST_F(LocalBillingTest, ConsumablesAreBoughtAgainAndNeverOwned) {
  Buy(SmallCoins);
  Buy(SmallCoins);
  EXPECT_THAT(Transactions, ElementsAre(Format("Purchased {0}", SmallCoins),
                                        Format("Purchased {0}", SmallCoins)));
  EXPECT_FALSE(Store().IsProductPurchased(SmallCoins));
  EXPECT_THAT(Restore(), IsEmpty());
  Store().InitializeStore();
  RunFrame();
  EXPECT_FALSE(Initialized->Products[3].IsPurchased);
  // Consumables leave no trace on disk: the record is not even created for them.
  EXPECT_FALSE(std::filesystem::exists(Options.DataFolder / LocalBilling::RecordFile));
}

TEST_F(LocalBillingTest, OwnershipOutlivesAResetOfTheGameAndARestart) {
  // Bought in the reverse of the order that Restore gives below, which shows that the restored
  // list does not follow the order of purchase.
  Buy(UnlockLevels);
  Buy(RemoveAds);
  // Bought again, an owned product costs nothing and needs no dialog.
  Store().BuyProduct(RemoveAds);
  RunFrame();
  EXPECT_FALSE(FindObjectByName("SystemDialog"));
  EXPECT_EQ(Transactions.back(), Format("Purchased {0}", RemoveAds));

  // Deleting the progress of the game must not touch the record of purchases, and the restart
  // makes the store read that record from disk.
  TRN_SaveSystem::DeleteProgress();
  Start();
  EXPECT_TRUE(Store().IsProductPurchased(RemoveAds));
  EXPECT_TRUE(Store().IsProductPurchased(UnlockLevels));
  EXPECT_FALSE(Store().IsProductPurchased("com.brindlemoor.kerbside.unlockplayers"));
  EXPECT_THAT(Restore(), ElementsAre(Format("Purchased {0}", RemoveAds),
                                     Format("Purchased {0}", UnlockLevels)));
}

TEST_F(LocalBillingTest, ADamagedRecordIsSetAsideAndCountsAsEmpty) {
  // Three kinds of damage: text that breaks off, a list that is a number, and valid JSON whose
  // root is not an object.
  for (const char* damage : {"{\"Owned\": [\"com.brindlemoor", R"({"Owned": 5})", "[1]"}) {
    const std::filesystem::path record = Options.DataFolder / LocalBilling::RecordFile;
    // Clears the copy from the pass before, so that the one found below was made in this pass.
    std::filesystem::remove(record.string() + ".bad");
    ReplaceFile(record, damage);
    Start();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("W: The record of purchases cannot be read, so "
                                                 "it is set aside as StorePurchases.json.bad")))
        << damage;
    EXPECT_EQ(ReadFile(record.string() + ".bad"), damage);
    EXPECT_THAT(Restore(), IsEmpty()) << damage;

    // A fresh record must be writable after the damaged one has been moved away, and be readable
    // at the next start.
    Buy(RemoveAds);
    Start();
    EXPECT_TRUE(Store().IsProductPurchased(RemoveAds)) << damage;
  }
}

// Count is the number of transaction answers that one purchase should give: 1 when failing, 0 when
// stalling, 2 when answering twice.
TEST_F(LocalBillingTest, FailsStallsOrAnswersTwiceWhenToldTo) {
  struct Case {
    const char* Name;
    Conduct Answers;
    size_t Count;
    bool IsBought;
  };
  for (const auto& [name, answers, count, isBought] :
       {Case{"failing", Conduct::Fail, 1, false}, Case{"stalling", Conduct::Stall, 0, false},
        Case{"answering twice", Conduct::AnswerTwice, 2, true}}) {
    // If RemoveAds were still owned from an earlier pass, no dialog would open and Buy would have
    // no button to tap.
    std::filesystem::remove(Options.DataFolder / LocalBilling::RecordFile);
    Start();
    Initialized.reset();
    Transactions.clear();
    Restored.clear();
    // Set after Start, because the conduct belongs to the store that is installed now. The dialog
    // opens whatever the conduct; what differs is the answer after the tap.
    Store().Initializes = Store().Buys = Store().Restores = answers;
    Store().InitializeStore();
    Buy(RemoveAds);
    Restore();
    // Gives late or second answers time to arrive, so that a count of 0 means silence and not
    // haste.
    RunFrames(3);
    EXPECT_EQ(Transactions.size(), count) << name;
    EXPECT_EQ(Store().IsProductPurchased(RemoveAds), isBought) << name;
    if (answers == Conduct::Fail) {
      EXPECT_EQ(Initialized->Error, "The store cannot be reached.");
      EXPECT_EQ(Transactions[0],
                Format("Failed {0}: The store could not complete the purchase.", RemoveAds));
      EXPECT_THAT(Restored, ElementsAre("Error: The store cannot be reached."));
    }
    if (answers == Conduct::Stall) {
      EXPECT_FALSE(Initialized) << name;
    }
  }
}

}  // namespace
}  // namespace Kerbside
