#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mediation/core/facade_part.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// Starts the registered networks: the primary one, then the others one a frame, and then those that
// failed again, in batches. Times are real seconds.
class NetworkInitializer : public FacadePart {
 public:
  static constexpr float Yodo1InitTimeoutSeconds = 15;
  static constexpr float NetworkInitializationTimeoutSeconds = 35;
  static constexpr float RetryDelaySeconds = 30;
  static constexpr int MaxRetryAttempts = 3;

  using FacadePart::FacadePart;

  // The primary network and the in-game ads, both at the end of this frame.
  void Begin();
  // Only the first call does anything.
  void StartRemainingNetworks();

 private:
  using Outcome = void (NetworkInitializer::*)(const Ref<IAdNetwork>& network, bool success,
                                               const std::string& message);

  // One call of a network's Initialize. Its answer or its time-out completes it, whichever is
  // first.
  struct NetworkInitializationState {
    const Ref<IAdNetwork> Network;
    const Outcome OnOutcome;
    bool Completed = false;
  };
  using Attempt = std::shared_ptr<NetworkInitializationState>;

  Attempt StartAttempt(const Ref<IAdNetwork>& network, Outcome onOutcome);
  void Complete(NetworkInitializationState& attempt, bool success, const std::string& message);
  // Gives each its time in turn.
  Routine AwaitAttempts(std::vector<Attempt> attempts, const char* timeoutFormat);

  Routine InitializePrimaryNetwork();
  Routine InitializeAdditionalNetworks();
  Routine InitializeRemainingNetworks();
  Routine InitializeFailedAdNetworks(float delay);

  void CompletePrimaryInitialization(const Ref<IAdNetwork>& network, bool success,
                                     const std::string& message);
  void CompleteInitialNetworkInitialization(const Ref<IAdNetwork>& network, bool success,
                                            const std::string& message);
  void CompleteRetry(const Ref<IAdNetwork>& network, bool success, const std::string& message);

  bool _networkInitStarted = false;
  bool _retryInProgress = false;
  int _retryAttempts = 0;
  size_t _pendingRetries = 0;
};

}  // namespace Kerbside
