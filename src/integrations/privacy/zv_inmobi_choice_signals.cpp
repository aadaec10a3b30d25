// The consent bridge's view of the form, and its signals besides the GDPR decision.

#include "integrations/privacy/consent_payloads.h"
#include "integrations/privacy/zv_inmobi_choice.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

// For a log line, in which what is absent is nothing.
template <class Payload, class T>
std::optional<T> FieldOf(const std::optional<Payload>& payload, T Payload::*field) {
  // The dereference binds before the member access, so this is the field of the payload itself,
  // copied out.
  return payload ? std::optional(*payload.*field) : std::nullopt;
}

// An empty optional equals no value, so a missing payload counts as not opted out.
bool HasOptedOut(const std::optional<UsRegulationsConsent>& payload,
                 int UsRegulationsConsent::*of) {
  return FieldOf(payload, of) == UsRegulationsConsent::OptedOut;
}

}  // namespace

void ZV_InMobiChoice::ProcessCMPUIStatusChangedEvent(const std::optional<ConsentUiStatus>& record) {
  using enum ConsentDisplayStatus;
  const std::optional<ConsentDisplayStatus> status = FieldOf(record, &ConsentUiStatus::Status);
  const auto detail = [&](std::string_view name) {
    return record ? TextFormOf(GetMemberValue(record->Details, name)) : "";
  };

  // A status of Visible can only come from a record, so Details is read here without a further
  // check.
  const bool opens = status == Visible && DisplayInfoIdentifiesConsentSurface(record->Details);
  if (opens || status == Hidden || status == Dismissed) {
    // An opening form sets both flags, and Hidden or Dismissed clears both. Either way an earlier
    // word about a saved decision no longer holds.
    _cmpReportedConsentUiVisible = _cmpReportedConsentSurface = opens;
    _cmpConfirmedSavedDecision = false;
  } else if (!_cmpReportedConsentSurface) {
    // Reached only while no form is known to be open, so a stray status cannot close one. Visible
    // without a recognised surface sets the first flag alone, and the form still counts as not
    // visible.
    _cmpReportedConsentUiVisible = status == Visible;
    _cmpConfirmedSavedDecision = DescribesSavedDecisionWithoutScreen(detail("displayMessage"));
  }

  ZVLog::Info(Format("[{0}] CMP UI status: {1}; ", CMPName, status) +
              Format("regulation={0}; GBC={1}; message={2}; ", detail("regulationShown"),
                     detail("gbcShown"), detail("displayMessage")) +
              Format("actualSurface={0}.", _cmpReportedConsentSurface));
  RefreshConsentUIVisibility();
  TryResolveSavedGDPRDecision();
}

// Clears the flags without waiting for the service. If it reports Hidden afterwards, the refresh
// finds no change and raises nothing more.
void ZV_InMobiChoice::CompleteConsentUiInteraction() {
  if (!_consentUiVisible) return;
  _cmpReportedConsentUiVisible = _cmpReportedConsentSurface = false;
  RefreshConsentUIVisibility();
}

void ZV_InMobiChoice::RefreshConsentUIVisibility() {
  const bool visible =
      ShouldTreatConsentUIAsVisible(_cmpReportedConsentUiVisible, _cmpLoaded, _isConsentRequired,
                                    _usRegulationApplies, _cmpReportedConsentSurface);
  // The new value is stored before the event, so a listener that asks IsConsentUIVisible gets the
  // same answer. Dismissed followed by Hidden raises one event, not two.
  if (std::exchange(_consentUiVisible, visible) != visible)
    ConsentUIVisibilityChanged.Raise(visible);
}

void ZV_InMobiChoice::ProcessCMPDidReceiveUSRegulationsConsentEvent(
    const std::optional<UsRegulationsConsent>& payload) {
  // Each payload replaces the last one whole. An empty one also takes back the received decision,
  // so where US regulation applies, IsDecisionResolved is false again.
  _usRegulationData = payload;
  _usDecisionReceived = payload.has_value();
  ZVLog::Info(Format("[{0}] US Regulations consent received: saleOptOut={1} ", CMPName,
                     FieldOf(payload, &UsRegulationsConsent::SaleOptOut)) +
              Format("sharingOptOut={0} targetedAdvertisingOptOut={1}",
                     FieldOf(payload, &UsRegulationsConsent::SharingOptOut),
                     FieldOf(payload, &UsRegulationsConsent::TargetedAdvertisingOptOut)));
  // Comes after the fields above are set, since whether the decision is resolved depends on them.
  TryCompleteResolvedDecision();
  ConsentChanged.Raise();
}

// Leaves _usDecisionReceived alone, so where US regulation applies, this string by itself does not
// resolve the decision.
void ZV_InMobiChoice::ProcessCMPDidReceiveCCPAConsentEvent(const std::string& text) {
  _legacyCCPAString = text;
  ZVLog::Info(Tagged("] Legacy US privacy signal received."));
  ConsentChanged.Raise();
}

void ZV_InMobiChoice::ProcessCMPDidReceiveAdditionalConsentEvent(
    const std::optional<AdditionalConsent>& payload) {
  _additionalConsentString = payload ? payload->ConsentString : "";
  ZVLog::Info(Tagged("] Additional-consent payload received."));
  ConsentChanged.Raise();
}

void ZV_InMobiChoice::ProcessCMPDidReceiveNonIABVendorConsentEvent(
    const std::optional<NonIabVendorConsent>& payload) {
  // Nothing of this payload is kept beyond the log line, but listeners are still told.
  ZVLog::Info("[{0}] Non-IAB vendor consent payload received; GDPR applies={1}.", CMPName,
              FieldOf(payload, &NonIabVendorConsent::GdprApplies));
  ConsentChanged.Raise();
}

bool ZV_InMobiChoice::GetCCPASaleOptOut() const {
  if (_usRegulationData) return HasOptedOut(_usRegulationData, &UsRegulationsConsent::SaleOptOut);
  // The third character of a US privacy string is the sale opt-out: "1YYN" gives true, "1YNN"
  // false, and a string too short to have one gives false.
  return _legacyCCPAString.size() >= 3 &&
         (_legacyCCPAString[2] == 'Y' || _legacyCCPAString[2] == 'y');
}

bool ZV_InMobiChoice::GetUSSaleOrSharingOptOut() const {
  return GetCCPASaleOptOut() ||
         HasOptedOut(_usRegulationData, &UsRegulationsConsent::SharingOptOut);
}

// The widest of the three answers: sale, sharing or targeted advertising is each enough.
bool ZV_InMobiChoice::GetUSPrivacyOptOut() const {
  return GetUSSaleOrSharingOptOut() ||
         HasOptedOut(_usRegulationData, &UsRegulationsConsent::TargetedAdvertisingOptOut);
}

}  // namespace Kerbside
