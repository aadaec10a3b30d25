#pragma once

#include "integrations/ads/interstitial_cooldown.h"
#include "integrations/ads/yodo1/fullscreen_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The service's one interstitial, shown through either of two slots. Their states move together,
// except that a show sets only its own. Only the primary slot's close starts the cool-down.
class InterstitialUnit final : public FullscreenUnit {
 public:
  InterstitialUnit(const AdapterVoice& voice, FullscreenGuard& guard)
      : FullscreenUnit(voice, guard, AdType::Interstitial) {}

  AdState State(AdType adType) const override;
  void SetState(AdType adType, AdState state) override;
  bool IsAvailable() const override;

  bool IsPrimaryOnCooldown() { return _cooldown.IsRunning(_voice.Network()); }
  void StartPrimaryCooldown() { _cooldown.Start(_voice.Network()); }

 private:
  enum class InterstitialSlot { None, Primary, Secondary };

  FullscreenAd& ServiceAd() const override { return AdService::Get().Interstitial(); }
  void SetStates(AdState state) override { _state = _secondaryState = state; }
  std::string Subject() const override;

  void BeginShow(AdType adType, const ReportTarget& target) override;
  void ReportShown(const std::string& message) override;
  void ReportFailure(const std::string& message) override;
  void ReportClosed(const std::string& message) override;
  void ForgetShows() override;

  AdState _secondaryState = AdState::NotLoaded;
  InterstitialSlot _activeInterstitialSlot = InterstitialSlot::None;
  ReportTarget _target;  // the active slot's
  InterstitialCooldown _cooldown{"{0} primary interstitial cooldown expired. Available again."};
};

}  // namespace Kerbside::QuorvikGames::Zelvora
