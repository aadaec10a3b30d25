#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mediation/core/facade_part.h"
#include "mediation/ports/privacy_consent.h"

namespace Kerbside {

// Owns the privacy facade, and acts when its form comes or goes or its signals change.
class PrivacyHandler : public FacadePart {
 public:
  using FacadePart::FacadePart;

  // Both are null when no privacy facade is plugged in; the second also before the first.
  IPrivacyConsent* CreateConsent();
  IPrivacyConsent* Consent() const { return _privacyConsent.get(); }
  void DisposeConsent();

  // Rises when the form opens or closes and when a signal changes. Work that began under an older
  // one is dropped.
  int Revision() const { return _privacyRevision; }
  bool AllowsAdvertising() const;
  // By the last report that has reached the main thread.
  bool IsFormReportedVisible() const { return _privacyUiVisible; }
  // By that, or by the privacy facade's own word.
  bool IsFormVisible() const;

 private:
  // From any thread.
  void OnPrivacyChanged();
  void OnConsentUIVisibilityChanged(bool visible);

  void HandlePrivacyChange();
  void HandleVisibilityChange(bool visible);
  std::string CapturePrivacySignalKey() const;
  // Returns whether it differs from one seen before.
  bool RecordPrivacySignalKey(std::string currentKey);
  void RefreshNetworks() const;
  void RefreshBridges() const;

  std::unique_ptr<IPrivacyConsent> _privacyConsent;
  // Kept after its disposal, which may come from inside one of its own events.
  std::unique_ptr<IPrivacyConsent> _disposedConsent;
  std::optional<std::string> _lastPrivacySignalKey;
  int _privacyRevision = 0;
  bool _privacyUiVisible = false;
};

}  // namespace Kerbside
