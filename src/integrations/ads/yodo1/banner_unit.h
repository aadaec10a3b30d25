#pragma once

#include "integrations/ads/yodo1/view_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

// What the banner and the medium rectangle share: the service's banner view, and its events.
class BannerViewUnit : public ViewUnit {
 public:
  using ViewUnit::ViewUnit;

  void Hide(const AdInteractionCallback& callbacks) override;
  void Destroy(const AdInteractionCallback& callbacks) override;

 protected:
  void CreateView(BannerFormat format, AdPosition position);
  void LoadView();
  void ShowViewAgain();
  virtual void CleanUpFailedLoad() = 0;

 private:
  void OnLoaded();
  void OnLoadFailed(const std::string& error);
  void OnOpened();
  void Enter(AdState state, AdEventType eventType, const char* format,
             const std::string& error = {});
  PlacementNames OwnPlacement() const {
    return ResolveShowPlacement(_type, PlacementNames::Default);
  }
};

// A view that exists is shown, loaded or not; one that fails to load is dropped.
class BannerUnit final : public BannerViewUnit {
 public:
  static AdPosition GetBannerPosition();

  explicit BannerUnit(const AdapterVoice& voice) : BannerViewUnit(voice, AdType::Banner) {}

  void Show(AdType, const ReportTarget& target) override;

 private:
  void CleanUpFailedLoad() override { DropView(); }
};

// Keeps its view after a failed load, and loads it again at the next show.
class MrecUnit final : public BannerViewUnit {
 public:
  static AdPosition GetMRECPosition();

  explicit MrecUnit(const AdapterVoice& voice) : BannerViewUnit(voice, AdType::MediumRectangle) {}

  void Show(AdType, const ReportTarget& target) override;

 private:
  void CleanUpFailedLoad() override { _isLoaded = false; }
};

}  // namespace Kerbside::QuorvikGames::Zelvora
