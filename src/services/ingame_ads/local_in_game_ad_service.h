#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/label.h"
#include "services/ingame_ads/audio_ad_player.h"
#include "services/ingame_ads/billboard_creative.h"
#include "services/ingame_ads/in_game_ad_service.h"
#include "services/ingame_ads/in_game_placement.h"
#include "services/local_service.h"

namespace Kerbside {

// Serves test ads of its own making to the placements in play and as audio ads. Like a real
// service, it needs a connection to start. Until it is ready, placements show a vacant board.
//
// An impression counts once a placement has been in view for a second of real time without a
// break: in front of the camera, facing it, large enough and mostly unhidden, with the game in the
// foreground and running. A press on a placement in view, once handed over, is a click: told, with
// the advertiser's link opened, on the next frame.
class LocalInGameAdService final : public LocalService, public InGameAdService {
 public:
  static constexpr float ImpressionSeconds = 1;
  // Of the camera's picture.
  static constexpr float SmallestScreenShare = 0.005f;
  // Beyond this angle from straight on, degrees, a face is not seen.
  static constexpr float WidestViewingAngle = 75;
  static constexpr double RevenuePerImpression = 0.0001;  // US dollars

  // Real time.
  float StartSeconds = 0.1f;
  Conduct Starts = Conduct::Sound;

  void Initialize() override;
  void SetGdprApplies(bool applies) override { _isGdprApplicable = applies; }
  void PlayAudioAd() override;
  // The placements stand in the world: no widget is one of them, but a surface that only reads
  // drags lets a press through to the placement beneath.
  bool IsPlacementHit(const Ref<SceneObject>& uiHit) const override;
  void HandlePlacementInteractions() override;

  bool IsReady() const { return _isReady; }
  bool IsInView(const InGameAdPlacement& placement) const;

 private:
  void OnCreate() override;
  void OnFrame() override;

  // The camera that placements are seen through now: the one given, or while that is out of play
  // the one that the player sees the world through.
  Ref<Camera> Viewer() const;
  void NotePresses();
  // The placement in view that a press reaches, if any.
  Ref<InGameAdPlacement> PlacementAt(Vec2 pixel) const;
  bool IsMostlyUnhidden(const InGameAdPlacement& placement, Vec3 eye) const;
  const InGameAdvertiser& AdvertiserOf(InGameAdPlacement& placement);
  const SharedTexture& FaceFor(const InGameAdPlacement& placement);
  void Watch(InGameAdPlacement& placement);
  void UpdateOverlay();

  bool _isReady = false;
  bool _isGdprApplicable = false;
  size_t _placementsServed = 0;
  size_t _audioAdsPlayed = 0;
  // The latest press since the placements were last handed the presses.
  std::optional<Vec2> _press;
  uint64_t _pressesNotedIn = 0;                           // frame
  std::map<std::optional<size_t>, BillboardFace> _faces;  // by advertiser; none is vacant
  double _nextRepaint = 0;                                // real time
  std::vector<Ref<InGameAdPlacement>> _inPlay;            // as a frame began
  Ref<AudioAdPlayer> _audio;
  Ref<Label> _overlay;
};

}  // namespace Kerbside
