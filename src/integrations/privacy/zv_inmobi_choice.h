#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handler_group.h"
#include "mediation/ports/ad_network.h"
#include "services/consent/consent_service.h"

namespace Kerbside {

// The preference that holds the last decision under GDPR.
namespace ConsentState {
constexpr const char* Key = "ConsentState";
constexpr int NotGiven = 0, Given = 1, NotApplicable = 2;
}  // namespace ConsentState

// The bridge to the ConsentService. It takes the service's events to the main thread, and makes of
// them the GDPR decision, the US signals, and whether a form is really on screen.
class ZV_InMobiChoice final : public Tracked {
 public:
  enum class GDPRDecision : int32_t { Unknown, NotApplicable, Granted, Denied };
  BOOST_DESCRIBE_NESTED_ENUM(GDPRDecision, Unknown, NotApplicable, Granted, Denied)

  static constexpr const char* CMPName = "InMobi";

  static bool IsResolvedDecision(bool cmpLoaded, GDPRDecision gdprDecision,
                                 bool usRegulationApplies, bool usDecisionReceived) {
    return cmpLoaded && gdprDecision != GDPRDecision::Unknown &&
           (usDecisionReceived || !usRegulationApplies);
  }
  // `purposeBits` has a '1' or a '0' for each purpose, which count from 1.
  static bool HasSavedPurposeConsent(std::string_view tcString, std::string_view purposeBits,
                                     int purposeId);
  static bool ShouldTreatConsentUIAsVisible(bool cmpReportedVisible, bool /*cmpLoaded*/,
                                            bool /*gdprApplies*/, bool /*usRegulationApplies*/,
                                            bool displayInfoIdentifiesConsentSurface) {
    return cmpReportedVisible && displayInfoIdentifiesConsentSurface;
  }

  // Answers once: when the decision is first resolved, or when the service fails before it has
  // loaded. A service that does neither is never answered for.
  void Initialize(InitializationCallback onComplete);
  void ForceShow() const;
  // Every later event of the service is dropped. The signals stay readable.
  void Dispose();

  GDPRDecision CurrentGDPRDecision() const { return _gdprDecision; }
  // Also stores it in the preferences.
  void ApplyGDPRDecision(GDPRDecision decision);
  bool IsConsentRequired() const { return _isConsentRequired; }
  void SetIsConsentRequired(bool value) { _isConsentRequired = value; }
  std::string GetTCString() const { return _tcString; }
  bool IsDecisionResolved() const {
    return IsResolvedDecision(_cmpLoaded, _gdprDecision, _usRegulationApplies, _usDecisionReceived);
  }
  bool CanInitializeAdvertising() const { return IsDecisionResolved(); }

  bool IsConsentUIVisible() const { return _consentUiVisible; }
  // Takes the form as answered.
  void CompleteConsentUiInteraction();

  const std::optional<UsRegulationsConsent>& GetUSRegulationData() const {
    return _usRegulationData;
  }
  std::string GetGPPString() const { return _usRegulationData ? _usRegulationData->GppString : ""; }
  std::string GetLegacyCCPAString() const { return _legacyCCPAString; }
  std::string GetAdditionalConsentString() const { return _additionalConsentString; }
  // Without a US payload, all three go by the legacy string.
  bool GetCCPASaleOptOut() const;
  bool GetUSSaleOrSharingOptOut() const;
  bool GetUSPrivacyOptOut() const;

  // Both on the main thread.
  AtomicEvent<> ConsentChanged;
  AtomicEvent<bool> ConsentUIVisibilityChanged;

 private:
  // A handler for any thread, which has the main thread process the payload.
  template <class Payload>
  Handler<Payload> OnMainThread(void (ZV_InMobiChoice::*process)(const Payload&));
  void SetupDelegates();
  // "[", the platform's name, and the text, which begins with "] ".
  static std::string Tagged(std::string_view text);

  void ProcessCMPDidLoadEvent(const std::optional<ConsentApplicability>& result);
  void ProcessCMPDidErrorEvent(const std::string& error);
  void ProcessCMPDidReceiveIABVendorConsentEvent(const Json& payload);
  void ProcessCurrentGDPRData(const Json& payload);
  void ApplyCMPApplicability(bool gdprApplies, bool usRegulationApplies);
  void ApplyCurrentGDPRDecision(const Json& payload);
  GDPRDecision DecideByLatestPayload() const;
  void TryResolveSavedGDPRDecision();
  void TryCompleteResolvedDecision();
  void InvokeCallback(bool success, const std::string& message);

  void ProcessCMPUIStatusChangedEvent(const std::optional<ConsentUiStatus>& record);
  void RefreshConsentUIVisibility();
  void ProcessCMPDidReceiveUSRegulationsConsentEvent(
      const std::optional<UsRegulationsConsent>& payload);
  void ProcessCMPDidReceiveCCPAConsentEvent(const std::string& text);
  void ProcessCMPDidReceiveAdditionalConsentEvent(const std::optional<AdditionalConsent>& payload);
  void ProcessCMPDidReceiveNonIABVendorConsentEvent(
      const std::optional<NonIabVendorConsent>& payload);

  HandlerGroup _handlers;

  InitializationCallback _onInitialize;  // empty once it has been answered
  bool _isInitializing = false;
  bool _cmpLoaded = false;

  bool _isConsentRequired = false;
  GDPRDecision _gdprDecision = GDPRDecision::Unknown;
  Json _latestIABData;
  std::string _tcString;
  bool _savedDecisionRequestInFlight = false;

  bool _consentUiVisible = false;
  bool _cmpReportedConsentUiVisible = false;
  bool _cmpReportedConsentSurface = false;
  // The service has said that a saved decision makes the form unnecessary.
  bool _cmpConfirmedSavedDecision = false;

  bool _usRegulationApplies = false;
  bool _usDecisionReceived = false;
  std::optional<UsRegulationsConsent> _usRegulationData;
  std::string _legacyCCPAString;
  std::string _additionalConsentString;
};

}  // namespace Kerbside
