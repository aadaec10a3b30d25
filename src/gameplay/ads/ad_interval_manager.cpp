/*
 * Runs a cycle of countdown, interstitial and a panel that offers to remove ads. OnFrame drives
 * the countdown, which at zero calls ShowAd; that asks for the ad and subscribes to its close and
 * failure. Either handler ends in EndCycle, which opens the panel and sets a new interval. In
 * between, isAdShowing and then isWaitingForPanelClose hold the countdown still.
 */
#include "gameplay/ads/ad_interval_manager.h"

#include "engine/io/web.h"
#include "engine/scripting.h"
#include "gamekit/game_manager.h"
#include "gamekit/save/save_data.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/remote_config.h"
#include "mediation/zelvora.h"

namespace Kerbside {

void AdIntervalManager::ResetInterval() {
  tempTimeInterval = ZV_RemoteConfig::Current().GameplayAdInterval;
}

void AdIntervalManager::OnFrame() {
  CheckInternetStatus();
  if (!hasInternet) return HideScreens();
  // A hold leaves tempTimeInterval as it is, so the countdown goes on later from where it stopped.
  if (isAdShowing || isTesting || SaveData::Instance().RemoveAds ||
      GameManager::Instance().CurrentGameState == GameState::GamePaused || isWaitingForPanelClose) {
    return;
  }
  checkAdCounter();
}

// Removes as many entries as ShowAd added and the handlers have not yet dropped. After two ads
// that both closed, none is left on the close event and two are left on the failure event.
void AdIntervalManager::OnDestroy() {
  for (; _closeEntries > 0; --_closeEntries) {
    ZelvoraEvents::OnInterstitialAdCloseEvent.Remove(this, &AdIntervalManager::OnAdClosed);
  }
  for (; _failEntries > 0; --_failEntries) {
    ZelvoraEvents::OnInterstitialAdLoadFailed.Remove(this, &AdIntervalManager::OnAdFailed);
  }
}

void AdIntervalManager::CheckInternetStatus() {
  // Goes on only when the connection has changed, so the messages come once for each change and
  // not in each frame.
  if (Web::IsReachable() == hasInternet) return;
  hasInternet = !hasInternet;
  if (hasInternet) return Log::Info("? Internet reconnected — resuming ad logic.");
  Log::Info("?? Internet disconnected — stopping ad logic.");
  HideScreens();
  // The panel has just been hidden, so its close button can no longer clear this; left set, it
  // would hold the countdown after the connection returns.
  isWaitingForPanelClose = false;
}

void AdIntervalManager::HideScreens() {
  adPopup->SetActive(false);
  RemoveAdsPanal->SetActive(false);
}

void AdIntervalManager::checkAdCounter() {
  constexpr float WarningSeconds = 3;
  tempTimeInterval -= Clock::Delta();
  // Rounded up, so 2.1 seconds left reads 3, and 0 does not appear before the time is up.
  adTimerText->SetText(std::to_string(std::llround(std::ceil(tempTimeInterval))));
  adPopup->SetActive(tempTimeInterval <= WarningSeconds);
  if (tempTimeInterval > 0) return;
  ShowAd();
  adPopup->SetActive(false);
  // Rests at zero until EndCycle sets a new interval, with isAdShowing stopping the countdown
  // meanwhile.
  tempTimeInterval = 0;
}

void AdIntervalManager::ShowAd() {
  isAdShowing = true;
  Log::Info("?? Showing ad...");
  Zelvora::Instance()->ShowAd(AdType::Interstitial, PlacementNames::GameplayInterval);
  ZelvoraEvents::OnInterstitialAdCloseEvent.Add(this, &AdIntervalManager::OnAdClosed);
  ZelvoraEvents::OnInterstitialAdLoadFailed.Add(this, &AdIntervalManager::OnAdFailed);
  ++_closeEntries;
  ++_failEntries;
}

void AdIntervalManager::OnAdClosed(PlacementNames /*adInterval*/, const std::string& /*msg*/) {
  EndCycle("? Ad closed. Showing Remove Ads panel...", ZelvoraEvents::OnInterstitialAdCloseEvent,
           &AdIntervalManager::OnAdClosed, _closeEntries);
}

void AdIntervalManager::OnAdFailed(PlacementNames /*adInterval*/, const std::string& /*msg*/) {
  EndCycle("? Ad failed. Showing Remove Ads panel...", ZelvoraEvents::OnInterstitialAdLoadFailed,
           &AdIntervalManager::OnAdFailed, _failEntries);
}

// Each handler drops one entry of its own event only: the other's stays until that event comes.
void AdIntervalManager::EndCycle(const char* message, InterstitialEvent& event, Handler handler,
                                 int& entries) {
  isAdShowing = false;
  Log::Info(message);
  OpenRemoveAdsPanal();
  event.Remove(this, handler);
  // Goes down with the removal above, so that the count still matches the entries OnDestroy has to
  // remove.
  --entries;
  // The interval is read from the remote configuration again for each cycle, so a changed value
  // counts from the next countdown.
  ResetInterval();
}

void AdIntervalManager::OpenRemoveAdsPanal() {
  // Without a connection there is no panel to close, so the waiting flag must not be set either.
  if (!hasInternet) return;
  RemoveAdsPanal->SetActive(true);
  CloseRemoveAdsByCross->SetActive(false);
  isWaitingForPanelClose = true;
  Run(ShowCrossButtonAfterDelay());
}

Routine AdIntervalManager::ShowCrossButtonAfterDelay() {
  // Real time, so the close button comes after 1.5 seconds even if the game's time is slowed or
  // stopped.
  co_await WaitRealSeconds(1.5);
  OnCloseRmPanal();
}

void AdIntervalManager::OnCloseRmPanal() { CloseRemoveAdsByCross->SetActive(true); }

void AdIntervalManager::ClosRemoveAdsPanal() {
  RemoveAdsPanal->SetActive(false);
  isWaitingForPanelClose = false;
}

}  // namespace Kerbside
