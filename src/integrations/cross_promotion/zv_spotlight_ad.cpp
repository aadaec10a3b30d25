/*
 * Plays one campaign's video in a view that is used again from show to show, and turns what the
 * player and the button report into events. Initialize clears two flags and starts the player; the
 * player's callbacks read those flags to drop reports that come twice, out of order or after the
 * show has ended. HideAd finishes a show, and the next one needs Initialize again.
 */
#include "integrations/cross_promotion/zv_spotlight_ad.h"

#include <charconv>
#include <ranges>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/io/url.h"
#include "engine/scene/scene_object.h"
#include "integrations/cross_promotion/spotlight_report.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

// Blanks around the number and a sign are allowed, as a store's own parser allows them.
std::optional<int> ParseWholeNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  // from_chars takes a minus but no plus, so one plus is removed first. "+42" gives 42; "12a" is
  // refused because reading stops before the end, and a number too large for int is refused as an
  // error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::string ZV_SpotlightAd::TemplatePath(Orientation orientation) {
  return Format("QuorvikGames/Zelvora/QuorvikAds/Prefabs/SpotlightAd ({0})", orientation);
}

void ZV_SpotlightAd::OnCreate() {
  videoPlayer = Object().Find<VideoPlayer>();
  if (playButton) playButton->OnClick.Add(this, &ZV_SpotlightAd::OnPlayClicked);
  if (!videoPlayer) return;
  // Otherwise switching the object on could start the last video before Initialize has set the
  // next.
  videoPlayer->PlaysWhenEnabled = false;
  videoPlayer->Finished.Add(this, &ZV_SpotlightAd::OnVideoComplete);
  videoPlayer->Started.Add(this, &ZV_SpotlightAd::OnVideoStarted);
  videoPlayer->Failed.Add(this, &ZV_SpotlightAd::OnVideoError);
}

void ZV_SpotlightAd::OnDestroy() {
  if (playButton) playButton->OnClick.Remove(this, &ZV_SpotlightAd::OnPlayClicked);
  if (!videoPlayer) return;
  videoPlayer->Finished.Remove(this, &ZV_SpotlightAd::OnVideoComplete);
  videoPlayer->Started.Remove(this, &ZV_SpotlightAd::OnVideoStarted);
  videoPlayer->Failed.Remove(this, &ZV_SpotlightAd::OnVideoError);
}

void ZV_SpotlightAd::Initialize(const std::optional<CampaignData>& data,
                                const std::string& localVideoPath) {
  if (!data) throw std::invalid_argument("The argument 'data' is missing.");
  // Both flags are cleared before Play, so that a start or a failure reported at once counts for
  // this show.
  _isClosing = false;
  _playbackStarted = false;
  campaignData = data;
  if (gameTitleText) gameTitleText->SetText(data->ProjectName.value_or(""));

  videoPlayer->Url = localVideoPath.empty() ? data->VideoURL.value_or("") : localVideoPath;
  videoPlayer->Play();
}

void ZV_SpotlightAd::OnVideoStarted() {
  if (_isClosing || _playbackStarted) return;
  _playbackStarted = true;
  PlaybackStarted.Raise();
}

void ZV_SpotlightAd::OnVideoError(const std::string& message) {
  if (_isClosing) return;
  _isClosing = true;
  PlaybackFailed.Raise(message);
}

// The view stays up until the cross-promotion hears of the close and hides it.
void ZV_SpotlightAd::OnVideoComplete() {
  // An end without a start before it is ignored, so no close is reported for a video that never
  // appeared.
  if (!campaignData || !_playbackStarted || _isClosing) return;
  _isClosing = true;
  RaiseSpotlightEvent(AdEventType::AdClosed,
                      DescribeCampaign("Spotlight ad closed", *campaignData));
}

// The video plays on behind the store.
void ZV_SpotlightAd::OnPlayClicked() {
  if (!campaignData) return;
  const std::string url = campaignData->DownloadURL.value_or("");
  // A missing address becomes empty text and meets the same check; a refused one reports no click.
  if (!IsAllowedStoreUrl(url))
    return QuorvikLog::Warning("Blocked invalid QuorvikAds destination URL.");
  Application::OpenLink(url);
  RaiseSpotlightEvent(AdEventType::AdClicked,
                      DescribeCampaign("Spotlight ad clicked", *campaignData));
}

void ZV_SpotlightAd::HideAd() {
  // Set before Stop, so that whatever the player reports while stopping is dropped.
  _isClosing = true;
  if (videoPlayer) {
    if (videoPlayer->IsPlaying()) videoPlayer->Stop();
    videoPlayer->ClearPicture();
  }
  if (glareObject) glareObject->SetActive(true);
  Object().SetActive(false);
}

bool ZV_SpotlightAd::IsAllowedStoreUrl(std::string_view url) {
  const std::optional<Url> address = Url::Parse(url);
  return address && address->Scheme == "https" && !IsBlank(address->Host);
}

bool ZV_SpotlightAd::TryGetAppId(std::string_view url, int& appId) {
  appId = 0;
  const std::string_view path = url.substr(0, url.find('?'));
  if (path.empty()) return false;
  std::vector<std::string_view> segments;
  for (const auto segment : std::views::split(path, '/')) {
    segments.emplace_back(segment.begin(), segment.end());
  }
  // Read from the end: "/app/id123?mt=8" has lost its query and gives 123 from its last segment. A
  // segment such as "idle" holds no number, so the search moves on to the left. A split view can
  // only be walked forwards, hence the vector.
  for (const std::string_view segment : segments | std::views::reverse) {
    std::optional<int> number;
    if (segment.starts_with("id")) number = ParseWholeNumber(segment.substr(2));
    if (!number) number = ParseWholeNumber(segment);
    if (number) {
      appId = *number;
      return true;
    }
  }
  return false;
}

}  // namespace Kerbside::QuorvikGames::Zelvora
