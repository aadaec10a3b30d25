#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "mediation/ad_types.h"

namespace Kerbside {

// An interstitial at intervals of play, never unannounced. One cycle waits out the interval, then
// for the player to touch something, then for an ad, and counts down to it. The ad's end starts the
// next cycle. Driven through the facade.
class ZV_AdBreak final : public Component {
 public:
  static constexpr AdType ADTYPE = AdType::Interstitial;
  static constexpr PlacementNames PLACEMENT = PlacementNames::GameplayInterval;
  static constexpr const char* AdShowTimeScaleKey = "ZV.AdBreak.AdShown";

  // From its template, into the active scene. Empty, after an error line, when there is none.
  static Ref<ZV_AdBreak> Spawn();

  void StartRoutine();
  void StopRoutine();
  void PauseRoutine();
  void ResumeRoutine();

  // Set by the template. Times are scaled seconds; remote tuning replaces the first four.
  float intervalBeforeCountdown = 5;
  float intervalIncrement = 5;            // after each break
  float intervalIncrementThreshold = 30;  // the longest interval
  float maxWaitForInput = 30;
  float maxWaitForAdAvailability = 15;  // real seconds
  float countdownDuration = 3;
  std::string adBreakTextFormat = "Ad break coming in {0}s";
  Ref<SceneObject> adBreakPanel;
  Ref<Label> adBreakText;

 private:
  void OnCreate() override;
  void OnDisable() override { _routineRunning = false; }
  void OnDestroy() override;

  // Joins its seven events, or leaves them.
  void Subscribe(bool isJoining);
  void CacheCountdownTexts();
  bool IsPlacementUsable() const;
  void ShowPanel(bool isShown) const;

  Routine RunCycle();
  Routine Timer(float duration);
  Routine WaitForInput();
  Routine WaitForAdAvailability();
  Routine CountDown();
  bool CheckAdAvailability();

  void UpdateAdAvailability();
  void OnAdShown(PlacementNames placement, const std::string&);
  void OnAdClosed(PlacementNames placement, const std::string& message);
  void OnRewardedAdClosed(PlacementNames placement) { OnAdClosed(placement, {}); }
  void OnAdFailed(PlacementNames placement, const std::string& message);
  void LengthenInterval() const;

  std::vector<std::string> _cachedCountdownTexts;  // by the seconds left
  // None while idle. A cycle that a deactivation has cut off leaves its handle here.
  std::optional<RoutineHandle> _routine;
  bool _routineRunning = false;
  bool _isPaused = false;
  bool _isAdAvailable = false;
};

}  // namespace Kerbside
