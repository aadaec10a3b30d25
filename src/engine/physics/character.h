#pragma once

#include "engine/physics/shapes.h"
#include "engine/physics/stepped_pose.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Someone on foot, with the object's position between the feet. While it is in play it walks as it
// is told, slides along walls, climbs steps and falls. It gives way to rigid bodies and never moves
// them, and no ray hits it. Its rotation is the scripts' alone.
class Character final : public Component {
 public:
  static constexpr float Height = 1.75f;
  static constexpr float Radius = 0.32f;
  static constexpr float HighestStep = 0.35f;

  // Whether one could stand here.
  static bool FitsAt(Vec3 feet);

  // Metres a second along X and Z, until it is changed.
  Vec2 Walk;

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void Step();
  float HeightAfterStep(Vec3 feet);

  SteppedPose _pose;
  float _fallingSpeed = 0;
  bool _isGrounded = false;
};

}  // namespace Kerbside
