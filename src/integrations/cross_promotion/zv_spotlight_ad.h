#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/atomic_event.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/video/video_player.h"
#include "shared/backend_records.h"
#include "shared/enums.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The spotlight on screen: one campaign's video, the promoted game's name, and a play button that
// opens the game's store page. Made from its template once and shown again for every campaign, it
// reports the end of the video and the press of the button itself; whoever shows it hears of the
// start and of a failure.
class ZV_SpotlightAd final : public Component {
 public:
  // For the orientation's member name.
  static std::string TemplatePath(Orientation orientation);

  ZV_SpotlightAd() = default;
  ZV_SpotlightAd(const ZV_SpotlightAd&) = delete;

  // Set in the template; each may be missing.
  Ref<Label> gameTitleText;
  Ref<Button> playButton;
  // Switched on whenever the view hides, ready for the next show.
  Ref<SceneObject> glareObject;
  // Found on the same object.
  Ref<VideoPlayer> videoPlayer;

  std::optional<CampaignData> campaignData;

  // Once a show, when the first picture is on screen.
  AtomicEvent<> PlaybackStarted;
  // Once a show, with the player's reason; nothing more comes of that show.
  AtomicEvent<std::string> PlaybackFailed;

  // Plays the file, or without one the campaign's own address. Throws std::invalid_argument
  // without a campaign.
  void Initialize(const std::optional<CampaignData>& data, const std::string& localVideoPath);
  // Stops and deactivates the view; what the player reports after this is ignored.
  void HideAd();

  // Only an absolute HTTPS address with a host is ever opened.
  static bool IsAllowedStoreUrl(std::string_view url);
  // The app id of a store address: the last path segment that is a number, or "id" and a number.
  static bool TryGetAppId(std::string_view url, int& appId);

  void OnVideoStarted();
  void OnVideoError(const std::string& message);
  void OnVideoComplete();
  void OnPlayClicked();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool _isClosing = false;
  bool _playbackStarted = false;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
