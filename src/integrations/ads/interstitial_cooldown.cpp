/*
 * Times a rest from a stored start, with no timer running: its end is noticed only when IsRunning
 * is next asked, which then logs it once.
 */
#include "integrations/ads/interstitial_cooldown.h"

#include "mediation/settings/zv_settings.h"
#include "shared/kit_log.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

std::string SpanText(WallTime::duration span) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  // Ticks are 100 ns, so the subseconds fill the seven digits: 75.5 seconds has 1 minute, 15
  // seconds and 5000000 ticks.
  const std::chrono::hh_mm_ss parts(std::chrono::duration_cast<Ticks>(span));
  return Format("{0}{1:00}:{2:00}:{3:00}.{4:0000000}", parts.is_negative() ? "-" : "",
                parts.hours().count(), parts.minutes().count(), parts.seconds().count(),
                parts.subseconds().count());
}

}  // namespace

void InterstitialCooldown::Start(Networks network) {
  _interstitialPrimaryLastUsed = Clock::WallNow();
  _interstitialPrimaryOnCooldown = true;
  ZVLog::Info("{0} primary cooldown for Interstitial started for ({1}) seconds", network,
              ZVSettings::GetAdCooldownTime());
}

bool InterstitialCooldown::IsRunning(Networks network) {
  if (!_interstitialPrimaryLastUsed) return false;
  const WallTime::duration elapsed = Clock::WallNow() - *_interstitialPrimaryLastUsed;
  ZVLog::Info("{0} primary interstitial cooldown time: {1}", network, SpanText(elapsed));

  const bool isRunning =
      std::chrono::duration<double>(elapsed).count() < ZVSettings::GetAdCooldownTime();
  // The exchange stores the new answer and returns the previous one, so only a change from running
  // to ended is logged. With a 30-second setting, questions at 29, 31 and 32 seconds log the end
  // at 31 alone.
  if (std::exchange(_interstitialPrimaryOnCooldown, isRunning) && !isRunning) {
    ZVLog::Info(_expiryFormat, network);
  }
  return isRunning;
}

}  // namespace Kerbside::QuorvikGames::Zelvora
