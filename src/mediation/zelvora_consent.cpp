// The facade's answers about privacy. Before the consent step there is nobody to ask.

#include "mediation/core/mediation_core.h"

namespace Kerbside {
namespace {

// Puts one question to the consent object, or gives the fallback while there is none. Left out,
// the fallback is T(): false for a bool, an empty string for text.
template <class T>
T Ask(const MediationCore& core, T (IPrivacyConsent::*question)() const, T otherwise = T()) {
  const IPrivacyConsent* consent = core.Privacy.Consent();
  return consent ? (consent->*question)() : otherwise;
}

}  // namespace

// Does nothing before the consent step, and the request is not remembered for later.
void Zelvora::ShowConsentDialogue() {
  if (IPrivacyConsent* consent = _core->Privacy.Consent()) consent->ShowConsent();
}

bool Zelvora::IsConsentRequired() const { return Ask(*_core, &IPrivacyConsent::IsConsentRequired); }

bool Zelvora::GetConsentState() const { return Ask(*_core, &IPrivacyConsent::GetConsentState); }

std::string Zelvora::GetTCFConsentString() const {
  return Ask(*_core, &IPrivacyConsent::GetTCFString);
}

std::string Zelvora::GetGPPString() const { return Ask(*_core, &IPrivacyConsent::GetGPPString); }

// One objection is enough to refuse. Before the consent step the GDPR answer is true and the US
// opt-out false, so the two age settings alone decide.
bool Zelvora::CanUsePersonalizedAds() const {
  return CanUsePersonalizedAdsUnderGDPR() && !ZVSettings::IsChildDirected() &&
         !ZVSettings::IsUnderAgeOfConsent() && !GetUSPrivacyOptOut();
}

// The one question here whose fallback is true.
bool Zelvora::CanUsePersonalizedAdsUnderGDPR() const {
  return Ask(*_core, &IPrivacyConsent::CanUsePersonalizedAds, true);
}

bool Zelvora::GetUSPrivacyOptOut() const {
  return Ask(*_core, &IPrivacyConsent::GetUSPrivacyOptOut);
}

bool Zelvora::GetCCPASaleOptOut() const { return Ask(*_core, &IPrivacyConsent::GetCCPASaleOptOut); }

bool Zelvora::GetUSSaleOrSharingOptOut() const {
  return Ask(*_core, &IPrivacyConsent::GetUSSaleOrSharingOptOut);
}

}  // namespace Kerbside
