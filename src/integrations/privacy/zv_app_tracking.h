#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "mediation/ports/privacy_consent.h"

namespace Kerbside {

// The start-up step that asks for leave to track across apps. This platform has no such prompt, so
// it answers at once; the rest is where a prompt would end.
class ZV_AppTracking final : public Component, public IAppTracking {
 public:
  // A prompt would hold the game under this key, for at most that many seconds.
  static constexpr const char* AppTrackingTimeScaleKey = "ZV.AppTracking";
  static constexpr float AuthorizationTimeoutSeconds = 20;

  void Initialize(Handler<int, std::string> onComplete) override;
  void GetAuthorizationFromUser(const Ref<SceneObject>& /*popup*/) {}
  // 0 not determined, 1 restricted, 2 denied, 3 authorized.
  void AuthorizationTrackingReceived(int status);
  // Gives the answer that a prompt owes, if it still owes one.
  void Complete(int status, const std::string& message);

 private:
  void OnDestroy() override;

  // Both are for a prompt to set.
  Handler<int, std::string> _onComplete;
  Ref<SceneObject> _prePopup;
};

// Stands for an attribution service that the game does not use.
class ZV_Tenjin final : public Component {};

}  // namespace Kerbside
