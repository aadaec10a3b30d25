#pragma once

#include <array>

#include "mediation/ad_types.h"
#include "mediation/core/facade_part.h"

namespace Kerbside {

// Clears the screen for the consent form, and brings the banner and the medium rectangle back when
// the form has changed nothing.
class PrivacyHiddenViews : public FacadePart {
 public:
  static constexpr float RestoreDelaySeconds = 0.1f;  // real time, for the signals to settle

  using FacadePart::FacadePart;

  void HideAdsForPrivacyUi();
  void SchedulePrivacyUiRestore();
  void CancelPrivacyUiRestore() { _restore.Stop(); }

  bool WasVisibleBeforePrivacyUi(AdType adType) const;
  // The view is no longer owed a return.
  void Forget(AdType adType);
  void ForgetAll();
  void OnAdEvent(AdType adType, AdEventType eventType);

 private:
  struct View {
    bool AwaitsRestore() const { return VisibleBeforePrivacyUi && !PrivacyRestoreRequested; }

    AdType Type;
    bool VisibleBeforePrivacyUi = false;
    bool PrivacyRestoreRequested = false;
  };

  bool IsShowingAnywhere(AdType adType) const;
  Routine RestoreSoon(int privacyRevision);
  void RestoreAdsHiddenForPrivacyUi();

  std::array<View, 2> _views{{{AdType::Banner}, {AdType::MediumRectangle}}};
  RoutineHandle _restore;
};

}  // namespace Kerbside
