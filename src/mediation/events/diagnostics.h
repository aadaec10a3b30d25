#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mediation/ad_types.h"

// Records by which one request or one show can be followed from its start to its end.
namespace Kerbside {

BOOST_DEFINE_FIXED_ENUM_CLASS(AdShowDiagnosticStage, int32_t, Requested, Shown, Failed, Cancelled,
                              Closed, Rewarded, Paid)

BOOST_DEFINE_FIXED_ENUM_CLASS(AdRequestTerminalReason, int32_t, Loaded, CacheHit, AlreadyShowing,
                              Cancelled, Deferred, TimedOut, Failed, Unsupported, NoNetwork,
                              NoPreload)

struct AdShowDiagnostic {
  const std::string OperationId;
  const std::optional<Networks> Network;  // none until one has been chosen
  const Kerbside::AdType AdType;          // for an interstitial, the slot, once that is chosen
  const PlacementNames Placement;
  const AdShowDiagnosticStage Stage;
  const std::string Message;
};

struct AdRequestDiagnostic {
  const std::string OperationId;
  const std::optional<Networks> Network;  // none when it was refused before one was chosen
  const Kerbside::AdType AdType;
  const std::vector<PlacementNames> Placements;  // all that asked while it ran, each once
  const int LogicalCallCount;                    // the requests that were merged into it
  const int AdapterLoadCalls;
  const bool Success;
  const AdRequestTerminalReason Reason;
  const std::string Message;
};

// 32 random lower-case hexadecimal digits.
std::string NewOperationId();

// Each raises its record's event and then, when the kit's detailed logs are on, writes its line.
void ReportShowStage(const AdShowDiagnostic& stage);
void ReportCompletedRequest(const AdRequestDiagnostic& request);
// For a request that was refused before it started.
void ReportRejectedRequest(AdType adType, PlacementNames placement, std::optional<Networks> network,
                           AdRequestTerminalReason reason, const std::string& message);

}  // namespace Kerbside
