/*
 * Brings up the ad networks in stages: the primary first, the remaining ones after it, and then
 * limited retry rounds for those that failed. Each start is an attempt that is settled once, by
 * the network's answer or by a timeout, and then handed to the outcome method for its stage. The
 * outcome methods update the registry, raise the event and ask for the first ads. They also drive
 * the sequence, since the primary's outcome can release the remaining networks and the last
 * outcome of a retry round can start another.
 */
#include "mediation/core/network_initializer.h"

#include "mediation/core/mediation_core.h"
#include "mediation/ports/mediation_ports.h"

namespace Kerbside {

void NetworkInitializer::Begin() {
  Run(InitializePrimaryNetwork());
  Run(InitializeAdditionalNetworks());
}

void NetworkInitializer::StartRemainingNetworks() {
  // Several paths lead here, and the exchange lets only the first of them start the routine.
  if (!std::exchange(_networkInitStarted, true)) Run(InitializeRemainingNetworks());
}

NetworkInitializer::Attempt NetworkInitializer::StartAttempt(const Ref<IAdNetwork>& network,
                                                             Outcome onOutcome) {
  // Shared by the callback and the waiting routine, so the state lives until both have let go of
  // it.
  Attempt attempt(new NetworkInitializationState{network, onOutcome});
  network->Initialize({this, [this, attempt](bool success, const std::string& message) {
                         Complete(*attempt, success, message);
                       }});
  return attempt;
}

void NetworkInitializer::Complete(NetworkInitializationState& attempt, bool success,
                                  const std::string& message) {
  // The first result wins. A network that answers after its timeout changes nothing, and a timeout
  // reported after an answer is ignored.
  if (std::exchange(attempt.Completed, true)) return;
  (this->*attempt.OnOutcome)(attempt.Network, success, message);
}

Routine NetworkInitializer::AwaitAttempts(std::vector<Attempt> attempts,
                                          const char* timeoutFormat) {
  for (const Attempt& attempt : attempts) {
    // The deadline is set when an attempt's turn comes, not when it was started. Two networks that
    // never answer therefore take two full timeouts, one after the other.
    const double deadline = Clock::After(NetworkInitializationTimeoutSeconds, TimeBase::Real);
    while (!attempt->Completed && !Clock::HasReached(deadline, TimeBase::Real)) {
      co_await WaitNextFrame();
    }
    // Has no effect on an attempt that has already completed, so no check is needed first.
    Complete(
        *attempt, false,
        Format(timeoutFormat, attempt->Network->Network(), NetworkInitializationTimeoutSeconds));
  }
}

Routine NetworkInitializer::InitializePrimaryNetwork() {
  co_await WaitEndOfFrame();
  const Ref<IAdNetwork> network = _core.Registry.FindRegisteredPrimary();
  if (!network) {
    ZVLog::Warning(
        "Yodo1 network not found in registered networks. Skipping Yodo1 AppOpen-first flow.");
    // With no primary to wait for, nothing else would release the others.
    StartRemainingNetworks();
    co_return;
  }

  ZVLog::Info("Initializing {0} Ad Network with AppOpen-first lifecycle", network->Network());
  const Attempt attempt = StartAttempt(network, &NetworkInitializer::CompletePrimaryInitialization);
  // Sleeps for the whole timeout even if the answer comes early. The sequence does not wait for
  // it, because the outcome method runs from the network's callback.
  co_await WaitRealSeconds(Yodo1InitTimeoutSeconds);
  Complete(*attempt, false, "Yodo1 initialization timed out.");
}

void NetworkInitializer::CompletePrimaryInitialization(const Ref<IAdNetwork>& network, bool success,
                                                       const std::string& message) {
  // Taken off the registered list before anything can start the remaining networks, which are read
  // from that list. Otherwise the primary would be initialised a second time.
  _core.Registry.DeregisterNetwork(network);
  if (success) {
    _core.Registry.RegisterInitializedNetwork(network);
    ZelvoraEvents::RaiseNetworkInitializeEvent(true, network->Network(), message);
    if (ZVSettings::GetAutoRequestAds() && ZVSettings::GetAppOpen()) {
      // The remaining networks are not started on this branch, so that the startup ad comes first.
      _core.StartupAd.BeginYodo1StartupAppOpen(network);
    } else {
      ZVLog::Info("Automatic requests or AppOpen are disabled; skipping splash AppOpen.");
      _core.FirstAds.RequestAdsOnInitialize(network);
      StartRemainingNetworks();
    }
  } else {
    ZVLog::Warning(message);
    _core.Registry.RegisterFailedNetwork(network);
    StartRemainingNetworks();
    ZelvoraEvents::RaiseNetworkInitializeEvent(false, network->Network(), message);
  }
  // Reached on success and failure alike, so a failed primary does not hold up startup.
  _core.Startup.MarkInitialized();
}

Routine NetworkInitializer::InitializeAdditionalNetworks() {
  co_await WaitEndOfFrame();
  Zelvora& facade = _core.Facade;
  if (Ref<IInGameAds> existing = facade.Object().Find<IInGameAds>()) {
    facade.Gadsme = existing;
    // A component already on the object is adopted without being initialised here.
    co_return;
  }
  facade.Gadsme = MediationPorts::Plugged.InGameAds.AddTo(facade.Object());
  if (facade.Gadsme) facade.Gadsme->Initialize(nullptr);
}

Routine NetworkInitializer::InitializeRemainingNetworks() {
  co_await WaitEndOfFrame();
  // A copy, because outcomes deregister networks while this routine is still going through the
  // list.
  const NetworkRegistry::NetworkList networks = _core.Registry.Registered();
  const size_t totalNetworks = networks.size();
  ZVLog::Info("Initializing ({0}) Ad networks", totalNetworks);

  std::vector<Attempt> attempts;
  for (const Ref<IAdNetwork>& network : networks) {
    ZVLog::Info("Initializing {0} [{1} out of {2} Ad Networks]", network->Network(),
                attempts.size() + 1, totalNetworks);
    attempts.push_back(
        StartAttempt(network, &NetworkInitializer::CompleteInitialNetworkInitialization));
    // One network per frame, which spreads the cost of starting them.
    co_await WaitEndOfFrame();
  }
  co_await AwaitAttempts(attempts, "[{0}] initialization timed out after {1:0} seconds.");

  // Comes only after every attempt is settled, by answer or timeout, so the failed list below is
  // complete for this round.
  _core.Startup.MarkInitialized();
  _core.Spotlight.StartCrossPromotion();
  if (!_core.Registry.Failed().empty()) Run(InitializeFailedAdNetworks(RetryDelaySeconds));
}

void NetworkInitializer::CompleteInitialNetworkInitialization(const Ref<IAdNetwork>& network,
                                                              bool success,
                                                              const std::string& message) {
  if (success) {
    // Registered as initialised before the first ads are requested, since a load for a network
    // that is not initialised ends at once with NoNetwork.
    _core.Registry.RegisterInitializedNetwork(network);
    _core.Registry.DeregisterNetwork(network);
  } else {
    ZVLog::Warning(message);
    _core.Registry.RegisterFailedNetwork(network);
  }
  ZelvoraEvents::RaiseNetworkInitializeEvent(success, network->Network(), message);
  if (success) _core.FirstAds.RequestAdsOnInitialize(network);
}

Routine NetworkInitializer::InitializeFailedAdNetworks(float delay) {
  if (_retryInProgress) co_return;
  // Counted before the wait, so a round uses up an attempt even if no failed network is left when
  // the delay ends.
  if (++_retryAttempts > MaxRetryAttempts) {
    ZVLog::Warning("Max retry attempts ({0}) reached for failed ad networks. Giving up.",
                   MaxRetryAttempts);
    co_return;
  }
  _retryInProgress = true;
  co_await WaitRealSeconds(delay);

  // Read after the delay, so the round covers the networks that are listed as failed by then.
  const NetworkRegistry::NetworkList networks = _core.Registry.Failed();
  // Set before any attempt starts, because a network may answer from within Initialize and
  // CompleteRetry counts down from this number.
  _pendingRetries = networks.size();
  _retryInProgress = !networks.empty();
  if (networks.empty()) co_return;

  ZVLog::Info("Retrying initialization for {0} failed network(s). Attempt {1}/{2}.",
              networks.size(), _retryAttempts, MaxRetryAttempts);
  std::vector<Attempt> attempts;
  for (const Ref<IAdNetwork>& network : networks) {
    attempts.push_back(StartAttempt(network, &NetworkInitializer::CompleteRetry));
  }
  co_await AwaitAttempts(attempts, "[{0}] retry initialization timed out after {1:0} seconds.");
}

void NetworkInitializer::CompleteRetry(const Ref<IAdNetwork>& network, bool success,
                                       const std::string& message) {
  if (success) {
    _core.Registry.RegisterInitializedNetwork(network);
  } else {
    ZVLog::Warning(message);
  }
  ZelvoraEvents::RaiseNetworkInitializeEvent(success, network->Network(), message);
  if (success) _core.FirstAds.RequestAdsOnInitialize(network);

  // The last result closes the round: with three networks the count goes 2, 1, 0, and only the
  // third passes this line. Silent networks are counted too, through their timeouts.
  if (--_pendingRetries > 0) return;
  // Must be cleared before the next round is run, since InitializeFailedAdNetworks returns at once
  // while it is set.
  _retryInProgress = false;
  if (!_core.Registry.Failed().empty() && _retryAttempts < MaxRetryAttempts) {
    Run(InitializeFailedAdNetworks(RetryDelaySeconds));
  }
}

}  // namespace Kerbside
