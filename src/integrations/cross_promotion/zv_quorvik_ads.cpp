/*
 * Loads cross-promotion videos one at a time and shows them in a reusable view. Initialize fills
 * the campaign cache and starts a request, which picks a campaign and either finds its video on
 * disk or starts a download. A usable video fills the ready slot; ShowAd moves it to the active
 * slot, and the view's playback events then report the show and queue the next request. Ready and
 * active are separate so that the next video can load while one is playing. The settings are
 * checked again at each stage, because they can change during the waits.
 */
#include "integrations/cross_promotion/zv_quorvik_ads.h"

#include "engine/scene/destruction.h"
#include "engine/scene/resource_library.h"
#include "engine/scene/scene_loader.h"
#include "integrations/cross_promotion/spotlight_report.h"
#include "integrations/cross_promotion/video_cache.h"
#include "integrations/cross_promotion/zv_spotlight_ad.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/settings/zv_settings_helper.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

namespace fs = std::filesystem;

constexpr float FirstRequestDelaySeconds = 1;
constexpr float NextRequestDelaySeconds = 5;

}  // namespace

bool ZV_QuorvikAds::CanServeCrossPromo() {
  return ZVSettings::IsCrossPromoEnabled() && !ZVSettings::IsRemoveAdsPurchased();
}

void ZV_QuorvikAds::Initialize() {
  if (!CanServeCrossPromo()) {
    return QuorvikLog::Info(
        "QuorvikAds initialization skipped because cross-promotion is disabled.");
  }
  // The flag is set only after a load, so a call that found no campaign data can be repeated once
  // the data is there.
  if (_initialized) return ZVLog::Warning("Campaign data already initialized. Skipping.");
  if (!ZVSettingsHelper::_campaigns) {
    return ZVLog::Warning("Campaign data is null. Cannot initialize.");
  }

  _cache.LoadOrCreateData(*ZVSettingsHelper::_campaigns);
  _initialized = true;
  // Removing before adding leaves a single subscription even if the handler was already attached.
  SceneLoader::OnActiveSceneChanged().Remove(this, &ZV_QuorvikAds::OnSceneChanged);
  SceneLoader::OnActiveSceneChanged().Add(this, &ZV_QuorvikAds::OnSceneChanged);
  ZelvoraEvents::OnSpotlightClosed.AddOnce(this, &ZV_QuorvikAds::HideAd);
  _requestRoutine = Run(RequestAd(FirstRequestDelaySeconds));
}

// The three members are filled together in OnSpotlightReady and emptied together in ShowAd.
bool ZV_QuorvikAds::HasReadySpotlight() const {
  return _isSpotlightReady && _readyCampaign && !_readyLocalPath.empty();
}

bool ZV_QuorvikAds::IsActiveOnScreen() const {
  // The view outlives a show and is only deactivated, so its existence alone does not mean that an
  // ad is on screen.
  return _activeCampaign && _spotlightObject && _spotlightObject->IsActive();
}

// The facade may run this as a routine of its own, which this component could outlive.
Routine ZV_QuorvikAds::RequestAd(float delay) {
  // Taken before the first wait and tested after the last. The test of `self` has to come first in
  // the condition below, since the others read members of an object that may be gone.
  const Ref<ZV_QuorvikAds> self(this);
  co_await WaitEndOfFrame();
  co_await WaitRealSeconds(delay);
  if (!self || !CanServeCrossPromo() || !_initialized || HasReadySpotlight()) co_return;
  // Requests are not marked while they wait, so several may wait side by side. The first to wake
  // sets the flag; a later one stops here, or above if a spotlight is ready by then.
  if (_requestInQueue) {
    QuorvikLog::Warning("Spotlight ad request already in queue.");
    co_return;
  }

  _requestInQueue = true;
  // ChooseNext must not be called on an empty list.
  if (_cache.Campaigns().empty()) {
    FailLoad("No QuorvikAds campaigns are available.");
    co_return;
  }
  // The turn advances before anything can fail, so a campaign with a bad address or folder does
  // not block the others: the next request takes the one after it.
  const CampaignData campaign = _cache.ChooseNext();

  const fs::path folder = VideoCache::GetCampaignCacheDirectory(campaign);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    FailLoad("Unable to create QuorvikAds cache directory: " + error.message());
    co_return;
  }

  std::string refusal;
  const std::optional<std::string> fileName =
      VideoCache::TryGetAllowedVideoUri(campaign.VideoURL.value_or(""), refusal);
  if (!fileName) {
    FailLoad(Format("Campaign '{0}' has an invalid video URL: {1}", campaign.ProjectId, refusal));
    co_return;
  }

  const fs::path localPath = folder / *fileName;
  // A missing file, or a folder of that name, counts as 0 bytes and falls through to the download.
  // A file of 52428800 bytes is accepted, one of 52428801 is not.
  const uint64_t bytes =
      fs::is_regular_file(localPath, error) ? fs::file_size(localPath, error) : 0;
  if (!error && bytes >= 1 && bytes <= VideoCache::MaxVideoBytes) {
    _requestInQueue = false;
    OnSpotlightReady(campaign, localPath);
    co_return;
  }

  // Clears whatever holds the name, even a folder; a missing path is no error. If clearing fails,
  // the download is started all the same.
  fs::remove_all(localPath, error);
  if (error) {
    QuorvikLog::Warning("Failed to delete cached QuorvikAds file '{0}': {1}", localPath.string(),
                        error.message());
  }
  // The queue flag is still set at this point, so other requests are turned away while the
  // download is under way.
  _downloadRoutine = Run(DownloadFile(campaign, localPath));
}

void ZV_QuorvikAds::OnSpotlightReady(const CampaignData& campaign, const fs::path& localPath) {
  // Ads may have been removed or switched off while the video was loading. The result is then
  // dropped without an event, and its file stays in the cache.
  if (!CanServeCrossPromo()) return;
  _readyCampaign = campaign;
  _readyLocalPath = localPath;
  _isSpotlightReady = true;
  // Raised once the ready members are set, so that a listener may call ShowAd at once.
  RaiseSpotlightEvent(AdEventType::AdLoaded, DescribeCampaign("Spotlight ad ready", campaign));
}

// No new request follows by itself: the facade's next show asks for one.
void ZV_QuorvikAds::FailLoad(const std::string& message) {
  _requestInQueue = false;
  QuorvikLog::Warning(message);
  RaiseSpotlightEvent(AdEventType::AdFailedToLoad, message);
}

void ZV_QuorvikAds::ShowAd() {
  if (!CanServeCrossPromo() || !_initialized || !HasReadySpotlight() || IsActiveOnScreen()) return;
  if (_cache.Campaigns().empty()) return QuorvikLog::Warning("No campaigns available to show.");
  // Comes before the ready slot is emptied: if the view cannot be made, the spotlight stays ready
  // for a later attempt.
  if (!_spotlightObject && !CreateView()) return;

  _activeWasShown = false;
  _activeCampaign = std::exchange(_readyCampaign, std::nullopt);
  _activeLocalPath = std::exchange(_readyLocalPath, {});
  _isSpotlightReady = false;

  // The view must be active before playback begins, because OnSpotlightPlaybackStarted ignores a
  // start reported by an inactive one. AdShown is raised there and not here.
  _spotlightObject->SetActive(true);
  try {
    _spotlightAd->Initialize(_activeCampaign, _activeLocalPath.string());
  } catch (const std::exception& error) {
    // An exception from the view takes the same path as a playback failure, so the file is deleted
    // and the next campaign queued.
    OnSpotlightPlaybackFailed(error.what());
  }
}

// A child of this object, so that it lives across scene loads.
bool ZV_QuorvikAds::CreateView() {
  const ObjectTemplate prefab =
      ResourceLibrary::FindTemplate(ZV_SpotlightAd::TemplatePath(SharedUtils::GameOrientation));
  if (!prefab) {
    QuorvikLog::Error("SpotlightAd prefab not found");
    RaiseSpotlightEvent(AdEventType::AdFailedToShow, "SpotlightAd prefab not found.");
    return false;
  }
  SceneObject& view = prefab.SpawnUnder(Object());
  const Ref<ZV_SpotlightAd> spotlightAd = view.Find<ZV_SpotlightAd>();
  if (!spotlightAd) {
    QuorvikLog::Error("SpotlightAd component not found on prefab");
    Destroy(view);
    RaiseSpotlightEvent(AdEventType::AdFailedToShow, "SpotlightAd component not found on prefab.");
    return false;
  }

  // Stored only when both object and component are there. After a failure the members stay unset,
  // and the next ShowAd tries to build the view again.
  _spotlightObject = view;
  _spotlightAd = spotlightAd;
  _spotlightAd->PlaybackStarted.Add(this, &ZV_QuorvikAds::OnSpotlightPlaybackStarted);
  _spotlightAd->PlaybackFailed.Add(this, &ZV_QuorvikAds::OnSpotlightPlaybackFailed);
  return true;
}

void ZV_QuorvikAds::OnSpotlightPlaybackStarted() {
  // A repeated start within one show stops at _activeWasShown, so AdShown goes out once per show.
  if (!_activeCampaign || !_spotlightObject || !_spotlightObject->IsActive() || _activeWasShown) {
    return;
  }
  _activeWasShown = true;
  RaiseSpotlightEvent(AdEventType::AdShown,
                      DescribeCampaign("Spotlight ad shown", *_activeCampaign));
  QueueNextCampaign();
}

void ZV_QuorvikAds::OnSpotlightPlaybackFailed(const std::string& message) {
  // HideAd clears the active campaign, so a second failure report for the same show ends here.
  if (!_activeCampaign) return;
  // Built now because it needs the campaign's id, which HideAd clears.
  const std::string text = Format("Spotlight video playback failed for project Id ({0}): {1}",
                                  _activeCampaign->ProjectId, message);
  QuorvikLog::Warning(text);
  // Kept, a damaged video would be ready again at its every turn and fail again: its campaign's
  // next turn downloads it afresh. Before the event, whose listeners may hide the show.
  if (!_activeLocalPath.empty()) VideoCache::TryDeleteFile(_activeLocalPath);
  // A failure after playback began closes a show that was already reported; one before it means
  // that the show never took place.
  RaiseSpotlightEvent(_activeWasShown ? AdEventType::AdClosed : AdEventType::AdFailedToShow, text);
  // If a listener has already hidden the show, the view is inactive and this call raises no second
  // AdHidden.
  HideAd();
  QueueNextCampaign();
}

void ZV_QuorvikAds::QueueNextCampaign() {
  // Stopping the earlier request restarts the delay instead of leaving two requests waiting. A
  // download runs in a routine of its own and goes on.
  _requestRoutine.Stop();
  _requestRoutine = Run(RequestAd(NextRequestDelaySeconds));
}

void ZV_QuorvikAds::HideAd() {
  if (_spotlightObject && _spotlightObject->IsActive()) {
    _spotlightAd->HideAd();
    _spotlightObject->SetActive(false);
    // Goes out only for a show that was reported as shown, so AdHidden has an AdShown before it.
    if (_activeWasShown) RaiseSpotlightEvent(AdEventType::AdHidden);
  }
  // Runs even when the view is inactive, so no campaign is left marked as active.
  _activeCampaign.reset();
  _activeLocalPath.clear();
  _activeWasShown = false;
}

void ZV_QuorvikAds::OnSceneChanged(const std::string& /*from*/, const std::string& to) {
  // The view is a child of this object and survives scene loads, so it would otherwise stay on top
  // of the menu.
  if (to == "MainMenu" && _spotlightObject) HideAd();
}

void ZV_QuorvikAds::OnDestroy() {
  // The routine is stopped before its temporary file is dealt with, so that it no longer works on
  // that file.
  _downloadRoutine.Stop();
  EndDownload(_activeDownloadTemporaryPath);
  // There is no view to detach from if no ad was ever shown.
  if (_spotlightAd) {
    _spotlightAd->PlaybackStarted.Remove(this, &ZV_QuorvikAds::OnSpotlightPlaybackStarted);
    _spotlightAd->PlaybackFailed.Remove(this, &ZV_QuorvikAds::OnSpotlightPlaybackFailed);
  }
  // These events do not belong to this component, so a handler left attached could be called after
  // it is gone.
  SceneLoader::OnActiveSceneChanged().Remove(this, &ZV_QuorvikAds::OnSceneChanged);
  ZelvoraEvents::OnSpotlightClosed.Remove(this, &ZV_QuorvikAds::HideAd);
}

}  // namespace Kerbside::QuorvikGames::Zelvora
