/*
 * Declares the rewarded format, which remembers two shows at a time: the one on screen and the one
 * just closed. The second exists only to catch a late reward and lives for a short window.
 */
#pragma once

#include <optional>

#include "integrations/ads/yodo1/fullscreen_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

// Reports at most one reward for a show, also when the service grants it just after the close.
class RewardedUnit final : public FullscreenUnit {
 public:
  static constexpr float RewardedPostCloseWindowSeconds = 2;  // real time

  RewardedUnit(const AdapterVoice& voice, FullscreenGuard& guard, Component& adapter)
      : FullscreenUnit(voice, guard, AdType::RewardedVideo), _adapter(adapter) {}

 private:
  struct RewardedShowContext {
    ReportTarget Target;
    bool RewardGranted = false;
    // Set by the first close, which makes a repeated one harmless.
    bool Closed = false;
  };

  FullscreenAd& ServiceAd() const override { return AdService::Get().Rewarded(); }
  void Listen(const Ref<Tracked>& owner) override;

  void BeginShow(AdType, const ReportTarget& target) override;
  void ReportShown(const std::string& message) override;
  void ReportFailure(const std::string& message) override;
  void ReportClosed(const std::string& message) override;
  void ForgetShows() override;

  void OnRewardEarned();
  Routine ExpireClosedRewardedContext();
  void ClearClosedRewardedContext();

  // Runs the expiry routine. Held by reference, so it must outlive this unit.
  Component& _adapter;
  std::optional<RewardedShowContext> _activeRewardedContext;
  // Empty unless a show closed within the window and its late reward has not come.
  std::optional<RewardedShowContext> _closedRewardedContext;
  RoutineHandle _closedRewardedContextExpiry;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
