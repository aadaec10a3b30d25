#include "gameplay/world/solid_when_shut.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

// Of the door's local height: below it, the door is shut.
constexpr float ShutBelow = 0.02f;
// Metres above the door's foot, where a car in the doorway has its body.
constexpr float Across = 0.55f;

}  // namespace

void SolidWhenShut::OnPhysicsStep() {
  Collider& collider = *Object().Find<Collider>();
  if (Object().LocalPosition().y > ShutBelow) return collider.SetEnabled(false);
  if (collider.IsEnabled()) return;
  const auto isCrossed = [&](float side) {
    const Ray across{Object().Position() + Vec3(side * (Width / 2 - 0.01f), Across, 0),
                     Axis::Right * -side};
    return Physics::CastRay(across, Width - 0.1f, {.Sees = Sees::Solids}).has_value();
  };
  collider.SetEnabled(!isCrossed(-1) && !isCrossed(1));
}

}  // namespace Kerbside
