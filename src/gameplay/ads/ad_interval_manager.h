#pragma once

#include <string>

#include "engine/ui/label.h"
#include "mediation/events/zelvora_events.h"

namespace Kerbside {

// Counts down to an interstitial while the game is played, and offers to remove the ads after it.
// Its subscriptions to the event hub end with it.
class AdIntervalManager final : public Component {
 public:
  void CheckInternetStatus();
  void checkAdCounter();
  void ShowAd();
  // Both hear of any interstitial, at any placement, and heed neither argument.
  void OnAdClosed(PlacementNames adInterval, const std::string& msg);
  void OnAdFailed(PlacementNames adInterval, const std::string& msg);
  void OpenRemoveAdsPanal();
  // Shows the panel's close button.
  void OnCloseRmPanal();
  void ClosRemoveAdsPanal();

  // Set by the scene: these three and the last two.
  Ref<SceneObject> adPopup;
  Ref<Label> adTimerText;
  bool isTesting = false;  // the countdown then stands still

  float tempTimeInterval = 0;  // seconds to the next ad
  bool isAdShowing = false;
  bool isWaitingForPanelClose = false;
  bool hasInternet = true;

  Ref<SceneObject> RemoveAdsPanal;
  Ref<SceneObject> CloseRemoveAdsByCross;

 private:
  void OnStart() override { ResetInterval(); }
  void OnFrame() override;
  void OnDestroy() override;

  using InterstitialEvent = decltype(ZelvoraEvents::OnInterstitialAdCloseEvent);
  using Handler = void (AdIntervalManager::*)(PlacementNames, const std::string&);

  void ResetInterval();
  void EndCycle(const char* message, InterstitialEvent& event, Handler handler, int& entries);
  void HideScreens();
  Routine ShowCrossButtonAfterDelay();

  // Entries held on each event, since each ad adds one to both and a handler removes its own.
  int _closeEntries = 0;
  int _failEntries = 0;
};

}  // namespace Kerbside
