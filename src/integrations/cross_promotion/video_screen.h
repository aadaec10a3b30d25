#pragma once

#include "engine/ui/image.h"
#include "engine/video/video_player.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The output target of a video player: the image on its own object shows the player's picture, and
// nothing at all while there is none.
class VideoScreen final : public Component {
 public:
  Ref<VideoPlayer> Source;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Image> _screen;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
