/*
 * Runs the ad break as one coroutine: StartRoutine launches RunCycle, which awaits the interval,
 * the player's input, an available ad and the countdown, then asks the facade for the
 * interstitial. The cycle ends there, and the close or failure event for this placement calls
 * StartRoutine again. _routine and _routineRunning together tell a live cycle from one that a
 * deactivation cut off, while the waits poll _isPaused. The growth of the interval is kept on the
 * facade, not here.
 */
#include "mediation/ad_break.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/resource_library.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/remote_config.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/template_paths.h"
#include "mediation/zelvora.h"
#include "shared/time_scale_arbiter.h"

namespace Kerbside {
namespace {

constexpr float AvailabilityPollSeconds = 0.5f;  // real time

bool IsPlayerActive() {
  return Input::WasAnyKeyPressed() || Input::TouchCount() > 0 ||
         Input::WasPressed(MouseButton::Primary);
}

bool IsOpportunityAvailable() {
  const Ref<Zelvora> facade = Zelvora::Instance();
  return facade && facade->IsInterstitialOpportunityAvailable(ZV_AdBreak::PLACEMENT);
}

}  // namespace

Ref<ZV_AdBreak> ZV_AdBreak::Spawn() {
  if (const ObjectTemplate found = ResourceLibrary::FindTemplate(AdBreakTemplatePath)) {
    SceneObject& object = found.Spawn();
    if (const Ref<ZV_AdBreak> adBreak = object.Find<ZV_AdBreak>()) return adBreak;
    // A template without the component would otherwise leave its object in the scene. The error
    // line below covers this case too.
    Destroy(object);
  }
  ZVLog::Error("ZV_AdBreak: There is no ad break template at '{0}'.", AdBreakTemplatePath);
  return nullptr;
}

void ZV_AdBreak::OnCreate() {
  ShowPanel(false);
  // With ads removed nothing is subscribed, so no ad event can start a cycle.
  if (ZVSettings::IsRemoveAdsPurchased()) return;
  if (!adBreakText) ZVLog::Warning("ZV_AdBreak: Ad break timer text reference is missing!.");
  if (!adBreakPanel) ZVLog::Warning("ZV_AdBreak: Ad break timer panel reference is missing!.");

  if (ZVSettings::UsesRemoteConfig()) {
    // Copied once, at creation; tuning that arrives later does not reach this component.
    const RemoteData remote = ZV_RemoteConfig::Current();
    intervalBeforeCountdown = remote.GameplayAdInterval;
    intervalIncrement = remote.adTimeIncrement;
    intervalIncrementThreshold = remote.maxAdTimeThreshold;
    maxWaitForInput = remote.idleThreshold;
  }
  // The increment outlives this component on the facade, so each new one starts again from the
  // plain interval.
  if (const Ref<Zelvora> facade = Zelvora::Instance()) facade->AdBreakIntervalIncrement = 0;
  Subscribe(true);
}

// The subscriptions end with this component, so its ad's close would no longer end the hold.
void ZV_AdBreak::OnDestroy() {
  Subscribe(false);
  TimeScaleArbiter::Release(AdShowTimeScaleKey);
}

// One list serves both directions, so an event added here is also left on destruction.
void ZV_AdBreak::Subscribe(bool isJoining) {
  const auto join = [this, isJoining](auto& event, auto handler) {
    if (isJoining) {
      event.Add(this, handler);
    } else {
      event.Remove(this, handler);
    }
  };
  join(ZelvoraEvents::OnInterstitialAdShownEvent, &ZV_AdBreak::OnAdShown);
  join(ZelvoraEvents::OnInterstitialAdCloseEvent, &ZV_AdBreak::OnAdClosed);
  join(ZelvoraEvents::OnInterstitialAdShowFailed, &ZV_AdBreak::OnAdFailed);
  join(ZelvoraEvents::OnInterstitialAdLoadSuccess, &ZV_AdBreak::UpdateAdAvailability);
  join(ZelvoraEvents::OnRewardedVideoAdShownEvent, &ZV_AdBreak::OnAdShown);
  join(ZelvoraEvents::OnRewardedVideoAdClosed, &ZV_AdBreak::OnRewardedAdClosed);
  join(ZelvoraEvents::OnRewardedVideoAdShowFailed, &ZV_AdBreak::OnAdFailed);
}

void ZV_AdBreak::StartRoutine() {
  // Must come before the cycle starts, since CountDown takes its number of steps from these texts.
  CacheCountdownTexts();
  ShowPanel(false);
  if (ZVSettings::IsRemoveAdsPurchased() || !IsPlacementUsable()) return;
  Object().SetActive(true);

  // OnDisable clears the flag but keeps the handle, so a handle without the flag is a cycle that
  // was cut off, and is replaced below.
  if (_routine && _routineRunning) {
    return ZVLog::Info("ZV_AdBreak: {0} seconds initial timer is already running.",
                       intervalBeforeCountdown);
  }
  if (_routine) {
    _routine->Stop();
    ZVLog::Warning(
        "ZV_AdBreak: The previous ad-break routine was killed by a deactivation. Restarting it.");
  }
  _isPaused = false;
  const RoutineHandle cycle = Run(RunCycle());
  // A cycle that is no longer running on return leaves no handle, so the next call does not take
  // it for one that was cut off.
  _routine = cycle.IsRunning() ? std::optional(cycle) : std::nullopt;
}

void ZV_AdBreak::StopRoutine() {
  ShowPanel(false);
  if (!_routine) {
    return ZVLog::Info("ZV_AdBreak: Ad break stop routine called but no routine was running..");
  }
  // A stopped cycle does not reach its own last lines, so the handle and flags are cleared here.
  std::exchange(_routine, std::nullopt)->Stop();
  _routineRunning = false;
  _isPaused = false;
  ZVLog::Info("ZV_AdBreak: Ad break routine stopped.");
}

void ZV_AdBreak::PauseRoutine() {
  // Only sets a flag: the cycle stays alive and its waits stop counting. StartRoutine clears the
  // flag when it launches a new cycle.
  _isPaused = true;
  ZVLog::Info(_routine ? "ZV_AdBreak: Ad break routine paused."
                       : "ZV_AdBreak: Ad break paused while no routine was running.");
}

void ZV_AdBreak::ResumeRoutine() {
  _isPaused = false;
  ZVLog::Info(
      _routine ? "ZV_AdBreak: Ad break routine resumed."
               : "ZV_AdBreak: Ad break resumed while no routine was running; pause flag cleared.");
}

void ZV_AdBreak::CacheCountdownTexts() {
  // Index 0 is a filler, so that the index equals the seconds left. A duration of 2.5 rounds up to
  // 3 and gives texts for 1, 2 and 3; a duration of 0 leaves the filler alone, and no countdown.
  _cachedCountdownTexts.assign(1, {});
  for (int seconds = 1; static_cast<float>(seconds) <= std::ceil(countdownDuration); ++seconds) {
    _cachedCountdownTexts.push_back(Format(adBreakTextFormat, seconds));
  }
}

bool ZV_AdBreak::IsPlacementUsable() const {
  const std::optional<AdPlacement> record = ZVSettings::GetPlacementDataByName(PLACEMENT);
  if (!record) {
    ZVLog::Warning("ZV_AdBreak: Required placement [{0}] is missing. Ad break will not start.",
                   PLACEMENT);
  } else if (!record->IsEnabled) {
    ZVLog::Warning("ZV_AdBreak: Placement [{0}] is disabled. Ad break will not start.", PLACEMENT);
  }
  return record && record->IsEnabled;
}

void ZV_AdBreak::ShowPanel(bool isShown) const {
  if (adBreakPanel) adBreakPanel->SetActive(isShown);
}

Routine ZV_AdBreak::RunCycle() {
  _routineRunning = true;
  const Ref<Zelvora> facade = Zelvora::Instance();
  // Read once per cycle, so an increment made meanwhile counts from the next one. Without a facade
  // the plain interval is used.
  const float interval = intervalBeforeCountdown + (facade ? facade->AdBreakIntervalIncrement : 0);
  ZVLog::Info("ZV_AdBreak: {0} seconds initial timer started.", interval);

  while (true) {
    co_await Timer(interval);
    co_await WaitForInput();
    // Waits only if there is no ad at this moment. If the wait expires too, the whole interval and
    // the wait for input are gone through again.
    if (!CheckAdAvailability()) co_await WaitForAdAvailability();
    if (_isAdAvailable) break;
    ZVLog::Warning(
        "ZV_AdBreak: Ad availability wait expired. Skipping this opportunity and restarting the "
        "timer.");
    // With every wait set to nothing, this loop would never give the frame back.
    if (interval <= 0) co_await WaitNextFrame();
  }

  co_await CountDown();
  ShowPanel(false);
  ZVLog::Info("ZV_AdBreak: Countdown complete. Invoking countdown complete event.");
  ZVLog::Info("ZV_AdBreak: Countdown complete, Now showing ad.");
  // The facade is gone while the application quits.
  if (const Ref<Zelvora> showing = Zelvora::Instance()) showing->ShowAd(ADTYPE, PLACEMENT);
  _routine.reset();
  _routineRunning = false;
}

Routine ZV_AdBreak::Timer(float duration) {
  // Time is added before each frame's wait, and a pause adds none. With frames of 0.4 seconds, a
  // duration of 1 ends after the third, at 1.2. A duration of 0 returns without giving up a frame.
  for (double elapsed = 0; elapsed < duration;) {
    if (!_isPaused) elapsed += Clock::Delta();
    co_await WaitNextFrame();
  }
}

Routine ZV_AdBreak::WaitForInput() {
  ZVLog::Info("ZV_AdBreak: Initial timer complete. Now waiting for user input for {0} seconds.",
              maxWaitForInput);
  for (double waited = 0; waited < maxWaitForInput;) {
    // While paused, input is ignored as well as time. Running out of time leads on to the same
    // next step as a touch.
    if (!_isPaused && IsPlayerActive()) {
      ZVLog::Info("ZV_AdBreak: User input detected, proceeding to show countdown.");
      co_return;
    }
    if (!_isPaused) waited += Clock::Delta();
    co_await WaitNextFrame();
  }
  ZVLog::Info(
      "ZV_AdBreak: No User input detected after {0} seconds timeout, proceeding to show countdown "
      "automatically.",
      maxWaitForInput);
}

Routine ZV_AdBreak::WaitForAdAvailability() {
  ZVLog::Info("ZV_AdBreak: No ad available to show, Now waiting for ad availability.");
  // Adds up polls, not a clock: 15 seconds at 0.5 each is at most 30 polls, and time spent in the
  // pause loop costs nothing. A load event can also set _isAdAvailable between polls, which ends
  // the loop.
  for (float activeWait = 0; !_isAdAvailable && activeWait < maxWaitForAdAvailability;
       activeWait += AvailabilityPollSeconds) {
    while (_isPaused) co_await WaitNextFrame();
    if (CheckAdAvailability()) co_return;
    co_await WaitRealSeconds(AvailabilityPollSeconds);
  }
}

Routine ZV_AdBreak::CountDown() {
  // The filler at index 0 is not a step, so three seconds show 3, 2, 1.
  const size_t steps = _cachedCountdownTexts.size() - 1;
  ZVLog::Info("ZV_AdBreak: Starting countdown of {0} steps before showing the ad.", steps);
  for (size_t seconds = steps; seconds > 0; --seconds) {
    // The text is set before the panel opens, so the panel does not appear with an old number.
    if (adBreakText) adBreakText->SetText(_cachedCountdownTexts.at(seconds));
    ShowPanel(true);
    co_await Timer(1);
  }
}

bool ZV_AdBreak::CheckAdAvailability() {
  UpdateAdAvailability();
  if (_isAdAvailable) ZVLog::Info("ZV_AdBreak: Ad is available to show.");
  return _isAdAvailable;
}

void ZV_AdBreak::UpdateAdAvailability() { _isAdAvailable = IsOpportunityAvailable(); }

void ZV_AdBreak::OnAdShown(PlacementNames placement, const std::string&) {
  // Holds the time scale at 0 while this placement's ad is up.
  if (placement == PLACEMENT) return TimeScaleArbiter::Acquire(AdShowTimeScaleKey, 0);
  ZVLog::Warning("ZV_AdBreak: Ad shown for a different placement: {0} - Ad break timer unaffected.",
                 placement);
}

void ZV_AdBreak::OnAdClosed(PlacementNames placement, const std::string& message) {
  // Comes before the placement check, so the close of an ad for another placement also ends the
  // hold.
  TimeScaleArbiter::Release(AdShowTimeScaleKey);
  if (placement != PLACEMENT) return;
  // Must precede StartRoutine, since the new cycle reads the increment as it begins.
  LengthenInterval();
  ZelvoraEvents::RaiseOnAdBreakClosed(placement, message);
  StartRoutine();
}

void ZV_AdBreak::OnAdFailed(PlacementNames placement, const std::string& message) {
  // A failure for this placement starts the next cycle with the interval unchanged, and no
  // ad-break-closed event is raised.
  if (placement != PLACEMENT) return;
  TimeScaleArbiter::Release(AdShowTimeScaleKey);
  StartRoutine();
  ZVLog::Warning("ZV_AdBreak: Ad failed to show: " + message);
}

void ZV_AdBreak::LengthenInterval() const {
  const Ref<Zelvora> facade = Zelvora::Instance();
  if (!facade) return;
  float& increment = facade->AdBreakIntervalIncrement;
  // The most that may be added to the base interval. With a base of 5 and a threshold of 30 it is
  // 25: steps of 5 reach it after five breaks, and a step of 10 from 20 is cut to 25. A threshold
  // below the base makes it negative, and the interval does not grow.
  const float limit = intervalIncrementThreshold - intervalBeforeCountdown;
  if (increment >= limit) {
    return ZVLog::Info("ZV_AdBreak: Ad closed - Maximum interval threshold ({0}s) reached.",
                       intervalIncrementThreshold);
  }
  increment = std::min(increment + intervalIncrement, limit);
  ZVLog::Info(
      "ZV_AdBreak: Ad closed - Incrementing interval by {0} seconds, new total interval is now {1} "
      "seconds.",
      intervalIncrement, intervalBeforeCountdown + increment);
}

}  // namespace Kerbside
