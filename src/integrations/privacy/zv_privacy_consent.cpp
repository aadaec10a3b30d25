/*
 * Replaces and retires the consent bridge, passes its events on, and answers two questions of its
 * own: personalized ads go by the bridge's current decision, the consent state by the stored
 * preference.
 */
#include "integrations/privacy/zv_privacy_consent.h"

#include "engine/io/preferences.h"

namespace Kerbside {

void ZV_PrivacyConsent::Initialize(InitializationCallback onComplete) {
  if (!Preferences::Has(ConsentState::Key))
    Preferences::Write(ConsentState::Key, ConsentState::NotGiven);
  DisposeBridge();
  _inMobiChoice = std::make_unique<Bridge>();
  // Listeners are joined before the bridge starts, so an event raised during its start is not
  // missed.
  _inMobiChoice->ConsentChanged.Add(this, &ZV_PrivacyConsent::HandleConsentChanged);
  _inMobiChoice->ConsentUIVisibilityChanged.Add(
      this, &ZV_PrivacyConsent::HandleConsentUIVisibilityChanged);
  _inMobiChoice->Initialize(std::move(onComplete));
}

void ZV_PrivacyConsent::ShowConsent() {
  if (_inMobiChoice) _inMobiChoice->ForceShow();
}

void ZV_PrivacyConsent::Dispose() {
  DisposeBridge();
  ConsentChanged.RemoveAllListeners();
  ConsentUIVisibilityChanged.RemoveAllListeners();
}

void ZV_PrivacyConsent::DisposeBridge() {
  if (!_inMobiChoice) return;
  _inMobiChoice->Dispose();
  // Frees the bridge retired before this one, and leaves _inMobiChoice empty, so a second call
  // does nothing.
  _disposedBridge = std::move(_inMobiChoice);
}

bool ZV_PrivacyConsent::CanUsePersonalizedAds() const {
  // Without a bridge this is Unknown, the enum's zero value, and the answer is no.
  const Bridge::GDPRDecision decision = Ask(&Bridge::CurrentGDPRDecision);
  return decision == Bridge::GDPRDecision::NotApplicable ||
         decision == Bridge::GDPRDecision::Granted;
}

bool ZV_PrivacyConsent::GetConsentState() const {
  return Preferences::ReadInt(ConsentState::Key) == ConsentState::Given;
}

}  // namespace Kerbside
