#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mediation/core/facade_part.h"
#include "mediation/events/diagnostics.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// (success)
using RequestCallback = Handler<bool>;

struct AdRequest {
  AdType Type;
  Ref<IAdNetwork> Network;
  float Delay = 0;  // real seconds before the first attempt
  RequestCallback OnComplete;
  PlacementNames Placement = PlacementNames::Default;
};

// A running request, with all that have joined it.
struct RequestTrace {
  std::string OperationId;
  Networks Network;
  Kerbside::AdType AdType;
  std::vector<PlacementNames> Placements;
  std::vector<RequestCallback> Callbacks;
  int LogicalCallCount = 0;
  int AdapterLoadCalls = 0;
};

struct RequestEnding {
  bool Success = false;
  AdRequestTerminalReason Reason = AdRequestTerminalReason::Failed;
  std::string Message;
  std::optional<AdEventType> Event;  // raised for each of the request's placements
};

// The way of every ad load. At most one request runs for each network and type, and later ones join
// it. Each ends exactly once.
class RequestPipeline : public FacadePart {
 public:
  using FacadePart::FacadePart;

  // Checks the policy and chooses the network.
  void RequestAd(AdType adType, PlacementNames placement);
  // Begins at the end of this frame.
  void Start(AdRequest request);

  bool IsRunning(const IAdNetwork& network, AdType adType) const;
  // Has the running request call `callback` too when it ends.
  void Await(const IAdNetwork& network, AdType adType, RequestCallback callback);

  // Reports every running request as cancelled, without its events or callbacks.
  void CancelAll();

 private:
  Routine RequestAdFromNetwork(AdRequest request);
  void CompleteAdRequest(const std::string& requestKey, const RequestEnding& ending);

  std::map<std::string, std::shared_ptr<RequestTrace>> _activeAdRequests;
};

}  // namespace Kerbside
