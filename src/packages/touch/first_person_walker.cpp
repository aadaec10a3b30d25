/*
 * Turns the body and pitches the head by one touch control, and sets the Character's walking
 * velocity from the other.
 */
#include "packages/touch/first_person_walker.h"

#include "engine/physics/character.h"
#include "engine/scripting.h"
#include "packages/touch/touch_control.h"

namespace Kerbside {

// Whoever starts to walk looks ahead, and a little down.
void FirstPersonWalker::OnEnable() { Head->SetLocalRotation(FromEuler({7, 0, 0})); }

// Looking comes first, so the walk follows this frame's heading.
void FirstPersonWalker::OnFrame() {
  Look(TouchControl::AxesOf(LookControl) * Clock::RealDelta() * LookRate);

  const Vec2 tilt = TouchControl::AxesOf(WalkControl);
  const Vec3 way = Object().Rotation() * Vec3(tilt.x, 0, tilt.y);
  // A diagonal tilt of (1, 1) is cut to full Speed, while half a tilt still walks at half.
  Object().Find<Character>()->Walk = Vec2(way.x, way.z) * Speed / std::max(glm::length(way), 1.0f);
}

void FirstPersonWalker::OnDisable() {
  if (const Ref<Character> character = Object().Find<Character>()) character->Walk = {};
}

void FirstPersonWalker::Look(Vec2 degrees) {
  constexpr float Steepest = 80;
  if (degrees == Vec2(0)) return;
  Object().Turn({0, degrees.x, 0});
  // Brings the angle into -180 to 180 before clamping: 350 has to count as -10, or it would snap
  // to 80.
  const float pitch = std::remainder(ToEuler(Head->LocalRotation()).x, 360.0f) - degrees.y;
  Head->SetLocalRotation(FromEuler({std::clamp(pitch, -Steepest, Steepest), 0, 0}));
}

}  // namespace Kerbside
