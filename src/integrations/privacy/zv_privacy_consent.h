#pragma once

#include <memory>
#include <vector>

#include "integrations/privacy/zv_inmobi_choice.h"
#include "mediation/ports/privacy_consent.h"

namespace Kerbside {

// The privacy facade: owns the consent bridge and answers for it. Without one, every answer is no
// or empty, except for the stored one.
class ZV_PrivacyConsent final : public IPrivacyConsent, public Tracked {
 public:
  // Starts a new bridge, in place of any earlier one.
  void Initialize(InitializationCallback onComplete) override;
  void ShowConsent() override;
  void Dispose() override;

  bool IsConsentRequired() const override { return Ask(&Bridge::IsConsentRequired); }
  bool CanInitializeAdvertising() const override { return Ask(&Bridge::CanInitializeAdvertising); }
  bool IsDecisionResolved() const override { return Ask(&Bridge::IsDecisionResolved); }
  bool IsConsentUIVisible() const override { return Ask(&Bridge::IsConsentUIVisible); }
  bool CanUsePersonalizedAds() const override;
  bool GetConsentState() const override;

  std::string GetTCFString() const override { return Ask(&Bridge::GetTCString); }
  std::string GetAdditionalConsentString() const override {
    return Ask(&Bridge::GetAdditionalConsentString);
  }
  std::string GetLegacyCCPAString() const override { return Ask(&Bridge::GetLegacyCCPAString); }
  std::string GetGPPString() const override { return Ask(&Bridge::GetGPPString); }
  bool GetCCPASaleOptOut() const override { return Ask(&Bridge::GetCCPASaleOptOut); }
  bool GetUSPrivacyOptOut() const override { return Ask(&Bridge::GetUSPrivacyOptOut); }
  bool GetUSSaleOrSharingOptOut() const override { return Ask(&Bridge::GetUSSaleOrSharingOptOut); }

 private:
  using Bridge = ZV_InMobiChoice;

  template <class T>
  T Ask(T (Bridge::*question)() const) const {
    return _inMobiChoice ? (*_inMobiChoice.*question)() : T();
  }

  void DisposeBridge();
  void HandleConsentChanged() { ConsentChanged.Raise(); }
  void HandleConsentUIVisibilityChanged(bool visible) { ConsentUIVisibilityChanged.Raise(visible); }

  std::unique_ptr<Bridge> _inMobiChoice;
  // Kept, since a bridge may be disposed from inside one of its own events; the next one disposed
  // frees it.
  std::unique_ptr<Bridge> _disposedBridge;
};

}  // namespace Kerbside
