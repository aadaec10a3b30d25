#pragma once

#include "engine/scene/assembly.h"
#include "engine/ui/control.h"
#include "gamekit/purchases/in_app_button.h"
#include "gamekit/purchases/in_app_controller.h"
#include "services/native/system_ui.h"
#include "shared/shared_utils.h"
#include "support/billing_fake.h"
#include "support/game_fixture.h"

namespace Kerbside {

// Takes down every alert, and answers none.
class AlertRecorder final : public Component, public SystemUi {
 public:
  void ShowAlert(Alert alert) override { Alerts.push_back(std::move(alert)); }
  void ShowShareSheet(SharedItem /*item*/, Handler<ShareResult> /*onClosed*/) override {}
  void RequestReview() override {}

  std::vector<Alert> Alerts;
};

// The game kit over the fake store, with the alerts taken down, in the scene "Empty" with a save
// record.
class PurchasesTest : public GameTest {
 protected:
  static constexpr const char* RemoveAds = "com.brindlemoor.kerbside.removeads";
  static constexpr const char* UnlockLevels = "com.brindlemoor.kerbside.unlocklevels";
  static constexpr const char* SmallCoins = "com.brindlemoor.kerbside.coins.small";
  static constexpr const char* SmallGems = "com.brindlemoor.kerbside.gems.small";

  PurchasesTest() {
    UnheardLines.clear();
    Options.Content.StartupHooks.push_back([this] {
      Store = Billing::Install<FakeBilling>("Store");
      Dialogs = SystemUi::Install<AlertRecorder>("Dialogs");
    });
    StartAfresh();
  }

  void StartAfresh() {
    Restart();
    Manager().InitializeGame();
    SharedUtils::EnableLogs = true;  // which the game's settings switch off
    TakeLog();
    Ran.clear();
  }

  // As a scene has it: with a loader, and entries for remove-ads and unlock-levels that note their
  // runs.
  TRN_InAppController& AddController() {
    Ref<TRN_InAppController> made;
    Assemble([&] {
      SceneObject& root = SceneObject::Create("InAppController");
      TRN_InAppController& controller = root.Add<TRN_InAppController>();
      controller.LoaderObject = root.AddChild("Loader");
      for (const std::string id : {RemoveAds, UnlockLevels}) {
        controller.NonConsumeableItems.push_back({id});
        controller.NonConsumeableItems.back().OnPurchaseComplete.Add(
            [this, id] { Ran.push_back("entry " + id.substr(id.rfind('.') + 1)); });
      }
      made = controller;
    });
    return *made;
  }

  static bool IsLoaderShown() { return TRN_InAppController::Instance()->LoaderObject->IsActive(); }

  // Its OnPurchaseComplete notes its runs, by the object's name.
  TRN_InAppButton& AddButton(const std::string& name, const std::string& productId,
                             ButtonTypes type = ButtonTypes::Purchase) {
    Ref<TRN_InAppButton> made;
    Assemble([&] {
      SceneObject& object = SceneObject::Create(name);
      object.Add<Button>();
      TRN_InAppButton& button = object.Add<TRN_InAppButton>();
      button.ProductId = productId;
      button.ButtonType = type;
      button.TitleText = object.AddChild("Title").Add<Label>();
      button.DescriptionText = object.AddChild("Description").Add<Label>();
      button.PriceText = object.AddChild("Price").Add<Label>();
      button.OnPurchaseComplete.Add([this, name] { Ran.push_back("button " + name); });
      made = button;
    });
    return *made;
  }

  static void Click(const TRN_InAppButton& button) {
    button.Object().Find<Button>()->OnClick.Raise();
  }

  // "Title: Message", each alert then answered with its only button, which must be "Ok".
  Lines TakeAlerts() {
    Lines alerts;
    for (Alert& alert : std::exchange(Dialogs->Alerts, {})) {
      alerts.push_back(alert.Title + ": " + alert.Message);
      EXPECT_THAT(alert.Buttons, IsEmpty()) << alert.Title;
      EXPECT_EQ(alert.CancelButton.value().Text, "Ok") << alert.Title;
      alert.CancelButton->OnChosen();
    }
    return alerts;
  }

  Ref<FakeBilling> Store;
  Ref<AlertRecorder> Dialogs;
  Lines Ran;  // "entry removeads", "button NAME"
};

}  // namespace Kerbside
