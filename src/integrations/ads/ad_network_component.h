#pragma once

#include <concepts>

#include "engine/scene/component.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside::QuorvikGames::Zelvora {

// Base of the adapters. Whoever adds one says which network it reports as.
template <std::derived_from<IAdNetwork> Contract>
class AdNetworkComponent : public Component, public Contract {
 public:
  AdNetworkComponent() = default;
  AdNetworkComponent(const AdNetworkComponent&) = delete;

  Networks Network() const final { return _network; }
  void SetNetwork(Networks value) final { _network = value; }

 private:
  Networks _network = Networks::ADMOB;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
