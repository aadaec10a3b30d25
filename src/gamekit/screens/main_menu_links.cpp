/*
 * These are the main menu's operations that hand the player over to a system dialogue or a link.
 * Links come from TRNSettings, and an empty privacy or more-games link opens nothing.
 */
#include "engine/core/application.h"
#include "gamekit/screens/main_menu.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/zelvora.h"
#include "services/native/system_ui.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

void ThankForSharing(ShareResult result) {
  // A share that did not complete gets no thanks and no message.
  if (result != ShareResult::Done) return;
  SystemUi::Get().ShowAlert({.Title = "Share Successfull",
                             .Message = "Thank you for sharing our game.",
                             .Buttons = {{"Ok"}}});
}

}  // namespace

void TRN_MainMenu::ShareGame() {
  SystemUi::Get().ShowShareSheet(
      {.Text = Format("{0}\n Get this game now , It is awesome !", Application::ProductName),
       .Link = TRNSettings::GetRateUsURL()},
      &ThankForSharing);
}

void TRN_MainMenu::PrivacyDialogue() {
  // While consent is required, its dialogue takes the place of the privacy link, which is then not
  // even looked up.
  if (Zelvora::Instance()->IsConsentRequired()) return Zelvora::Instance()->ShowConsentDialogue();
  const std::string link = TRNSettings::GetPrivacyURL();
  if (link.empty())
    return TRNLog::Error("Privacy URL is not set in TRNSettings for this platform.");
  Application::OpenLink(link);
}

void TRN_MainMenu::OpenMoreGames() {
  ButtonPressed();
  if (const std::string link = TRNSettings::GetMoreGamesURL(); !link.empty()) {
    Application::OpenLink(link);
  }
}

void TRN_MainMenu::RateGame() {
  // Where rating goes through a link, it is the same one that ShareGame sends. UDP has no rating,
  // and InitializeController hides its button there.
  switch (TRNSettings::GetPlatform()) {
    case Platforms::Google:
    case Platforms::Amazon: return Application::OpenLink(TRNSettings::GetRateUsURL());
    case Platforms::Apple: return SystemUi::Get().RequestReview();
    case Platforms::UDP: return;
  }
}

}  // namespace Kerbside
