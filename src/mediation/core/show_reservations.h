#pragma once

#include <map>
#include <optional>
#include <string>

#include "mediation/ad_types.h"
#include "mediation/core/facade_part.h"

namespace Kerbside {

// Lets one show of each type, and one fullscreen show, be in a network's hands at a time. Also
// keeps the facade's hold on the game, which ends with the fullscreen reservation.
class ShowReservations : public FacadePart {
 public:
  // Real time.
  static constexpr float ViewTimeoutSeconds = 30;
  static constexpr float FullscreenTimeoutSeconds = 180;

  using FacadePart::FacadePart;

  // The reservation's generation. A refusal raises AdFailedToShow.
  std::optional<int> TryReserveShow(AdType adType, PlacementNames placement);
  bool IsReservedBy(AdType adType, int generation) const;
  // Nothing for a generation that has already been released.
  void ReleaseShowReservation(AdType adType, int generation);

  void ReleaseAll();

  // Stops and silences the game, until the fullscreen reservation ends.
  void AcquireFullscreenHold() const;

 private:
  struct Reservation {
    int Generation;
    RoutineHandle Timeout;
  };

  Routine ShowReservationTimeout(AdType adType, int generation, float timeout);
  bool IsFullscreenShowReserved() const;
  void ReleaseFullscreenHold() const;
  std::string FullscreenAdTimeScaleKey() const;

  std::map<AdType, Reservation> _showReservations;
  int _nextShowReservationGeneration = 0;
};

}  // namespace Kerbside
