#include "integrations/cross_promotion/video_screen.h"

#include "engine/scene/scene_object.h"

namespace Kerbside::QuorvikGames::Zelvora {

void VideoScreen::OnCreate() { _screen = Object().Find<Image>(); }

void VideoScreen::OnFrame() {
  if (!_screen) return;
  const SharedTexture picture = Source ? Source->Picture() : nullptr;
  _screen->Shows.Picture = picture;
  // An image without a picture would be a plain white box.
  _screen->Tint = picture ? Colors::White : Colors::Clear;
}

}  // namespace Kerbside::QuorvikGames::Zelvora
