#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "mediation/core/request_pipeline.h"

namespace Kerbside {

// The attempts of one request, with their deadlines and the back-off between them, all in real
// time. It lives in the request's routine.
class AdLoad {
 public:
  static constexpr int MaxAdRequestRetries = 5;  // after the first attempt
  static constexpr float AdRequestTimeoutSeconds = 30;

  // False for a network that cannot, and for one that throws.
  static bool TryRecoverTimedOutLoad(IAdNetwork& network, AdType adType);

  AdLoad(MediationCore& core, const AdRequest& request, RequestTrace& trace, int privacyRevision)
      : _core(core), _request(request), _trace(trace), _privacyRevision(privacyRevision) {}

  Routine Perform();
  // Once Perform has ended.
  const RequestEnding& Ending() const { return _ending; }

 private:
  // One call of the adapter, whose answer may come late, twice, or from another thread. Nobody
  // looks at it after its deadline.
  struct AdLoadAttemptState {
    bool Completed = false;
    bool Success = false;
    std::string Message;
  };

  Routine MakeAttempts();
  bool EndsBeforeLoading();
  Routine IssueLoad();
  void CallAdapter(const std::shared_ptr<AdLoadAttemptState>& attempt);
  Routine AwaitExistingLoad();
  bool ClearsTheWayForARetry();
  void Conclude();
  void Discard();

  // {0} is the network, {1} the type, and the details follow.
  std::string Describe(std::string_view format, const auto&... details) const;
  void Succeed(AdRequestTerminalReason reason, std::string message);
  void Fail(AdRequestTerminalReason reason, std::string message);
  IAdNetwork& Network() const { return *_request.Network; }
  AdState State() const { return Network().GetAdState(_request.Type); }
  bool IsAvailable() const { return Network().IsAdAvailable(_request.Type); }
  bool IsStillAllowed() const;

  MediationCore& _core;
  const AdRequest& _request;
  RequestTrace& _trace;
  const int _privacyRevision;

  RequestEnding _ending;
  int _attempt = 0;
  // Set by an attempt after which another may follow: the line that announces it.
  const char* _retryFormat = nullptr;
  bool _hasRecoveredStuckLoad = false;
  // The one load that may follow a recovery has been issued.
  bool _hasIssuedReplacement = false;
};

}  // namespace Kerbside
