#pragma once

#include "integrations/ads/yodo1/ad_unit.h"
#include "integrations/ads/yodo1/fullscreen_guard.h"

namespace Kerbside::QuorvikGames::Zelvora {

// A fullscreen ad's loads and shows. What differs by format is who is told, and in which words.
class FullscreenUnit : public AdUnit {
 public:
  void Load(const AdLoadCallback& callbacks);
  bool IsAvailable() const override;
  void Show(AdType adType, const ReportTarget& target) final;
  // The service's ad stays as it is, but counts as unavailable until the next request.
  void Destroy(const AdInteractionCallback& callbacks) final;

 protected:
  FullscreenUnit(const AdapterVoice& voice, FullscreenGuard& guard, AdType type)
      : AdUnit(voice, type), _guard(guard) {}

  virtual FullscreenAd& ServiceAd() const = 0;
  // For every type that it serves.
  virtual void SetStates(AdState state) { _state = state; }
  virtual void Listen(const Ref<Tracked>& /*owner*/) {}
  // What its messages call the ad that is being shown.
  virtual std::string Subject() const { return EnumName(_type); }

  virtual void BeginShow(AdType adType, const ReportTarget& target) = 0;
  virtual void ReportShown(const std::string& message) = 0;
  virtual void ReportFailure(const std::string& message) = 0;
  virtual void ReportClosed(const std::string& message) = 0;
  virtual void ForgetShows() = 0;

 private:
  void OnOpened();
  void OnOpenFailed(const std::string& error);
  void OnClosed();
  void OnWatchdogFired(AdType adType);

  FullscreenGuard& _guard;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
