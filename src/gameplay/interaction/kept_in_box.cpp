/*
 * Clamps the object's local X and Y in each frame, so a Size of 1 by 1 allows -0.5 to 0.5, and
 * sets Z to Depth.
 */
#include "gameplay/interaction/kept_in_box.h"

#include "engine/scene/scene_object.h"

namespace Kerbside {

void KeptInBox::OnFrame() {
  const Vec2 place = glm::clamp(Vec2(Object().LocalPosition()), -Size / 2.0f, Size / 2.0f);
  Object().SetLocalPosition({place, Depth});
}

}  // namespace Kerbside
