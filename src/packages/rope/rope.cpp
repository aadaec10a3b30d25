/*
 * Simulates a wire as a chain of points and draws it as a thin tube. Each physics step moves the
 * inner points by their last displacement plus gravity, pins the ends to their objects, then
 * shortens overlong links. Each camera step pins the ends again and rebuilds the mesh from the
 * points. Speed is not stored: it is the difference between _points and _earlierPoints.
 */
#include "packages/rope/rope.h"

#include "engine/physics/physics_world.h"
#include "engine/render/model.h"
#include "engine/scripting.h"

namespace Kerbside {
namespace {

// Twelve links join thirteen points, of which the first and last are pinned.
constexpr uint32_t Links = 12;
constexpr uint32_t Sides = 6;
constexpr int Iterations = 20;
constexpr float KeptSpeed = 0.9f;  // from one step to the next: a wire is stiff

}  // namespace

Rope::Rope(Ref<SceneObject> start, Ref<SceneObject> end, float length, float thickness,
           SharedMaterial look)
    : _start(std::move(start)),
      _end(std::move(end)),
      _length(length),
      _thickness(thickness),
      _look(std::move(look)) {}

void Rope::OnCreate() {
  _points.assign(Links + 1, {});
  PinEnds();
  for (uint32_t i = 1; i < Links; ++i) {
    _points[i] = glm::mix(_points.front(), _points.back(), static_cast<float>(i) / Links);
  }
  // Equal positions mean no speed, so the wire starts at rest on a straight line.
  _earlierPoints = _points;

  _mesh = std::make_shared<Mesh>();
  _mesh->Edit([this](Geometry& tube) { Shape(tube); });
  DestroyImmediate(Object().Find<Model>());  // a copy has come with the original's
  Object().Add<Model>(_mesh, _look, ModelSettings{.CastsShadow = false});
}

void Rope::OnPhysicsStep() {
  // Gravity is turned into the object's space, where the points live. Delta counts twice because
  // speed is held as distance per step.
  const Vec3 fall =
      glm::conjugate(Object().Rotation()) * PhysicsWorld::Gravity * Clock::Delta() * Clock::Delta();
  for (uint32_t i = 1; i < Links; ++i) {
    const Vec3 earlier = std::exchange(_earlierPoints[i], _points[i]);
    _points[i] += (_points[i] - earlier) * KeptSpeed + fall;
  }
  PinEnds();
  // Mending one link can stretch its neighbour, so the passes are repeated to spread the
  // correction along the wire.
  for (int i = 0; i < Iterations; ++i) Tighten();
}

// The ends may have moved since the step.
void Rope::OnCameraStep() {
  PinEnds();
  _mesh->Edit([this](Geometry& tube) { Shape(tube); });
}

void Rope::PinEnds() {
  // An end whose object is gone stays where it was last.
  if (_start) _points.front() = Object().ToLocal(_start->Position());
  if (_end) _points.back() = Object().ToLocal(_end->Position());
}

void Rope::Tighten() {
  for (uint32_t i = 0; i < Links; ++i) {
    const Vec3 link = _points[i + 1] - _points[i];
    const float length = glm::length(link);
    // Slack links are left alone, which lets the wire sag.
    if (length <= _length / Links) continue;
    // For a wire 1.2 long each link may be 0.1. One of 0.125 has a fifth too much, so the excess
    // is 0.025.
    const Vec3 excess = link * (1 - _length / Links / length);
    // Pinned points must not move: the first link shifts only its far point, the last only its
    // near one, and the others share equally.
    const float share = i == 0 ? 0 : i + 1 == Links ? 1 : 0.5f;
    _points[i] += excess * share;
    _points[i + 1] -= excess * (1 - share);
  }
}

void Rope::Shape(Geometry& tube) const {
  tube.Vertices.clear();
  tube.Indices.clear();
  Quat frame;
  for (uint32_t i = 0; i <= Links; ++i) {
    // Each ring takes its up from the last, or the tube would twist.
    frame = Facing(_points[std::min(i + 1, Links)] - _points[i > 0 ? i - 1 : 0], frame * Axis::Up);
    for (uint32_t side = 0; side < Sides; ++side) {
      const float angle = glm::two_pi<float>() * static_cast<float>(side) / Sides;
      const Vec3 outwards = frame * Vec3(std::cos(angle), std::sin(angle), 0);
      tube.Vertices.push_back(
          {_points[i] + outwards * _thickness / 2.0f, outwards, {}, Pack(Colors::White)});
      // The last ring has no next one to join, and the tube's ends stay open.
      if (i == Links) continue;
      const uint32_t a = i * Sides + side;
      // The remainder closes the ring by joining side 5 to side 0.
      const uint32_t b = i * Sides + (side + 1) % Sides;
      tube.Indices.insert(tube.Indices.end(), {a, b, b + Sides, a, b + Sides, a + Sides});
    }
  }
}

}  // namespace Kerbside
