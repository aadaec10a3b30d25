#pragma once

#include "integrations/ads/yodo1/fullscreen_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

// Its last show goes on hearing of the ad after it has failed, so a late open is still reported.
class AppOpenUnit final : public FullscreenUnit {
 public:
  AppOpenUnit(const AdapterVoice& voice, FullscreenGuard& guard)
      : FullscreenUnit(voice, guard, AdType::AppOpen) {}

 private:
  FullscreenAd& ServiceAd() const override { return AdService::Get().AppOpen(); }

  void BeginShow(AdType, const ReportTarget& target) override { _target = target; }
  void ReportShown(const std::string& message) override {
    _target.Report(AdEventType::AdShown, message);
  }
  void ReportFailure(const std::string& message) override {
    _target.Report(AdEventType::AdFailedToShow, message);
  }
  void ReportClosed(const std::string& message) override {
    _target.Report(AdEventType::AdClosed, message);
  }
  void ForgetShows() override { _target = {}; }

  ReportTarget _target;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
