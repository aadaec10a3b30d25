/*
 * Keeps the registered, the initialised and the failed networks in three lists, with the primary
 * network's adapter beside them. RegisterAdNetworks comes first, since it empties the lists and
 * would lose whatever was put there before it. GetNetworkForAdType offers the primary only once it
 * is in the initialised list, while IsAdAvailable and GetAdState ask the adapter directly.
 */
#include "mediation/core/network_registry.h"

#include <algorithm>

#include "mediation/core/mediation_core.h"
#include "mediation/ports/mediation_ports.h"

namespace Kerbside {
namespace {

using NetworkList = NetworkRegistry::NetworkList;

void Include(NetworkList& list, const Ref<IAdNetwork>& network) {
  if (network && std::ranges::count(list, network) == 0) list.push_back(network);
}

Ref<IAdNetwork> FindPrimary(const NetworkList& list) {
  for (const Ref<IAdNetwork>& network : list) {
    if (network && network->Network() == Zelvora::GetPrimaryMediationNetwork()) return network;
  }
  return nullptr;
}

}  // namespace

void NetworkRegistry::RegisterAdNetworks() {
  _adNetworks = _initializedNetworks = _failedNetworks = {};
  _yodo1Mas = MediationPorts::Plugged.PrimaryNetwork.FindOrAddTo(_core.Facade.Object());
  if (!_yodo1Mas) return;
  // FindPrimary recognises the primary by its Network() value, so the adapter gets that value
  // before it enters a list.
  _yodo1Mas->SetNetwork(Zelvora::GetPrimaryMediationNetwork());
  RegisterNetwork(_yodo1Mas);
}

void NetworkRegistry::RegisterNetwork(const Ref<IAdNetwork>& network) {
  Include(_adNetworks, network);
}

void NetworkRegistry::DeregisterNetwork(const Ref<IAdNetwork>& network) {
  std::erase(_adNetworks, network);
}

void NetworkRegistry::RegisterInitializedNetwork(const Ref<IAdNetwork>& network) {
  Include(_initializedNetworks, network);
  // A network that failed and then starts on a retry leaves the failed list here, so Failed() no
  // longer returns it.
  std::erase(_failedNetworks, network);
}

void NetworkRegistry::RegisterFailedNetwork(const Ref<IAdNetwork>& network) {
  Include(_failedNetworks, network);
}

bool NetworkRegistry::IsInitialized(const Ref<IAdNetwork>& network) const {
  return network && std::ranges::count(_initializedNetworks, network) > 0;
}

Ref<IAdNetwork> NetworkRegistry::FindRegisteredPrimary() const { return FindPrimary(_adNetworks); }

Ref<IAdNetwork> NetworkRegistry::FindInitializedPrimary() const {
  return FindPrimary(_initializedNetworks);
}

Ref<IAdNetwork> NetworkRegistry::GetNetworkForAdType(AdType adType) const {
  return adType == AdType::RewardedInterstitial ? nullptr : FindInitializedPrimary();
}

bool NetworkRegistry::IsAdAvailable(AdType adType) const {
  return adType != AdType::RewardedInterstitial && _yodo1Mas && _yodo1Mas->IsAdAvailable(adType);
}

AdState NetworkRegistry::GetAdState(AdType adType) const {
  // The type is checked before the adapter: a rewarded interstitial is Unsupported even when there
  // is no adapter, while the other types are then NotLoaded.
  if (adType == AdType::RewardedInterstitial) return AdState::Unsupported;
  return _yodo1Mas ? _yodo1Mas->GetAdState(adType) : AdState::NotLoaded;
}

bool NetworkRegistry::IsPrimaryInterstitialOnCooldown() const {
  return _yodo1Mas && _yodo1Mas->IsInterstitialPrimaryOnCooldown();
}

}  // namespace Kerbside
