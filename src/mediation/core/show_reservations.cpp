/*
 * Keeps a map from ad type to its current reservation, each with a rising generation number and a
 * timeout routine. TryReserveShow adds an entry, ReleaseShowReservation removes it if the caller's
 * number still matches, and the timeout releases through the same method. Fullscreen reservations
 * exclude one another, so a single hold on game time and sound is enough, and it ends with the
 * reservation.
 */
#include "mediation/core/show_reservations.h"

#include <algorithm>
#include <ranges>

#include "mediation/core/mediation_core.h"
#include "shared/time_scale_arbiter.h"

namespace Kerbside {

std::optional<int> ShowReservations::TryReserveShow(AdType adType, PlacementNames placement) {
  const bool isFullscreen = IsFullscreenAdType(adType);
  // Fullscreen types compete as a group and others only with themselves: a reserved App Open show
  // blocks every other fullscreen type but no view.
  if (isFullscreen ? IsFullscreenShowReserved() : _showReservations.contains(adType)) {
    ZelvoraEvents::RaiseAdEvent(adType, placement, AdEventType::AdFailedToShow,
                                isFullscreen ? "Another fullscreen ad show is already in progress."
                                             : Format("{0} show is already in progress.", adType));
    return std::nullopt;
  }

  // The first number is 1, so the 0 that a Show starts with matches no reservation.
  const int generation = ++_nextShowReservationGeneration;
  const float timeout = isFullscreen ? FullscreenTimeoutSeconds : ViewTimeoutSeconds;
  _showReservations[adType] = {generation,
                               Run(ShowReservationTimeout(adType, generation, timeout))};

  return generation;
}

bool ShowReservations::IsReservedBy(AdType adType, int generation) const {
  const auto entry = _showReservations.find(adType);
  return entry != _showReservations.end() && entry->second.Generation == generation;
}

void ShowReservations::ReleaseShowReservation(AdType adType, int generation) {
  // Makes late calls harmless: if generation 4 has timed out and 5 now holds the type, releasing 4
  // touches neither the new reservation nor its hold.
  if (!IsReservedBy(adType, generation)) return;
  _showReservations.extract(adType).mapped().Timeout.Stop();
  if (IsFullscreenAdType(adType)) ReleaseFullscreenHold();
}

void ShowReservations::ReleaseAll() {
  for (const auto& [adType, reservation] : std::exchange(_showReservations, {}))
    reservation.Timeout.Stop();
  ReleaseFullscreenHold();
}

bool ShowReservations::IsFullscreenShowReserved() const {
  return std::ranges::any_of(std::views::keys(_showReservations), IsFullscreenAdType);
}

// An ad that never reports back must not block every later show.
Routine ShowReservations::ShowReservationTimeout(AdType adType, int generation, float timeout) {
  // Counted in real time, because the fullscreen hold sets the game's time scale to 0.
  co_await WaitRealSeconds(timeout);
  ZVLog::Warning("Releasing stale {0} show reservation after {1:0}s.", adType, timeout);
  if (adType == AdType::AppOpen) _core.Loader.ToggleAdLoader(false);
  ReleaseShowReservation(adType, generation);
}

void ShowReservations::AcquireFullscreenHold() const {
  TimeScaleArbiter::Acquire(FullscreenAdTimeScaleKey(), 0);
  TimeScaleArbiter::MuteAudio(FullscreenAdTimeScaleKey());
}

void ShowReservations::ReleaseFullscreenHold() const {
  TimeScaleArbiter::Release(FullscreenAdTimeScaleKey());
  TimeScaleArbiter::UnmuteAudio(FullscreenAdTimeScaleKey());
}

// The instance id keeps one facade's release from ending the hold of another.
std::string ShowReservations::FullscreenAdTimeScaleKey() const {
  return Format("ZV.FullscreenAd.{0}", _core.Facade.InstanceId());
}

}  // namespace Kerbside
