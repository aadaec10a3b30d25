#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/routine_set.h"
#include "engine/io/web_request.h"
#include "engine/scene/component.h"
#include "integrations/cross_promotion/campaign_cache.h"
#include "mediation/ports/cross_promotion.h"

namespace Kerbside::QuorvikGames::Zelvora {

class ZV_SpotlightAd;

// The maker's own cross-promotion: a fullscreen video of another of its games, called the
// spotlight. It keeps the backend's campaigns in the data folder, downloads one campaign video at a
// time into the video cache, takes the campaigns in turn and shows each in a view made from a
// template. Its events go out as the Spotlight type at the default placement.
//
// Nothing is served while cross-promotion is off or ads have been bought off: that is checked at
// the start, whenever a request wakes, in every frame of a download and after it, when a video is
// ready and at every show.
class ZV_QuorvikAds final : public Component, public ICrossPromotion {
 public:
  static constexpr double DownloadTimeoutSeconds = 30;  // real time, for the whole download

  static bool CanServeCrossPromo();

  ZV_QuorvikAds() = default;
  ZV_QuorvikAds(const ZV_QuorvikAds&) = delete;

  // Once: loads and merges the campaigns, and prepares the first video a real second later.
  void Initialize() override;
  bool IsSpotlightReady() const override { return _isSpotlightReady; }
  // Prepares the next campaign's video, `delay` real seconds after the end of this frame. One
  // request is served at a time, whoever runs it.
  Routine RequestAd(float delay) override;
  // Shows the ready video, unless one is on screen already.
  void ShowAd() override;
  // Also when the video has ended, and when the main menu is entered.
  void HideAd() override;

 private:
  void OnDestroy() override;

  bool HasReadySpotlight() const;
  bool IsActiveOnScreen() const;
  bool CreateView();
  Routine DownloadFile(CampaignData campaign, std::filesystem::path savePath);
  void EndDownload(const std::filesystem::path& temporaryPath);
  void OnSpotlightReady(const CampaignData& campaign, const std::filesystem::path& localPath);
  void FailLoad(const std::string& message);
  void OnSpotlightPlaybackStarted();
  void OnSpotlightPlaybackFailed(const std::string& message);
  void QueueNextCampaign();
  void OnSceneChanged(const std::string& from, const std::string& to);

  CampaignCache _cache;
  bool _initialized = false;
  bool _requestInQueue = false;  // while the cache is checked or the video downloads
  bool _isSpotlightReady = false;

  Ref<SceneObject> _spotlightObject;
  Ref<ZV_SpotlightAd> _spotlightAd;
  std::optional<CampaignData> _readyCampaign;
  std::filesystem::path _readyLocalPath;
  std::optional<CampaignData> _activeCampaign;  // on screen
  std::filesystem::path _activeLocalPath;
  bool _activeWasShown = false;  // its video has started

  RoutineHandle _requestRoutine;
  RoutineHandle _downloadRoutine;
  std::optional<WebRequest> _activeDownloadRequest;
  std::filesystem::path _activeDownloadTemporaryPath;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
