#pragma once

#include <vector>

#include "mediation/core/facade_part.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// The ad networks, by how far their start has come. A list holds each at most once.
class NetworkRegistry : public FacadePart {
 public:
  using NetworkList = std::vector<Ref<IAdNetwork>>;

  using FacadePart::FacadePart;

  // Starts the lists afresh, with the primary network's adapter, which it adds to the facade's
  // object unless that has one.
  void RegisterAdNetworks();
  void RegisterNetwork(const Ref<IAdNetwork>& network);
  void DeregisterNetwork(const Ref<IAdNetwork>& network);
  void RegisterInitializedNetwork(const Ref<IAdNetwork>& network);
  void RegisterFailedNetwork(const Ref<IAdNetwork>& network);

  // Copies, so that the lists may change while they are walked.
  NetworkList Registered() const { return _adNetworks; }
  NetworkList Initialized() const { return _initializedNetworks; }
  NetworkList Failed() const { return _failedNetworks; }
  bool IsInitialized(const Ref<IAdNetwork>& network) const;

  // Each is empty when there is none.
  Ref<IAdNetwork> FindRegisteredPrimary() const;
  Ref<IAdNetwork> FindInitializedPrimary() const;
  Ref<IAdNetwork> GetNetworkForAdType(AdType adType) const;

  // The primary network's adapter from the ad start on, and its answers, initialised or not.
  Ref<IPrimaryAdNetwork> Primary() const { return _yodo1Mas; }
  bool IsAdAvailable(AdType adType) const;
  AdState GetAdState(AdType adType) const;
  bool IsPrimaryInterstitialOnCooldown() const;

 private:
  NetworkList _adNetworks;
  NetworkList _initializedNetworks;
  NetworkList _failedNetworks;
  Ref<IPrimaryAdNetwork> _yodo1Mas;
};

}  // namespace Kerbside
