/*
 * Ties each reward to the show that earned it, even across the close. A show's context starts as
 * the active one, moves to the closed one when the ad closes, and is erased there by a reward or
 * by a timer. The flags in the context travel with it, so a reward granted before the close is not
 * reported again after it.
 */
#include "integrations/ads/yodo1/rewarded_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

void RewardedUnit::Listen(const Ref<Tracked>& owner) {
  ServiceAd().OnRewardEarned.Add(owner, [this] { OnRewardEarned(); });
}

void RewardedUnit::BeginShow(AdType, const ReportTarget& target) {
  _activeRewardedContext = {target};
}

void RewardedUnit::ReportShown(const std::string& message) {
  if (_activeRewardedContext) _activeRewardedContext->Target.Report(AdEventType::AdShown, message);
}

void RewardedUnit::ReportFailure(const std::string& message) {
  if (_activeRewardedContext) {
    _activeRewardedContext->Target.Report(AdEventType::AdFailedToShow, message);
  }
  ForgetShows();
}

void RewardedUnit::ReportClosed(const std::string& message) {
  // The flag is set before the report, so a second close raised from the callback does nothing.
  if (!_activeRewardedContext || std::exchange(_activeRewardedContext->Closed, true)) return;
  _activeRewardedContext->Target.Report(AdEventType::AdClosed, message);
  ClearClosedRewardedContext();
  _closedRewardedContext = std::exchange(_activeRewardedContext, std::nullopt);
  _closedRewardedContextExpiry = _adapter.Run(ExpireClosedRewardedContext());
}

void RewardedUnit::OnRewardEarned() {
  // The closed show comes first. A reward 1.5 seconds after the close still finds it; after 2
  // seconds it is gone.
  const bool isAfterClose = _closedRewardedContext.has_value();
  auto& context = isAfterClose ? _closedRewardedContext : _activeRewardedContext;
  if (!context || std::exchange(context->RewardGranted, true)) return;
  context->Target.Report(AdEventType::AdRewarded, _voice.Say("[{0}] RewardedVideo reward earned"));
  if (isAfterClose) ClearClosedRewardedContext();
}

Routine RewardedUnit::ExpireClosedRewardedContext() {
  co_await WaitRealSeconds(RewardedPostCloseWindowSeconds);
  // Resets only the context, as ClearClosedRewardedContext would stop the very routine that is
  // running.
  _closedRewardedContext.reset();
}

void RewardedUnit::ClearClosedRewardedContext() {
  // Stopped so that the timer of an earlier show can't erase the context of a later one.
  _closedRewardedContextExpiry.Stop();
  _closedRewardedContext.reset();
}

void RewardedUnit::ForgetShows() {
  _activeRewardedContext.reset();
  ClearClosedRewardedContext();
}

}  // namespace Kerbside::QuorvikGames::Zelvora
