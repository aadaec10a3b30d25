#pragma once

#include <functional>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "services/ingame_ads/in_game_advertisers.h"

namespace Kerbside {

// Plays audio ads one at a time: an advertiser's short jingle, quietly under the game's own sound,
// with a small badge at the bottom of the screen while it lasts.
class AudioAdPlayer final : public Component {
 public:
  // Of the jingle's full loudness.
  static constexpr float Volume = 0.22f;

  bool IsPlaying() const { return _badge && _badge->IsActive(); }
  // `onPlayedThrough` comes after the jingle's end in real time, unless the player has gone.
  void Play(const InGameAdvertiser& advertiser, std::function<void()> onPlayedThrough);

 private:
  static SharedClip Jingle(const InGameAdvertiser& advertiser);

  void OnCreate() override;
  void OnFrame() override;
  Routine PlayThrough(double seconds, std::function<void()> onPlayedThrough);
  void BuildBadge();

  Ref<SoundSource> _sound;
  Ref<SceneObject> _badge;
  Ref<Label> _advertiser;
  std::vector<Ref<UiRect>> _bars;
};

}  // namespace Kerbside
