#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/screen.h"
#include "services/ads/ad_revenue.h"
#include "services/service.h"

namespace Kerbside {

// Where on the screen a view sits: one flag across and one down, OR-ed.
struct AdPosition {
  enum Flag : uint8_t {
    Left = 1,
    HorizontalCentre = 2,
    Right = 4,
    Top = 8,
    VerticalCentre = 16,
    Bottom = 32,
  };

  bool operator==(const AdPosition&) const = default;

  int Flags = 0;
};

enum class BannerFormat { Standard, MediumRectangle };

// The player's say in which ads are chosen.
struct AdPrivacy {
  bool HasGdprConsent = false;
  bool DoNotSell = false;
  bool IsAgeRestricted = false;
};

// What can happen to an ad. A failure comes with the service's own words for it.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load() = 0;

  Event<> OnLoaded;
  Event<std::string> OnLoadFailed;
  Event<> OnOpened;
  Event<std::string> OnOpenFailed;
  Event<> OnClosed;
  Event<AdRevenue> OnPaid;
};

// The service has one of each format, which is loaded anew for each show.
class FullscreenAd : public Ad {
 public:
  virtual bool IsLoaded() const = 0;
  virtual void Show(const std::string& placement) = 0;

  // Only for the rewarded format.
  Event<> OnRewardEarned;
};

// An ad over a part of the game. It appears as soon as it has loaded, even if it was hidden before.
class AdView : public Ad {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

// An ad mediation network. It takes its app keys from AdServiceSettings.
class AdService : public Service<AdService> {
 public:
  // Answered by OnStarted. May be called again after a failure.
  virtual void Start() = 0;
  // (success, error): a failure may come without a word.
  Event<bool, std::optional<std::string>> OnStarted;

  // Both may be set at any time.
  AdPrivacy Privacy;
  // The service itself stops game time while a fullscreen ad is open.
  bool PausesGame = true;

  virtual FullscreenAd& Interstitial() = 0;
  virtual FullscreenAd& Rewarded() = 0;
  virtual FullscreenAd& AppOpen() = 0;

  // The caller destroys a view.
  virtual Ref<AdView> CreateBannerView(BannerFormat format, AdPosition position) = 0;
  // The offset goes right and up.
  virtual Ref<AdView> CreateNativeView(AdPosition position, PixelSize offset, PixelSize size,
                                       std::string placement) = 0;
};

}  // namespace Kerbside
