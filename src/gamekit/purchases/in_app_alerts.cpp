/*
 * Handles what the player sees around a purchase: the loader, the buy button's visibility and the
 * closing alerts. The loader goes up with a button's click and comes down when an alert is
 * answered. The success, failure and connection messages all pass through ShowAlert, which also
 * counts them for the transaction handling.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/settings/trn_settings.h"
#include "services/native/system_ui.h"

namespace Kerbside {

void TRN_InAppController::ActivateLoader() { Show(LoaderObject); }

void TRN_InAppController::DeactivateLoader() { Hide(LoaderObject); }

void TRN_InAppController::ToggleButtonCanvas(const Ref<SceneObject>& button, bool state) {
  const Ref<TRN_InAppController> controller = Instance();
  if (!controller || !button) return;
  const Platforms platform = TRNSettings::GetPlatform();
  // On these platforms the button is deactivated whatever the state asked for, and nothing is
  // wired to it.
  if (platform == Platforms::Amazon || platform == Platforms::UDP) return Hide(button);

  if (const Ref<Button> click = button->Find<Button>()) {
    // Removing first keeps the listener single however often the button is toggled; otherwise each
    // call would add another.
    click->OnClick.Remove(controller, &TRN_InAppController::ActivateLoader);
    click->OnClick.Add(controller, &TRN_InAppController::ActivateLoader);
  }
  CanvasGroup& group = button->FindOrAdd<CanvasGroup>();
  // The object stays active in both states. With state false it is fully transparent, takes no
  // input and lets the pointer through to what lies behind.
  group.SetOpacity(state ? 1 : 0);
  group.IsInteractable = state;
  group.BlocksPointer = state;
}

// Every outcome ends in one of these. Its answer is what takes the loader away.
void TRN_InAppController::ShowAlert(std::string title, std::string message) {
  // OnTransactionStateChanged compares this count before and after an unlock to learn whether an
  // alert will take the loader away, so an alert shown past this method would go unnoticed there.
  ++_alertsShown;
  SystemUi::Get().ShowAlert(
      {.Title = std::move(title),
       .Message = std::move(message),
       .CancelButton = {{"Ok", {this, &TRN_InAppController::DeactivateLoader}}}});
}

void TRN_InAppController::PurchaseAlertSuccessMessage(const std::string& message) {
  ShowAlert("Purchase Successful", message);
}

void TRN_InAppController::PurchaseAlertFailedMessage(const std::string& message) {
  ShowAlert("Purchase Failed", message);
}

void TRN_InAppController::InternetAlertMessage() {
  ShowAlert("Failed to Purchase", "Internet connection is not available !");
}

// A store's reasons are not written for players.
void TRN_InAppController::PurchaseFailed(const std::string& /*productId*/,
                                         const std::string& /*reason*/) {
  PurchaseAlertFailedMessage("Error Details: Unable to buy product at this time");
}

}  // namespace Kerbside
