#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mediation/core/facade_part.h"
#include "mediation/core/show_refusals.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// The way of every show: chosen and checked at the end of the frame, checked again after a short
// wait, reserved, and handed to the network, whose reports become events.
class ShowPipeline : public FacadePart {
 public:
  // Real time.
  static constexpr float InterstitialDelaySeconds = 0.5f;
  static constexpr float ReRequestDelaySeconds = 2;

  using FacadePart::FacadePart;

  void ShowAd(AdType adType, PlacementNames placementName);

 private:
  // Shared by a show's routine and its callback.
  struct Show {
    void Raise(AdEventType eventType, const std::string& message) const;
    void Report(AdShowDiagnosticStage stage, const std::string& message = {}) const;
    bool LoadsOnShow() const { return Network && IsLoadedOnShow(*Network, Type); }

    std::string OperationId;
    AdType Type;  // for an interstitial, the slot, once that is chosen
    PlacementNames Placement;
    Ref<IAdNetwork> Network;
    int ReservationGeneration = 0;
    std::optional<int> FullscreenPauseGeneration;
  };

  Routine ShowAdDelayed(std::shared_ptr<Show> show, int intentGeneration);
  // Each is null when the show may go on.
  const ShowRefusal* Select(Show& show) const;
  const ShowRefusal* ChooseInterstitialSlot(Show& show) const;
  const ShowRefusal* Reserve(Show& show) const;
  bool IsReady(const Show& show) const;
  void Refuse(const Show& show, const ShowRefusal& refusal) const;
  void HandOver(const std::shared_ptr<Show>& show);

  void OnAdapterEvent(Show& show, AdEventType eventType, const std::string& message);
  void OnShown(Show& show, const std::string& message);
  void OnEnded(Show& show, AdEventType eventType, const std::string& message);
  void RequestAgain(const Show& show) const;
  void HideBannerUntilAppOpenCloses();
  void OnAppOpenClosedBannerResume();
};

}  // namespace Kerbside
