/*
 * Shows and hides one overlay, and ties a hold on the game's time scale to its visibility.
 * ToggleAdLoader is the single switch: turning on acquires the hold and starts the safety routine,
 * and turning off stops the one and releases the other.
 */
#include "mediation/core/ad_loader.h"

#include "engine/core/application.h"
#include "engine/scene/resource_library.h"
#include "mediation/core/mediation_core.h"
#include "mediation/template_paths.h"
#include "shared/time_scale_arbiter.h"

namespace Kerbside {

void AdLoader::CreateOverlay() {
  const ObjectTemplate overlay =
      ResourceLibrary::FindTemplate(AdLoaderTemplatePath(SharedUtils::GameOrientation));
  if (!overlay) return ZVLog::Warning("Ad loader prefab not found. Skipping loader instantiation.");
  _adLoader = overlay.SpawnUnder(_core.Facade.Object());
  _adLoader->SetActive(false);
}

void AdLoader::ToggleAdLoader(bool isActive) {
  // Ignoring a repeated state keeps each acquire matched by one release, and keeps a second
  // activation from restarting the safety timeout.
  if (!_adLoader || _adLoader->IsActive() == isActive) return;
  ZVLog::Info("Toggling Ad loader state to : {0}", isActive);
  _adLoader->SetActive(isActive);
  if (isActive) {
    TimeScaleArbiter::Acquire(AdLoaderTimeScaleKey(), TimeScale);
    Restart(_safety, DisableAdLoader(SafetyTimeoutSeconds));
  } else {
    _safety.Stop();
    ReleaseHold();
  }
}

void AdLoader::HideAdLoaderUnlessAppOpenIsShowing() {
  if (!ShouldPreserveAdLoader(AppOpenState())) ToggleAdLoader(false);
}

void AdLoader::ReleaseHold() const { TimeScaleArbiter::Release(AdLoaderTimeScaleKey()); }

// In case the ad's close is never heard of.
Routine AdLoader::DisableAdLoader(float timeout) {
  co_await WaitRealSeconds(timeout);
  // Outside the editor, an app-open ad that is still showing prolongs the wait in one-second steps
  // past the first five.
  while (ShouldWaitForAppOpenClose(Application::IsEditor(), AppOpenState())) {
    co_await WaitRealSeconds(SafetyPollSeconds);
  }
  ZVLog::Warning("Ad loader safety timeout reached. Disabling ad loader.");
  // This stops _safety, the routine running here, so it has to be the last step.
  ToggleAdLoader(false);
}

AdState AdLoader::AppOpenState() const { return _core.Registry.GetAdState(AdType::AppOpen); }

std::string AdLoader::AdLoaderTimeScaleKey() const {
  return Format("ZV.AdLoader.{0}", _core.Facade.InstanceId());
}

}  // namespace Kerbside
