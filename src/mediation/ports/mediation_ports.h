#pragma once

#include <functional>
#include <memory>

#include "engine/scene/scene_object.h"
#include "mediation/ports/ad_network.h"
#include "mediation/ports/analytics_bridge.h"
#include "mediation/ports/cross_promotion.h"
#include "mediation/ports/in_game_ads.h"
#include "mediation/ports/mediation_host.h"
#include "mediation/ports/privacy_consent.h"

namespace Kerbside {

// Knows which component class stands behind an interface.
template <class Interface>
class ComponentPort {
 public:
  template <std::derived_from<Interface> T>
  void Use() {
    _add = [](SceneObject& object) -> Ref<Interface> { return object.Add<T>(); };
  }

  // Empty when no class is in use.
  Ref<Interface> AddTo(SceneObject& object) const { return _add ? _add(object) : nullptr; }

  Ref<Interface> FindOrAddTo(SceneObject& object) const {
    const Ref<Interface> found = object.Find<Interface>();
    return found ? found : AddTo(object);
  }

 private:
  Ref<Interface> (*_add)(SceneObject&) = nullptr;
};

// Everything that mediation reaches without knowing its class. A start-up hook fills it in; the
// facade skips the step of any port that is left empty.
struct MediationPorts {
  static MediationPorts Plugged;

  // Without one, the game allows advertisements and nothing has been bought.
  std::shared_ptr<IMediationHost> Host;
  std::function<std::unique_ptr<IPrivacyConsent>()> MakePrivacyConsent;
  ComponentPort<IAppTracking> AppTracking;
  ComponentPort<IGameAnalyticsBridge> GameAnalytics;
  ComponentPort<IFirebaseBridge> Firebase;
  ComponentPort<IPrimaryAdNetwork> PrimaryNetwork;
  ComponentPort<IInGameAds> InGameAds;
  ComponentPort<ICrossPromotion> CrossPromotion;
};

}  // namespace Kerbside
