/*
 * Builds a dark patch as a child object and, at each camera step, lays it on the ground plane
 * under its parent.
 */
#include "engine/render/blob_shadow.h"

#include <algorithm>

#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

BlobShadow& BlobShadow::AddTo(SceneObject& object, Vec2 footprint) {
  constexpr float Lift = 0.03f;  // above road markings
  // A footprint of 2 by 4 gives a softness of 0.9 and a patch of 1.55 by 3.55.
  const float softness = 0.45f * std::min(footprint.x, footprint.y);
  MeshBuilder patch;
  patch.Paint(WithOpacity(Colors::Black, 0.6f))
      .SoftPatch({0, Lift, 0}, footprint - softness / 2, softness);

  SceneObject& shadow = object.AddChild("Blob shadow");
  shadow.Add<Model>(
      patch.Build(),
      MakeMaterial({.Name = "Blob shadow", .Blending = Blend::Transparent, .IsLit = false}));
  return shadow.Add<BlobShadow>();
}

void BlobShadow::OnCameraStep() {
  const SceneObject& caster = *Object().Parent();
  // Takes out the part of `way` that runs along the normal, which must have length 1. This keeps
  // the parent's height and pitch out of the patch.
  const auto alongGround = [&](Vec3 way) {
    return way - GroundNormal * glm::dot(way, GroundNormal);
  };
  Object().SetPose(GroundPoint + alongGround(caster.Position() - GroundPoint),
                   Facing(alongGround(caster.Forward()), GroundNormal));
}

}  // namespace Kerbside
