/*
 * Opens the rating and feedback dialogs and makes the anonymous user id. Both popups reuse the
 * dialog that exists; otherwise they spawn one from the template that matches the game's
 * orientation, and give up with a logged error when there is no such template. The store link is
 * opened through an event that the rating popup wires when it makes the dialog.
 */
#include "gamekit/rating/rate_system.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/static_reset.h"
#include "engine/io/crypto.h"
#include "engine/scene/resource_library.h"
#include "gamekit/rating/trn_rate_dialog.h"
#include "gamekit/settings/trn_settings.h"
#include "shared/kit_log.h"
#include "shared/shared_utils.h"

namespace Kerbside {
namespace {

const StaticReset resetEvents([] {
  RateSystem::OnGoodRating = Event<>();
  RateSystem::OnFeedbackSubmitted = Event<>();
});

// The new dialog, made from the template of the game's orientation; null when there is none.
Ref<TRN_RateDialog> LoadDialog(std::string_view missingMessage) {
  const std::string path = RateSystem::TemplatePath(SharedUtils::GameOrientation);
  const ObjectTemplate prefab = ResourceLibrary::FindTemplate(path);
  if (!prefab) {
    TRNLog::Error("{0}{1}", missingMessage, path);
    return nullptr;
  }
  Ref<TRN_RateDialog> dialog = prefab.Spawn().Find<TRN_RateDialog>();
  // Init hides the panels, so it has to run before a caller shows one of them.
  dialog->Init();
  return dialog;
}

}  // namespace

std::string RateSystem::TemplatePath(Orientation orientation) {
  return Format("Prefabs/Rate-Dialog ({0})", orientation);
}

void RateSystem::ShowRatePopup() {
  if (const Ref<TRN_RateDialog> dialog = TRN_RateDialog::Instance) return dialog->ShowRateDialog();
  const Ref<TRN_RateDialog> dialog = LoadDialog("Rate Dialogue prefab not found at path: ");
  if (!dialog) return;
  dialog->ShowRateDialog();
  // Reached only when this call made the dialog. Listeners added earlier are dropped, which leaves
  // the store link as the only one.
  OnGoodRating.RemoveAllListeners();
  OnGoodRating.Add(&RateSystem::ShowNativeRatePopup);
  TRNLog::Info("Rate Dialogue Loaded");
}

void RateSystem::ShowFeedbackPopup() {
  if (const Ref<TRN_RateDialog> dialog = TRN_RateDialog::Instance) {
    return dialog->ShowFeedbackDialog(true);
  }
  const Ref<TRN_RateDialog> dialog = LoadDialog("Feedback Dialogue prefab not found at path: ");
  if (!dialog) return;
  dialog->ShowFeedbackDialog(true);
  TRNLog::Info("Feedback Dialogue Loaded");
}

void RateSystem::ShowNativeRatePopup() { Application::OpenLink(TRNSettings::GetRateUsURL()); }

std::string RateSystem::GenerateRandomUserId() {
  constexpr size_t Length = 32;
  std::string id;
  // One character per byte, so the id is as long as the byte count; byte 200 gives 200 % 62 = 14,
  // the letter O.
  for (const uint8_t byte : SecureRandomBytes(Length)) id += chars[byte % chars.size()];
  return id;
}

}  // namespace Kerbside
