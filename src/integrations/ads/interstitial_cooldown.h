#pragma once

#include <optional>

#include "engine/core/clock.h"
#include "mediation/ad_types.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The primary interstitial's rest, of the length that the settings say at the time of asking. It
// goes by the device's wall clock, so setting that back makes it longer.
class InterstitialCooldown {
 public:
  // `expiryFormat` is the line for the first question after its end; {0} is the network.
  explicit InterstitialCooldown(const char* expiryFormat) : _expiryFormat(expiryFormat) {}

  void Start(Networks network);
  bool IsRunning(Networks network);

 private:
  const char* _expiryFormat;
  std::optional<WallTime> _interstitialPrimaryLastUsed;
  bool _interstitialPrimaryOnCooldown = false;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
