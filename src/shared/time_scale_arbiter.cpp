/*
 * Keeps holds and mutes by key, and after a change works out the clock's scale or the listener's
 * state afresh from what remains, so that holders may let go in any order. The two are
 * independent: a key can be in either, or in both.
 */
#include "shared/time_scale_arbiter.h"

#include <algorithm>

#include "engine/audio/listener.h"
#include "engine/core/clock.h"
#include "shared/shared_utils.h"

namespace Kerbside::QuorvikGames::Shared {

std::map<std::string, float, std::less<>> TimeScaleArbiter::Holds;
std::set<std::string, std::less<>> TimeScaleArbiter::MuteHolds;
float TimeScaleArbiter::_volumeBeforeMute = 1;
const StaticReset TimeScaleArbiter::_reset(Holds, MuteHolds, _volumeBeforeMute);

void TimeScaleArbiter::Acquire(std::string_view key, float scale) {
  if (key.empty()) {
    SharedUtils::Log("TimeScaleArbiter.Acquire called with an empty key; ignoring.",
                     MessageSource::ZV, MessageTypes::Warning);
    return;
  }
  // A negative scale becomes 0. With holds of 0.5 and 0 the clock stands still; releasing the 0
  // brings it to 0.5.
  Holds[std::string(key)] = std::max(0.0f, scale);
  ApplyTimeScale();
}

void TimeScaleArbiter::Release(std::string_view key) {
  if (Holds.erase(std::string(key)) > 0) ApplyTimeScale();
}

void TimeScaleArbiter::MuteAudio(std::string_view key) {
  if (key.empty()) return;
  // Must precede the insertion, after which IsMuted() is true and the volume would never be saved.
  // A second mute skips this, or it would save the 0 that the first one set.
  if (!IsMuted()) _volumeBeforeMute = Listener::Volume();
  if (MuteHolds.emplace(key).second) ApplyMute();
}

void TimeScaleArbiter::UnmuteAudio(std::string_view key) {
  if (MuteHolds.erase(std::string(key)) > 0) ApplyMute();
}

void TimeScaleArbiter::ReleaseAll() {
  // Without a mute the listener is left alone, since ApplyMute would overwrite its volume with an
  // old saved one.
  if (IsMuted()) {
    MuteHolds.clear();
    ApplyMute();
  }
  Holds.clear();
  ApplyTimeScale();
}

void TimeScaleArbiter::ApplyTimeScale() {
  float smallest = DefaultScale;
  for (const auto& [key, scale] : Holds) smallest = std::min(smallest, scale);
  Clock::SetScale(smallest);
}

void TimeScaleArbiter::ApplyMute() {
  Listener::SetPaused(IsMuted());
  Listener::SetVolume(IsMuted() ? 0 : _volumeBeforeMute);
}

}  // namespace Kerbside::QuorvikGames::Shared
