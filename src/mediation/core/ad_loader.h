#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "mediation/ad_types.h"
#include "mediation/core/facade_part.h"

namespace Kerbside {

// The overlay that covers the game behind an app-open ad, and all but stops it.
class AdLoader : public FacadePart {
 public:
  static constexpr float TimeScale = 0.0001f;
  // Real time.
  static constexpr float SafetyTimeoutSeconds = 5;
  static constexpr float SafetyPollSeconds = 1;

  using FacadePart::FacadePart;

  static bool ShouldPreserveAdLoader(AdState appOpenState) {
    return appOpenState == AdState::Showing;
  }
  static bool ShouldWaitForAppOpenClose(bool isEditor, AdState appOpenState) {
    return appOpenState == AdState::Showing && !isEditor;
  }

  // Hidden, under the facade. Without its template there is no overlay, and no hold either.
  void CreateOverlay();
  void ToggleAdLoader(bool isActive);
  void HideAdLoaderUnlessAppOpenIsShowing();
  void ReleaseHold() const;

 private:
  Routine DisableAdLoader(float timeout);
  AdState AppOpenState() const;
  std::string AdLoaderTimeScaleKey() const;

  Ref<SceneObject> _adLoader;
  RoutineHandle _safety;
};

}  // namespace Kerbside
