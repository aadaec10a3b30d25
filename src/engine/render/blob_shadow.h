#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kerbside {

// The soft shade under a car or a crate, at every quality. It lies on the ground below its parent,
// however that pitches, rolls or bounces.
class BlobShadow : public Component {
 public:
  // On a new child. `footprint` is the object's size along X and Z.
  static BlobShadow& AddTo(SceneObject& object, Vec2 footprint);

  // The plane of the ground, for whoever knows better than that it is level at height 0.
  Vec3 GroundPoint;
  Vec3 GroundNormal = Axis::Up;

 private:
  void OnCameraStep() override;
};

}  // namespace Kerbside
