/*
 * Shifts the object by the touch axes in each frame; scaling by frame time makes sensitivity a
 * speed in units per second.
 */
#include "gameplay/interaction/move_object.h"

#include "engine/scripting.h"
#include "packages/touch/touch_control.h"

namespace Kerbside {

void MoveObject::OnFrame() {
  const Vec2 way = TouchControl::AxesOf(Touchpad) * sensitivity * Clock::Delta();
  Object().SetLocalPosition(Object().LocalPosition() + Vec3(-way.x, way.y, 0));
}

}  // namespace Kerbside
