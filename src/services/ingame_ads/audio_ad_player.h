#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "services/ingame_ads/in_game_advertisers.h"

namespace Kerbside {

// Plays audio ads one at a time: an advertiser's short jingle, quietly under the game's own sound,
// with a small badge at the top of the screen while it lasts. A change of scene ends it.
class AudioAdPlayer final : public Component {
 public:
  // Of the jingle's full loudness.
  static constexpr float Volume = 0.22f;

  bool IsPlaying() const { return _badge && _badge->IsActive(); }
  // `onPlayedThrough` comes once the jingle has been heard to its end: while all sound is paused,
  // in the background or with the game muted, it waits. Never when the player leaves play, or the
  // scene changes, first.
  void Play(const InGameAdvertiser& advertiser, std::function<void()> onPlayedThrough);

 private:
  static SharedClip MakeJingle(const InGameAdvertiser& advertiser);

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { _onPlayedThrough = nullptr; }
  void OnDestroy() override;
  void OnSceneChanged(const std::string& from, const std::string& to);
  // Made once for each advertiser, since making one takes most of a frame.
  const SharedClip& JingleOf(const InGameAdvertiser& advertiser);
  void BuildBadge();

  std::map<const InGameAdvertiser*, SharedClip> _jingles;
  std::function<void()> _onPlayedThrough;
  Ref<SoundSource> _sound;
  Ref<SceneObject> _badge;
  Ref<Label> _advertiser;
  std::vector<Ref<UiRect>> _bars;
};

}  // namespace Kerbside
