/*
 * Casts a ray from the camera through the pointer at each press and cuts the wire it hits.
 */
#include "gameplay/interaction/wire_camera.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "gameplay/interaction/wire_cutter.h"
#include "gameplay/tags.h"
#include "gameplay/world/sfx_controller.h"

namespace Kerbside {

void WireCamera::OnFrame() {
  constexpr float Reach = 5;
  if (!Input::WasPressed(MouseButton::Primary)) return;
  const std::optional<RayHit> hit =
      Physics::CastRay(Cam->RayThrough(Input::PointerPosition()), Reach, {.Layers = Layer});
  // A press that misses leaves the component enabled, so the player can try again.
  if (!hit || hit->Target->Object().Tag() != Tags::Wire) return;

  SFX_Controller::Instance->PlayWireCut();
  WireTouchpad->SetEnabled(true);
  hit->Target->Object().Find<WireCutter>()->CutWire();
  // Ends the listening for presses, so no second wire can be cut.
  SetEnabled(false);
}

}  // namespace Kerbside
