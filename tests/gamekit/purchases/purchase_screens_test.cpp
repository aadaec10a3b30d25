/*
 * Plays purchases through the real menu and level selection screens, from the tap on a button to
 * the saved record and the state of the button afterwards. StartQuietlyIn brings up a scene with
 * the store's products offered and the opening alerts and store calls cleared, so a test then sees
 * only what its own taps cause.
 */
#include "gamekit/screens/level_selection.h"
#include "gamekit/screens/main_menu.h"
#include "purchases_fixture.h"

namespace Kerbside {
namespace {

class PurchaseScreensTest : public PurchasesTest {
 protected:
  // With no backend, and so with no ad in the way, and the store's products offered.
  void StartQuietlyIn(Scenes scene) {
    Options.IsOnline = false;
    StartIn(scene);
    // Gives the opening alerts time to appear, so that clearing them below catches them.
    RunSeconds(0.6);
    Dialogs->Alerts.clear();  // what the game asks at its start
    Store->AnswerInitialization();
    Store->TakeCalls();
  }

  // Looks the button up on each call, since starting a scene again replaces the menu.
  static const CanvasGroup& RemoveAdsButton() {
    return *Find<TRN_MainMenu>().MainMenuUI.RemoveAds->Find<CanvasGroup>();
  }
};

TEST_F(PurchaseScreensTest, TheMenusRemoveAdsButtonGoesWithItsPurchaseAndARestoreBringsItBack) {
  StartQuietlyIn(Scenes::MainMenu);
  EXPECT_EQ(RemoveAdsButton().Opacity(), 1);
  Tap("RemoveAds");
  EXPECT_THAT(Store->TakeCalls(), ElementsAre(std::string("BuyProduct ") + RemoveAds));
  EXPECT_TRUE(IsLoaderShown());
  Store->Finish(RemoveAds, TransactionState::Purchased);
  EXPECT_TRUE(SavedRecord().RemoveAds);
  // Hidden and out of use as soon as the purchase succeeds, before the alert is answered.
  EXPECT_FALSE(RemoveAdsButton().Opacity() || RemoveAdsButton().IsInteractable);
  EXPECT_THAT(
      TakeAlerts(),
      ElementsAre("Purchase Successful: All Advertisements have been removed from the game."));
  EXPECT_FALSE(IsLoaderShown());

  StartQuietlyIn(Scenes::MainMenu);
  // After a fresh start the button can only be hidden because of the saved record.
  EXPECT_EQ(RemoveAdsButton().Opacity(), 0);
  Store->Owned = {RemoveAds};  // as the store keeps it, apart from the game
  // Clears the saved unlock while the store still counts the product as owned, so only the restore
  // can bring it back.
  Find<TRN_MainMenu>().ResetGame();
  EXPECT_FALSE(SavedRecord().RemoveAds);
  Tap("Restore");
  EXPECT_THAT(Store->TakeCalls(), ElementsAre("RestorePurchases false"));
  Store->AnswerRestore();
  EXPECT_TRUE(SavedRecord().RemoveAds);
}

TEST_F(PurchaseScreensTest, TheLevelSelectionHidesItsUnlockButtonThroughTheController) {
  StartQuietlyIn(Scenes::LevelSelection);
  TRN_LevelSelection& selection = Find<TRN_LevelSelection>();
  selection.UnlockAllLevels("");
  EXPECT_EQ(selection.UnlockLevels->Find<CanvasGroup>()->Opacity(), 0);

  // Destroyed at once rather than at the end of a frame, because the next call must already find
  // no controller and log an error.
  DestroyImmediate(TRN_InAppController::Instance()->Object());
  TakeLog();
  selection.UnlockAllLevels("");
  EXPECT_THAT(TakeLog(), ElementsAre("E: Tarnwick: TRN_InAppController is not present in the scene "
                                     "or it is disabled."));
}

}  // namespace
}  // namespace Kerbside
