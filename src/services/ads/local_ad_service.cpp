/*
 * Plays the part of an ad network inside the game. Starts and loads are answered later, and no
 * load succeeds until a start has. The ads made here come back to it when they load:
 * FindLoadObstacle tells them whether they may, and NextCreative gives them their content, so one
 * count of creatives runs through all formats.
 */
#include "services/ads/local_ad_service.h"

#include "engine/io/web.h"
#include "engine/scene/scene_search.h"
#include "services/ads/ad_service_settings.h"
#include "services/ads/local_ad_view.h"
#include "services/ads/local_fullscreen_ad.h"
#include "services/consent/local_consent_service.h"

namespace Kerbside {
namespace {

constexpr const char* Offline = "There is no connection.";

constexpr Vec2 StandardBannerSize{320, 50};
constexpr Vec2 MediumRectangleSize{300, 250};

// Returns the first reason that applies, or nothing when the start may go ahead. A key for either
// platform is enough, and a missing connection is reported before a refused key.
std::optional<std::string> FindStartObstacle(bool mayDoItsJob) {
  const AdServiceSettings* settings = AdServiceSettings::Instance();
  if (!settings || (settings->AndroidAppKey.empty() && settings->IosAppKey.empty())) {
    return "There is no app key.";
  }
  if (!Web::IsReachable()) return Offline;
  if (!mayDoItsJob) return "The app key was refused.";
  return std::nullopt;
}

}  // namespace

void LocalAdService::OnCreate() {
  _interstitial = Object().Add<LocalFullscreenAd>(*this, FullscreenFormat::Interstitial);
  _rewarded = Object().Add<LocalFullscreenAd>(*this, FullscreenFormat::Rewarded);
  _appOpen = Object().Add<LocalFullscreenAd>(*this, FullscreenFormat::AppOpen);
}

void LocalAdService::Start() {
  AnswerLater(Starts, StartSeconds, [this](bool mayDoItsJob) {
    const std::optional<std::string> obstacle = FindStartObstacle(mayDoItsJob);
    // Each answer overwrites this, so a repeated start that fails also makes loads fail until
    // another succeeds.
    _hasStarted = !obstacle;
    OnStarted.Raise(_hasStarted, obstacle);
  });
}

Ref<AdView> LocalAdService::CreateBannerView(BannerFormat format, AdPosition position) {
  const bool isStandard = format == BannerFormat::Standard;
  return Object()
      .AddChild(isStandard ? "BannerAd" : "RectangleAd")
      .Add<LocalAdView>(
          *this, LocalAdView::Frame{.Position = position,
                                    .Size = isStandard ? StandardBannerSize : MediumRectangleSize});
}

Ref<AdView> LocalAdService::CreateNativeView(AdPosition position, PixelSize offset, PixelSize size,
                                             std::string placement) {
  // The caller measures in pixels, but a view's frame is in canvas units: at a scale of 2, a size
  // of 600 by 200 becomes 300 by 100.
  const float pixelsPerUnit = Canvas::ScreenScale();
  return Object()
      .AddChild("NativeAd")
      .Add<LocalAdView>(*this, LocalAdView::Frame{.Position = position,
                                                  .Offset = Vec2(offset) / pixelsPerUnit,
                                                  .Size = Vec2(size) / pixelsPerUnit,
                                                  .Placement = std::move(placement)});
}

TestCreative LocalAdService::NextCreative() {
  const Ref<LocalConsentService> consent = FindInScenes<LocalConsentService>();
  // One refusal is enough, whether it comes from the privacy flags or from the consent service.
  // Where there is no such service, the flags alone decide. Consent starts out as false, so it
  // counts as refused until the game sets it.
  const bool isRefused = !Privacy.HasGdprConsent || Privacy.DoNotSell || Privacy.IsAgeRestricted ||
                         (consent && consent->HasOptedOutOfTargeting());
  return TestCreative(_creativesServed++, !isRefused);
}

std::optional<std::string> LocalAdService::FindLoadObstacle(bool mayDoItsJob) const {
  if (!_hasStarted) return "The ad service has not been started.";
  if (!Web::IsReachable()) return Offline;
  if (!mayDoItsJob) return "There is no ad to fill the request.";
  return std::nullopt;
}

}  // namespace Kerbside
