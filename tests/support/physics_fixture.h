#pragma once

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "support/input_fixture.h"
#include "support/near.h"

namespace Kerbside {

// An engine in which to put things on the ground.
class PhysicsTest : public InputTest {
 protected:
  // Two kilometres a side, through the origin, and rising along Z.
  static SceneObject& AddGround(float slope = 0) {
    SceneObject& ground = SceneObject::Create("ground");
    ground.SetRotation(FromEuler({-slope, 0, 0}));
    TriangleShape tiles;
    constexpr int Tiles = 20;
    constexpr uint32_t Row = Tiles + 1;
    for (uint32_t i = 0; i < Row * Row; ++i) {
      tiles.Points.push_back(AtHeight((Vec2(i % Row, i / Row) - Tiles / 2.0f) * 100.0f, 0));
      if (i % Row > 0 && i / Row > 0) {
        tiles.Indices.insert(tiles.Indices.end(), {i - Row - 1, i - 1, i, i - Row - 1, i, i - Row});
      }
    }
    ground.Add<Collider>(tiles, ColliderKind::Static);
    return ground;
  }

  static SceneObject& AddShape(std::string name, Vec3 position, ColliderShape shape,
                               ColliderKind kind = ColliderKind::Solid) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    object.Add<Collider>(std::move(shape), kind);
    return object;
  }

  static SceneObject& AddWall(Vec3 centre, Vec3 size) {
    return AddShape("wall", centre, BoxShape{{}, size}, ColliderKind::Static);
  }

  // Each is one frame with one physics step in it.
  void RunSteps(int count) {
    for (int i = 0; i < count; ++i) Game->RunFrame(Clock::PhysicsStep);
  }

  // Returns the seconds that it took, or infinity after `most`.
  float RunUntil(const std::function<bool()>& isDone, float most = 60) {
    for (int step = 0; step * Clock::PhysicsStep < most; ++step) {
      if (isDone()) return static_cast<float>(step * Clock::PhysicsStep);
      RunSteps(1);
    }
    return std::numeric_limits<float>::infinity();
  }
};

}  // namespace Kerbside
