#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Kerbside {

// A short wire that hangs between two ends, and stretches when they are further apart than it is
// long. It swings in its own object's space, so it rides along with a car unshaken. Disabled, it
// stays as it is.
class Rope final : public Component {
 public:
  Rope(Ref<SceneObject> start, Ref<SceneObject> end, float length, float thickness,
       SharedMaterial look);

  // In the object's space.
  const std::vector<Vec3>& Points() const { return _points; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnCameraStep() override;

  void PinEnds();
  void Tighten();
  void Shape(Geometry& tube) const;

  Ref<SceneObject> _start;
  Ref<SceneObject> _end;
  float _length;
  float _thickness;
  SharedMaterial _look;
  std::vector<Vec3> _points;
  std::vector<Vec3> _earlierPoints;
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace Kerbside
