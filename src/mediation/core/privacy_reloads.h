#pragma once

#include <memory>
#include <vector>

#include "mediation/core/facade_part.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// Throws away the ads that were asked for under privacy signals that no longer hold, and gets them
// anew once serving is allowed.
class PrivacyReloads : public FacadePart {
 public:
  using FacadePart::FacadePart;

  // A fullscreen ad that is open is left alone.
  void InvalidateCachedAdsForPrivacyChange();
  void TryResumePrivacyReloads();

 private:
  struct PrivacyReload {
    Ref<IAdNetwork> Network;
    Kerbside::AdType AdType;
    PlacementNames Placement;
    bool RestoreVisible = false;
    // A request under the old signals is still running, and will call back.
    bool WaitingForActiveRequest = false;
    bool RequestInProgress = false;
  };
  using Entry = std::shared_ptr<PrivacyReload>;

  void Discard(const Ref<IAdNetwork>& network, AdType adType, AdState state);
  void QueuePrivacyReload(const Ref<IAdNetwork>& network, AdType adType, PlacementNames placement,
                          bool restoreVisible);
  void Resume(const Entry& entry);
  void OnReloaded(const Entry& entry, int privacyRevision, bool success);

  std::vector<Entry> _pendingPrivacyReloads;  // at most one for each network and type
};

}  // namespace Kerbside
