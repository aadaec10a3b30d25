/*
 * Reports the stages of a show and the ends of requests in two ways: as an event of ZelvoraEvents,
 * raised first, and as a log line, written only when detailed logs are on. Subscribers therefore
 * run before the line appears, and are called whatever the log setting. The operation id stands in
 * each record and line, so the two can be matched.
 */
#include "mediation/events/diagnostics.h"

#include "engine/core/random.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/zv_settings.h"

namespace Kerbside {
namespace {

std::string NameOf(std::optional<Networks> network) {
  return network ? EnumName(*network) : "none";
}

// The opening that both kinds of request line share. A request refused before a network was chosen
// has none in front of the slash.
std::string HeadOf(const AdRequestDiagnostic& request) {
  return Format("Ad request op={0} {1}/{2} ", request.OperationId, NameOf(request.Network),
                request.AdType);
}

}  // namespace

std::string NewOperationId() {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string id(32, '0');
  // Each place gets its own draw from the 16 digits; the string_view leaves out the literal's
  // terminating zero.
  for (char& digit : id) digit = Digits[Random::Index(Digits.size())];
  return id;
}

void ReportShowStage(const AdShowDiagnostic& stage) {
  ZelvoraEvents::RaiseAdShowDiagnostic(stage);
  if (!ZVSettings::Logs()) return;
  ZVLog::Info(
      Format("Ad show op={0} {1}/{2} ", stage.OperationId, NameOf(stage.Network), stage.AdType) +
      Format("placement={0} stage={1}.", stage.Placement, stage.Stage));
}

void ReportCompletedRequest(const AdRequestDiagnostic& request) {
  ZelvoraEvents::RaiseAdRequestCompleted(request);
  if (!ZVSettings::Logs()) return;
  ZVLog::Info(
      HeadOf(request) +
      Format("calls={0} adapterLoads={1} ", request.LogicalCallCount, request.AdapterLoadCalls) +
      Format("outcome={0} success={1}.", request.Reason, request.Success));
}

void ReportRejectedRequest(AdType adType, PlacementNames placement, std::optional<Networks> network,
                           AdRequestTerminalReason reason, const std::string& message) {
  // The request never got as far as an adapter, so it counts as one call with zero loads and gets
  // its id only here.
  const AdRequestDiagnostic request{.OperationId = NewOperationId(),
                                    .Network = network,
                                    .AdType = adType,
                                    .Placements = {placement},
                                    .LogicalCallCount = 1,
                                    .AdapterLoadCalls = 0,
                                    .Success = false,
                                    .Reason = reason,
                                    .Message = message};
  ZelvoraEvents::RaiseAdRequestCompleted(request);
  if (!ZVSettings::Logs()) return;
  ZVLog::Info(HeadOf(request) +
              Format("calls=1 adapterLoads=0 outcome={0} success=false.", reason));
}

}  // namespace Kerbside
