#pragma once

#include <string>

#include "engine/core/atomic_event.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// All that the facade knows about privacy. The facade owns it.
class IPrivacyConsent {
 public:
  virtual ~IPrivacyConsent() = default;

  // Answers when the decision is resolved or the flow has failed, which may be never.
  virtual void Initialize(InitializationCallback onComplete) = 0;
  // Lets the player change the answer.
  virtual void ShowConsent() = 0;

  // GDPR applies to the player.
  virtual bool IsConsentRequired() const = 0;
  virtual bool CanInitializeAdvertising() const = 0;
  virtual bool IsDecisionResolved() const = 0;
  virtual bool IsConsentUIVisible() const = 0;
  // Under GDPR alone.
  virtual bool CanUsePersonalizedAds() const = 0;
  // The stored answer, from this run or an earlier one, was a yes.
  virtual bool GetConsentState() const = 0;

  virtual std::string GetTCFString() const = 0;
  virtual std::string GetAdditionalConsentString() const = 0;
  virtual std::string GetLegacyCCPAString() const = 0;
  virtual std::string GetGPPString() const = 0;
  virtual bool GetCCPASaleOptOut() const = 0;
  virtual bool GetUSPrivacyOptOut() const = 0;
  virtual bool GetUSSaleOrSharingOptOut() const = 0;

  // Nothing is answered or raised afterwards.
  virtual void Dispose() = 0;

  // A signal may have changed.
  AtomicEvent<> ConsentChanged;
  AtomicEvent<bool> ConsentUIVisibilityChanged;
};

// The start-up step that asks for leave to track across apps.
class IAppTracking {
 public:
  virtual ~IAppTracking() = default;

  // (status, message)
  virtual void Initialize(Handler<int, std::string> onComplete) = 0;
};

}  // namespace Kerbside
