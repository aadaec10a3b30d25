#pragma once

#include <optional>
#include <string>

#include "engine/core/atomic_event.h"
#include "engine/io/json.h"
#include "services/consent/consent_style.h"
#include "services/service.h"

namespace Kerbside {

// Which rules apply to the player.
struct ConsentApplicability {
  bool GdprApplies = false;
  bool UsRegulationApplies = false;
};

BOOST_DEFINE_ENUM_CLASS(ConsentDisplayStatus, Visible, Hidden, Disabled, Dismissed)

// Visible does not always mean that a form is on screen: the details tell.
struct ConsentUiStatus {
  ConsentDisplayStatus Status;
  // May have "displayMessage", "gbcShown" and "regulationShown", of any kind and letter case.
  Json Details;
};

struct UsRegulationsConsent {
  static constexpr int NotApplicable = 0, OptedOut = 1, NotOptedOut = 2;

  std::string GppString;
  int SaleOptOut = NotApplicable;
  int SharingOptOut = NotApplicable;
  int TargetedAdvertisingOptOut = NotApplicable;
};

struct AdditionalConsent {
  std::string ConsentString;
};

struct NonIabVendorConsent {
  bool GdprApplies = false;
};

// A consent platform for IAB TCF and US privacy. Its events may come on any thread, and any payload
// may be absent.
//
// An IAB payload is loosely typed, and null when absent. A sound one looks like this:
//
//   {"tcString": "...", "purpose": {"consents": {"1": true, "2": false}}}
class ConsentService : public Service<ConsentService> {
 public:
  // Loads, and asks the player if the rules need an answer that has not been given.
  virtual void Start(const std::string& publisherCode, const ConsentStyle& style,
                     bool showsAdvertisingId) = 0;
  virtual void ShowConsentForm() = 0;
  virtual void ShowUsRegulations() = 0;
  // Answers with the IAB payload of the saved decision.
  virtual void FetchGdprData(Handler<Json> answer) = 0;

  AtomicEvent<std::optional<ConsentApplicability>> OnLoaded;
  AtomicEvent<std::string> OnError;
  AtomicEvent<Json> OnIabVendorConsent;
  AtomicEvent<std::optional<NonIabVendorConsent>> OnNonIabVendorConsent;
  AtomicEvent<std::optional<AdditionalConsent>> OnAdditionalConsent;
  AtomicEvent<std::string> OnLegacyCcpaConsent;
  AtomicEvent<std::optional<UsRegulationsConsent>> OnUsRegulationsConsent;
  AtomicEvent<std::optional<ConsentUiStatus>> OnUiStatusChanged;
};

}  // namespace Kerbside
