#pragma once

#include "integrations/ads/yodo1/view_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The native overlay. Its target's callback is set only while a show waits for the load, and its
// placement is that of the last show. It raises its own load events.
class NativeUnit final : public ViewUnit, public Tracked {
 public:
  static constexpr float NativeOverlayRetryDelaySeconds = 10;  // real time
  static constexpr float NativeOverlayMaxScreenFraction = 0.7f;
  static constexpr float NativeOverlayWidthToHeightRatio = 1.2f;

  static PixelSize GetNativeOverlaySize(float screenWidth, float screenHeight);
  static AdPosition GetNativeOverlayPosition() { return {AdPosition::Bottom | AdPosition::Left}; }

  explicit NativeUnit(const AdapterVoice& voice) : ViewUnit(voice, AdType::NativeOverlay) {}

  bool IsAvailable() const override { return _isLoaded && ViewUnit::IsAvailable(); }
  void Show(AdType, const ReportTarget& target) override;
  void Hide(const AdInteractionCallback& callbacks) override;
  void Destroy(const AdInteractionCallback& callbacks) override;

  float RetryDelayRemaining() const;

 private:
  void CreateView();
  void OnLoaded();
  void OnLoadFailed(const std::string& error);
  ReportTarget TakeWaitingShow();

  double _nativeOverlayRetryNotBeforeRealtime = 0;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
