#pragma once

#include <map>
#include <ranges>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/static_reset.h"
#include "shared/namespace.h"

namespace Kerbside::QuorvikGames::Shared {

// Named holds on the time scale and named mutes of all sound, so that one holder letting go never
// restarts a game that another still covers. It does not know of direct writes to the time scale:
// its next change overwrites them. Main thread only.
class TimeScaleArbiter {
 public:
  static constexpr float DefaultScale = 1;

  // Takes or replaces a hold. The time scale becomes the smallest hold, and never more than 1.
  static void Acquire(std::string_view key, float scale);
  static void Release(std::string_view key);
  static bool IsHeld(std::string_view key) { return Holds.contains(key); }
  static bool HasHold() { return !Holds.empty(); }
  // A live view of the keys.
  static auto ActiveHolds() { return std::views::keys(Holds); }

  // The last unmute restores the volume that the first mute found.
  static void MuteAudio(std::string_view key);
  static void UnmuteAudio(std::string_view key);
  static bool IsMuted() { return !MuteHolds.empty(); }

  // Drops every hold and every mute.
  static void ReleaseAll();

 private:
  static void ApplyTimeScale();
  static void ApplyMute();

  static std::map<std::string, float, std::less<>> Holds;
  static std::set<std::string, std::less<>> MuteHolds;
  static float _volumeBeforeMute;
  static const StaticReset _reset;
};

}  // namespace Kerbside::QuorvikGames::Shared
