/*
 * Carries one ad request from its first delay to a single ending, in at most six attempts. Perform
 * sets aside types that load only as they are shown, then MakeAttempts loops: wait, see whether
 * the request can end without loading, then join a load already in progress or issue one. The
 * steps leave their result in _ending, and a non-null _retryFormat is what asks for another round.
 * Conclude has the last word, because policy may have changed while the ad was loading.
 */
#include "mediation/core/ad_load.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/io/web.h"
#include "mediation/core/mediation_core.h"
#include "mediation/main_thread_dispatcher.h"

namespace Kerbside {
namespace {

using enum AdRequestTerminalReason;

constexpr int MostAttempts = AdLoad::MaxAdRequestRetries + 1;

// About 5, 10, 20, 40 and 60 s; never exactly, so that devices do not all return together.
float BackOff(int attempt) {
  // The spread is applied after the clamp, so attempt 4 gives 80, is cut to 60, and ends up
  // between 51 and 69 seconds.
  return std::clamp(std::ldexp(5.0f, attempt), 5.0f, 60.0f) * Random::Between(0.85f, 1.15f);
}

}  // namespace

// The cast finds out whether the network offers recovery at all. An exception is logged and counts
// as no recovery, so it cannot end the routine that asked.
bool AdLoad::TryRecoverTimedOutLoad(IAdNetwork& network, AdType adType) {
  try {
    auto* recoverable = dynamic_cast<IRecoverableAdNetwork*>(&network);
    return recoverable && recoverable->TryRecoverStuckLoad(adType);
  } catch (...) {
    const std::string exception = DescribeException(std::current_exception());
    ZVLog::Error("[{0}] [{1}] timed-out load cleanup failed: {2}", network.Network(), adType,
                 exception);
    return false;
  }
}

std::string AdLoad::Describe(std::string_view format, const auto&... details) const {
  return Format(format, _trace.Network, _request.Type, details...);
}

void AdLoad::Succeed(AdRequestTerminalReason reason, std::string message) {
  _ending = {true, reason, std::move(message), AdEventType::AdLoaded};
}

void AdLoad::Fail(AdRequestTerminalReason reason, std::string message) {
  _ending = {false, reason, std::move(message), AdEventType::AdFailedToLoad};
}

bool AdLoad::IsStillAllowed() const {
  return _core.Policy.CanStillServeAd(_request.Type, _request.Placement, _privacyRevision);
}

Routine AdLoad::Perform() {
  if (!IsLoadedOnShow(Network(), _request.Type)) {
    co_await MakeAttempts();
    Conclude();
  } else if (IsAvailable()) {
    // Message and event keep their defaults here, as in the cached case of Conclude.
    _ending = {.Success = true, .Reason = CacheHit};
  } else {
    Fail(NoPreload,
         Describe("[{0}] [{1}] cannot be preloaded without displaying; call ShowAd instead."));
  }
}

Routine AdLoad::MakeAttempts() {
  for (float delay = _request.Delay;; ++_attempt) {
    if (delay > 0) co_await WaitRealSeconds(delay);
    // Asked again after each wait, since policy, network, cache and connection can all change
    // during a back-off of up to a minute. An ending found here is final and is not retried.
    if (EndsBeforeLoading()) co_return;

    // Cleared so that a format left by the previous round cannot cause a retry that this round did
    // not ask for.
    _retryFormat = nullptr;
    if (State() == AdState::Loading) {
      co_await AwaitExistingLoad();
    } else {
      co_await IssueLoad();
    }
    // A replacement is the last load whatever its outcome. If attempt 0 sticks and is recovered,
    // attempt 1 is the replacement, and its failure ends the loop with four retries unused.
    if (!_retryFormat || _attempt == MaxAdRequestRetries || _hasIssuedReplacement) co_return;

    delay = BackOff(_attempt);
    // These formats take the type as {0} and the network as {1}, the reverse of those given to
    // Describe.
    ZVLog::Warning(_retryFormat, _request.Type, _trace.Network, delay);
  }
}

// The order decides the ending. Policy and registry come before the checks that dereference the
// network, and a cached ad succeeds even while the app is paused or offline.
bool AdLoad::EndsBeforeLoading() {
  if (!IsStillAllowed()) {
    Fail(Cancelled, Format("{0} request cancelled because serving policy changed.", _request.Type));
  } else if (!_core.Registry.IsInitialized(_request.Network)) {
    Fail(NoNetwork, Describe("{0} is no longer initialized for {1}."));
  } else if (IsAvailable()) {
    Succeed(CacheHit, Describe("[{0}] [{1}] already available."));
  } else if (IsFullscreenAdShowing(Network(), _request.Type)) {
    Succeed(AlreadyShowing, Describe("[{0}] [{1}] is already showing; reload deferred."));
  } else if (_core.Background.IsApplicationPaused() || !Web::IsReachable()) {
    Fail(Deferred, Describe("[{0}] [{1}] load deferred while the app is backgrounded or offline."));
  } else {
    return false;
  }
  return true;
}

Routine AdLoad::IssueLoad() {
  // Read before the call, so it turns true only for a load issued after an earlier one was
  // recovered.
  _hasIssuedReplacement = _hasRecoveredStuckLoad;
  const int call = ++_trace.AdapterLoadCalls;
  ZelvoraEvents::RaiseAdAdapterLoadCall(_trace.OperationId, _trace.Network, _request.Type, call);
  if (!_request.Network) co_return;  // a subscriber has destroyed the facade
  ZVLog::Info(Format("Requesting {0} from {1} (attempt {2}/{3}, ", _request.Type, _trace.Network,
                     _attempt + 1, MostAttempts) +
              Format("op={0}, adapterCall={1}).", _trace.OperationId, call));

  // Shared with the callback, which holds this state and not the AdLoad, so an answer after the
  // deadline still has somewhere valid to land.
  const auto attempt = std::make_shared<AdLoadAttemptState>();
  CallAdapter(attempt);
  const double deadline = Clock::After(AdRequestTimeoutSeconds, TimeBase::Real);
  while (!attempt->Completed && !Clock::HasReached(deadline, TimeBase::Real)) {
    co_await WaitNextFrame();
  }

  if (!attempt->Completed) {
    // Recorded before recovery is tried, so the ending stands if no further attempt follows.
    Fail(TimedOut,
         Describe("[{0}] [{1}] load timed out after {2:0} seconds.", AdRequestTimeoutSeconds));
    if (ClearsTheWayForARetry()) {
      _retryFormat = "{0} load timed out on {1}; checking again in {2:0.0}s.";
    }
  } else if (attempt->Success || IsAvailable()) {
    // An ad that is available counts as loaded even when the adapter reported failure.
    Succeed(Loaded, attempt->Message);
  } else {
    Fail(Failed, attempt->Message);
    _retryFormat = "{0} load failed on {1}; retrying in {2:0.0}s.";
  }
}

void AdLoad::CallAdapter(const std::shared_ptr<AdLoadAttemptState>& attempt) {
  try {
    Network().RequestAd(_request.Type, [attempt](bool success, const std::string& message) {
      // The answer is written on the main thread, where the waiting loop reads it, so the state
      // needs no lock. The first answer wins and a second is dropped.
      ZV_MainThreadDispatcher::Post([attempt, success, message] {
        if (attempt->Completed) return;
        *attempt = {.Completed = true, .Success = success, .Message = message};
      });
    });
  } catch (...) {
    // An adapter that throws has its attempt completed on the spot, so the wait ends at once and
    // the failure is retried like a reported one.
    const std::string message = ExceptionMessage(std::current_exception());
    *attempt = {.Completed = true,
                .Message = Describe("[{0}] [{1}] threw while loading: {2}", message)};
  }
}

// This load was not issued by the current attempt, so there is no callback to wait for and the
// network's state is polled instead.
Routine AdLoad::AwaitExistingLoad() {
  const double deadline = Clock::After(AdRequestTimeoutSeconds, TimeBase::Real);
  while (State() == AdState::Loading && !Clock::HasReached(deadline, TimeBase::Real)) {
    co_await WaitNextFrame();
  }

  // Availability is looked at before state, so an ad that arrived just at the deadline is still
  // taken.
  if (IsAvailable()) {
    Succeed(CacheHit, Describe("[{0}] [{1}] existing load completed."));
    co_return;
  }
  if (State() == AdState::Loading) {
    Fail(TimedOut, Describe("[{0}] [{1}] existing load did not complete within {2:0} seconds.",
                            AdRequestTimeoutSeconds));
  } else {
    Fail(_ending.Reason, Describe("[{0}] [{1}] existing load ended in {2} state.", State()));
  }
  if (ClearsTheWayForARetry()) {
    _retryFormat = "{0} existing load did not succeed on {1}; retrying in {2:0.0}s.";
  }
}

// A load that is stuck is abandoned each time, but only one is ever replaced.
bool AdLoad::ClearsTheWayForARetry() {
  // Nothing is stuck once the state has left Loading, so the next attempt can issue a load
  // straight away.
  if (State() != AdState::Loading) return true;
  // The flag is set only when recovery succeeds. The first success returns true, and a later one
  // still frees the network but returns false, which ends the attempts.
  return TryRecoverTimedOutLoad(Network(), _request.Type) &&
         !std::exchange(_hasRecoveredStuckLoad, true);
}

void AdLoad::Conclude() {
  if (!_ending.Success) {
    // A specific message from the last attempt is kept, and the general one only fills a gap.
    if (!_ending.Message.empty()) return;
    _ending.Message = Describe("[{0}] [{1}] failed after {2} attempts.", MostAttempts);
  } else if (!IsStillAllowed()) {
    Discard();
    Fail(Cancelled,
         Format("{0} loaded but was discarded because serving policy changed.", _request.Type));
  } else if (_trace.AdapterLoadCalls == 0) {
    // Clears message and event but keeps the reason. An ad found on the first check made no
    // adapter call and raises no event, whereas one found after a failed call has a count of 1 and
    // is announced.
    _ending = {.Success = true, .Reason = _ending.Reason};  // nothing new to announce
  }
}

void AdLoad::Discard() {
  // An exception is only logged, so that Conclude still goes on to record the cancellation.
  try {
    Network().DestroyAd(_request.Type, {});
  } catch (...) {
    const std::string exception = DescribeException(std::current_exception());
    ZVLog::Error("Failed to discard ineligible {0} from {1}: {2}", _request.Type, _trace.Network,
                 exception);
  }
}

}  // namespace Kerbside
