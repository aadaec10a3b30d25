// The consent bridge's start, its GDPR decision and its completion.

#include "integrations/privacy/zv_inmobi_choice.h"

#include "engine/io/config.h"
#include "engine/io/preferences.h"
#include "integrations/privacy/choice_style.h"
#include "integrations/privacy/consent_payloads.h"
#include "mediation/main_thread_dispatcher.h"
#include "shared/kit_log.h"

namespace Kerbside {

// Purposes count from 1 and characters from 0: with the bits "1101", purpose 3 reads index 2, a
// '0', and is refused. Purpose 5 lies past the end and is refused too.
bool ZV_InMobiChoice::HasSavedPurposeConsent(std::string_view tcString,
                                             std::string_view purposeBits, int purposeId) {
  return purposeId >= 1 && !IsBlank(tcString) && std::ssize(purposeBits) >= purposeId &&
         purposeBits[purposeId - 1] == '1';
}

// Opens the bracket only; each text passed in begins with the closing one.
std::string ZV_InMobiChoice::Tagged(std::string_view text) {
  return Format("[{0}{1}", CMPName, text);
}

void ZV_InMobiChoice::Initialize(InitializationCallback onComplete) {
  if (_cmpLoaded) return onComplete(true, Tagged("] Consent form is already initialized."));
  // These early answers go to the new caller alone, and the callback of the start under way stays
  // in _onInitialize. A load or a failed start clears the flag.
  if (std::exchange(_isInitializing, true)) {
    return onComplete(false, Tagged("] Consent initialization is already in progress."));
  }
  // Callback and handlers are in place before the service starts, so that an event raised during
  // the start finds them.
  _onInitialize = std::move(onComplete);
  SetupDelegates();
  ZVLog::Info(Tagged("] Initializing Consent form with pCode: "));
  ConsentService::Get().Start(Config::Get("ConsentPublisherCode"), getChoiceStyle(),
                              /*showsAdvertisingId=*/false);
}

// Disposal kills the owner, which silences both the handler and what it has already posted.
template <class Payload>
Handler<Payload> ZV_InMobiChoice::OnMainThread(void (ZV_InMobiChoice::*process)(const Payload&)) {
  const Ref<Tracked> owner = _handlers.CurrentOwner();
  return {owner, [this, process, owner](const Payload& payload) {
            // The payload is captured by value, because the reference belongs to the event and the
            // posted work runs later.
            ZV_MainThreadDispatcher::Post([this, process, owner, payload] {
              if (owner) (this->*process)(payload);
            });
          }};
}

void ZV_InMobiChoice::SetupDelegates() {
  using Self = ZV_InMobiChoice;
  // Must come before the first OnMainThread, which ties each handler to the group's current owner.
  _handlers.Renew();
  ConsentService& service = ConsentService::Get();
  service.OnLoaded.Add(OnMainThread(&Self::ProcessCMPDidLoadEvent));
  service.OnError.Add(OnMainThread(&Self::ProcessCMPDidErrorEvent));
  service.OnIabVendorConsent.Add(OnMainThread(&Self::ProcessCMPDidReceiveIABVendorConsentEvent));
  service.OnNonIabVendorConsent.Add(
      OnMainThread(&Self::ProcessCMPDidReceiveNonIABVendorConsentEvent));
  service.OnAdditionalConsent.Add(OnMainThread(&Self::ProcessCMPDidReceiveAdditionalConsentEvent));
  service.OnLegacyCcpaConsent.Add(OnMainThread(&Self::ProcessCMPDidReceiveCCPAConsentEvent));
  service.OnUsRegulationsConsent.Add(
      OnMainThread(&Self::ProcessCMPDidReceiveUSRegulationsConsentEvent));
  service.OnUiStatusChanged.Add(OnMainThread(&Self::ProcessCMPUIStatusChangedEvent));
}

void ZV_InMobiChoice::ForceShow() const {
  ConsentService& service = ConsentService::Get();
  // When both GDPR and a US regulation apply, the US form is the one shown.
  _usRegulationApplies ? service.ShowUsRegulations() : service.ShowConsentForm();
}

void ZV_InMobiChoice::Dispose() {
  _handlers.Drop();
  // A start still waiting is forgotten without an answer.
  _onInitialize = {};
  _latestIABData = Json();
  ConsentChanged.RemoveAllListeners();
  ConsentUIVisibilityChanged.RemoveAllListeners();
}

void ZV_InMobiChoice::ProcessCMPDidLoadEvent(const std::optional<ConsentApplicability>& result) {
  _cmpLoaded = true;
  _isInitializing = false;
  if (!result) return ProcessCMPDidErrorEvent("CMP loaded without an applicability result.");

  // Sets the requirement and the decision that TryResolveSavedGDPRDecision reads, so it has to
  // come before it.
  ApplyCMPApplicability(result->GdprApplies, result->UsRegulationApplies);
  RefreshConsentUIVisibility();
  TryResolveSavedGDPRDecision();
  // The saved decision may arrive later; ProcessCurrentGDPRData then tries the completion again.
  TryCompleteResolvedDecision();
  ConsentChanged.Raise();
}

void ZV_InMobiChoice::ProcessCMPDidErrorEvent(const std::string& error) {
  // Once the form has loaded or shown itself, an error is only logged and the waiting callback
  // keeps its chance of a decision.
  if (_cmpLoaded || _cmpReportedConsentSurface) {
    return ZVLog::Warning(Tagged("] CMP reported a non-terminal error after startup: ") + error);
  }
  _isInitializing = false;
  InvokeCallback(false, Tagged("] Consent form failed to load: ") + error);
}

void ZV_InMobiChoice::ProcessCMPDidReceiveIABVendorConsentEvent(const Json& payload) {
  ApplyCurrentGDPRDecision(payload);
  CompleteConsentUiInteraction();
  // Logs only whether there is a TC string, never the string itself.
  ZVLog::Info(Tagged("] IAB consent payload received; personalized consent=") +
              Format("{0}, TC string present={1}.", HasCompleteStructuredConsent(payload),
                     !_tcString.empty()));
  TryCompleteResolvedDecision();
  ConsentChanged.Raise();
}

void ZV_InMobiChoice::ProcessCurrentGDPRData(const Json& payload) {
  // Cleared before the checks, so that an answer dropped below does not block a later request.
  _savedDecisionRequestInFlight = false;
  // While the form is visible a saved decision is ignored, so it cannot settle the matter as the
  // player is still choosing.
  if (!_cmpConfirmedSavedDecision || payload.IsNull() || _consentUiVisible) return;
  ApplyCurrentGDPRDecision(payload);
  ZVLog::Info(Tagged("] Current saved GDPR payload received from Choice; personalized consent=") +
              Format("{0}.", HasCompleteStructuredConsent(payload)));
  TryCompleteResolvedDecision();
  ConsentChanged.Raise();
}

void ZV_InMobiChoice::ApplyCMPApplicability(bool gdprApplies, bool usRegulationApplies) {
  _isConsentRequired = gdprApplies;
  _usRegulationApplies = usRegulationApplies;
  // Without this case a missing payload would be judged like a refusal. With GDPR and no payload
  // the decision is Unknown; with a payload lacking purpose 4 it is Denied; without GDPR it is
  // NotApplicable.
  const bool awaitsPayload = gdprApplies && _latestIABData.IsNull();
  ApplyGDPRDecision(awaitsPayload ? GDPRDecision::Unknown : DecideByLatestPayload());
  // No US decision is to be waited for, so it counts as received.
  if (!usRegulationApplies) _usDecisionReceived = true;
}

// Before the load the payload is only remembered: it is not yet known whether GDPR applies.
void ZV_InMobiChoice::ApplyCurrentGDPRDecision(const Json& payload) {
  _latestIABData = payload;
  _tcString = TextOf(GetMemberValue(payload, "tcString"));
  // A payload that came early is judged by ApplyCMPApplicability once the load is reported.
  if (_cmpLoaded) ApplyGDPRDecision(DecideByLatestPayload());
}

ZV_InMobiChoice::GDPRDecision ZV_InMobiChoice::DecideByLatestPayload() const {
  if (!_isConsentRequired) return GDPRDecision::NotApplicable;
  return HasCompleteStructuredConsent(_latestIABData) ? GDPRDecision::Granted
                                                      : GDPRDecision::Denied;
}

void ZV_InMobiChoice::ApplyGDPRDecision(GDPRDecision decision) {
  _gdprDecision = decision;
  // The stored state has no value for Unknown, which is written as NotGiven: until an answer
  // comes, readers of the key find no consent.
  Preferences::Write(ConsentState::Key,
                     decision == GDPRDecision::NotApplicable ? ConsentState::NotApplicable
                     : decision == GDPRDecision::Granted     ? ConsentState::Given
                                                             : ConsentState::NotGiven);
  Preferences::Save();
}

void ZV_InMobiChoice::TryResolveSavedGDPRDecision() {
  if (!_cmpLoaded || !_isConsentRequired || !_latestIABData.IsNull()) return;
  if (!_cmpConfirmedSavedDecision || _gdprDecision != GDPRDecision::Unknown) return;
  // The last check, because it also sets the flag: with a later early return the flag would stay
  // set with no request on its way, and block the next try.
  if (std::exchange(_savedDecisionRequestInFlight, true)) return;
  try {
    ConsentService::Get().FetchGdprData(OnMainThread(&ZV_InMobiChoice::ProcessCurrentGDPRData));
  } catch (const std::exception& exception) {
    // A fetch that throws is taken to bring no answer, so the flag is cleared here.
    _savedDecisionRequestInFlight = false;
    ZVLog::Warning(Tagged("] Saved GDPR decision could not be verified: ") + exception.what());
  }
}

// Called after each event that may settle something; until all is settled it only logs what is
// outstanding.
void ZV_InMobiChoice::TryCompleteResolvedDecision() {
  if (IsDecisionResolved())
    return InvokeCallback(true, Tagged("] Current privacy decision resolved."));
  ZVLog::Info(
      Tagged("] Waiting for current CMP decision: ") +
      Format("loaded={0}, GDPR={1}, ", _cmpLoaded, _gdprDecision) +
      Format("US applies={0}, US received={1}.", _usRegulationApplies, _usDecisionReceived));
}

void ZV_InMobiChoice::InvokeCallback(bool success, const std::string& message) {
  // Emptied before the call, so a callback that starts a new Initialize does not have its new
  // callback wiped out afterwards.
  std::exchange(_onInitialize, {})(success, message);
}

}  // namespace Kerbside
