/*
 * Takes each ad request from its checks to one ending. RequestAd applies the policy and picks a
 * network, while Start takes a request whose network is already chosen; both continue in
 * RequestAdFromNetwork at the end of the frame. There a request either joins the running one with
 * the same key or opens a trace and lets AdLoad do the loading. CompleteAdRequest then closes the
 * trace and tells everyone who joined. Requests turned away by Reject never enter the map of
 * running ones.
 */
#include "mediation/core/request_pipeline.h"

#include <algorithm>

#include "mediation/core/ad_load.h"
#include "mediation/core/mediation_core.h"

namespace Kerbside {
namespace {

using enum AdRequestTerminalReason;

// The network counts by its Networks value and not by its object, so two adapters with the same
// value would share one request.
std::string KeyOf(const IAdNetwork& network, AdType adType) {
  return Format("{0}:{1}", network.Network(), adType);
}

// Keeps an exception from one callback from reaching the caller, so the other callbacks of a
// shared request are still called.
void CallSafely(const RequestCallback& callback, bool success) {
  try {
    callback(success);
  } catch (...) {
    const std::string exception = DescribeException(std::current_exception());
    ZVLog::Error("Ad request completion callback failed: {0}", exception);
  }
}

void Reject(const AdRequest& request, AdRequestTerminalReason reason, const std::string& message) {
  // The network may be null here, since a missing network is itself a reason to reject; the report
  // then carries no network.
  const auto network = request.Network ? std::optional(request.Network->Network()) : std::nullopt;
  ReportRejectedRequest(request.Type, request.Placement, network, reason, message);
  CallSafely(request.OnComplete, false);
  ZelvoraEvents::RaiseAdEvent(request.Type, request.Placement, AdEventType::AdFailedToLoad,
                              message);
}

// Rejects a request that no attempt could serve.
bool Admit(const AdRequest& request) {
  if (!request.Network) {
    Reject(request, NoNetwork,
           Format("{0} cannot be requested because the selected network is null.", request.Type));
    return false;
  }
  if (!Supports(*request.Network, request.Type)) {
    Reject(request, Unsupported,
           Format("AdType {0} is not supported by {1}.", request.Type, request.Network->Network()));
    return false;
  }
  return true;
}

// Also used for the request that opens the trace, so the count starts at 1. Three calls, two of
// them for the same placement, give a count of 3, three callbacks and two placements.
void Join(RequestTrace& trace, const AdRequest& request) {
  ++trace.LogicalCallCount;
  trace.Callbacks.push_back(request.OnComplete);
  if (std::ranges::count(trace.Placements, request.Placement) == 0) {
    trace.Placements.push_back(request.Placement);
  }
}

AdRequestDiagnostic DiagnosticOf(const RequestTrace& trace, const RequestEnding& ending) {
  return {trace.OperationId, trace.Network,          trace.AdType,
          trace.Placements,  trace.LogicalCallCount, trace.AdapterLoadCalls,
          ending.Success,    ending.Reason,          ending.Message};
}

}  // namespace

// Rejections made here happen at once, within the call, while those from Admit come at the end of
// the frame.
void RequestPipeline::RequestAd(AdType adType, PlacementNames placement) {
  AdRequest request{.Type = adType, .Placement = placement};
  if (!_core.Policy.CanServeAd(adType, placement)) {
    return Reject(request, Cancelled,
                  Format("{0} cannot be requested for placement {1}.", adType, placement));
  }
  if (_core.Registry.Initialized().empty()) {
    return Reject(
        request, NoNetwork,
        Format("{0} cannot be requested because no ad networks are initialized.", adType));
  }
  request.Network = _core.Registry.GetNetworkForAdType(adType);
  // Reached with other networks initialised but not the primary, or for a rewarded interstitial,
  // which GetNetworkForAdType gives no network.
  if (!request.Network) {
    const std::string message =
        Format("No network available for placement {0} and ad type {1}.", placement, adType);
    ZVLog::Warning(message);
    return Reject(request, NoNetwork, message);
  }
  Start(std::move(request));
}

void RequestPipeline::Start(AdRequest request) { Run(RequestAdFromNetwork(std::move(request))); }

bool RequestPipeline::IsRunning(const IAdNetwork& network, AdType adType) const {
  return _activeAdRequests.contains(KeyOf(network, adType));
}

void RequestPipeline::Await(const IAdNetwork& network, AdType adType, RequestCallback callback) {
  // Call only while IsRunning is true for the same pair: at() throws when there is no such
  // request. The callback adds neither a logical call nor a placement to the trace.
  _activeAdRequests.at(KeyOf(network, adType))->Callbacks.push_back(std::move(callback));
}

Routine RequestPipeline::RequestAdFromNetwork(AdRequest request) {
  // Read before the wait, so that AdLoad gets the revision under which the request was made, even
  // if the signals change before the frame ends.
  const int privacyRevision = _core.Privacy.Revision();
  co_await WaitEndOfFrame();
  request.Placement = ResolveRequestPlacement(request.Type, request.Placement);
  if (!Admit(request)) co_return;

  const Networks network = request.Network->Network();
  const std::string requestKey = KeyOf(*request.Network, request.Type);
  // Checked after the wait, because nothing is registered before it. Of two equal requests made in
  // one frame, the first to resume opens the trace and the second joins it.
  if (_activeAdRequests.contains(requestKey)) {
    Join(*_activeAdRequests[requestKey], request);
    ZVLog::Info("Coalesced duplicate {0} request for {1}.", request.Type, network);
    co_return;
  }

  const auto trace = std::make_shared<RequestTrace>(NewOperationId(), network, request.Type);
  _activeAdRequests[requestKey] = trace;
  Join(*trace, request);

  AdLoad load(_core, request, *trace, privacyRevision);
  try {
    co_await load.Perform();
  } catch (...) {
    // The ending keeps the defaults of RequestEnding, no success and the reason Failed, and the
    // exception is passed on once everyone has been told.
    const std::string message = ExceptionMessage(std::current_exception());
    // Left open, the request would swallow every later one of its kind.
    CompleteAdRequest(requestKey, {.Message = message, .Event = AdEventType::AdFailedToLoad});
    throw;
  }
  CompleteAdRequest(requestKey, load.Ending());
}

void RequestPipeline::CompleteAdRequest(const std::string& requestKey,
                                        const RequestEnding& ending) {
  // Taken out of the map before anyone is told, so a handler that asks for the same ad again gets
  // a new request instead of joining the finished one. The extracted node keeps the trace alive
  // until this method returns.
  const auto entry = _activeAdRequests.extract(requestKey);
  const RequestTrace& trace = *entry.mapped();

  ReportCompletedRequest(DiagnosticOf(trace, ending));
  if (ending.Event) {
    // Placements are stored without repeats, so each hears of the ending once, however many calls
    // named it. The events come before the callbacks.
    for (const PlacementNames placement : trace.Placements) {
      ZelvoraEvents::RaiseAdEvent(trace.AdType, placement, *ending.Event, ending.Message);
    }
  }
  for (const RequestCallback& callback : trace.Callbacks) CallSafely(callback, ending.Success);
}

void RequestPipeline::CancelAll() {
  const RequestEnding ending{.Reason = Cancelled, .Message = "Zelvora manager was destroyed."};
  // The map is emptied before the first report, so a handler that calls IsRunning during the loop
  // finds none of these requests.
  for (const auto& [key, trace] : std::exchange(_activeAdRequests, {})) {
    ZelvoraEvents::RaiseAdRequestCompleted(DiagnosticOf(*trace, ending));
  }
}

}  // namespace Kerbside
